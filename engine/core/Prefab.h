#pragma once
// An object template: a named builder that makes a fresh copy of an object under a parent.
// Templates are C++ functions (screens are built in code), registered under an asset path such
// as "Prefabs/GemPrefab" so content can name them.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Tree.h"

namespace glimmora {

class Prefab {
 public:
  using Build = std::function<void(Node& root)>;

  Prefab(std::string name, Build build) : name(std::move(name)), build(std::move(build)) {}

  const std::string& Name() const { return name; }

  // A new node named after the template under `parent`, filled in by the builder. Its
  // components' hooks run once the whole copy is built.
  Node& Instantiate(Node& parent) const {
    Tree::BuildScope building(parent.GetTree());
    Node& root = parent.CreateChild(name);
    if (build) build(root);
    return root;
  }

 private:
  std::string name;
  Build build;
};

}  // namespace glimmora
