#pragma once
// The pool registry: one pool per object template, created on first use.
#include <map>
#include <memory>

#include "game/core/Pool.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class SmartPool : public SingletonDontDestroy<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  // A shown copy of `prefab` at the given world position and rotation.
  Node& Spawn(const Prefab& prefab, Vec3 position, Vec3 rotation);
  // Returns `obj` to the pool that made it; an object no pool made is destroyed (error line).
  void Despawn(Node& obj);
  // The template's pool, created with DEFAULT_POOL_SIZE when missing.
  Pool& GetPool(const Prefab& prefab);
  // Creates the template's pool with room for `quantify` idle copies; false (creating nothing)
  // when there is no template or it has a pool already.
  bool Init(const Prefab* prefab, int quantify);

 private:
  std::map<const Prefab*, std::unique_ptr<Pool>> pools;
};

}  // namespace glimmora
