/*
 * Tests the countdowns attached to avatar pieces, both the stored list and the ClockItem that
 * displays one. DataClockManager keeps the records and writes them as JSON under one prefs key. A
 * lookup takes off the wall-clock time passed since the record's stamp, while ClockItem counts
 * down frame by frame on the same shared record. The fixture pins the wall clock to kNow, so
 * stamps can be stated exactly.
 */
#include <chrono>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UiText.h"
#include "game/avatar/ClockItem.h"
#include "game/avatar/DataClockManager.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

using enum TypeItem;

constexpr std::int64_t kNow = 1'700'000'000;

class ClockTest : public testkit::GameTest {
 protected:
  ClockTest() { WallClock::StartAt(kNow); }
  // The wall clock is shared by the whole program, so the system clock must be put back for the
  // tests that follow.
  ~ClockTest() override { WallClock::UseSystemClock(); }

  void Store(const std::string& json) { prefs->SetString("KEY_DATA_CLOCK_ITEM", json); }
  std::string Stored() const { return prefs->GetString("KEY_DATA_CLOCK_ITEM"); }
  // The seconds are given as text so that a test chooses the spelling: 500 goes in, and 500.0
  // comes back once the manager rewrites the list.
  static std::string Record(const char* key, const char* second, std::int64_t timeDisable) {
    return std::string(R"({"idItemByName":")") + key + R"(","second":)" + second + R"(,"timeDisable":)" +
           std::to_string(timeDisable) + "}";
  }

  DataClockManager& clocks = *DataClockManager::Instance();
};

TEST_F(ClockTest, StoredFormReadsBackRecordForRecord) {
  clocks.LoadData();
  EXPECT_TRUE(clocks.data.empty());
  clocks.AddNewData(hair, 12);
  // A step between the two adds gives the records different stamps. Both start with 14400 seconds,
  // which is four hours.
  WallClock::Advance(5);
  clocks.AddNewData(wings, 3);
  EXPECT_EQ(Stored(), R"({"dataItems":[)" + Record("#hair_12", "14400.0", kNow) + "," +
                          Record("#wings_3", "14400.0", kNow + 5) + "]}");

  // Loading replaces the list in memory rather than adding to it: two records stay two.
  clocks.LoadData();
  ASSERT_EQ(clocks.data.size(), 2u);
  EXPECT_EQ(clocks.data[1]->idItemByName, "#wings_3");
  EXPECT_EQ(clocks.data[1]->second, 14400.0f);
  EXPECT_EQ(clocks.data[1]->timeDisable, kNow + 5);
}

TEST_F(ClockTest, DamagedTextKeepsTheRecordsThatReadAndLogsTheRest) {
  struct Case {
    std::string stored;
    std::size_t kept;
    int errors;
  };
  const std::string good = Record("#hair_1", "50", kNow);
  // A missing or wrongly typed list costs one error, while an empty list is valid. In the last row
  // the record whose name is a number and the one for the unknown slot hat are each logged and
  // dropped; hair_1 and hair_2 survive in order. This row must stay last, because the check after
  // the loop reads what it left.
  const Case cases[] = {
      {"", 0, 1},
      {"not json", 0, 1},
      {"{}", 0, 1},
      {R"({"dataItems":{}})", 0, 1},
      {R"({"dataItems":[]})", 0, 0},
      {R"({"dataItems":[)" + good + R"(,{"idItemByName":5},)" + Record("#hat_1", "1", 0) + "," +
           Record("#hair_2", "9.5", kNow) + "]}",
       2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    LogCapture log;
    clocks.LoadData();
    EXPECT_EQ(clocks.data.size(), c.kept);
    EXPECT_EQ(log.CountErrors(), c.errors);
  }
  EXPECT_EQ(clocks.data[1]->second, 9.5f);
}

TEST_F(ClockTest, LookupRunsOnTheWallClockAndDropsWhatHasRunOut) {
  Store(R"({"dataItems":[)" + Record("#hair_12", "100", kNow - 200) + "," + Record("#hair_3", "500", kNow - 200) + "," +
        Record("#shirt_1", "200", kNow - 200) + "]}");
  clocks.LoadData();

  // 100 - 200 is below zero, so the lookup removes the record and stores the shorter list at once.
  // The other records keep their old stamps until they are looked up themselves.
  EXPECT_EQ(clocks.GetDataItemClock(hair, 12), nullptr);  // 100 s left, 200 s ago
  EXPECT_EQ(Stored(), R"({"dataItems":[)" + Record("#hair_3", "500.0", kNow - 200) + "," +
                          Record("#shirt_1", "200.0", kNow - 200) + "]}");

  // 200 - 200 is exactly 0 and still counts as present; a record goes only when the rest is
  // negative.
  const std::shared_ptr<DataItemClock> shirtClock = clocks.GetDataItemClock(shirt, 1);  // exactly run out
  ASSERT_NE(shirtClock, nullptr);
  EXPECT_EQ(shirtClock->second, 0.0f);

  std::shared_ptr<DataItemClock> hair3 = clocks.GetDataItemClock(hair, 3);
  ASSERT_NE(hair3, nullptr);
  EXPECT_EQ(hair3->second, 300.0f);
  EXPECT_EQ(hair3->timeDisable, kNow);
  // 300 - 299 leaves 1. The half second is not lost: after 2 more the clock stands at 301.5, so
  // 301 - 299 = 2 whole seconds come off and the rest is -1.
  WallClock::Advance(299.5);  // whole seconds only: 299 more
  EXPECT_EQ(clocks.GetDataItemClock(hair, 3)->second, 1.0f);
  WallClock::Advance(2);
  EXPECT_EQ(clocks.GetDataItemClock(hair, 3), nullptr);
  EXPECT_EQ(clocks.GetDataItemClock(wings, 9), nullptr);  // never had a countdown
}

TEST(ClockItemFormatTest, HoursMinutesAndSecondsOfTheDay) {
  using std::chrono::milliseconds;
  // Fractions are cut, not rounded, and whole days drop out: 90,061 s less 86,400 s is 3,661 s,
  // shown as 01:01:01.
  EXPECT_EQ(ClockItem::FormatRemain(milliseconds(14'400'000)), "04:00:00");
  EXPECT_EQ(ClockItem::FormatRemain(milliseconds(3'725'400)), "01:02:05");
  EXPECT_EQ(ClockItem::FormatRemain(milliseconds(999)), "00:00:00");
  EXPECT_EQ(ClockItem::FormatRemain(milliseconds(90'061'000)), "01:01:01");  // a day and more
}

class ClockItemTest : public ClockTest {
 protected:
  ClockItemTest() {
    Tree::BuildScope scope(*tree);
    clock = &tree->CreateNode("clockItem").AddComponent<ClockItem>();
    clock->textRemain = &tree->CreateNode("textRemain", &clock->GetNode()).AddComponent<UiText>();
  }
  ClockItem* clock = nullptr;
};

TEST_F(ClockItemTest, ShowsTheTimeLeftAndFollowsTheWallClock) {
  clocks.AddNewData(hair, 4);
  std::shared_ptr<DataItemClock> record = clocks.data[0];
  record->second = 3725.4f;
  // With a stamp of 0, subtracting wall-clock time would use up the countdown at once. Losing just
  // 1/60 s shows that the item goes by frame time and only refreshes the stamp.
  record->timeDisable = 0;
  clock->SetData(record);
  driver.Frames(1);
  EXPECT_EQ(clock->textRemain->text, "01:02:05");
  EXPECT_NEAR(record->second, 3725.4f - 1.0f / 60, 1e-3);
  EXPECT_EQ(record->timeDisable, kNow);

  clock->SetData(nullptr);
  EXPECT_FALSE(clock->GetNode().Visible());
}

TEST_F(ClockItemTest, RunningOutRemovesTheRecordAndHides) {
  clocks.AddNewData(hair, 4);
  clocks.AddNewData(hair, 5);
  // At 1/60 s a frame, 0.02 falls to about 0.003 and then to about -0.013 in the second frame; the
  // third frame removes the record.
  clocks.data[0]->second = 0.02f;
  clock->SetData(clocks.data[0]);
  driver.Frames(2);  // 0.02 s run down, not yet removed
  EXPECT_TRUE(clock->GetNode().Visible());
  EXPECT_EQ(clocks.data.size(), 2u);

  driver.Frames(1);
  EXPECT_FALSE(clock->GetNode().Visible());
  EXPECT_EQ(clock->dataItem, nullptr);
  ASSERT_EQ(clocks.data.size(), 1u);
  EXPECT_EQ(clocks.data[0]->idItemByName, "#hair_5");
  EXPECT_EQ(Stored(), R"({"dataItems":[)" + Record("#hair_5", "14400.0", kNow) + "]}");
}

}  // namespace
}  // namespace glimmora
