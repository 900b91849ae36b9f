/*
 * Follows the player's way between screens: from loading to home, through the slide and fade
 * transitions, into the editor, the duel and the reward. The UI manager starts each move, the
 * transition panel covers the screen and runs the action that swaps the panels, and the tests step
 * frames to either side of that moment. Whether a step runs on real or on game time matters,
 * because an open popup sets the time scale to 0.
 */
#include <vector>

#include "engine/platform/Keyboard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumPanel.h"
#include "game/core/TransitionPanel.h"
#include "game/editor/CreateAvatarPanel.h"
#include "game/home/DailyMissionPanel.h"
#include "game/home/DailyReward.h"
#include "game/home/HomePanel.h"
#include "game/home/InforPanel.h"
#include "game/home/NotiPanel.h"
#include "game/home/RatePanel.h"
#include "game/home/SettingPanel.h"
#include "game/home/ShopPanel.h"
#include "game/home/TutorialPanel.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/ChapterPanel.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "game/home/UnlockItemPanel.h"
#include "tests/game/screens/ScreensTest.h"

namespace glimmora {
namespace {

class Navigation : public testkit::ScreensTest {};

TEST_F(Navigation, StartsOnTheLoadingScreenAndHandsOverToHome) {
  driver.Frames(1);
  std::vector<std::string> shown;
  for (Node* panel : At("").Children()) {
    if (panel->Visible()) shown.push_back(panel->Name());
  }
  // NoInternetPanel counts as visible because its node is active; its canvas group, checked next,
  // keeps it transparent and lets taps through.
  EXPECT_EQ(shown, (std::vector<std::string>{"LoadingPanel", "NoInternetPanel"}));
  const CanvasGroup& offline = *At("NoInternetPanel").GetComponent<CanvasGroup>();
  EXPECT_EQ(offline.alpha, 0);
  EXPECT_FALSE(offline.blocksRaycasts);

  const RectTransform& line = *At("LoadingPanel/bar/mask/imageLine").GetComponent<RectTransform>();
  const float start = line.anchoredPosition.x;
  // The load ends between 2 s and 3 s, so the first check falls before the hand-over and the
  // second after it.
  Seconds(2);
  EXPECT_FALSE(LoadingPanel::loadingDone);
  EXPECT_FALSE(log.Contains("Loading done !"));
  Seconds(1);
  EXPECT_TRUE(log.Contains("Loading done !"));
  EXPECT_TRUE(LoadingPanel::loadingDone);
  EXPECT_FALSE(At("LoadingPanel").Visible());
  EXPECT_TRUE(At("HomePanel").Visible());
  // A finished bar has moved the line by exactly its own width.
  EXPECT_NEAR(line.anchoredPosition.x, start + line.Size().x, 1e-3);
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

TEST_F(Navigation, EveryPanelPropertyFindsTheNodeOfItsName) {
  UIManager& ui = Ui();
  const std::vector<std::pair<const char*, Component*>> panels{
      {"HomePanel", ui.HomePanel()},
      {"TransitionPanel", ui.TransitionPanel()},
      {"CreateAvatarPanel", ui.CreateAvatarPanel()},
      {"CreateAvatarPKPanel", ui.CreateAvatarPKPanel()},
      {"AlbumPanel", ui.AlbumPanel()},
      {"ChapterPanel", ui.ChapterPanel()},
      {"ChapterLevelPanel", ui.ChapterLevelPanel()},
      {"StoryLevelPanel", ui.StoryLevelPanel()},
      {"ResultPKPanel", ui.ResultPKPanel()},
      {"RewardPanel", ui.RewardPanel()},
      {"DailyReward", ui.DailyReward()},
      {"InforPanel", ui.InforPanel()},
      {"ShopPanel", ui.ShopPanel()},
      {"SettingPanel", ui.SettingPanel()},
      {"DailyMissionPanel", ui.DailyMissionPanel()},
      {"UnlockItemPanel", ui.UnlockItemPanel()},
      {"RatePanel", ui.RatePanel()},
      {"TutorialPanel", ui.TutorialPanel()},
      {"NotiPanel", ui.NotiPanel()},
  };
  for (const auto& [name, panel] : panels) {
    ASSERT_NE(panel, nullptr) << name;
    // Comparing addresses proves that the property returns the component on that very node, not
    // another of the same type elsewhere in the tree.
    EXPECT_EQ(&panel->GetNode(), &At(name)) << name;
  }
  // The 540×960 screen at scale 0.5 gives a canvas of 1080×1920 units.
  EXPECT_EQ(ui.GetSizeCanvas(), (Vec2{1080, 1920}));
}

TEST_F(Navigation, StoryLevelAndRatePanelsShowWhateverTheFlagSays) {
  // These two calls show their panel even when passed false, so a caller cannot hide it this way;
  // the setting panel below does obey its flag.
  Ui().ActiveStoryLevelPanel(false);
  Ui().ActiveRatePanel(false);
  EXPECT_TRUE(At("StoryLevelPanel").Visible());
  EXPECT_TRUE(At("RatePanel").Visible());
  Ui().ActiveSettingPanel(true);
  Ui().ActiveSettingPanel(false);
  EXPECT_FALSE(At("SettingPanel").Visible());
}

TEST_F(Navigation, SlideSwapsScreensAtOneAndAHalfSecondsAndEndsAtOnePointEight) {
  // Loading has to end first, so that the album and home panels are set by this test and not by
  // the hand-over.
  FinishLoading();
  Ui().ActiveAlbumPanel(true);
  Ui().ActiveHomePanel(false);
  Ui().BackToHomePanel();
  Node& transition = At("TransitionPanel");
  driver.Frames(89);  // 1.5 s at 60 frames a second, less one frame
  EXPECT_TRUE(At("AlbumPanel").Visible());
  EXPECT_FALSE(At("HomePanel").Visible());
  EXPECT_EQ(transition.GetComponent<TransitionPanel>()->group->alpha, 1);
  // Frame 90 is 1.5 s: the panels swap in the same frame in which the logo reaches 1100.
  driver.Frames(1);
  EXPECT_FALSE(At("AlbumPanel").Visible());
  EXPECT_TRUE(At("HomePanel").Visible());
  EXPECT_NEAR(transition.GetComponent<TransitionPanel>()->rectLogo->anchoredPosition.x, 1100, 1e-3);
  // 17 frames more make 107, one short of the 108 that are 1.8 s at 60 frames a second.
  driver.Frames(17);
  EXPECT_TRUE(transition.Visible());
  driver.Frames(1);
  EXPECT_FALSE(transition.Visible());
}

TEST_F(Navigation, SlideWaitsAtTheCentreWhileAPopupHasStoppedTime) {
  FinishLoading();
  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  // An assertion and not an expectation, because the rest means nothing unless time is stopped.
  ASSERT_EQ(tree->time.timeScale, 0);
  int covered = 0;
  Ui().ActiveTransitonPanel([&covered] { ++covered; });
  const TransitionPanel& transition = *Ui().TransitionPanel();
  // 3 s is well past the 1.8 s of a whole slide, so a slide that ignored the time scale would have
  // ended by now.
  Seconds(3);
  EXPECT_EQ(transition.group->alpha, 1);  // the real-time steps ran
  EXPECT_EQ(transition.rectLogo->anchoredPosition.x, 0);
  EXPECT_EQ(covered, 0);

  Ui().RatePanel()->OnExit();
  Seconds(1.4);  // the close animation (0.5 s), then the rest and the glide out on game time
  EXPECT_EQ(covered, 0);
  Seconds(0.2);
  EXPECT_EQ(covered, 1);
}

TEST_F(Navigation, FadeRunsItsActionWhenDarkAndLeavesTheSlideLayerAlone) {
  FinishLoading();
  const TransitionPanel& transition = *Ui().TransitionPanel();
  std::vector<float> atAction;  // fade image and slide layer opacity
  // The lambda reads both opacities at the moment the action runs, which a check after a frame
  // step could miss.
  Ui().ActiveTransitonPanelByFade([&] { atAction = {transition.backgroundFade->color.a, transition.group->alpha}; });
  // The action runs between 0.7 s and 0.8 s; the whole fade is over by 1.6 s.
  Seconds(0.7);
  EXPECT_TRUE(atAction.empty());
  Seconds(0.1);
  EXPECT_EQ(atAction, (std::vector<float>{1, 0}));
  Seconds(0.8);
  EXPECT_FALSE(At("TransitionPanel").Visible());
}

TEST_F(Navigation, ShowRewardFadesFromTheVersusScreenToTheReward) {
  FinishLoading();
  Ui().ActiveResultPKPanel(true);
  Ui().ShowReward(10, 5, {});
  // 0.8 s is just past the dark point of the fade, where the two panels change places.
  Seconds(0.8);
  EXPECT_FALSE(At("ResultPKPanel").Visible());
  EXPECT_TRUE(At("RewardPanel").Visible());
}

// Stands in for the editor so the test sees what the navigator starts it with.
class CreateAvatarProbe : public CreateAvatarPanel {
 public:
  // Records the argument and does not call the base, so the real editor never starts on the probe.
  void StartGame(std::optional<Outfit> dataItemCharacters) override {
    started.push_back(std::move(dataItemCharacters));
  }
  std::vector<std::optional<Outfit>> started;
};

TEST_F(Navigation, StartCreateAvatarTreatsAnEmptyOutfitAsNone) {
  FinishLoading();
  Node& probeNode = tree->CreateNode("probe", &At(""));
  probeNode.SetAsFirstSibling();  // found before the real panel
  CreateAvatarProbe& probe = probeNode.AddComponent<CreateAvatarProbe>();
  const Outfit outfit{{TypeItem::hair, 4, 2}};
  DataItemAlbum saved;
  saved.dataItems = outfit;
  // Three records: none, one with no items, and one with a single item. The first two must both
  // reach the editor as nullopt, the third as its outfit.
  const std::vector<std::optional<DataItemAlbum>> records{std::nullopt, DataItemAlbum{}, saved};
  for (const std::optional<DataItemAlbum>& record : records) {
    // Both panels are shown again in each round, because the round before has hidden them.
    Ui().ActiveHomePanel(true);
    Ui().ActiveTutorialPanel(true);
    Ui().StartCreateAvatar(record);
    // 1.6 s passes the swap at 1.5 s but not the slide's end at 1.8 s, so the next round starts
    // while this slide is still showing.
    Seconds(1.6);
    EXPECT_FALSE(At("HomePanel").Visible());
    EXPECT_FALSE(At("TutorialPanel").Visible());
  }
  EXPECT_EQ(probe.started, (std::vector<std::optional<Outfit>>{std::nullopt, std::nullopt, outfit}));
}

TEST_F(Navigation, StartCreateAvatarPKHidesTheStoryScreensAndStartsTheDuel) {
  FinishLoading();
  Ui().ActiveChapterPanel(true);
  Ui().ActiveChapterLevelPanel(true);
  // Shows the panel in spite of the false, so there is something to hide below.
  Ui().ActiveStoryLevelPanel(false);
  Ui().StartCreateAvatarPK();
  Seconds(1.6);
  for (const char* hidden : {"HomePanel", "ChapterPanel", "ChapterLevelPanel", "StoryLevelPanel", "TutorialPanel"}) {
    EXPECT_FALSE(At(hidden).Visible()) << hidden;
  }
  EXPECT_TRUE(At("CreateAvatarPKPanel").Visible());
}

TEST_F(Navigation, TheHKeyPlaysASlideWithoutRestartingOneUnderWay) {
  FinishLoading();
  // The press sits between two BeginFrame calls with one driven frame inside, so a key press
  // belongs to that frame and is not carried into the next.
  auto pressH = [this] {
    Keyboard::BeginFrame();
    Keyboard::Press("H");
    driver.Frames(1);
    Keyboard::BeginFrame();
  };
  pressH();
  const TransitionPanel& transition = *Ui().TransitionPanel();
  EXPECT_TRUE(transition.Visible());
  Seconds(0.5);
  // The position 0.5 s into the slide is the mark: a restart would put the logo back behind it.
  const float x = transition.rectLogo->anchoredPosition.x;
  pressH();
  EXPECT_GE(transition.rectLogo->anchoredPosition.x, x);  // still gliding on, not sent back
  // Together with the 0.5 s before, this outlasts the 1.8 s of one slide.
  Seconds(2);
  EXPECT_FALSE(transition.Visible());
  EXPECT_TRUE(At("HomePanel").Visible());
}

}  // namespace
}  // namespace glimmora
