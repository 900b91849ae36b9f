#include "game/home/ItemDay.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/TextLocalized.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {
namespace {

constexpr float kClaimedOpacity = 0.5f;

void Show(UiImage* image, bool shown) {
  if (image) image->GetNode().SetActive(shown);
}

}  // namespace

void ItemDay::OnButtonCreate() {
  Localization::Main().languageChanged.Subscribe(*this, [this](const std::string&) { SetText(index); });
}

void ItemDay::SetText(int i) {
  index = i;
  if (!textDay) return;
  Localization& texts = Localization::Main();
  textDay->text = texts.Get("DAY") + " " + std::to_string(i);
  textDay->style.language = TextLocalized::LanguageTag(texts.CurrentLanguage());
}

void ItemDay::SetData(DataItemDailyReward& data, const Sprite* spriteItem) {
  dataItemDaily = &data;
  if (sprite) sprite->sprite = spriteItem;
  Apply(data.status);
}

void ItemDay::Apply(DailyRewardStatus status) {
  if (dataItemDaily) dataItemDaily->status = status;
  Show(tick, status == DailyRewardStatus::claimed);
  Show(ads, status == DailyRewardStatus::unclaimed);
  Show(notUnlockBG, status == DailyRewardStatus::unclaimed);
  Show(curBG, status == DailyRewardStatus::current);
  if (sprite) sprite->color.a = status == DailyRewardStatus::claimed ? kClaimedOpacity : 1;  // done: faded under its tick
  button().interactable = status == DailyRewardStatus::current || status == DailyRewardStatus::unclaimed;
  if (effectCur) {
    effectCur->GetNode().SetActive(status == DailyRewardStatus::current);
    if (status == DailyRewardStatus::current) effectCur->Restart();
  }
}

void ItemDay::OnClick() {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  if (!manager) return;
  // The date may have moved on since the popup opened: today's tile can have become a missed
  // day, or (the clock set back) a day out of reach.
  const DailyRewardStatus status = manager->StatusOf(index - 1);
  Apply(status);
  if (status == DailyRewardStatus::unclaimed) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowVideo(
        [this] {
          if (!Grant()) return;
          if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Ads_reward", "ads_place", "Ads_7days");
        },
        RewardFor::DailyReward);
  } else if (status == DailyRewardStatus::current) {
    Grant();
  }
}

bool ItemDay::Grant() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (!manager || !manager->CanClaim(index - 1)) return false;
  // The pieces first: a game killed in between finds the day still claimable, never a day
  // marked claimed without its pieces.
  if (onclick) onclick(sprite ? sprite->sprite : nullptr);
  manager->Claim(index - 1);
  Apply(DailyRewardStatus::claimed);
  return true;
}

}  // namespace glimmora
