/*
 * Hands out copies of one template and takes them back for reuse. Idle copies are remembered by
 * id, not by pointer, so Spawn can notice one destroyed elsewhere. When no usable idle copy is
 * left, Spawn makes a new one through Create.
 */
#include "game/core/Pool.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PoolIdentify.h"

namespace glimmora {

Pool::Pool(const Prefab& prefab, Node& registry, int capacity)
    : prefab(&prefab), tree(&registry.GetTree()), templateContainer(registry.CreateChild(prefab.Name() + "_pool").Id()) {
  // Makes room only; no copy is built ahead of its first Spawn.
  inactive.reserve(static_cast<std::size_t>(capacity));
}

Node& Pool::Container() const { return *tree->Resolve(templateContainer); }

Node& Pool::Spawn(Vec3 position, Vec3 rotation) {
  Node* obj = nullptr;
  // Ids that no longer resolve, or whose object is being destroyed, are dropped for good.
  while (!obj && !inactive.empty()) {
    obj = tree->Resolve(inactive.back());
    inactive.pop_back();
    if (obj && obj->BeingDestroyed()) obj = nullptr;  // destroyed by someone else meanwhile
  }
  if (!obj) obj = &Create(position, rotation);
  obj->SetWorldPosition(position);
  obj->SetWorldRotation(rotation);
  obj->SetActive(true);
  return *obj;
}

Node& Pool::Create(Vec3 position, Vec3 rotation) {
  Tree::BuildScope building(*tree);  // the copy's hooks run once it is named and tagged
  Node& obj = prefab->Instantiate(Container());
  // Numbering starts at 0: _00, _01 ... _09, _10.
  obj.SetName(prefab->Name() + (nextId <= 9 ? "_0" : "_") + std::to_string(nextId));
  ++nextId;
  obj.SetWorldPosition(position);
  obj.SetWorldRotation(rotation);
  PoolIdentify* identify = obj.GetComponent<PoolIdentify>();
  if (identify) {
    Log::Info("PoolIdentify exist in object: " + obj.Name());
  } else {
    identify = &obj.AddComponent<PoolIdentify>();
  }
  // SmartPool::Despawn finds its way back through this pointer.
  identify->pool = this;
  return obj;
}

void Pool::Despawn(Node& obj) {
  obj.SetActive(false);
  inactive.push_back(obj.Id());
  obj.SetParent(Container());
}

}  // namespace glimmora
