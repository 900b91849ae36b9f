// The home screen's one rating offer: on the first return home after the third finished free
// creation, when the rating switch is on and no rating was given.
#include "game/album/AlbumPanel.h"
#include "game/core/GameManager.h"
#include "game/core/StaticField.h"
#include "game/home/HomePanel.h"
#include "game/home/RatePanel.h"
#include "tests/game/editor/EditorScreensTest.h"

namespace glimmora {
namespace {

class HomeRating : public testkit::EditorScreensTest {
 protected:
  bool Offered() { return Ui().RatePanel()->Visible(); }
  // Home is shown again without a creation in between: through the album and back.
  void ReturnHomeFromTheAlbum() {
    Tap(Ui().HomePanel()->buttonAlbum->GetNode());
    Seconds(0.1);
    Tap(Ui().AlbumPanel()->buttonHome->GetNode());
    Seconds(0.1);
  }
};

TEST_F(HomeRating, IsOfferedOnceOnTheFirstReturnHomeAfterTheThirdCreation) {
  GameManager::Instance()->RATING_GAME(true);
  FinishLoading();
  StaticField::LEVEl_DONE_AVATAR(2);  // two creations finished in earlier runs
  ReturnHomeFromTheAlbum();
  EXPECT_FALSE(Offered());

  CreateAvatarWithHair(5);
  EXPECT_TRUE(Offered());
  EXPECT_EQ(StaticField::RATING_LEVEL(), 1);
  Ui().RatePanel()->OnExit();
  Seconds(0.6);
  ReturnHomeFromTheAlbum();
  EXPECT_FALSE(Offered());
}

TEST_F(HomeRating, IsNotOfferedWithTheSwitchOff) {
  FinishLoading();
  StaticField::LEVEl_DONE_AVATAR(2);
  CreateAvatarWithHair(5);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(StaticField::RATING_LEVEL(), 0);
}

}  // namespace
}  // namespace glimmora
