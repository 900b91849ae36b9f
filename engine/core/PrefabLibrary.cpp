#include "engine/core/PrefabLibrary.h"

#include <map>
#include <memory>

namespace glimmora {
namespace {
// Prefabs are kept behind pointers so a found template stays put when others are registered.
std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Library() {
  static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> library;
  return library;
}
}  // namespace

void PrefabLibrary::Register(std::string path, Prefab prefab) {
  Library()[std::move(path)] = std::make_unique<Prefab>(std::move(prefab));
}

const Prefab* PrefabLibrary::Find(std::string_view path) {
  auto it = Library().find(path);
  return it == Library().end() ? nullptr : it->second.get();
}

}  // namespace glimmora
