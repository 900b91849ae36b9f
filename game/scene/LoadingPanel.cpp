#include "game/scene/LoadingPanel.h"

#include "engine/assets/AssetPackages.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/album/AlbumPanel.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataClockManager.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/UIManager.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/InforPanel.h"
#include "game/story/RewardUnlockManager.h"

namespace glimmora {

void LoadingPanel::OnShow() { StartRoutine(Load(), "load"); }

Routine LoadingPanel::Load() {
  co_await WaitNextFrame{};  // the screen tree has been built and shown once
  RectTransform* line = imageLine;
  const float start = line->anchoredPosition.x;
  const float end = start + line->Size().x;
  // In the browser the rest of the game's files may still be downloading: the bar shows how
  // much has arrived, and the records are read once all of it is there.
  AssetPackages& packages = AssetPackages::Main();
  while (packages.Downloading()) {
    line->anchoredPosition.x = start + (end - start) * packages.DownloadedShare();
    co_await WaitNextFrame{};
  }
  InitialiseRecords();
  // The rest of the bar takes its share of the authored time.
  const float left = end - start > 0 ? (end - line->anchoredPosition.x) / (end - start) : 1;
  TweenValue<float>(
      line->GetNode(), [line] { return line->anchoredPosition.x; }, [line](float x) { line->anchoredPosition.x = x; },
      end, timeLoading * left)
      .SetEase(Ease::InOutCubic)
      .OnComplete([this] { Finish(); });
}

void LoadingPanel::InitialiseRecords() {
  // Every record is read here, synchronously, in this order; the calls whose subsystem has not
  // arrived yet join the list at their place:
  if (DataItemManager* catalog = DataItemManager::Instance()) catalog->Initializing();  // 1. catalog
  UIManager* ui = UIManager::Instance();
  if (AlbumPanel* album = ui ? ui->AlbumPanel() : nullptr) album->LoadData();       // 2. album
  if (InforPanel* profile = ui ? ui->InforPanel() : nullptr) profile->LoadData();  // 3. player profile
  if (DataClockManager* clocks = DataClockManager::Instance()) clocks->LoadData();  // 4. countdowns
  if (DailyRewardManager* daily = DailyRewardManager::Instance()) daily->LoadData();  // 5. seven-day reward
  if (RewardUnlockManager* rewards = RewardUnlockManager::Instance()) rewards->LoadData();  // 6. level rewards
  if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->LoadData();  // 8. unlock records
  // 7. daily missions, after the unlock records: a new day's piece must be one still locked.
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) missions->LoadData(false);
}

void LoadingPanel::Finish() {
  Log::Info("Loading done !");
  loadingDone = true;
  GetNode().SetActive(false);
  if (UIManager* ui = UIManager::Instance()) ui->ActiveHomePanel(true);
}

}  // namespace glimmora
