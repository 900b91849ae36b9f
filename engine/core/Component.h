#pragma once
// A piece of behaviour attached to a node. The node drives the five hooks; a component only
// overrides the ones it needs and never calls a base version:
//   OnCreate  once, when the component is added to its node (or, while a Tree::BuildScope is
//             open, once the whole build is done, so builders can fill in fields first)
//   OnShow    each time it becomes visible (its node and all ancestors shown)
//   OnHide    each time it stops being visible (also before OnDestroy when it was visible)
//   OnFrame   once per frame while visible
//   OnDestroy once, when its node is destroyed (at the end of the frame that asked for it)
// Timed routines started by a component stop when it is hidden or destroyed.
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Subject.h"

namespace glimmora {

class Node;
class Tree;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *node; }
  Tree& GetTree() const;
  bool Visible() const { return shown; }

  // Runs the routine's first step at once; later steps run in the tree's routine phase.
  // A hidden component cannot start routines: an error line is logged and the handle is empty.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Ends `subscription` when this component's node is destroyed.
  void Keep(Subscription subscription);

 protected:
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnFrame() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Tree;
  friend class RoutineScheduler;

  Node* node = nullptr;
  bool created = false;  // OnCreate has run (it waits while its screen is being built)
  bool shown = false;
  int routineCount = 0;  // live routines owned by this component (skips needless stop scans)
};

}  // namespace glimmora
