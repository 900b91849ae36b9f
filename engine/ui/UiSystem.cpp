/*
 * Runs the UI's frame work over the tree's canvases: Layout passes each the stored screen size,
 * even hidden ones, while layout and drawing skip those.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

UiSystem::UiSystem(Tree& tree, Vec2 screenPixels)
    : events(tree),
      drawList(static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y)),
      screen(screenPixels),
      tree(tree) {}

void UiSystem::SetScreenSize(Vec2 pixels) { screen = pixels; }

void UiSystem::Layout() {
  for (Canvas* canvas : Canvas::All(tree)) {
    canvas->SetScreenSize(screen);
    if (canvas->Visible()) canvas->Layout();
  }
}

void UiSystem::BuildDrawList() {
  drawList.Clear(static_cast<int>(screen.x), static_cast<int>(screen.y));
  for (Canvas* canvas : Canvas::All(tree)) {
    if (canvas->Visible()) canvas->Draw(drawList);
  }
  // Comes last because it needs the finished list to know which textures the frame draws.
  UiContext::Main().textures.Refresh(drawList);
}

}  // namespace glimmora
