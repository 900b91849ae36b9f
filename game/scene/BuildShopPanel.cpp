#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "game/home/ItemShopReward.h"
#include "game/home/ShopPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryWidgets.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr SpriteBorder kCardBorder{48, 48, 48, 48};
// The shop's sets as authored: ItemShop_1, ItemShop_2 … in shop order, up to the first missing.
constexpr const char* kSetPathPrefix = "SO_DATA/DataItemReward/Shop/ItemShop_";
constexpr int kSetPictures = 4;
constexpr Vec2 kSetCard{860, 360};

Node& AddCard(Node& parent, std::string name, const RectSpec& rect) {
  Node& card = AddRect(parent, std::move(name), rect);
  AddImage(card, {.sprite = SlicedSprite("ui/daily/shop_card", kCardBorder), .type = UiImage::Type::Sliced});
  return card;
}

// One set's card: its pictures in a row, the video button under them and the greyed "owned"
// button in its place.
ItemShopReward& BuildItemShop(Node& list, int number, SO_DataItemReward set) {
  Node& card = AddCard(list, "ItemShop_" + std::to_string(number), {.size = kSetCard});
  ItemShopReward& item = card.AddComponent<ItemShopReward>();
  item.dataItemReward = std::move(set);
  for (int i = 0; i < kSetPictures; ++i) {
    const float x = (static_cast<float>(i) - (kSetPictures - 1) / 2.0f) * 200;
    Node& frame = AddRect(card, "frame" + std::to_string(i + 1), {.anchorMin = kTop, .anchorMax = kTop, .position = {x, 120}, .size = {180, 180}});
    AddImage(frame, {.sprite = SlicedSprite("ui/item_tile", {40, 40, 40, 40}), .type = UiImage::Type::Sliced});
    item.ListImageItemShow.push_back(&AddImage(AddRect(frame, "item", {.position = {0, -4}, .size = {140, 140}}), {.preserveAspect = true}));
  }
  const RectSpec buttonAt{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -82}, .size = {420, 124}};
  item.buttonRef = &AddVideoPillButton(card, "buttonRef", buttonAt, "Get");
  item.buttonDisable = &AddPillButton(card, "buttonDisable", buttonAt, "Owned");
  item.buttonDisable->interactable = false;
  return item;
}

}  // namespace

ShopPanel& BuildShopPanel(Node& canvas) {
  // Below the home screen's profile box and gem counter, which stay on top while it is open.
  ShopPanel& popup = BuildPopup<ShopPanel>(canvas, "ShopPanel", {.position = {0, 110}, .size = {960, 1420}}, true);
  // Game time runs on while the shop is open: the diamonds a video pays fly into the gem counter
  // shown above it, and the fly-in releases its gems on game time.
  popup.unScaleTime = false;
  Node& board = *popup.board;
  // The diamonds in hand, where the home screen shows them but above the backdrop: the
  // diamonds a video pays fly in here.
  AddBoxGem(popup.GetNode(), {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-350, 120}, .size = {290, 104}});
  Node& ribbon = AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 40}, .size = {600, 160}});
  AddImage(ribbon, {.sprite = SlicedSprite("ui/header_ribbon", {80, 48, 80, 48}), .type = UiImage::Type::Sliced});
  AddText(AddRect(ribbon, "text", {.position = {0, -8}, .size = {420, 100}}), {.localizationKey = "Shop", .style = TitleStyle(64, palette::kPinkDeep)});
  popup.buttonX = &AddButton(board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-70, 130}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});

  // Free diamonds: the gem, the amount and the video button.
  Node& offer = AddCard(board, "offerGem", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 290}, .size = {860, 220}});
  AddImage(AddRect(offer, "iconGem", {.position = {-320, -4}, .size = {150, 150}}), {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  popup.textGemAds = &AddText(AddRect(offer, "textGemAds", {.position = {-120, -6}, .size = {220, 110}}), {.style = TitleStyle(80, palette::kLilacDeep)});
  popup.buttonWatchGem = &AddVideoPillButton(offer, "buttonWatchGem", {.position = {210, -4}, .size = {360, 130}}, "Free");

  AddText(AddRect(board, "textSets", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 460}, .size = {800, 80}}),
          {.localizationKey = "Outfit sets", .style = TitleStyle(54, palette::kLilacDeep)});
  Node& scroll = AddRect(board, "scrollRect", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 510}, .size = {900, 860}});
  // Clear, but it catches the finger, so a drag anywhere on the list scrolls it.
  AddImage(scroll, {.color = palette::kTransparent, .raycastTarget = true});
  RowLayout& column = AddScrollContent<RowLayout>(scroll, false);
  column.axis = RowLayout::Axis::Vertical;
  column.spacing = 24;
  column.padding = {0, 12, 0, 24};
  column.childAlignment = ChildAlignment::UpperCenter;
  popup.scrollRect = scroll.GetComponent<ScrollView>();
  for (int number = 1;; ++number) {
    std::optional<SO_DataItemReward> set = AssetLoader::Main().LoadRecord<SO_DataItemReward>(kSetPathPrefix + std::to_string(number));
    if (!set) break;
    popup.ListItemsShop.push_back(&BuildItemShop(column.GetNode(), number, std::move(*set)));
  }
  return popup;
}

}  // namespace glimmora
