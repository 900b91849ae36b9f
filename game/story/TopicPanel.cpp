#include "game/story/TopicPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "game/avatar/AvatarArt.h"
#include "game/home/TextLocalized.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {

void TopicPanel::OnCreate() {
  if (buttonOK) buttonOK->AddListener([this] { OnExit(); });
  if (buttonExit) buttonExit->AddListener([this] { OnExit(); });
}

void TopicPanel::Show(const SO_DataLevel&) {
  const int levelChapter = ChapterPanel::levelChapter;
  const int levelStory = StoryLevelPanel::levelStory;
  if (spriteTopic) {
    if (AvatarArt* art = AvatarArt::Loaded(); art && art->data && !spriteTopic->Data()) {
      spriteTopic->SetSkeleton(art->data, art->atlas);
    }
    // The level's own story background: level 1 of chapter 1 shows bgstory_0.
    const int levelNumber = levelStory + levelChapter * 10 - 10;
    const std::string skin = "bgstory/bgstory_" + std::to_string(levelNumber - 1);
    if (const SkeletonData* data = spriteTopic->Data()) {
      if (const Skin* found = data->FindSkin(skin)) spriteTopic->ShowSkin(*found);
    }
  }
  const std::string level = std::to_string(levelChapter) + "." + std::to_string(levelStory);
  for (auto [text, key] : {std::pair{textTopic, "Topic " + level}, std::pair{textIntroduce, "Intro " + level}}) {
    if (!text) continue;
    text->SetTextLocalize(key);
    text->Localize();
  }
  GetNode().SetActive(true);
}

}  // namespace glimmora
