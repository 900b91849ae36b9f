#pragma once
// One day of the seven-day reward. Its look follows the day's state: today's tile is lit and
// sparkles, a claimed one carries a tick, a missed one offers a video, a day not yet reached
// stays plain. A tap claims today's reward at once and a missed day's after a video.
#include <functional>

#include "game/effects/ButtonBase.h"
#include "game/home/DataDailyReward.h"

namespace glimmora {

class UiImage;
class UiParticles;
class UiText;
struct Sprite;

class ItemDay : public ButtonBase {
 public:
  UiImage* notUnlockBG = nullptr;  // the missed day's background
  UiImage* curBG = nullptr;        // today's background
  UiImage* sprite = nullptr;       // the reward's picture
  UiImage* tick = nullptr;
  UiImage* ads = nullptr;          // the video badge
  UiText* textDay = nullptr;
  UiParticles* effectCur = nullptr;

  std::function<void(const Sprite*)> onclick;  // grants the day's reward, given its picture
  DataItemDailyReward* dataItemDaily = nullptr;
  int index = 0;  // the day, from 1

  // Stores the day number and writes the label ("DAY 3", in the current language).
  void SetText(int i);
  // Binds the tile to its record entry and picture and shows the entry's state.
  void SetData(DataItemDailyReward& data, const Sprite* spriteItem);
  // Shows `status` and stores it in the entry.
  void Apply(DailyRewardStatus status);
  void OnClick() override;

 protected:
  void OnButtonCreate() override;

 private:
  // Runs `onclick` and marks the day claimed; false (nothing done) when the day is no longer
  // claimable, such as a video's reward for a day claimed meanwhile.
  bool Grant();
};

}  // namespace glimmora
