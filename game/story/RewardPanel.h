#pragma once
// The result screen of a duel: the duel outfit, 0 to 3 stars from the two totals, the star
// show, then the reward chest. The outcome is recorded as the screen opens (best stars, the
// chapter's next level, the star total, the play counters and events), before any reward is
// collected, so leaving early loses nothing. When the chest's rewards are done the bottom
// buttons appear: home, next level (or try again) and a photo of the outfit.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class Button;
class CharacterReward;
class Node;
class RewardUnlockPanel;
class SaveAvatarPanel;
class StarController;

class RewardPanel : public Component {
 public:
  static constexpr int kMaxStars = 3;
  static constexpr int kTwoStarPoints = 130;    // from here a win has 2 stars
  static constexpr int kThreeStarPoints = 150;  // and from here 3
  static constexpr int kShortcutStars = 28;     // the H key's star total

  CharacterReward* character = nullptr;
  StarController* starController = nullptr;
  RewardUnlockPanel* rewardUnlockPanel = nullptr;  // the level's reward chest
  SaveAvatarPanel* saveAvatarPanel = nullptr;
  Button* buttonHome = nullptr;
  Button* buttonNextLevel = nullptr;  // its label is the first text under it
  Button* buttonTakePhoto = nullptr;
  Node* UIBottom = nullptr;
  bool isWinning = false;              // the result has at least one star
  std::function<void()> clickTutorial;  // run once by next while its tutorial step is open

  // Shows the result of the totals for the duel outfit (the list itself) and records it.
  void Show(float pointCharacter, float pointBot, OutfitRef dataItemCharacter);
  // 3 while the player has under 3 stars (the first win); otherwise 0 when the rival scored
  // more, then 1 under 130, 2 under 150, else 3. A tie is not a loss.
  static int GetStarWin(float pointCharacter, float pointBot);
  // Adds to the total star count.
  static void UpdateTotalStar(int amountStar);

 protected:
  void OnCreate() override;
  // The H key on a hardware keyboard sets the star total to 28.
  void OnFrame() override;

 private:
  // Best stars, the chapter's next level, the star total, the play counters and events.
  static void RecordResult(int starWin);
  // The chest of the level's rewards for `starWin` stars.
  void OpenChest(int starWin);
  void ShowBottom();
  // Until the tutorial's next-level step has run: lifts the next button when the step's
  // caption is typed, and ends the step when it is pressed.
  void StartTutorial();
  void NextLevel();
};

}  // namespace glimmora
