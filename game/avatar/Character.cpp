/*
 * Turns an outfit, a list of pieces by slot, into one combined skin and shows it on the skeleton
 * view. AddSkin, ResetSkin and CopySkin change the list first and then call ChangeSkin, which
 * rebuilds the combined skin from nothing. While the skeleton data is not there, ChangeSkin draws
 * nothing and the list keeps the change. The list is held through a shared pointer, so its other
 * holders see edits made in place but not a replacement list.
 */
#include "game/avatar/Character.h"

#include <charconv>
#include <cmath>

#include "engine/assets/AssetPackages.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonView.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/SaveClickController.h"
#include "game/core/GameManager.h"
#include "game/core/PanelValues.h"

namespace glimmora {
namespace {

void AppendNumber(std::string& text, int number) {
  // Room for the longest int, "-2147483648" with 11 characters, so the conversion cannot run out
  // of space.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// Gives a pointer into `outfit` itself, so callers can edit the entry in place; it must not be
// kept once the list changes. With two entries for one slot, the first is taken.
DataItemCharacter* FirstOfSlot(Outfit& outfit, TypeItem typeItem) {
  for (DataItemCharacter& entry : outfit) {
    if (entry.typeItem == typeItem) return &entry;
  }
  return nullptr;
}

}  // namespace

void Character::OnCreate() {
  // The view gets its skeleton first, because the redraw in the next step does nothing without
  // one.
  PrepareView();
  OnCharacterCreate();
  // The browser may bring the art after the start: the view is dressed when it arrives.
  if (skeletonView && !skeletonView->Data()) {
    AssetPackages::Main().arrived.Subscribe(*this, [this](const std::string&) {
      // Later packages also trigger this handler; once the view has its skeleton there is nothing
      // left to do.
      if (skeletonView->Data()) return;
      PrepareView();
      ChangeSkin();
    });
  }
}

void Character::OnCharacterCreate() {
  if (!dataItemCharacters->empty()) return;
  CreateData();
  ChangeSkin();
}

void Character::PrepareView() {
  if (!skeletonView || skeletonView->Data()) return;
  AvatarArt* art = AvatarArt::Loaded();
  if (!art || !art->data) return;
  skeletonView->SetSkeleton(art->data, art->atlas);
  if (art->data->FindAnimation(AvatarArt::kIdleAnimation)) {
    skeletonView->state.SetAnimation(0, AvatarArt::kIdleAnimation, true);
  }
}

void Character::AddSkin(TypeItem typeItem, int idItem, int idColor) {
  // Runs before the piece is written and redrawn, so a conflicting background is already emptied
  // when the new one is drawn. A slot with no entry in the outfit gains none here.
  CheckConfig(typeItem);
  if (DataItemCharacter* entry = FirstOfSlot(*dataItemCharacters, typeItem)) {
    entry->idItem = idItem;
    entry->idColor = idColor;
  }
  ChangeSkin();
}

void Character::ResetSkin() {
  // Other holders of this list object see it become empty. CreateData then gives this avatar a new
  // list, which they do not share.
  dataItemCharacters->clear();
  CreateData();
  ChangeSkin();
}

void Character::CopySkin(const Outfit& dataItemCopy) {
  const Outfit copy = dataItemCopy;  // `dataItemCopy` may be the list emptied below
  dataItemCharacters->clear();
  dataItemCharacters = std::make_shared<Outfit>(copy);
  ChangeSkin();
}

void Character::CreateData() { dataItemCharacters = std::make_shared<Outfit>(dataItemsDefault.data); }

void Character::CheckConfig(TypeItem typeItem) {
  switch (typeItem) {
    // A story background excludes the base and the gradient, while those two may be worn together.
    case TypeItem::bgbase:
    case TypeItem::bggrad:
      RemoveConfig(TypeItem::bgstory);
      break;
    case TypeItem::bgstory:
      RemoveConfig(TypeItem::bgbase);
      RemoveConfig(TypeItem::bggrad);
      break;
    default:
      break;
  }
}

void Character::RemoveConfig(TypeItem typeItem) {
  // The remembered pick is cleared even when the outfit has no entry for the slot.
  if (SaveClickController* remembered = SaveClickController::Instance()) remembered->SaveButtonClick(typeItem, -1);
  if (DataItemCharacter* entry = FirstOfSlot(*dataItemCharacters, typeItem)) entry->idItem = -1;
}

void Character::ChangeSkin() {
  if (!skeletonView || !skeletonView->Data()) return;
  combined.Clear();
  // Hands use the id of the skin entry met earlier in the loop, so that entry has to come before
  // them in the list; hands met first get colour 0.
  int skinId = 0;
  const GameManager* game = GameManager::Instance();
  for (const DataItemCharacter& entry : *dataItemCharacters) {
    int idItem = entry.idItem;
    int idColor = entry.idColor;
    switch (entry.typeItem) {
      case TypeItem::skin:
        skinId = idItem;
        break;
      case TypeItem::handL:
      case TypeItem::handR:
        idColor = skinId;
        break;
      case TypeItem::bgstory:
        // Chapter 2, story 3 gives 2 * 10 + 3 - 11 = 12, and chapter 1, story 1 gives 0. This
        // comes before the -1 test below, so it also fills a story slot that was emptied.
        if (game && game->isStoryMode) idItem = PanelValues::levelChapter * 10 + PanelValues::levelStory - 11;
        break;
      default:
        break;
    }
    if (idItem == -1) continue;
    if (!AddPieceSkin(entry.typeItem, idItem, idColor)) Log::Info(kMissingSkinLine);
  }
  skeletonView->ShowSkin(combined);
}

bool Character::AddPieceSkin(TypeItem typeItem, int idItem, int idColor) {
  const SkeletonData& data = *skeletonView->Data();
  // For hair 4 in colour 2: "hair/hair_4/hair_4_2", then "hair/hair_4/hair_4", then "hair/hair_4".
  const std::string_view slot = TypeItemName(typeItem);
  pieceName.assign(slot).append("_");
  AppendNumber(pieceName, idItem);
  skinName.assign(slot).append("/").append(pieceName);
  // Both shorter names are prefixes of the longest one, so only their lengths are kept and the
  // text is built once.
  const std::size_t shortLength = skinName.size();
  skinName.append("/").append(pieceName);
  const std::size_t middleLength = skinName.size();
  skinName.append("_");
  AppendNumber(skinName, idColor);
  for (const std::size_t length : {skinName.size(), middleLength, shortLength}) {
    if (const Skin* skin = data.FindSkin(std::string_view(skinName).substr(0, length))) {
      combined.AddSkin(*skin);
      return true;
    }
  }
  return false;
}

float Character::Rotation() const {
  if (!skeletonView) return 0;
  // The remainder keeps the sign of the angle: -450 becomes -90 here, and the next line turns that
  // into 270.
  const float degrees = std::fmod(skeletonView->GetNode().localRotation.y, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

void Character::SetRotation(float degrees) {
  if (skeletonView) skeletonView->GetNode().localRotation = {0, degrees, 0};
}

void Character::ShowOutfit(OutfitRef outfit) {
  dataItemCharacters = std::move(outfit);
  ChangeSkin();
}

}  // namespace glimmora
