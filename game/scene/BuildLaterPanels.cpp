#include "engine/ui/Button.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/core/UIManager.h"
#include "game/home/UnlockItemPanel.h"
#include "game/scene/BuildRewardUnlockPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryBuilders.h"
#include "game/story/RewardPanel.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};

// Where the popups' boards sit until their content decides.
constexpr RectSpec kPopupBoard{.size = {920, 1200}};

// A popup whose content arrives with its subsystem: for now it says so and closes.
template <class T>
void LaterPopup(Node& canvas, std::string name) {
  T& popup = BuildPopup<T>(canvas, std::move(name), kPopupBoard, true);
  AddText(AddRect(*popup.board, "textComing", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 600}, .size = {760, 200}}),
          {.localizationKey = "Coming soon!", .style = TitleStyle(80, palette::kPinkDeep)});
  Button& close = AddButton(*popup.board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                            {.sprite = LoadSprite("ui/button_close")});
  close.AddListener([&popup] { popup.OnExit(); });
}

}  // namespace

void BuildLaterScreens(Node& canvas) {
  BuildCreateAvatarPanel(canvas);
  BuildCreateAvatarPKPanel(canvas);
  BuildAlbumPanel(canvas);
  BuildChapterPanel(canvas);
  BuildChapterLevelPanel(canvas);
  BuildStoryLevelPanel(canvas);
  BuildResultPKPanel(canvas);
  RewardPanel& result = BuildRewardPanel(canvas);
  result.rewardUnlockPanel = &BuildRewardUnlockPanel(canvas);  // the chest opens over the result
}

void BuildLaterPopups(Node& canvas) {
  BuildDailyReward(canvas);
  BuildInforPanel(canvas);
  BuildShopPanel(canvas);
  BuildSettingPanel(canvas);
  BuildDailyMissionPanel(canvas);
  BuildUnlockItemPanel(canvas);
}

}  // namespace glimmora
