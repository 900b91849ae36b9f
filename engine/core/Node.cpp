/*
 * Keeps the links, transforms and visibility of the nodes in a tree. A node is visible when it is
 * active, not waiting to be destroyed and under a visible parent; SetActive, SetParent and Destroy
 * each change one of these and then call SyncVisibility, which carries the change to the node's
 * components first and its children after.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Tree.h"

namespace glimmora {

Node::~Node() = default;

std::string Node::Path() const {
  std::string path = name;
  for (const Node* n = parent; n; n = n->parent) path = n->name + "/" + path;
  return path;
}

Node* Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)] : nullptr;
}

Node& Node::CreateChild(std::string childName) { return tree->CreateNode(std::move(childName), this); }

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* n = other.parent; n; n = n->parent) {
    if (n == this) return true;
  }
  return false;
}

void Node::SetParent(Node& newParent, int index) {
  if (&newParent == this || IsAncestorOf(newParent)) {
    Log::Error("Cannot move " + Path() + " under " + newParent.Path() + ": it would contain itself");
    return;
  }
  RemoveFromParent();
  parent = &newParent;
  // Counted after the node has left its old place, so moving A to index 2 in A, B, C gives B, C,
  // A. An index out of range appends.
  const int count = newParent.ChildCount();
  const int at = index < 0 || index > count ? count : index;
  newParent.children.insert(newParent.children.begin() + at, this);
  SyncVisibility();
}

// Leaves `visible` as it was. SetParent syncs only once the new link is in place, so a move
// between two visible parents fires no hooks.
void Node::RemoveFromParent() {
  if (!parent) return;
  std::erase(parent->children, this);
  parent = nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  auto it = std::find(parent->children.begin(), parent->children.end(), this);
  return static_cast<int>(it - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // The index is a place among the other siblings: in A, B, C, moving B to 5 clamps to 2 and gives
  // A, C, B.
  const int at = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + at, this);
}

void Node::SetAsLastSibling() {
  if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

// Follows one name per '/' and takes the first match at each level without backtracking, so among
// siblings of the same name only the first is searched. An empty path gives null.
Node* Node::FindChild(std::string_view nameOrPath) const {
  const Node* at = this;
  while (at && !nameOrPath.empty()) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view step = nameOrPath.substr(0, slash);
    const Node* next = nullptr;
    for (const Node* child : at->children) {
      if (child->name == step && !child->destroyPending) {
        next = child;
        break;
      }
    }
    at = next;
    nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  }
  return const_cast<Node*>(at == this ? nullptr : at);
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  SyncVisibility();
}

Mat4 Node::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

void Node::SetWorldPosition(Vec3 world) {
  localPosition = parent ? parent->WorldMatrix().AffineInverse().TransformPoint(world) : world;
}

// Adds the angles axis by axis up the chain; SetWorldRotation subtracts the same sum, so the two
// agree.
Vec3 Node::WorldRotation() const { return parent ? parent->WorldRotation() + localRotation : localRotation; }

void Node::SetWorldRotation(Vec3 worldEuler) {
  localRotation = parent ? worldEuler - parent->WorldRotation() : worldEuler;
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->node = this;
  components.push_back(std::move(component));
  // While a build is open `created` stays false, which makes SyncComponent pass over this
  // component until its OnCreate has run.
  if (tree->buildDepth > 0) {
    tree->pendingCreate.emplace_back(id, c);
    return;
  }
  c->created = true;
  c->OnCreate();
  // Reads `visible` after OnCreate, which may itself have shown or hidden the node.
  SyncComponent(*c, visible);
}

void Node::Destroy() {
  // Keeps a repeated call from queueing the same id twice.
  if (destroyPending) return;
  destroyPending = true;
  tree->destroyQueue.push_back(id);
  SyncVisibility();  // gone from view at once; freed at the end of the frame
}

void Node::SyncComponent(Component& component, bool show) {
  if (!component.created) return;
  if (show && !component.shown) {
    // Set before the hook, so a nested sync from inside OnShow doesn't call it again.
    component.shown = true;
    component.OnShow();
  } else if (!show && component.shown) {
    component.shown = false;
    component.GetTree().routines.StopAll(&component);
    component.OnHide();
  }
}

// Hooks may show, hide, move or destroy nodes while this runs. Every step re-reads the current
// state and each component remembers whether it is shown, so hooks always come in show/hide
// pairs and a nested change simply finishes the work this call started.
void Node::SyncVisibility() {
  // Without a parent only the tree's root counts as visible; a detached node is hidden.
  const bool parentVisible = parent ? parent->visible : this == tree->root;
  const bool should = activeSelf && !destroyPending && parentVisible;
  if (should == visible) return;
  visible = should;
  // Goes by index because a hook may add components, and growing the vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A hook has flipped the node back, and that nested call has already dealt with the rest.
    if (visible != should) return;
    SyncComponent(*components[i], should);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (visible != should) return;
    children[i]->SyncVisibility();
  }
}

}  // namespace glimmora
