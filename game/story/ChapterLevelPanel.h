#pragma once
// The screen around a chapter's level map (the map itself is loaded under it by
// ChapterLevelManager). Its back button fades back to the chapter screen.
#include "engine/core/Component.h"

namespace glimmora {

class Button;

class ChapterLevelPanel : public Component {
 public:
  Button* buttonBack = nullptr;

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
