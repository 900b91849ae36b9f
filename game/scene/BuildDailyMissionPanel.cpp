/*
 * Builds the daily missions popup: a title, a countdown, a row for each mission and a card for the
 * goal of finishing them all. The rows and the goal share two helpers, one for the diamond reward
 * and one for the claim button, tick and progress text. These hand their widgets back through
 * reference parameters, straight into the fields of `DailyMissionItem` or `DailyMissionPanel`.
 * Amounts, progress and mission texts are left blank here for other code to fill in.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/home/ButtonVibrate.h"
#include "game/home/DailyMissionItem.h"
#include "game/home/DailyMissionPanel.h"
#include "game/home/TextLocalized.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr SpriteBorder kRowBorder{60, 50, 60, 56};
constexpr SpriteBorder kPillBorder{44, 40, 44, 40};
constexpr float kRowTop = 400;
// The pitch is the row height plus a gap, here 212 + 24, so change the two together.
constexpr float kRowPitch = 236;
constexpr float kRowHeight = 212;
// Both x values count from the row's centre. On an 860-wide row the claim button covers 175 to 385
// and the reward 1 to 171, so there are just 4 units between them.
constexpr float kStateX = 280;  // the claim button, the tick or the progress
constexpr float kRewardX = 86;  // the diamonds or the piece

// The mission texts: the plain face, from the reading side, two lines at most.
TextStyle MissionTextStyle() {
  TextStyle style = BodyStyle(44);
  style.horizontalAlign = HorizontalAlign::Start;
  style.minSize = 28;
  return style;
}

// The names of a claim's three states.
struct StateNames {
  // The mission rows and the goal use different node names for the same three widgets, so the
  // caller passes them in.
  std::string claim, tick, progress;
};

// The claim button, the tick and the "count/required" pill, stacked at the row's right end;
// `progress` is the pill's text.
void AddMissionState(Node& row, Button*& claim, Node*& tick, UiText*& progress, float x, StateNames names) {
  // The three widgets share one x, and all of them are left active. Code that fills the row has to
  // hide those that do not fit the mission's state, or they show on top of each other.
  Node& holder = AddRect(row, "progressHolder", {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .position = {x, 0}, .size = {200, 96}});
  AddImage(holder, {.sprite = SlicedSprite("ui/pill_star", kPillBorder), .type = UiImage::Type::Sliced});
  // `progress` points to the text inside the pill, not to the pill. Hiding the text's own node
  // would leave an empty pill behind; its parent is the node to hide.
  progress = &AddText(AddRect(holder, std::move(names.progress), {.position = {0, -4}, .size = {170, 70}}), {.style = TitleStyle(44, palette::kPlum)});
  claim = &AddButton(row, std::move(names.claim), {.position = {x, 0}, .size = {210, 110}},
                     {.sprite = SlicedSprite("ui/button_mint", {54, 40, 54, 48}),
                      .labelKey = "Get",
                      .labelOutline = palette::kMintDeep,
                      .labelSize = 48});
  claim->GetNode().AddComponent<ButtonVibrate>();
  tick = &AddRect(row, std::move(names.tick), {.position = {x, 0}, .size = {110, 110}});
  AddImage(*tick, {.sprite = LoadSprite("ui/icon_check"), .preserveAspect = true});
}

// Diamonds: the gem icon with the amount beside it.
Node& AddGemReward(Node& parent, std::string name, float x, UiText*& amount) {
  Node& gem = AddRect(parent, std::move(name), {.position = {x, 0}, .size = {170, 100}});
  AddImage(AddRect(gem, "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {40, -2}, .size = {80, 80}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  // The text fills the rect minus the icon's 80 units: -80 narrows it from 170 to 90, and the
  // shift of 40 puts it at 80 to 170, right beside the icon at 0 to 80.
  amount = &AddText(AddRect(gem, "reward", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {40, -4}, .size = {-80, 0}}),
                    {.style = TitleStyle(44, palette::kLilacDeep)});
  return gem;
}

DailyMissionItem& AddMissionRow(Node& board, int number) {
  // `number` counts from 1, so mission 1 is centred at 400 and mission 3 at 400 + 2 * 236 = 872.
  // Three rows end at 978, above the goal card that starts at 1035 on the 1310-high board; a
  // fourth would reach 1214, so more rows need a taller board.
  const float y = kRowTop + kRowPitch * static_cast<float>(number - 1);
  Node& row = AddRect(board, "DailyMissionItem_" + std::to_string(number),
                      {.anchorMin = kTop, .anchorMax = kTop, .position = {0, y}, .size = {860, kRowHeight}});
  DailyMissionItem& item = row.AddComponent<DailyMissionItem>();
  item.canvasGroup = &row.AddComponent<CanvasGroup>();
  AddImage(row, {.sprite = SlicedSprite("ui/mission_row", kRowBorder), .type = UiImage::Type::Sliced});

  Node& text = AddRect(row, "decription", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {44, -4}, .size = {360, 170}});
  AddText(text, {.style = MissionTextStyle()});
  // The text gets no key here. The row keeps the localizing component rather than the plain text,
  // so the mission's wording is set through that.
  item.decription = &text.AddComponent<TextLocalized>();

  // One call fills two fields: the returned node, used to show or hide the diamonds, and `reward`,
  // the amount's text.
  item.iconGem = &AddGemReward(row, "iconGem", kRewardX, item.reward);
  // The piece takes the same place as the diamonds, so it starts hidden and the two should be
  // swapped, not shown together. `iconItem` is the picture inside the frame; showing a piece also
  // means activating its parent, `itemHolder`.
  Node& piece = AddRect(row, "itemHolder", {.position = {kRewardX, 0}, .size = {170, 170}});
  AddImage(piece, {.sprite = LoadSprite("Story/ui/showcase_frame"), .preserveAspect = true});
  item.iconItem = &AddImage(AddRect(piece, "iconItem", {.size = {118, 118}}), {.preserveAspect = true});
  piece.SetActive(false);

  AddMissionState(row, item.buttonClaim, item.tickReceived, item.progress, kStateX, {"buttonClaim", "tickReceived", "progress"});
  return item;
}

// The all-missions goal: its text, its diamonds and its own claim, on a lilac card.
void AddGoal(Node& board, DailyMissionPanel& panel) {
  Node& goal = AddRect(board, "missionAll", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -160}, .size = {860, 230}});
  AddImage(goal, {.sprite = SlicedSprite("ui/setting_row", {60, 50, 60, 56}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(goal, "iconMission", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {86, -4}, .size = {110, 110}}),
           {.sprite = LoadSprite("ui/icon_mission"), .preserveAspect = true});
  Node& text = AddRect(goal, "textAll", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {150, -4}, .size = {300, 190}});
  TextStyle style = TitleStyle(42, palette::kLilacDeep);
  style.horizontalAlign = HorizontalAlign::Start;
  AddText(text, {.localizationKey = "Complete all daily missions", .style = style});
  // The returned node is dropped because the goal has no piece to swap in; the panel needs just
  // the amount's text.
  AddGemReward(goal, "rewardAll", kRewardX, panel.rewardAll);
  AddMissionState(goal, panel.buttonAll, panel.iconTickAll, panel.progressAll, kStateX, {"buttonAll", "iconTickAll", "progressAll"});
}

}  // namespace

DailyMissionPanel& BuildDailyMissionPanel(Node& canvas) {
  DailyMissionPanel& panel = BuildPopup<DailyMissionPanel>(canvas, "DailyMissionPanel", {.size = {960, 1310}}, true);
  // Claimed diamonds fly into the gem box while the popup is open, on game time.
  panel.unScaleTime = false;
  Node& board = *panel.board;
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 128}, .size = {680, 130}}),
          {.localizationKey = "Daily Missions", .style = TitleStyle(80, palette::kPinkDeep)});
  panel.buttonX = &AddButton(board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});
  panel.buttonX->GetNode().AddComponent<ButtonVibrate>();

  Node& clock = AddRect(board, "timer", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 248}, .size = {330, 92}});
  AddImage(clock, {.sprite = SlicedSprite("ui/pill_star", kPillBorder), .type = UiImage::Type::Sliced});
  AddImage(AddRect(clock, "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {46, -3}, .size = {66, 66}}),
           {.sprite = LoadSprite("ui/icon_clock"), .preserveAspect = true});
  // The zeros are a placeholder until the countdown is first written. The text covers 82 to 320 of
  // the 330-wide pill, which keeps it clear of the clock icon that ends at 79.
  panel.countDown = &AddText(AddRect(clock, "countDown", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {36, -4}, .size = {-92, 0}}),
                             {.text = "00:00:00", .style = TitleStyle(44, palette::kPlum)});

  // Rows are stored in mission order, so mission `number` is found at index `number - 1`.
  for (int number = 1; number <= DailyMissionManager::kMissionCount; ++number) panel.DailyMissionItems.push_back(&AddMissionRow(board, number));
  AddGoal(board, panel);
  return panel;
}

}  // namespace glimmora
