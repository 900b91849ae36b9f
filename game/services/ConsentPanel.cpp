/*
 * Connects the two buttons to one pending callback. Ask stores it and activates the node, a tap
 * records the answer and starts the exit, and the callback runs when the exit is done.
 */
#include "game/services/ConsentPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace glimmora {

void ConsentPanel::OnCreate() {
  ins = this;
  unScaleTime = false;
  if (buttonYes) buttonYes->AddListener([this] { Answer(true); });
  if (buttonNo) buttonNo->AddListener([this] { Answer(false); });
}

void ConsentPanel::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void ConsentPanel::Ask(std::function<void(bool)> answered) {
  onAnswered = std::move(answered);
  answering = false;
  GetNode().SetActive(true);
}

void ConsentPanel::Answer(bool allowed) {
  if (answering) return;
  answering = true;
  answer = allowed;
  OnExit();
}

void ConsentPanel::OnExitDone() {
  // Taken first: the answer may open the form again.
  std::function<void(bool)> answered = std::move(onAnswered);
  // Emptied before the call, so a new callback set by a nested Ask is not wiped.
  onAnswered = nullptr;
  if (answered) answered(answer);
}

}  // namespace glimmora
