#pragma once
// One piece in the editor's item grid: its icon, the selected frame and rim, the price badge of a
// piece still to be paid for, the recommended and new-piece markers and, for a piece with a
// countdown, its clock. It slides in from the side on a damped spring when revealed.
#include <functional>
#include <memory>

#include "engine/ui/Sprite.h"
#include "game/core/SpringFeel.h"
#include "game/core/TypeItem.h"
#include "game/effects/ButtonBase.h"

namespace glimmora {

class ClockItem;
class RectTransform;
class UiImage;
class UiText;
struct DataItemClock;

class ButtonItem : public ButtonBase {
 public:
  static constexpr float frequency = 15;
  static constexpr float dampingRatio = 0.5f;

  RectTransform* frameButton = nullptr;  // the moving body of the button
  UiImage* spriteItem = nullptr;
  UiImage* frameClickButton = nullptr;
  Node* gemAds = nullptr;  // the price badge
  UiText* textPrice = nullptr;  // the badge's price, written by the grid
  Node* hint = nullptr;
  UiImage* rim = nullptr;
  UiImage* rimPick = nullptr;
  Node* newIcon = nullptr;
  int offsetSpring = 260;
  ClockItem* clockItem = nullptr;

  TypeItem typeItem = TypeItem::skin;
  int idItem = -1;
  bool isClicking = false;
  std::function<void()> onclick;
  std::function<void()> tutorialClick;

  SpringFeel::tDampedSpringMotionParams tDamped;
  float currentPos = 0;
  float vel = 0;

  virtual void SetDataItem(TypeItem _typeItem, const Sprite* _spriteItem, int _index, bool _isShowGem, int sizeSprite,
                           std::shared_ptr<DataItemClock> dataClock, std::function<void()> _onclick);
  void SetActiveClicking(bool _active);
  // Reveals the button with the slide-in; a locked piece stays hidden.
  void AnimSpawn();
  void OnClick() override;

 protected:
  void OnFrame() override;
  void OnHide() override;
  void PlaceFrame(float x);
};

}  // namespace glimmora
