/*
 * Runs a frame as a fixed series of phases over one tree, skipping those whose part is absent.
 * Attach merges new parts and services into those already held, and makes the input router once
 * both a shell and a UI exist. Painting reads the draw list the last frame built, so it can be
 * repeated between frames. The path for going to the background runs jobs and the routines waiting
 * on them outside a frame.
 */
#include "engine/host/FrameHost.h"

#include <chrono>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Async.h"
#include "engine/core/Tree.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UiSystem.h"

namespace glimmora {
FrameHost::FrameHost(Tree& tree, FrameParts parts, EngineServiceSet services) : tree(&tree) {
  Attach(parts, std::move(services));
}

void FrameHost::Attach(FrameParts more, EngineServiceSet moreServices) {
  if (more.shell) parts.shell = more.shell;
  if (more.ui) parts.ui = more.ui;
  if (more.renderer) parts.renderer = more.renderer;
  if (more.audio) parts.audio = more.audio;
  parts.waitForBackgroundJobs = parts.waitForBackgroundJobs || more.waitForBackgroundJobs;
  // Made anew when either end changes, since the router keeps a reference to the UI's event
  // system; the new one starts with no pointer held.
  if (parts.shell && parts.ui && (more.shell || more.ui)) router.emplace(parts.ui->events);

  // A copy, because reset() below destroys the object it is read from; fields unset in
  // `moreServices` keep their installed value.
  EngineServiceSet all = services ? services->Installed() : EngineServiceSet{};
  if (moreServices.prefs) all.prefs = moreServices.prefs;
  if (moreServices.assets) all.assets = moreServices.assets;
  if (moreServices.tree) all.tree = moreServices.tree;
  if (moreServices.ui) all.ui = moreServices.ui;
  if (moreServices.textInput) all.textInput = moreServices.textInput;
  if (moreServices.audio) all.audio = moreServices.audio;
  if (moreServices.screen) all.screen = std::move(moreServices.screen);
  services.reset();  // removes the old set before the whole new one goes in
  services.emplace(std::move(all));
}

void FrameHost::UseTree(Tree& newTree) {
  // Read before `tree` changes, as it compares against the old one.
  const bool installed = services && services->Installed().tree == tree;
  tree = &newTree;
  if (installed) Attach({}, {.tree = tree});
}

void FrameHost::RunFrame(double realDelta) {
  if (parts.shell) parts.shell->PumpEvents();  // events
  tree->time.Advance(realDelta);                // clocks
  WallClock::Advance(realDelta);
  DeliverInput();                              // input
  tree->routines.ResumeWaiting();               // routines
  tree->tweens.Update();                        // tweens
  tree->RunFrameHooks();                        // per-frame hooks
  if (parts.ui) {
    parts.ui->Layout();                        // layout
    parts.ui->BuildDrawList();                 // draw list
  }
  Render();                                    // render
  if (parts.audio) parts.audio->Update(tree->time);  // audio
  tree->routines.ResumeEndOfFrame();            // end-of-frame waits
  if (parts.waitForBackgroundJobs) WaitForBackgroundJobs();
  tree->DestroyPendingNodes();                  // destruction
  // Cleared even without a UI, so events neither pile up nor reach a second frame.
  if (parts.shell) parts.shell->Input().Clear();
}

bool FrameHost::FinishSavesUnderWay(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  bool finished = false;
  while (!finished) {
    // With zero or negative `seconds` the loop ends at its first check and waits for no job, but
    // the preferences are still flushed below.
    const double left = std::chrono::duration<double>(end - Clock::now()).count();
    if (left <= 0) break;
    // Kept in a variable so that the resume call below happens even when the worker ran out of
    // time.
    const bool idle = FinishBackgroundJobs(left);
    // A routine resumed may queue more work (the next write); its results are waited for too.
    finished = !tree->routines.ResumeFinishedBackgroundWaits() && idle;
  }
  if (PrefsStore* prefs = services ? services->Installed().prefs : nullptr) prefs->Flush();
  return finished;
}

void FrameHost::FollowScreenSize() {
  if (!parts.shell || !parts.ui) return;
  const PixelSize screen = parts.shell->DrawableSize();
  parts.ui->SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

void FrameHost::DeliverInput() {
  if (!parts.shell || !parts.ui) return;
  FollowScreenSize();
  // The router is set here: Attach makes it as soon as both parts exist.
  router->Deliver(parts.shell->Input(), parts.shell->WindowSize(), parts.shell->DrawableSize());
}

void FrameHost::Layout() {
  if (!parts.ui) return;
  FollowScreenSize();
  parts.ui->Layout();
}

void FrameHost::Render() {
  if (!parts.renderer || !parts.shell || parts.shell->Headless()) return;
  Paint();
  parts.shell->Present();
}

void FrameHost::Paint() {
  if (parts.renderer) Paint({0, 0, parts.renderer->Width(), parts.renderer->Height()});
}

void FrameHost::Paint(IntRect region) {
  if (!parts.renderer || !parts.ui) return;
  parts.renderer->Clear(kFrameBackground, region);
  parts.renderer->Draw(parts.ui->drawList, region);
}

}  // namespace glimmora
