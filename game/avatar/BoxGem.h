#pragma once
// The gem counter on a screen. It shows every new total published on RxManager::UpdateGem, also
// while hidden, and re-reads the wallet each time it is shown. The box shown most recently is
// where the next gem fly-in lands (GameManager::curBoxGem).
#include "engine/core/Component.h"

namespace glimmora {

class UiImage;
class UiText;

class BoxGem : public Component {
 public:
  UiText* textGem = nullptr;   // the total, in decimal without separators
  UiImage* iconGem = nullptr;  // the gem icon, target of fly-ins
  int gem = 0;                 // the total last shown

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowGem(int value);
};

}  // namespace glimmora
