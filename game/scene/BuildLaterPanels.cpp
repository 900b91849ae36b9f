/*
 * Calls the builders of the later screens and popups in two groups, so the caller can place each
 * group on the canvas separately. Build order also sets sibling order under the canvas.
 */
#include "game/scene/BuildRewardUnlockPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryBuilders.h"
#include "game/story/RewardPanel.h"

namespace glimmora {

void BuildLaterScreens(Node& canvas) {
  BuildCreateAvatarPanel(canvas);
  BuildCreateAvatarPKPanel(canvas);
  BuildAlbumPanel(canvas);
  BuildChapterPanel(canvas);
  BuildChapterLevelPanel(canvas);
  BuildStoryLevelPanel(canvas);
  BuildResultPKPanel(canvas);
  RewardPanel& result = BuildRewardPanel(canvas);
  // The reward screen's own builder leaves this pointer unset; it is joined up here, once both
  // panels exist.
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
