#pragma once
// Forgets every manager instance at once, and resets the panels' class-wide values
// (PanelValues), so a new screen tree in the same process starts as a fresh game would (the test
// suites start many games one after another in one process).
#include <functional>

namespace glimmora {

class SingletonRegistry {
 public:
  static void OnForget(std::function<void()> forget);
  static void ForgetAll();
};

}  // namespace glimmora
