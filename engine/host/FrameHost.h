#pragma once
// The one place a frame is put together. Every runner drives its tree through a FrameHost: the
// window's real-time loop, headless runs, the scenario runner, the unit tests and the
// benchmarks, so each of them runs the same phases in the same order (RunFrame below).
//
// A host is made for one tree with the parts a runner has; a part left out skips its phases
// (a unit test of routines needs no shell, UI or renderer). The host also owns the engine
// services of that game (EngineServices) and installs them as the process-wide ones while it
// lives.
#include <memory>
#include <optional>

#include "engine/host/EngineServices.h"
#include "engine/host/InputRouter.h"

namespace glimmora {

class AppShell;
class AudioEngine;
class Renderer;
class Tree;
class UiSystem;

struct FrameParts {
  // Events: pumped at the start of a frame, handed to the UI, cleared at its end.
  AppShell* shell = nullptr;
  // Pointer input, layout and the draw list; it follows the shell's drawable size.
  UiSystem* ui = nullptr;
  // Paints the draw list. A windowed shell's frames are painted and presented every frame;
  // headless frames only when asked (Paint), since nobody looks at the others.
  Renderer* renderer = nullptr;
  // Catches up on the frame's time once a frame.
  AudioEngine* audio = nullptr;
  // Fixed-step runs (headless, tests) go far faster than real time: each frame then waits for
  // the background worker, so file and picture work lands within the frame it was started in,
  // as on a quick phone, and every run sees the same.
  bool waitForBackgroundJobs = false;
};

class FrameHost {
 public:
  FrameHost(Tree& tree, FrameParts parts = {}, EngineServiceSet services = {});
  FrameHost(const FrameHost&) = delete;
  FrameHost& operator=(const FrameHost&) = delete;

  // One frame of `realDelta` seconds of real time.
  void RunFrame(double realDelta);
  // Paints the last frame's draw list on the renderer (for screenshots and photos), whole or
  // only inside `region` (whole pixels from the top left; the rest of the target stays as it was).
  void Paint();
  void Paint(IntRect region);
  // Lays the UI out at the screen's present size outside a frame (a scenario aims its taps
  // with it).
  void Layout();
  // Adds parts and services to a host made before them (test fixtures make their UI after the
  // game's tree): the parts set in `more` replace the host's, and `moreServices` are installed
  // beside the ones already installed, all removed together when the host goes.
  void Attach(FrameParts more, EngineServiceSet moreServices = {});

  // The app is going to the background, where it may be ended without another frame: brings
  // every save under way to the disk within `seconds` of real time. Runs the queued background
  // jobs to empty and resumes the routines waiting only on them (they store what the jobs made),
  // as often as that queues more, then flushes the preference store. No clock moves and nothing
  // is drawn or played. False when time ran out first (the rest finishes in later frames).
  bool FinishSavesUnderWay(double seconds);

  // Runs the frames of `newTree` from now on (a test's game started again), installed as the
  // main tree when the host installed the one before.
  void UseTree(Tree& newTree);

  // The router of the shell's input into the UI; none without both.
  InputRouter* Router() { return router ? &*router : nullptr; }

 private:
  // The UI lays out in the drawable's pixels, which a resized window changes.
  void FollowScreenSize();
  // Input: the shell's events to the UI.
  void DeliverInput();
  void Render();

  Tree* tree;
  FrameParts parts;
  std::optional<InputRouter> router;
  std::optional<EngineServices> services;
};

}  // namespace glimmora
