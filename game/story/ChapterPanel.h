#pragma once
// The chapter map of story mode. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"
#include "game/core/PanelValues.h"

namespace glimmora {

class ChapterPanel : public Component {
 public:
  static inline int& levelChapter = PanelValues::levelChapter;  // the chapter being played, from 1
};

}  // namespace glimmora
