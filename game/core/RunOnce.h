#pragma once
// One-shot actions, such as a tutorial step's "when the player presses this" hook.
#include <functional>
#include <utility>

namespace glimmora {

// Runs `action` if it is set and clears it first, so the action may set a new one while it runs.
inline void RunOnce(std::function<void()>& action) {
  if (!action) return;
  auto once = std::move(action);
  action = nullptr;
  once();
}

}  // namespace glimmora
