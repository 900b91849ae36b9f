#pragma once
// The screen tree: owns every node, the clocks, the routines and the tweens, and offers the
// steps of a frame that concern it. The order of a frame is fixed by FrameHost::RunFrame
// (engine/host), the one place a frame is put together.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TweenRunner.h"

namespace glimmora {

class Tree {
 public:
  // While one is open, components added anywhere in the tree wait: when the outermost scope
  // closes, each gets OnCreate (in the order added), then OnShow if visible. Screens and object
  // templates are built inside one, the way a layout is loaded: every field and reference is
  // in place before any hook runs.
  class BuildScope {
   public:
    explicit BuildScope(Tree& tree) : tree(tree) { ++tree.buildDepth; }
    ~BuildScope() {
      if (--tree.buildDepth == 0) tree.FinishBuild();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Tree& tree;
  };

  Tree();
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  Node& Root() { return *root; }
  // A new shown node under `parent` (the root when none), placed last.
  Node& CreateNode(std::string name, Node* parent = nullptr);
  // The node an id names, or none once it has been destroyed.
  Node* Resolve(NodeId id) const;
  std::size_t NodeCount() const { return liveNodes; }

  template <class T>
  T* FindComponent(bool includeHidden = false) const {
    return root->FindComponentInChildren<T>(includeHidden);
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeHidden = false) const {
    return root->FindComponentsInChildren<T>(includeHidden);
  }

  // A list that belongs to this tree, such as its canvases (engine/ui): made on first use and
  // gone with the tree, so two trees alive at once never see each other's. T is any
  // default-constructible type; one instance per type and tree.
  template <class T>
  T& Registry() {
    std::shared_ptr<void>& slot = registries[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();  // the shared_ptr keeps T's deleter
    return *static_cast<T*>(slot.get());
  }

  // OnFrame of every visible component, in hierarchy order.
  void RunFrameHooks();
  // Frees the nodes destroyed since the last call (the last step of a frame).
  void DestroyPendingNodes();

  // The loaded screen tree the game's managers search. A new tree becomes the main one when
  // there is none; a destroyed main tree leaves none.
  static Tree* Main();
  static void SetMain(Tree* tree);

  Time time;
  RoutineScheduler routines{time};
  TweenRunner tweens{*this};

 private:
  friend class Node;
  struct Slot {
    std::unique_ptr<Node> node;
    std::uint32_t generation = 1;
  };

  Node& NewNode(std::string name);
  void FinishBuild();
  void DestroyNow(Node& node);
  void CallOnDestroy(Node& node);
  void Free(Node& node);

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<NodeId> destroyQueue;
  std::vector<std::pair<NodeId, Component*>> pendingCreate;  // added inside a build scope
  int buildDepth = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> registries;
  std::vector<Component*> frameSnapshot;  // reused every frame so steady frames allocate nothing
  std::size_t liveNodes = 0;
  Node* root = nullptr;
};

}  // namespace glimmora
