/*
 * Passes a component's requests on to its node and to the routine scheduler of that node's tree,
 * so `node` must be set before any of them is called.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"

namespace glimmora {

Tree& Component::GetTree() const { return node->GetTree(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // Node sets `shown` before OnShow and clears it before OnHide, so OnShow may start routines and
  // OnHide may not.
  if (!shown) {
    Log::Error("Routine " + (name.empty() ? std::string("(unnamed)") : name) + " couldn't be started because " +
               node->Name() + " is hidden");
    return {};
  }
  return GetTree().routines.Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle) { GetTree().routines.Stop(handle); }
void Component::StopRoutine(std::string_view name) { GetTree().routines.Stop(this, name); }
void Component::Keep(Subscription subscription) { node->Keep(std::move(subscription)); }

void Component::StopAllRoutines() { GetTree().routines.StopAll(this); }

}  // namespace glimmora
