#pragma once
// One object of the screen tree: a name, an ordered list of children, a placement (position,
// rotation, scale relative to the parent) and a list of components. A node is shown or hidden
// with SetActive; it is visible when it and all its ancestors are shown. Nodes are created and
// owned by their Tree; Destroy() takes effect at the end of the frame.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeId.h"
#include "engine/core/Subject.h"

namespace glimmora {

class Tree;

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  NodeId Id() const { return id; }
  Tree& GetTree() const { return *tree; }
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // Names from the root down, joined by '/', e.g. "Root/HomePanel/buttonCreateAvatar".
  std::string Path() const;

  // --- hierarchy ---
  Node* Parent() const { return parent; }
  std::span<Node* const> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node* Child(int index) const;
  // A new shown child, placed last.
  Node& CreateChild(std::string childName);
  // Moves this node under `newParent` at `index` (-1: last), keeping its local placement.
  void SetParent(Node& newParent, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by name, or a '/'-separated path of names below this node.
  Node* FindChild(std::string_view nameOrPath) const;
  bool IsAncestorOf(const Node& other) const;

  // --- showing and hiding ---
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf; }
  bool Visible() const { return visible; }

  // --- placement ---
  Vec3 localPosition;
  Vec3 localRotation;  // Euler degrees; see Mat4::Rotation
  Vec3 localScale{1, 1, 1};
  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localRotation, localScale); }
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix().Position(); }
  void SetWorldPosition(Vec3 world);
  // World rotation as the sum of the ancestors' Euler angles: exact for turns about one axis,
  // which is how screens rotate and mirror.
  Vec3 WorldRotation() const;
  void SetWorldRotation(Vec3 worldEuler);

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // First component of type T on this node or below, in hierarchy order; hidden nodes are
  // searched only when `includeHidden`. Nodes waiting to be destroyed are never found.
  template <class T>
  T* FindComponentInChildren(bool includeHidden = false) const {
    T* found = nullptr;
    Walk(includeHidden, [&](const Node& n) {
      found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Every component of type T on this node or below, in hierarchy order.
  template <class T>
  std::vector<T*> FindComponentsInChildren(bool includeHidden = false) const {
    std::vector<T*> found;
    Walk(includeHidden, [&](const Node& n) {
      for (const auto& c : n.components) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
      return true;
    });
    return found;
  }

  // --- lifetime ---
  // Destroys this node and everything below it at the end of the current frame.
  void Destroy();
  bool DestroyPending() const { return destroyPending; }
  // This node or an ancestor waits to be destroyed.
  bool BeingDestroyed() const { return destroyPending || (parent && parent->BeingDestroyed()); }
  // Ends `subscription` when this node is destroyed.
  void Keep(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

 private:
  friend class Tree;
  Node(Tree& owner, NodeId nodeId, std::string nodeName) : tree(&owner), id(nodeId), name(std::move(nodeName)) {}

  void Attach(std::unique_ptr<Component> component);
  void RemoveFromParent();
  // Brings visibility and component hooks in line with the current state, this node and below.
  void SyncVisibility();
  static void SyncComponent(Component& component, bool visible);
  // Pre-order walk over shown (or all) nodes; `visit` returns false to stop.
  template <class Visit>
  bool Walk(bool includeHidden, Visit&& visit) const {
    if (destroyPending || (!includeHidden && !visible)) return true;
    if (!visit(*this)) return false;
    for (const Node* child : children) {
      if (!child->Walk(includeHidden, visit)) return false;
    }
    return true;
  }

  Tree* tree;
  NodeId id;
  std::string name;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Subscription> subscriptions;
  bool activeSelf = true;
  bool visible = false;
  bool destroyPending = false;
};

}  // namespace glimmora
