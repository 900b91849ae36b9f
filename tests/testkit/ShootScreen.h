#pragma once
// Draws a frame's draw list on a software renderer (with the main UI context's textures), checks
// the picture covers the screen edge to edge, and writes it as `<GLIMMORA_TEST_OUT>/<fileName>.png`
// when that folder is set, so the screens can be looked at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Async.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/ui/UiContext.h"
#include "tests/testkit/WriteForInspection.h"

namespace glimmora::testkit {

inline const Image& ShootScreen(SoftwareRenderer& renderer, const DrawList& drawList, const std::string& fileName) {
  // A picture kept encoded comes in a frame after one first draws it: the ones this frame
  // draws are taken in before it is shot.
  TextureStore& textures = UiContext::Main().textures;
  textures.Refresh(drawList);
  WaitForBackgroundJobs();
  textures.Refresh(drawList);
  renderer.Clear({0, 0, 0, 0});
  renderer.Draw(drawList);
  const Image& shot = renderer.Target();
  for (const auto& [x, y] :
       {std::pair{0, 0}, {shot.width - 1, 0}, {0, shot.height - 1}, {shot.width - 1, shot.height - 1}}) {
    EXPECT_EQ(shot.Pixel(x, y)[3], 255) << fileName << ": the screen is not covered at " << x << "," << y;
  }
  WriteForInspection(shot, fileName);
  return shot;
}

}  // namespace glimmora::testkit
