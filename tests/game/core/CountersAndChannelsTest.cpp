/*
 * Covers the plain counters, the publish channels and the stored form of outfits. StaticField
 * counters go to whichever PrefsStore is set as main, channels carry values to handlers tied to a
 * node, and albums pass through ToJson and FromJson. The durability test swaps the main store and
 * has to put the fixture's one back.
 */
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

class CountersAndChannels : public testkit::GameTest {};

TEST_F(CountersAndChannels, CountersStartAtZeroAndEveryWriteIsDurable) {
  testkit::TempDir dir;
  std::unique_ptr<PrefsStore> disk = PrefsStore::OpenInFolder(dir.Path());
  PrefsStore::SetMain(disk.get());
  EXPECT_EQ(StaticField::LEVEl_DONE_AVATAR(), 0);
  // The overload without an argument reads and the one with an argument writes, so this makes
  // three separate writes, from 0 up to 3.
  for (int i = 0; i < 3; ++i) StaticField::LEVEl_DONE_AVATAR(StaticField::LEVEl_DONE_AVATAR() + 1);
  StaticField::RATING_SHOP(1);
  StaticField::COMPLETE_LEVEL(StaticField::COMPLETE_LEVEL() + 1);

  // A second store on the same file sees only what was flushed.
  std::unique_ptr<PrefsStore> reopened = PrefsStore::OpenInFolder(dir.Path());
  // The first store is still open here, so its destructor cannot be what wrote these values.
  EXPECT_EQ(reopened->GetInt("LEVEl_DONE_AVATAR"), 3);
  EXPECT_EQ(reopened->GetInt("RATING_SHOP"), 1);
  EXPECT_EQ(reopened->GetInt("COMPLETE_LEVEL"), 1);
  // SetMain was given a bare pointer, so main must leave the local store before that store is
  // destroyed at the end of this test.
  PrefsStore::SetMain(prefs.get());
}

TEST_F(CountersAndChannels, ChannelsWorkWithoutTheInstanceAndEndWithTheirPanel) {
  int gemTotal = 0;
  std::string savedName;
  Node& panel = tree->CreateNode("HomePanel");
  // Tied to the panel's node, the handler needs no subscription object and ends with the node.
  RxManager::UpdateGem.Subscribe(panel, [&](int total) { gemTotal = total; });
  RxManager::SaveAvatar.Subscribe(panel, [&](const DataItemAlbum& album) { savedName = album.nameItem; });

  RxManager::UpdateGem.Publish(1250);
  DataItemAlbum album;
  album.nameItem = "Mia";
  RxManager::SaveAvatar.Publish(album);
  EXPECT_EQ(gemTotal, 1250);
  EXPECT_EQ(savedName, "Mia");

  panel.Destroy();
  // Destruction gets one frame to finish; the 5 published after it must reach nobody, leaving the
  // total at 1250.
  driver.Frames(1);
  RxManager::UpdateGem.Publish(5);
  EXPECT_EQ(gemTotal, 1250);
  EXPECT_EQ(RxManager::UpdateGem.SubscriberCount(), 0u);
}

TEST_F(CountersAndChannels, OutfitRecordsHaveTheirStoredForm) {
  DataItemAlbum album;
  album.dataItems = {{TypeItem::skin, 2, -1}, {TypeItem::hair, 4, 2}};
  album.nameItem = "New Avatar";
  album.rotate = 180;
  const std::string json = ToJson(album);
  // Slots are stored as numbers, skin as 0 and hair as 1, so renumbering the enum would change
  // what saved outfits mean. Fields at their default, such as isNew, are written too.
  EXPECT_EQ(json,
            R"({"dataItems":[{"typeItem":0,"idItem":2,"idColor":-1},{"typeItem":1,"idItem":4,"idColor":2}],)"
            R"("nameItem":"New Avatar","isNew":false,"rotate":180})");
  JsonResult<DataItemAlbum> back = FromJson<DataItemAlbum>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back.Value(), album);
  EXPECT_EQ(ToJson(DataItemCharacter{}), R"({"typeItem":0,"idItem":-1,"idColor":-1})");
}

TEST_F(CountersAndChannels, AStoredPieceNamingNoSlotIsDroppedWithOneLineAndTheRestIsKept) {
  // The slot bgstory is 19, so 20 is the first value past the end. The last two name a valid slot
  // but carry a number or colour below -1.
  for (const char* bad : {R"({"typeItem":999})", R"({"typeItem":20})", R"({"typeItem":-1})",
                          R"({"typeItem":2147483647})", R"({"typeItem":1,"idItem":-2})",
                          R"({"typeItem":1,"idItem":3,"idColor":-7})"}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    JsonResult<DataItemAlbum> read = FromJson<DataItemAlbum>(
        std::string(R"({"dataItems":[{"typeItem":0,"idItem":2},)") + bad + R"(,{"typeItem":19,"idItem":1}],"rotate":180})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().dataItems, (Outfit{{TypeItem::skin, 2, -1}, {TypeItem::bgstory, 1, -1}}));
    EXPECT_EQ(read.Value().rotate, 180);
    ASSERT_EQ(log.CountErrors(), 1);
    EXPECT_NE(log.Errors()[0].find("dataItems[1]"), std::string::npos) << log.Errors()[0];
  }
}

TEST_F(CountersAndChannels, CountersStopAtTheTopInsteadOfWrapping) {
  // A plain int addition would overflow here, which is undefined behaviour in C++.
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
  EXPECT_EQ(SaturatingAdd(41, 1), 42);
}

}  // namespace
}  // namespace glimmora
