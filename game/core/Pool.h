#pragma once
// One pool of copies of one object template. Idle copies wait, hidden, under the pool's
// container; spawning reuses the copy returned last, so a steady screen allocates nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NodeId.h"
#include "engine/core/Prefab.h"
#include "engine/core/Tree.h"

namespace glimmora {

class Pool {
 public:
  Pool(const Prefab& prefab, Node& registry, int capacity);

  // A shown copy at the given world position and rotation: the idle copy returned last, or a
  // new one named template + "_" + two-digit number (Button_Item_09, Button_Item_10, ...).
  Node& Spawn(Vec3 position, Vec3 rotation);
  // Hides `obj` and keeps it for the next Spawn, under the container.
  void Despawn(Node& obj);

  const Prefab& Template() const { return *prefab; }
  Node& Container() const;
  int IdleCount() const { return static_cast<int>(inactive.size()); }

 private:
  Node& Create(Vec3 position, Vec3 rotation);

  const Prefab* prefab;
  Tree* tree;
  NodeId templateContainer;
  std::vector<NodeId> inactive;  // last returned on top
  int nextId = 0;
};

}  // namespace glimmora
