#pragma once
// Story screens made from object templates at run time (level maps, dialogue scenes).
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/PrefabLibrary.h"

namespace glimmora {

// A copy of the template at `path` made the first child of `parent` (drawn behind its siblings),
// returning its root component of type T. None, with one error line from `owner`, when the
// template is missing or is not a T (the copy is then removed again) or there is no parent.
template <class T>
T* InstantiateFirstChild(const std::string& owner, const std::string& path, Node* parent) {
  const Prefab* prefab = parent ? PrefabLibrary::Find(path) : nullptr;
  if (!prefab) {
    Log::Error(owner + ": no template at " + path);
    return nullptr;
  }
  Node& copy = prefab->Instantiate(*parent);
  copy.SetAsFirstSibling();
  T* root = copy.GetComponent<T>();
  if (!root) {
    Log::Error(owner + ": the template at " + path + " has the wrong kind of root");
    copy.Destroy();
  }
  return root;
}

}  // namespace glimmora
