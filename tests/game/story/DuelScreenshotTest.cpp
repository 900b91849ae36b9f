// The duel's screens as a player sees them: the topic card, the duel editor, the versus screen
// in the middle of the scoring and the result with its stars.
#include <string>

#include "tests/game/story/DuelScreensTest.h"

namespace glimmora {
namespace {

using DuelScreenshots = testkit::DuelScreenshots;

TEST_F(DuelScreenshots, TopicEditorVersusAndResult) {
  FinishLoading();
  StartDuel();
  Shoot("topic");
  CloseTopic();
  OpenDuelTab(TypeItem::shirt);
  TapDuelItem(5);
  Shoot("duel_editor");
  Submit();
  Shoot("confirmation");
  Confirm();
  Seconds(5);
  Shoot("versus_scoring");
  Seconds(5);
  Shoot("result_stars");
  Seconds(2);
  Shoot("result");
  // The texts of keys the tables do not hold yet show their keys; nothing else may fail.
  for (const std::string& error : log.Errors()) {
    EXPECT_NE(error.find("Missing text for key"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace glimmora
