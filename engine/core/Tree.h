#pragma once
// The screen tree: owns every node, the clocks, the routines, the tweens, and the one function
// that fixes the order of a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TweenRunner.h"

namespace glimmora {

class Tree {
 public:
  // Phases supplied by the layers above the core (input, UI layout, drawing, presenting).
  struct FramePhases {
    std::function<void()> input;
    std::function<void()> layout;
    std::function<void()> draw;
    std::function<void()> render;
  };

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

  // One frame: clocks, input, routines, tweens, per-frame hooks, layout, draw list, render,
  // end-of-frame waits, deferred destruction.
  void RunFrame(double realDelta);
  // Frees the nodes destroyed since the last call (the last step of a frame).
  void DestroyPendingNodes();

  // The loaded screen tree the game's managers search. A new tree becomes the main one when
  // there is none; a destroyed main tree leaves none.
  static Tree* Main();
  static void SetMain(Tree* tree);

  Time time;
  RoutineScheduler routines{time};
  TweenRunner tweens{*this};
  FramePhases phases;

 private:
  friend class Node;
  struct Slot {
    std::unique_ptr<Node> node;
    std::uint32_t generation = 1;
  };

  Node& NewNode(std::string name);
  void FinishBuild();
  void RunFrameHooks();
  void DestroyNow(Node& node);
  void CallOnDestroy(Node& node);
  void Free(Node& node);

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<NodeId> destroyQueue;
  std::vector<std::pair<NodeId, Component*>> pendingCreate;  // added inside a build scope
  int buildDepth = 0;
  std::vector<Component*> frameSnapshot;  // reused every frame so steady frames allocate nothing
  std::size_t liveNodes = 0;
  Node* root = nullptr;
};

}  // namespace glimmora
