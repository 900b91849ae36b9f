#pragma once
// The base of every long-lived manager: exactly one T per process, reached through
// T::Instance(). The instance is the active T found in the screen tree, or — when the layout
// has none — a new one on an object named "[singleton]" + the type's name. Once the instance is
// destroyed (the process is ending) Instance() hands out nothing more.
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TypeName.h"

namespace glimmora {

template <class T>
class SingletonDontDestroy : public Component {
 public:
  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    // Recursive: a manager created here may read its own Instance() from its OnCreate.
    std::lock_guard lock(Lock());
    if (_instance) return _instance;
    Tree* tree = Tree::Main();
    if (!tree) return nullptr;
    _instance = tree->FindComponent<T>();
    if (tree->FindComponents<T>().size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the scene might fix it.");
    } else if (!_instance) {
      // The tree is never reloaded, so the new object lives as long as the process.
      Node& holder = tree->CreateNode("[singleton]" + TypeName<T>());
      _instance = &holder.AddComponent<T>();
    }
    RegisterForget();
    return _instance;
  }

  static bool ApplicationIsQuitting() { return applicationIsQuitting; }

  ~SingletonDontDestroy() override {
    if (_instance == this) {
      _instance = nullptr;
      applicationIsQuitting = true;
    }
  }

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  static void RegisterForget() {
    static const bool registered = [] {
      SingletonRegistry::OnForget([] {
        _instance = nullptr;
        applicationIsQuitting = false;
      });
      return true;
    }();
    (void)registered;
  }

  static inline T* _instance = nullptr;
  static inline bool applicationIsQuitting = false;
};

}  // namespace glimmora
