#pragma once
// Object templates by asset path ("Prefabs/GemPrefab"). Code that defines a template registers
// it at start-up; code that needs one looks it up and gives "none" the meaning it defines.
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace glimmora {

class PrefabLibrary {
 public:
  // Registers (or replaces) the template at `path`.
  static void Register(std::string path, Prefab prefab);
  // The template at `path`, or none.
  static const Prefab* Find(std::string_view path);
};

}  // namespace glimmora
