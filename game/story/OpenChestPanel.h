#pragma once
// The key-chest screen: nine closed chests, three keys to spend, more keys for a video, and the
// visit's best reward on show. Each showing begins a new visit.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Subject.h"

namespace glimmora {

class Button;
class UiImage;
struct Sprite;

class OpenChestPanel : public Component {
 public:
  static constexpr float kNothanksDelay = 3;  // seconds after the keys ran out
  static constexpr float kCloseDelay = 3.5f;  // seconds after the ninth chest

  Button* buttonGetKeys = nullptr;
  Button* buttonNothanks = nullptr;
  UiImage* bestReward = nullptr;
  const Sprite* spriteGemReward = nullptr;  // the best reward's picture when it is gems

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The keys ran out: offer more, or close once all nine are open.
  void ActiveButton();
  void GetKeys();
  void Nothanks();
  Routine ShowNothanks();
  Routine CloseAfterAll();

  Subscription notRemainKey;
};

}  // namespace glimmora
