/*
 * Applies framerateTarget at creation; changing the field later doesn't reapply it.
 */
#include "game/core/TargetFrameRate.h"

#include "engine/platform/FrameRate.h"

namespace glimmora {

void TargetFrameRate::OnCreate() { FrameRate::SetTarget(framerateTarget); }

}  // namespace glimmora
