// The story's balance report (tools/story/balance.md, written by tools/story/generate.py) against
// the level records the game loads, scored by the duel's own scoring: every figure is what the
// game computes for the level, every outfit behind a figure can be owned when the level is played,
// and the levels keep the balance rules: three stars reachable, a careless outfit loses, rivals
// grow stronger through each chapter, and the lock over chapter 2 opens for good play in chapter 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/io/Files.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/SO_IDReward.h"
#include "game/core/UIManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/LockChapter.h"
#include "game/story/PointController.h"
#include "tests/content/StoryContent.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora::storytest {
namespace {

constexpr int kThreeStarGems = 300;     // the reward chest's gems for three stars
constexpr int kThreeStars = 150;        // the score three stars need, at least the rival's
constexpr int kFirstDuelPoints = 125;   // the player's score until her first win

// One row of the report's table and the two outfits listed for its level.
struct ReportRow {
  int rival = 0, owned = 0, free = 0, defaultOutfit = 0, gems = 0;
  std::vector<std::pair<TypeItem, int>> ownedPieces, freePieces;
};

std::vector<std::pair<TypeItem, int>> ParsePieces(const std::string& text) {
  std::vector<std::pair<TypeItem, int>> pieces;
  const std::regex piece(R"((\w+) (\d+))");
  for (std::sregex_iterator it(text.begin(), text.end(), piece), end; it != end; ++it) {
    const std::optional<TypeItem> slot = TypeItemFromName((*it)[1].str());
    EXPECT_TRUE(slot) << "unknown slot " << (*it)[1];
    if (slot) pieces.emplace_back(*slot, std::stoi((*it)[2].str()));
  }
  return pieces;
}

// Level name ("1.2") → its row.
std::map<std::string, ReportRow> ReadReport() {
  std::map<std::string, ReportRow> rows;
  const std::string text = ReadTextFile(GLIMMORA_TEST_BALANCE_REPORT).value_or("");
  const std::regex tableRow(R"(\| (\d+\.\d+) \|[^|]*\|[^|]*\|[^|]*\| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \|)");
  const std::regex outfitLine(R"(- (\d+\.\d+) (owned|free): (.*))");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, tableRow)) {
      ReportRow& row = rows[match[1]];
      row.rival = std::stoi(match[2]);
      row.owned = std::stoi(match[3]);
      row.free = std::stoi(match[4]);
      row.defaultOutfit = std::stoi(match[5]);
      row.gems = std::stoi(match[6]);
    } else if (std::regex_match(line, match, outfitLine)) {
      (match[2] == "owned" ? rows[match[1]].ownedPieces : rows[match[1]].freePieces) = ParsePieces(match[3]);
    }
  }
  return rows;
}

class StoryBalance : public StoryContentTest {
 protected:
  bool RewardLocked(TypeItem slot, int id) const {
    const LimitReward* locked = idReward.Find(slot);
    return locked && id >= locked->idMin && id <= locked->idMax;
  }
  int Cost(TypeItem slot, int id) const {
    const SO_DataItem* record = catalog.GetDataItem(slot, id);
    return record && record->typeReceive == TypeReceive::Buy ? record->cost : 0;
  }

  // The duel's score of `outfit` on `level`: the sum of its three slot groups.
  int Score(const Outfit& outfit, const SO_DataLevel& level) const {
    std::vector<int> groups;
    PointController::CaculatePoint(
        outfit, level.TypePointTopic, groups,
        [this](TypeItem slot, int id) { return catalog.GetDataItem(slot, id); },
        [&level](TypeItem slot, int id) {
          return std::any_of(level.dataItemRecommends.begin(), level.dataItemRecommends.end(),
                             [&](const DataItemCharacter& piece) { return piece.typeItem == slot && piece.idItem == id; });
        });
    return std::accumulate(groups.begin(), groups.end(), 0);
  }
  // The default outfit with the scoring slots wearing `pieces` and nothing else.
  Outfit Dressed(const std::vector<std::pair<TypeItem, int>>& pieces) const {
    Outfit outfit = defaults.data;
    for (DataItemCharacter& entry : outfit) {
      if (PointController::GroupOf(entry.typeItem) >= 0) entry = {entry.typeItem, -1, -1};
      for (const auto& [slot, id] : pieces) {
        if (entry.typeItem == slot) entry.idItem = id;
      }
    }
    return outfit;
  }

  SO_DefaultItem defaults =
      AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath).value_or(SO_DefaultItem{});
  SO_IDReward idReward = AssetLoader::Main().LoadRecord<SO_IDReward>(SO_IDReward::kPath).value_or(SO_IDReward{});
};

