#include "game/home/ToogleSetting.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class ToogleSettingTest : public testkit::GameTest {
 protected:
  ToogleSettingTest() {
    Tree::BuildScope building(*tree);
    Node& node = tree->CreateNode("toogle");
    toogle = &node.AddComponent<ToogleSetting>();
    toogle->bgGray = &node.CreateChild("bgGray").AddComponent<UiImage>();
    toogle->onText = &node.CreateChild("onText").AddComponent<UiText>();
    toogle->offText = &node.CreateChild("offText").AddComponent<UiText>();
    Node& knob = node.CreateChild("noteGreen");
    knob.localPosition = {0, 7, 0};
    toogle->noteGreen = &knob.AddComponent<UiImage>();
    toogle->noteGray = &knob.CreateChild("noteGray").AddComponent<UiImage>();
    toogle->onChangeToggle = [this](bool on) { changes.push_back(on); };
  }

  Vec3 Knob() const { return toogle->noteGreen->GetNode().localPosition; }
  // Opacities of the "on" pieces (knob, label) and the "off" pieces (knob face, track, label).
  std::vector<float> Opacities() const {
    return {toogle->noteGreen->color.a, toogle->onText->color.a, toogle->noteGray->color.a,
            toogle->bgGray->color.a, toogle->offText->color.a};
  }

  ToogleSetting* toogle = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToogleSettingTest, ATapAppliesTheChangeAtOnceAndSlidesOnRealTimeWhileGameTimeStands) {
  toogle->SetStateInstantly(true);
  tree->time.timeScale = 0;  // as under an open popup
  toogle->button().Click();
  EXPECT_FALSE(toogle->active);
  EXPECT_EQ(changes, std::vector<bool>{false});  // before the knob has moved at all

  driver.Seconds(ToogleSetting::kSwitchTime / 2);
  EXPECT_GT(Knob().x, -ToogleSetting::kKnobX);
  EXPECT_LT(Knob().x, ToogleSetting::kKnobX);
  driver.Seconds(ToogleSetting::kSwitchTime / 2 + 0.05);
  EXPECT_EQ(Knob().x, -ToogleSetting::kKnobX);
  EXPECT_EQ(Knob().y, 7);  // only x moves
  EXPECT_EQ(Opacities(), (std::vector<float>{0, 0, 1, 1, 1}));

  toogle->button().Click();
  driver.Seconds(ToogleSetting::kSwitchTime + 0.05);
  EXPECT_EQ(Knob().x, ToogleSetting::kKnobX);
  EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 0, 0, 0}));
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ToogleSettingTest, SettingTheStateInstantlyStopsASlideAndRunsNoChangeAction) {
  toogle->button().Click();
  driver.Frames(3);
  toogle->SetStateInstantly(true);
  EXPECT_TRUE(toogle->active);
  driver.Seconds(ToogleSetting::kSwitchTime);
  EXPECT_EQ(Knob().x, ToogleSetting::kKnobX);
  EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 0, 0, 0}));
  EXPECT_EQ(toogle->bgGray->color.r, 1);  // white, only the opacity differs
  EXPECT_EQ(changes, std::vector<bool>{false});  // the tap's, none from the instant set
}

}  // namespace
}  // namespace glimmora
