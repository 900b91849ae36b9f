// The duel's screens as a player sees them: the topic card, the duel editor, the versus screen
// in the middle of the scoring and the result with its stars.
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
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