TEST_F(StoryBalance, TheReportIsTheLevelsOwnAndEveryLevelKeepsTheRules) {
  const std::map<std::string, ReportRow> report = ReadReport();
  ASSERT_EQ(report.size(), AllLevels().size()) << "the report at " << GLIMMORA_TEST_BALANCE_REPORT << " lists other levels";
  std::set<std::pair<TypeItem, int>> unlockedBefore;  // the rewards of the levels played so far
  int previousRival = 0;
  for (const LevelId& id : AllLevels()) {
    const std::string where = "level " + id.Name();
    const std::optional<SO_DataLevel> level = LoadLevel(id);
    ASSERT_TRUE(level) << where;
    ASSERT_TRUE(report.count(id.Name())) << where << " is not in the report";
    const ReportRow& row = report.at(id.Name());

    // Every figure is the game's: the rival's score is what her outfit scores.
    EXPECT_EQ(row.rival, level->pointBot) << where;
    EXPECT_EQ(Score(level->dataItemBot, *level), level->pointBot) << where << ": the rival's outfit";
    EXPECT_EQ(Score(defaults.data, *level), row.defaultOutfit) << where << ": the default outfit";
    EXPECT_EQ(Score(Dressed(row.ownedPieces), *level), row.owned) << where << ": the best owned outfit";
    EXPECT_EQ(Score(Dressed(row.freePieces), *level), row.free) << where << ": the best free outfit";
    EXPECT_EQ(row.gems, DataGem::dataGemDefault + kThreeStarGems * (id.Global() - 1)) << where;

    // The outfits behind the figures: the free one of pieces every player has, the owned one of
    // free pieces, earlier levels' rewards and pieces the gems of the levels so far can buy.
    int spent = 0;
    for (const auto& [slot, piece] : row.ownedPieces) {
      const bool earned = unlockedBefore.count({slot, piece}) > 0;
      EXPECT_TRUE(!RewardLocked(slot, piece) || earned)
          << where << ": " << TypeItemName(slot) << " " << piece << " is still locked";
      spent += Cost(slot, piece);
    }
    EXPECT_LE(spent, row.gems) << where << ": the owned outfit costs more gems than a player has";
    for (const auto& [slot, piece] : row.freePieces) {
      EXPECT_TRUE(!RewardLocked(slot, piece) && Cost(slot, piece) == 0)
          << where << ": " << TypeItemName(slot) << " " << piece << " is not free";
    }
    EXPECT_FALSE(row.ownedPieces.empty() || row.freePieces.empty()) << where;
    for (const DataItemCharacter& piece : level->dataItemRecommends) {
      EXPECT_GE(PointController::GroupOf(piece.typeItem), 0)
          << where << " recommends a piece in " << TypeItemName(piece.typeItem) << ", which never scores";
      EXPECT_TRUE(!RewardLocked(piece.typeItem, piece.idItem) || unlockedBefore.count({piece.typeItem, piece.idItem}))
          << where << " recommends " << TypeItemName(piece.typeItem) << " " << piece.idItem << ", still locked";
    }

    // The rules.
    EXPECT_GE(row.owned, std::max(kThreeStars, row.rival)) << where << ": three stars are out of reach";
    if (id.Global() == 1) {
      EXPECT_LT(row.rival, kFirstDuelPoints) << where << ": the first duel's rival must lose to its fixed score";
    } else {
      EXPECT_LT(row.defaultOutfit, row.rival) << where << ": the default outfit does not lose";
    }
    if (id.level > 1) {
      EXPECT_GT(row.rival, previousRival) << where << ": the rival does not grow stronger";
    }
    previousRival = row.rival;
    for (const DataItemCharacter& piece : level->dataItemUnlock.ListItemsUnlock) {
      unlockedBefore.emplace(piece.typeItem, piece.idItem);
    }
  }
}

// The chapter screen as the game builds it.
class ChapterLock : public testkit::ScreensTest {};

TEST_F(ChapterLock, OpensForGoodPlayInChapterOneWithoutThreeStarsEverywhere) {
  FinishLoading();
  Ui().ActiveChapterPanel(true);
  driver.Frames(1);
  ASSERT_EQ(ChapterPanel::ListLock.size(), 1u) << "one lock, over chapter 2";
  const int request = ChapterPanel::ListLock[0]->starRequest;
  constexpr int kGoodPlay = 7 * 3 + 3 * 2;  // three stars on seven levels, two on the other three
  EXPECT_LE(request, kGoodPlay) << "the lock asks for three stars nearly everywhere";
  EXPECT_GT(request, kLevelsPerChapter) << "winning every level with one star opens the lock";
}

}  // namespace
}  // namespace glimmora::storytest
