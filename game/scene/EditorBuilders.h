#pragma once
// Pieces the editor, save and album screens share: character views, the gem counter, icon and
// pill buttons, and the editor's popups.
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/scene/UiBuilder.h"

namespace glimmora {

class BoxGem;
class Button;
class Character;
class GridLayout;
class PopUpBuyItem;
class RecyclingGrid;
class SaveAvatarPanel;
class Canvas;
class YesNoPopUp;

// Gives `character` its skeleton view, drawn at `scale` canvas units per artboard pixel, and the
// default outfit.
void DressCharacterView(Character& character, float scale);

// A new child `name` filling `parent` with a character view of type T.
template <class T>
T& AddCharacter(Node& parent, std::string name, float scale) {
  Node& node = AddRect(parent, std::move(name), kFillParent);
  T& character = node.AddComponent<T>();
  DressCharacterView(character, scale);
  return character;
}

// Makes `node` a clipped scroll view over a new child `contentName` that grows with what the
// `Layout` on it holds: along x for a horizontal strip, along y for a vertical list.
template <class Layout>
Layout& AddScrollContent(Node& node, bool horizontal, std::string contentName = "content") {
  node.AddComponent<RectMask>();
  ScrollView& scroll = node.AddComponent<ScrollView>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  Node& content = node.CreateChild(std::move(contentName));
  RectTransform& rect = content.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = horizontal ? Vec2{0, 1} : Vec2{1, 0};
  rect.pivot = {0, 0};
  rect.sizeDelta = {0, 0};
  scroll.content = &rect;
  ContentSizeFitter& fit = content.AddComponent<ContentSizeFitter>();
  (horizontal ? fit.horizontalFit : fit.verticalFit) = ContentSizeFitter::Fit::PreferredSize;
  return content.AddComponent<Layout>();
}

// The cells of a scroll grid.
struct GridSpec {
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  LayoutPadding padding{};
};
// A new vertical scroll view `name` at `rect` in `parent`, over a grid `contentName` that grows
// downwards with its cells.
GridLayout& AddScrollGrid(Node& parent, std::string name, const RectSpec& rect, const GridSpec& cells,
                          std::string contentName = "content");

// Makes the scroll grid `grid` (from AddScrollGrid) keep nodes only for the rows on screen;
// `leading` stays first, before the recycled cells, and `trailing` (when given) last.
RecyclingGrid& AddRecyclingGrid(GridLayout& grid, Node& leading, Node* trailing = nullptr);

// The gem counter: a pill with the gem icon and the total.
BoxGem& AddBoxGem(Node& parent, const RectSpec& rect);
// A round white button with an icon.
Button& AddRoundIconButton(Node& parent, std::string name, const RectSpec& rect, std::string_view icon);
// A pink pill button with a localized label.
Button& AddPillButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey);

// The dress-up editor as free creation and the duel lay it out, built into `node`: the room,
// the avatar on its spot, the controls (back, submit named `submitName`, the gem counter, the
// tabs, the grid and the palette), the buy popup and the leave confirmation asking
// `leaveQuestionKey`.
struct EditorBody {
  RectTransform* UIHolder = nullptr;
  RectTransform* posSpawnCharacter = nullptr;
  RectTransform* scrollButtonType = nullptr;
  RectTransform* scrollItem = nullptr;
  Button* buttonBack = nullptr;
  Button* buttonSubmit = nullptr;
  YesNoPopUp* yesNoPopup = nullptr;
  CanvasGroup* groupCreateAvatar = nullptr;
  Character* character = nullptr;
  CanvasOverride* canvasGem = nullptr;
  Node* controls = nullptr;  // the node of groupCreateAvatar
};
EditorBody BuildEditorBody(Node& node, std::string submitName, std::string leaveQuestionKey);
// Hands the editor's parts to the screen that owns them (all but the submit button, whose field
// name differs).
template <class Panel>
void TakeEditorBody(Panel& panel, const EditorBody& body) {
  panel.UIHolder = body.UIHolder;
  panel.posSpawnCharacter = body.posSpawnCharacter;
  panel.scrollButtonType = body.scrollButtonType;
  panel.scrollItem = body.scrollItem;
  panel.buttonBack = body.buttonBack;
  panel.yesNoPopup = body.yesNoPopup;
  panel.groupCreateAvatar = body.groupCreateAvatar;
  panel.character = body.character;
  panel.canvasGem = body.canvasGem;
}

PopUpBuyItem& BuildPopUpBuyItem(Node& parent);
YesNoPopUp& BuildYesNoPopUp(Node& parent, std::string questionKey);
SaveAvatarPanel& BuildSaveAvatarPanel(Node& parent);
// The booth where album previews are drawn again (PreviewBooth), on a node under `parent`; its
// save screen follows the size of `screen`.
void BuildPreviewBooth(Node& parent, const Canvas& screen);

}  // namespace glimmora
