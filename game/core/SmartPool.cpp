/*
 * Routes spawn and despawn requests to the pool of each template. Spawning looks the pool up by
 * template, while despawning asks the object itself through its PoolIdentify.
 */
#include "game/core/SmartPool.h"

#include "engine/core/Log.h"
#include "game/core/PoolIdentify.h"

namespace glimmora {

Node& SmartPool::Spawn(const Prefab& prefab, Vec3 position, Vec3 rotation) {
  return GetPool(prefab).Spawn(position, rotation);
}

void SmartPool::Despawn(Node& obj) {
  if (PoolIdentify* identify = obj.GetComponent<PoolIdentify>(); identify && identify->pool) {
    identify->pool->Despawn(obj);
    return;
  }
  Log::Error(obj.Name() + " is not exist pool. It will be destroyed");
  obj.Destroy();
}

Pool& SmartPool::GetPool(const Prefab& prefab) {
  // The key is the template's address, so two equal templates at different addresses get separate
  // pools.
  auto it = pools.find(&prefab);
  if (it != pools.end()) return *it->second;
  return *pools.emplace(&prefab, std::make_unique<Pool>(prefab, GetNode(), DEFAULT_POOL_SIZE)).first->second;
}

bool SmartPool::Init(const Prefab* prefab, int quantify) {
  if (!prefab || pools.contains(prefab)) return false;
  // `quantify` reserves list space; it is not a limit.
  pools.emplace(prefab, std::make_unique<Pool>(*prefab, GetNode(), quantify));
  return true;
}

}  // namespace glimmora
