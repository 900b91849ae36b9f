// The story's cast as a player meets it, drawn by the game's own character views with the baked
// art: the nine speakers in a row, then each chapter's ten rivals in their duel outfits on their
// levels' story backgrounds (the versus screen's view in story mode). With GLIMMORA_TEST_OUT set
// the rows are written there as story_speakers.png, story_rivals_chapter1.png and
// story_rivals_chapter2.png for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiContext.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/CharacterPK.h"
#include "game/core/GameManager.h"
#include "game/scene/EditorBuilders.h"
#include "tests/content/StoryContent.h"

namespace glimmora::storytest {
namespace {

constexpr float kPixelsPerUnit = 0.25f;
constexpr Color kSheetBackground{1, 0.965f, 0.918f, 1};

class StoryPictureSheet : public StoryContentTest {
 protected:
  // The managers the views reach live in the test's own tree, which outlives every row.
  StoryPictureSheet() {
    EXPECT_TRUE(AvatarArt::Loaded() && AvatarArt::Loaded()->data) << "no baked character art";
    GameManager::Instance();
  }

  // Draws one avatar per outfit side by side; `before` runs ahead of each avatar's drawing.
  // Fails on any piece without a skin or any error logged while drawing.
  template <class Before>
  void DrawRow(const std::vector<Outfit>& outfits, const std::string& name, Before before) {
    arttest::AvatarRow row(UiContext::Main().textures, static_cast<int>(outfits.size()), kPixelsPerUnit);
    Tree::SetMain(&row.GetTree());
    LogCapture log;
    std::vector<CharacterPK*> views;
    {
      Tree::BuildScope scope(row.GetTree());
      for (std::size_t i = 0; i < outfits.size(); ++i) {
        views.push_back(&AddCharacter<CharacterPK>(row.Cell(static_cast<int>(i)), "character", 1));
      }
    }
    for (std::size_t i = 0; i < outfits.size(); ++i) {
      before(i);
      views[i]->ShowPK(std::make_shared<Outfit>(outfits[i]));
    }
    arttest::WriteForInspection(row.Draw(kSheetBackground), name);
    EXPECT_FALSE(log.Contains(Character::kMissingSkinLine)) << name << ": a piece of an outfit has no skin";
    EXPECT_EQ(log.CountErrors(), 0) << name << ": " << (log.Errors().empty() ? "" : log.Errors().front());
    Tree::SetMain(tree.get());
  }
};

TEST_F(StoryPictureSheet, SpeakersAndEveryLevelsRivalDrawWithEveryPiece) {
  std::vector<Outfit> speakers;
  for (const std::string& name : kSpeakers) {
    const std::optional<SO_DefaultItem> speaker = LoadSpeaker(name);
    ASSERT_TRUE(speaker) << name;
    speakers.push_back(speaker->data);
  }
  GameManager::Instance()->isStoryMode = false;
  DrawRow(speakers, "story_speakers", [](std::size_t) {});

  // The versus screen draws the rival in story mode: behind her, her level's own background.
  GameManager::Instance()->isStoryMode = true;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    std::vector<Outfit> rivals;
    for (int level = 1; level <= kLevelsPerChapter; ++level) {
      const std::optional<SO_DataLevel> data = LoadLevel({chapter, level});
      ASSERT_TRUE(data) << chapter << "." << level;
      rivals.push_back(data->dataItemBot);
    }
    DrawRow(rivals, "story_rivals_chapter" + std::to_string(chapter), [chapter](std::size_t i) {
      ChapterPanel::levelChapter = chapter;
      StoryLevelPanel::levelStory = static_cast<int>(i) + 1;
    });
  }
}

}  // namespace
}  // namespace glimmora::storytest
