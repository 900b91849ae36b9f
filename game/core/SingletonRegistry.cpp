/*
 * Keeps a list of reset actions and runs them in registration order, followed by the panel values
 * and save health.
 */
#include "game/core/SingletonRegistry.h"

#include <vector>

#include "engine/io/SaveHealth.h"
#include "game/core/PanelValues.h"

namespace glimmora {
namespace {
std::vector<std::function<void()>>& Forgetters() {
  // Built on first call, so registration works during static initialisation too.
  static std::vector<std::function<void()>> forgetters;
  return forgetters;
}
}  // namespace

void SingletonRegistry::OnForget(std::function<void()> forget) { Forgetters().push_back(std::move(forget)); }

void SingletonRegistry::ForgetAll() {
  for (const auto& forget : Forgetters()) forget();
  PanelValues::Reset();
  SaveHealth::Reset();
}

}  // namespace glimmora
