#pragma once
// The home screen, the hub of the game. For now it shows the title and a settings button that
// brings up a notice; the home avatar, the profile box and the feature buttons join it later.
#include "engine/core/Component.h"

namespace glimmora {

class Button;

class HomePanel : public Component {
 public:
  static constexpr const char* kSettingsNotice = "Settings are on their way!";

  Button* buttonSetting = nullptr;

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
