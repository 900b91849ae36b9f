#pragma once
// The dialogue scene that opens a story level. Its screen comes later; until then it is a panel
// the navigator shows and hides.
#include "engine/core/Component.h"
#include "game/core/PanelValues.h"

namespace glimmora {

class StoryLevelPanel : public Component {
 public:
  static inline int& levelStory = PanelValues::levelStory;  // the level being played within its chapter, from 1
};

}  // namespace glimmora
