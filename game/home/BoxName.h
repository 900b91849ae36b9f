#pragma once
// The player's name, shortened to fit, wherever a layout shows it.
#include <string>

#include "engine/core/Component.h"

namespace glimmora {

class UiText;

class BoxName : public Component {
 public:
  UiText* namePlayer = nullptr;

  // A name shorter than 10 characters whole; a longer one as its first 9 and "...".
  static std::string SubStringName(const std::string& name);

 protected:
  void OnShow() override;
};

}  // namespace glimmora
