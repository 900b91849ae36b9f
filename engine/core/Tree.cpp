#include "engine/core/Tree.h"

namespace glimmora {
namespace {
Tree* mainTree = nullptr;
}

Tree* Tree::Main() { return mainTree; }
void Tree::SetMain(Tree* tree) { mainTree = tree; }

Tree::Tree() {
  root = &NewNode("Root");
  root->SyncVisibility();
  if (!mainTree) mainTree = this;
}

Tree::~Tree() {
  DestroyPendingNodes();
  root->destroyPending = true;
  root->SyncVisibility();
  DestroyNow(*root);
  DestroyPendingNodes();  // nodes that OnDestroy hooks created or destroyed meanwhile
  if (mainTree == this) mainTree = nullptr;
}

Node& Tree::NewNode(std::string name) {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[index];
  slot.node.reset(new Node(*this, NodeId{index, slot.generation}, std::move(name)));
  ++liveNodes;
  return *slot.node;
}

Node& Tree::CreateNode(std::string name, Node* parent) {
  Node& node = NewNode(std::move(name));
  node.SetParent(parent ? *parent : *root);
  return node;
}

Node* Tree::Resolve(NodeId id) const {
  if (!id.Valid() || id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.node.get() : nullptr;
}

void Tree::FinishBuild() {
  // Hooks may add components; outside any scope those run their hooks at once.
  std::vector<std::pair<NodeId, Component*>> batch = std::move(pendingCreate);
  pendingCreate.clear();
  for (auto& [id, component] : batch) {
    if (Node* node = Resolve(id); node && !node->BeingDestroyed()) {
      component->created = true;
      component->OnCreate();
    }
  }
  for (auto& [id, component] : batch) {
    if (Node* node = Resolve(id)) Node::SyncComponent(*component, node->visible);  // no-op if never created
  }
}

void Tree::RunFrameHooks() {
  frameSnapshot.clear();
  root->Walk(false, [this](const Node& n) {
    for (const auto& c : n.components) frameSnapshot.push_back(c.get());
    return true;
  });
  // Components added during this pass get their first OnFrame next frame; components hidden
  // during it are skipped. None is freed before the end of the frame, so the pointers hold.
  for (Component* c : frameSnapshot) {
    if (c->shown) c->OnFrame();
  }
}

void Tree::DestroyPendingNodes() {
  for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
    if (Node* node = Resolve(destroyQueue[i])) DestroyNow(*node);
  }
  destroyQueue.clear();
}

void Tree::DestroyNow(Node& node) {
  node.RemoveFromParent();
  CallOnDestroy(node);  // every hook of the subtree runs before anything of it is freed
  Free(node);
}

void Tree::CallOnDestroy(Node& node) {
  for (std::size_t i = 0; i < node.components.size(); ++i) {
    Component& c = *node.components[i];
    if (!c.created) continue;  // destroyed before its build finished: it never started
    Node::SyncComponent(c, false);
    routines.StopAll(&c);
    c.OnDestroy();
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) CallOnDestroy(*node.children[i]);
}

void Tree::Free(Node& node) {
  for (Node* child : node.children) {
    child->parent = nullptr;
    Free(*child);
  }
  tweens.EraseTarget(node.id);
  Slot& slot = slots[node.id.index];
  if (++slot.generation == 0) slot.generation = 1;  // 0 is reserved for "no node"
  freeSlots.push_back(node.id.index);
  --liveNodes;
  slot.node.reset();
}

}  // namespace glimmora
