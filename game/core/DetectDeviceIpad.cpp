/*
 * Sets which reference side the canvas keeps from the screen's width divided by its height. The
 * scaler has to be assigned before OnCreate.
 */
#include "game/core/DetectDeviceIpad.h"

#include "engine/ui/Canvas.h"

namespace glimmora {

void DetectDeviceIpad::OnCreate() {
  ApplyTabletRule();
  scaler->screenSizeChanged.Subscribe(*this, [this](Vec2) { ApplyTabletRule(); });
}

void DetectDeviceIpad::ApplyTabletRule() {
  const float aspect = scaler->screenSize.x / scaler->screenSize.y;
  isTablet = aspect > kTabletAspect;
  scaler->matchWidthOrHeight = isTablet ? 1.0f : 0.0f;
}

}  // namespace glimmora
