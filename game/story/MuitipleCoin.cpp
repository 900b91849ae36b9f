/*
 * Turns the sweeping pointer's position into a gem offer and settles it by video or decline.
 * OnCreate measures the zone boundaries once; while the bar shows, each frame maps the pointer to
 * a zone, recolours the labels and stores the offer in coinReward, which Accept pays. The sweep
 * restarts itself at either end until the bar is hidden. SetDefaultCoin supplies the base that is
 * multiplied.
 */
#include "game/story/MuitipleCoin.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {

void MuitipleCoin::OnCreate() {
  listDistanceXReward.clear();
  for (const Node* marker : listBounderXReward) listDistanceXReward.push_back(std::abs(marker->localPosition.x));
  if (buttonReward) buttonReward->AddListener([this] { Accept(); });
  if (buttonNothanks) buttonNothanks->AddListener([this] { Decline(); });
}

void MuitipleCoin::OnShow() {
  if (point && posRight) point->localPosition = {posRight->localPosition.x, point->localPosition.y, 0};
  if (posLeft) Sweep(*posLeft);
  // No offer from a non-negative base equals -1, so the next frame rewrites the label.
  shownCoin = -1;
  StartRoutine(ShowNothanks());
}

void MuitipleCoin::OnHide() {
  if (_oldIndexText >= 0 && _oldIndexText < static_cast<int>(listTextXReward.size())) {
    listTextXReward[static_cast<std::size_t>(_oldIndexText)]->color = colorXDefaut;
  }
  _oldIndexText = -1;
  if (buttonNothanks) buttonNothanks->GetNode().SetActive(false);
}

void MuitipleCoin::Sweep(Node& to) {
  if (!point) return;
  sweep.Kill();
  // The ease is slow at the ends and fast in the middle, so the pointer rushes through the best
  // zone.
  sweep = DoLocalMove(*point, {to.localPosition.x, point->localPosition.y, 0}, timeOneTurn)
      .SetEase(Ease::InOutExpo)
      .OnComplete([this, &to] {
        if (Visible()) Sweep(&to == posLeft ? *posRight : *posLeft);
      });
}

Routine MuitipleCoin::ShowNothanks() {
  co_await WaitSeconds{kNothanksDelay};
  if (buttonNothanks) buttonNothanks->GetNode().SetActive(true);
}

// The distances must rise from the middle outwards, and a boundary belongs to the zone inside it.
// With boundaries 100, 200, 300 and seven labels, x = -150 gives ×4 with index 1, moved to 4 for
// the left side; x = 350 passes the last boundary and gives ×2 with index 3.
MuitipleCoin::Zone MuitipleCoin::ZoneAt(float x) const {
  const float d = std::abs(x);
  const int k = static_cast<int>(listDistanceXReward.size());
  if (k == 0) return {maxMultiple, 0};
  Zone zone{d <= listDistanceXReward[0] ? maxMultiple : 2, 0};
  if (d > listDistanceXReward[static_cast<std::size_t>(k - 1)]) {
    zone = {minMultiple, static_cast<int>(listTextXReward.size()) / 2};
  }
  for (int i = 0; i + 1 < k; ++i) {
    if (listDistanceXReward[static_cast<std::size_t>(i)] < d && d <= listDistanceXReward[static_cast<std::size_t>(i + 1)]) {
      zone = {maxMultiple - (i + 1), i + 1};
    }
  }
  // The left-hand labels follow the right-hand ones.
  if (zone.index != 0 && x <= 0) zone.index += static_cast<int>(listTextXReward.size()) / 2;
  return zone;
}

void MuitipleCoin::OnFrame() { SetValueCoin(); }

void MuitipleCoin::SetValueCoin() {
  if (!point) return;
  const Zone zone = ZoneAt(point->localPosition.x);
  SetChooseTextX(zone.index);
  coinReward = zone.multiple * defaultCoin;
  if (textCoin && coinReward != shownCoin) {
    shownCoin = coinReward;
    textCoin->text = Localization::Main().Get("Get") + " " + std::to_string(coinReward);
  }
}

void MuitipleCoin::SetChooseTextX(int z) {
  if (z == _oldIndexText) return;
  if (_oldIndexText >= 0 && _oldIndexText < static_cast<int>(listTextXReward.size())) {
    listTextXReward[static_cast<std::size_t>(_oldIndexText)]->color = colorXDefaut;
  }
  if (z >= 0 && z < static_cast<int>(listTextXReward.size())) listTextXReward[static_cast<std::size_t>(z)]->color = colorXReward;
  _oldIndexText = z;
}

void MuitipleCoin::Accept() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowVideo(
      [this] {
        // Read when the video callback runs, not at the tap, so the offer of the latest frame is
        // paid.
        const int coins = coinReward;
        const Vec3 from = buttonReward ? buttonReward->GetNode().WorldPosition() : GetNode().WorldPosition();
        GetNode().SetActive(false);
        GameManager* game = GameManager::Instance();
        if (game) {
          game->AnimGemClaim(from, coins);
          // GameManager runs the wait, since this bar is already hidden; the lambda captures
          // nothing of it.
          game->DelayTime(kDoneDelay, [] { RxManager::DoneUnlockReward.Publish(true); });
        }
        CountLevelDiamonds();
        if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Ads_reward", "ads_place", "Ads_reward");
      },
      RewardFor::GetXReward);
}

void MuitipleCoin::CountLevelDiamonds() const {
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) {
    // Counts the base, not the multiplied sum: ×4 on 100 still adds 100.
    missions->UpdateMission(DailyMissionManager::kLevelDiamonds, defaultCoin);
  }
}

void MuitipleCoin::Decline() {
  GetNode().SetActive(false);
  // No gems fly in here, so the step ends at once, without kDoneDelay.
  RxManager::DoneUnlockReward.Publish(true);
  CountLevelDiamonds();
}

}  // namespace glimmora
