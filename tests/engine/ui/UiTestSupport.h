#pragma once
// A portrait screen of 540×960 pixels showing the 1080×1920 reference canvas (scale 0.5), and
// a quick way to put elements on it.
#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/text/TextTestSupport.h"
#include "tests/testkit/UiElement.h"

namespace glimmora::testkit {

// The game's fonts in a UI context that is the main one while it lives.
class TextContext {
 public:
  TextContext() {
    context.text = &engine;
    UiContext::SetMain(&context);
  }
  ~TextContext() { UiContext::SetMain(nullptr); }
  TextContext(const TextContext&) = delete;
  TextContext& operator=(const TextContext&) = delete;

  TextEngine engine{GameFontManifest()};
  UiContext context;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    canvasNode.AddComponent<Canvas>();
    ui.Layout();
  }

  // An element centred at `center` (canvas units from the top left) of `size`, with an image.
  Node& Element(const char* name, Vec2 center, Vec2 size, Node* parent = nullptr) {
    return AddImageElement(parent ? *parent : canvasNode, name, center, size);
  }

  // One frame with the UI's phases, as the app runs it.
  void Frame() { host.RunFrame(FixedStepDriver::kDefaultStep); }

  // Taps at a canvas position (press and release in one place).
  void Tap(Vec2 canvasUnits) {
    const Vec2 pixels = canvasUnits * 0.5f;
    ui.events.PointerDown(0, pixels);
    ui.events.PointerUp(0, pixels);
  }

  // Presses at `from` and slides to `to` (canvas units) in `steps` even moves, one frame after
  // each; the finger stays down.
  void Slide(Vec2 from, Vec2 to, int steps) {
    ui.events.PointerDown(0, from * 0.5f);
    for (int i = 1; i <= steps; ++i) {
      ui.events.PointerMove(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * 0.5f);
      Frame();
    }
  }
  void Release(Vec2 at) { ui.events.PointerUp(0, at * 0.5f); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  Tree tree;
  UiSystem ui{tree, {540, 960}};
  Node& canvasNode = tree.CreateNode("Canvas");
  FrameHost host{tree, {.ui = &ui}};
};

}  // namespace glimmora::testkit
