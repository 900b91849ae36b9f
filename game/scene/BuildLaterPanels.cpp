#include "game/home/DailyMissionPanel.h"
#include "game/home/DailyReward.h"
#include "game/home/ShopPanel.h"
#include "game/home/TutorialPanel.h"
#include "game/scene/PanelBuilders.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/ChapterPanel.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/UnlockItemPanel.h"

namespace glimmora {
namespace {

template <class T>
void Screen(Node& canvas, std::string name) {
  Node& node = AddRect(canvas, std::move(name), kFillParent);
  node.AddComponent<T>();
  node.SetActive(false);
}

// Where the popups' boards sit until their content decides.
constexpr RectSpec kPopupBoard{.size = {920, 1200}};

}  // namespace

void BuildLaterScreens(Node& canvas) {
  BuildCreateAvatarPanel(canvas);
  Screen<CreateAvatarPKPanel>(canvas, "CreateAvatarPKPanel");
  BuildAlbumPanel(canvas);
  Screen<ChapterPanel>(canvas, "ChapterPanel");
  Screen<ChapterLevelPanel>(canvas, "ChapterLevelPanel");
  Screen<StoryLevelPanel>(canvas, "StoryLevelPanel");
  Screen<ResultPKPanel>(canvas, "ResultPKPanel");
  Screen<RewardPanel>(canvas, "RewardPanel");
}

void BuildLaterPopups(Node& canvas) {
  BuildPopup<DailyReward>(canvas, "DailyReward", kPopupBoard, true);
  BuildInforPanel(canvas);
  BuildPopup<ShopPanel>(canvas, "ShopPanel", kPopupBoard, true);
  BuildSettingPanel(canvas);
  BuildPopup<DailyMissionPanel>(canvas, "DailyMissionPanel", kPopupBoard, true);
  BuildPopup<UnlockItemPanel>(canvas, "UnlockItemPanel", kPopupBoard, true);
}

void BuildTutorialPanel(Node& canvas) { Screen<TutorialPanel>(canvas, "TutorialPanel"); }

}  // namespace glimmora
