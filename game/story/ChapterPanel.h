#pragma once
// The chapter map of story mode. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"

namespace glimmora {

class ChapterPanel : public Component {
 public:
  static inline int levelChapter = 1;  // the chapter being played, from 1
};

}  // namespace glimmora
