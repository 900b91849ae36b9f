/*
 * Fills the topic card from the current chapter and level numbers, then opens it. Show picks the
 * background skin and the two localized texts and activates the node last, so the card appears
 * already filled. Both buttons close it through OnExit.
 */
#include "game/story/TopicPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "game/avatar/AvatarArt.h"
#include "game/home/TextLocalized.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {

void TopicPanel::OnCreate() {
  if (buttonOK) buttonOK->AddListener([this] { OnExit(); });
  if (buttonExit) buttonExit->AddListener([this] { OnExit(); });
}

namespace {

std::string LevelKey(const char* prefix) {
  return prefix + std::to_string(ChapterPanel::levelChapter) + "." + std::to_string(StoryLevelPanel::levelStory);
}

}  // namespace

std::string TopicPanel::TopicKey() { return LevelKey("Topic "); }
std::string TopicPanel::IntroKey() { return LevelKey("Intro "); }

void TopicPanel::Show(const SO_DataLevel&) {
  if (spriteTopic) {
    // The skeleton is set once; later showings just change its skin.
    if (AvatarArt* art = AvatarArt::Loaded(); art && art->data && !spriteTopic->Data()) {
      spriteTopic->SetSkeleton(art->data, art->atlas);
    }
    // The level's own story background: level 1 of chapter 1 shows bgstory_0.
    const std::string piece = "bgstory_" + std::to_string(StoryLevelManager::LevelStory() - 1);
    if (const SkeletonData* data = spriteTopic->Data()) {
      // The picture's skin by its short name, or as the character art names its pieces.
      const Skin* found = data->FindSkin("bgstory/" + piece);
      // Tries "bgstory/bgstory_12/bgstory_12" when "bgstory/bgstory_12" does not exist. If neither
      // does, the skin is left as it was.
      if (!found) found = data->FindSkin("bgstory/" + piece + "/" + piece);
      if (found) spriteTopic->ShowSkin(*found);
    }
  }
  for (auto [text, key] : {std::pair{textTopic, TopicKey()}, std::pair{textIntroduce, IntroKey()}}) {
    if (!text) continue;
    text->SetTextLocalize(key);
    text->Localize();
  }
  GetNode().SetActive(true);
}

}  // namespace glimmora
