#pragma once
// A level button on a chapter's map. The template gives it the locked look (`level_off` face,
// no stars, not interactable); SetData turns it into a completed level (with its stars) or the
// next level to play (highlighted, with particles). A tap runs `_onclick`.
#include <functional>
#include <vector>

#include "game/effects/ButtonBase.h"

namespace glimmora {

class Node;
class UiImage;
class UiParticles;
class UiText;
struct DataItemLevel;
struct Sprite;

class Level : public ButtonBase {
 public:
  const Sprite* level_on = nullptr;
  const Sprite* level_off = nullptr;
  const Sprite* star_off = nullptr;
  const Sprite* star_on = nullptr;
  UiImage* effect_current = nullptr;  // the highlight of the next level
  UiImage* on_off_Image = nullptr;    // the button face
  Node* starsParent = nullptr;
  std::vector<UiImage*> ListStars;  // the three stars in order
  UiText* textLevelOn = nullptr;
  UiText* textLevelOff = nullptr;
  UiParticles* particleCurent = nullptr;
  DataItemLevel* dataLevel = nullptr;
  std::function<void()> _onclick;

  // Level `idLevel` (from 1) of a chapter whose next level is `curLevel`.
  void SetData(DataItemLevel& dataItemLevel, int idLevel, int curLevel);
  // The open look; the highlight and particles as `_active`; the open label when `_activeText`.
  void ActiveEffectCurlevel(bool _active, bool _activeText);
  // The open label when `_active`, else the locked one.
  void ActiveText(bool _active);
  // The first `number` stars lit; the others are left as they are.
  void ActiveCountStars(int number);
  // Raises the level's best stars to `newStars` when that is more.
  void UpdateStars(int newStars);
  void OnClick() override;
};

}  // namespace glimmora
