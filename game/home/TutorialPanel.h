#pragma once
// The first-time guide. SHOW_TUTORIAL switches it on as a whole: false when the process starts
// and while it is false every tutorial step counts as done.
#include "engine/core/Component.h"
#include "game/core/PanelValues.h"

namespace glimmora {

class TutorialPanel : public Component {
 public:
  static inline bool& SHOW_TUTORIAL = PanelValues::showTutorial;
};

}  // namespace glimmora
