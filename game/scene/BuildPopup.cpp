/*
 * Supplies the frame popups share: a canvas group, an optional backdrop and a board, all in the
 * closed state. AddBoard also serves panels that want the board alone, such as the offline
 * overlay.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

// The board picture's corners and shadow stay unstretched.
constexpr SpriteBorder kBoardBorder{.left = 84, .top = 84, .right = 84, .bottom = 88};

}  // namespace

Node& AddBoard(Node& parent, std::string name, const RectSpec& rect) {
  Node& board = AddRect(parent, std::move(name), rect);
  AddImage(board,
           {.sprite = SlicedSprite("ui/board", kBoardBorder), .type = UiImage::Type::Sliced, .raycastTarget = true});
  return board;
}

Node& FramePopup(Popup& popup, const RectSpec& boardRect, bool dimmed) {
  Node& node = popup.GetNode();
  CanvasGroup& group = node.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;  // until it has opened
  popup.canvasGroup = &group;
  // Without dimming, popup.blackBG is not assigned here. The backdrop goes in before the board so
  // that it lies behind it, and starts transparent to match the closed state.
  if (dimmed) {
    Node& backdrop = AddRect(node, "blackBG", kFillParent);
    popup.blackBG = &AddImage(
        backdrop, {.sprite = LoadSprite("ui/backdrop"), .color = palette::kTransparent, .raycastTarget = true});
  }
  Node& board = AddBoard(node, "board", boardRect);
  board.localScale = {0, 0, 0};  // closed
  popup.board = &board;
  return board;
}

}  // namespace glimmora
