#pragma once
// An avatar on screen: an outfit drawn on the skeletal character by combining one named skin per
// piece. This is the editable avatar of the dress-up screens; the home avatar and the
// display-only views of the save, duel and reward screens derive from it.
//
// Skins are named "<slot>/<slot>_<id>/<slot>_<id>_<colour>", with the shorter forms
// "<slot>/<slot>_<id>/<slot>_<id>" and "<slot>/<slot>_<id>" as fallbacks. Hands take the skin
// tone as their colour; in story mode the story background is the level's own.
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/Skin.h"
#include "game/avatar/ICharacter.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class SkeletonView;

class Character : public Component, public ICharacter {
 public:
  static constexpr const char* kCombinedSkinName = "new-skin";
  static constexpr const char* kMissingSkinLine = "Chua co Skin nay";

  SkeletonView* skeletonView = nullptr;  // authored
  OutfitRef dataItemCharacters = std::make_shared<Outfit>();
  SO_DefaultItem dataItemsDefault;  // authored: the default outfit

  void AddSkin(TypeItem typeItem, int idItem, int idColor) final;
  // Empties the current list object and wears a fresh copy of the default outfit.
  virtual void ResetSkin();
  // Empties the current list object and wears copies of `dataItemCopy`'s entries.
  void CopySkin(const Outfit& dataItemCopy);
  // Redraws the current outfit.
  void ChangeSkin();
  // Wears a new list holding a copy of the default outfit (no redraw).
  void CreateData();
  // Keeps the three background slots consistent before slot `typeItem` changes.
  void CheckConfig(TypeItem typeItem);
  // Empties slot `typeItem` (its colour stays) and forgets its remembered pick.
  void RemoveConfig(TypeItem typeItem);

  // The turn about the vertical axis in degrees, from 0 up to but not including 360.
  float Rotation() const;
  void SetRotation(float degrees);

 protected:
  void OnCreate() final;
  // The start of the view: fills an empty outfit from the default one and draws it.
  virtual void OnCharacterCreate();
  // Takes `outfit` itself (no copy) as the outfit and redraws: the display-only views.
  void ShowOutfit(OutfitRef outfit);

 private:
  // Connects the view to the shared character art and starts its idle animation.
  void PrepareView();
  // Adds the first skin of the piece found by the naming rule; false when none exists.
  bool AddPieceSkin(TypeItem typeItem, int idItem, int idColor);

  Skin combined{kCombinedSkinName};
  // Reused while drawing, so a redraw builds skin names without allocating.
  std::string pieceName;
  std::string skinName;
};

}  // namespace glimmora
