#pragma once
// The home screen, the hub of the game. For now it shows the title and the settings button; the
// home avatar, the profile box and the feature buttons join it later. Each showing starts the
// home music.
#include "engine/core/Component.h"

namespace glimmora {

class Button;

class HomePanel : public Component {
 public:
  Button* buttonSetting = nullptr;

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace glimmora
