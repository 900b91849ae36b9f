#pragma once
// The screen behind a level's dialogue scene (the scene is loaded under it by
// StoryLevelManager). Its back button fades back to the level map; the scene stays until the
// next one is loaded.
#include "engine/core/Component.h"

namespace glimmora {

class Button;

class StoryLevelPanel : public Component {
 public:
  static inline int levelStory = 1;  // the level being played within its chapter, from 1

  Button* buttonBack = nullptr;

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
