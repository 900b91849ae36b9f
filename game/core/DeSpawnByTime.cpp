/*
 * Each showing starts a wait that ends by handing the node to the pools, if they exist then.
 */
#include "game/core/DeSpawnByTime.h"

#include "game/core/SmartPool.h"

namespace glimmora {
namespace {
Routine DespawnAfter(Node& obj, float seconds) {
  co_await WaitSeconds{seconds};
  if (SmartPool* pools = SmartPool::Instance()) pools->Despawn(obj);
}
}  // namespace

void DeSpawnByTime::OnShow() { StartRoutine(DespawnAfter(GetNode(), time)); }

}  // namespace glimmora
