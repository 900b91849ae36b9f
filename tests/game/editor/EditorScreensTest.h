#pragma once
// The whole screen tree with what free creation needs around it: a temporary data folder for
// the album's previews, a screen source for the save screen's camera (one plain colour), a
// recording analytics queue and a network for the house videos. Helpers drive the editor as a
// player does: open it, open a tab, tap a piece or a swatch, save.
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/album/ScreenShot.h"
#include "game/avatar/Character.h"
#include "game/editor/ButtonColor.h"
#include "game/editor/ButtonItem.h"
#include "game/editor/ButtonNone.h"
#include "game/editor/CreateAvatarPanel.h"
#include "game/editor/PopUpBuyItem.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/editor/ScrollButtonColor.h"
#include "game/editor/ScrollItem.h"
#include "tests/game/scene/ScreensTest.h"
#include "tests/testkit/AnalyticsRecorder.h"
#include "tests/testkit/TempDir.h"

namespace glimmora::testkit {

class EditorScreensTest : public ScreensTest {
 protected:
  static constexpr const char* kEditor = "CreateAvatarPanel/groupCreateAvatar/";

  EditorScreensTest() {
    SetDataFolder(data.Path());
    SetNetworkReachableOverride(true);
    host.Attach({}, {.screen = [](IntRect region) {
      Image screen(region.width, region.height);
      for (std::size_t i = 0; i < screen.pixels.size(); i += 4) {
        screen.pixels[i] = 200;
        screen.pixels[i + 1] = 120;
        screen.pixels[i + 2] = 180;
        screen.pixels[i + 3] = 255;
      }
      return screen;
    }});
  }
  ~EditorScreensTest() override {
    WaitForBackgroundJobs();
    SetDataFolder({});
  }

  // Free creation from the default outfit, as the navigator starts it; the slide transition
  // has ended and the first tab's grid is revealed.
  void OpenEditor() {
    Ui().StartCreateAvatar();
    Seconds(2);
  }
  CreateAvatarPanel& Editor() { return *Ui().CreateAvatarPanel(); }
  ScrollItem& Grid() { return *At(std::string(kEditor) + "UIHolder/scrollItem").GetComponent<ScrollItem>(); }
  ScrollButtonColor& Palette() {
    return *At(std::string(kEditor) + "scrollButtonColor").GetComponent<ScrollButtonColor>();
  }
  PopUpBuyItem& BuyPopup() { return *Grid().popUpBuyItem; }
  Node& Tab(TypeItem slot) {
    return At(std::string(kEditor) + "UIHolder/scrollButtonType/content/ButtonTypeItem_" + std::string(TypeItemName(slot)));
  }
  Node& StripCover() { return At(std::string(kEditor) + "UIHolder/scrollButtonType/blackScrollItem"); }

  // Opens the tab of `slot` (most tabs lie beyond the strip's visible part, so it is pressed
  // rather than tapped) and lets the grid reveal itself.
  void OpenTab(TypeItem slot) {
    Tab(slot).GetComponent<Button>()->Click();
    Seconds(1);
  }
  // The grid's button of piece `id`; -1 is the no-piece button.
  ButtonItem& Item(int id) {
    if (id == -1 && Grid()._itemNone) return *Grid()._itemNone;
    for (ButtonItem* button : Grid().ItemsInLayout) {
      if (button->idItem == id) return *button;
    }
    ADD_FAILURE() << "no button for piece " << id;
    return *Grid().ItemsInLayout.front();
  }
  void TapItem(int id) {
    Tap(Item(id).GetNode());
    Seconds(0.1);
  }
  // The pieces whose button shows the selected frame (-1: the no-piece button).
  std::vector<int> Highlighted() {
    std::vector<int> ids;
    if (ButtonNone* none = Grid()._itemNone; none && none->frameClickButton->GetNode().ActiveSelf()) ids.push_back(-1);
    for (ButtonItem* button : Grid().ItemsInLayout) {
      if (button->frameClickButton->GetNode().ActiveSelf()) ids.push_back(button->idItem);
    }
    return ids;
  }
  bool Badged(int id) { return Item(id).gemAds->ActiveSelf(); }

  bool PaletteShown() { return Palette().GetNode().Visible(); }
  // The swatches that show the chosen frame.
  std::vector<int> ChosenSwatches() {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < Palette().poolButtonColors.size(); ++i) {
      if (Palette().poolButtonColors[i]->frameClicking->ActiveSelf()) chosen.push_back(static_cast<int>(i));
    }
    return chosen;
  }
  void TapSwatch(int index) {
    Palette().poolButtonColors[static_cast<std::size_t>(index)]->button().Click();
    Seconds(0.1);
  }

  // What the editor's avatar wears in `slot`.
  DataItemCharacter Wearing(TypeItem slot) { return Worn(*Editor().character, slot); }
  static DataItemCharacter Worn(const Character& character, TypeItem slot) {
    for (const DataItemCharacter& entry : *character.dataItemCharacters) {
      if (entry.typeItem == slot) return entry;
    }
    ADD_FAILURE() << "the outfit has no " << TypeItemName(slot);
    return {};
  }

  // Submit, then save to the album; the way home has ended.
  void SaveCreation() {
    Tap(Editor().buttonSubmit->GetNode());
    Seconds(0.1);
    Tap(Editor().saveAvatarPanel->buttonSaveAvatar->GetNode());
    Seconds(2.5);
  }
  // A whole creation from the home screen: the default outfit with hair `hair`, saved.
  void CreateAvatarWithHair(int hair) {
    OpenEditor();
    OpenTab(TypeItem::hair);
    TapItem(hair);
    SaveCreation();
  }

  // The default outfit with `changes` put on.
  Outfit DefaultOutfitWith(const std::vector<DataItemCharacter>& changes) {
    Outfit outfit = Editor().character->dataItemsDefault.data;
    for (const DataItemCharacter& change : changes) {
      for (DataItemCharacter& entry : outfit) {
        if (entry.typeItem == change.typeItem) entry = change;
      }
    }
    return outfit;
  }
  // An avatar saved into the album (as the save screen does) with a plain preview; it becomes
  // the home avatar. Its preview file has been written on return.
  void SaveToAlbum(const Outfit& outfit) {
    AlbumManager::Instance()->SaveNewItemAlbum(outfit, Image(270, 400), 0);
    driver.Settle();
  }

  // Types `text` over what `field` holds, as the keyboard does, and ends the edit.
  static void TypeInto(TextInput& field, const std::string& text) {
    field.Activate();
    while (!field.Text().empty()) field.Backspace();
    field.InsertText(text);
    field.Deactivate();
  }

  TempDir data;
  AnalyticsRecorder analytics;
};

}  // namespace glimmora::testkit
