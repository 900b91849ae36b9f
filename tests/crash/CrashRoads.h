#pragma once
// The roads the crash harness stops the game on, each a thing a player does that writes to the
// disk. A road is taken once per start: in a forked child under the stop hook, and by the
// harness itself to reach the next start. Add a road by appending it to CrashRoads().
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/PrefsBackend.h"
#include "tests/crash/CrashGame.h"

namespace glimmora::crash {

// What the disk held when the start was taken and what it holds after the stop.
struct StopState {
  const PrefsMap& before;
  const PrefsMap& after;
  const std::filesystem::path& work;  // the data folder, the gallery below it
};

struct CrashRoad {
  std::string name;
  // Brings the freshly loaded game to where the road starts (once).
  std::function<void(CrashGame&)> prepare;
  // Takes the road once, to its end (background work settled).
  std::function<void(CrashGame&)> take;
  // What must hold after a stop on this road, beyond the checks every road gets; the problem,
  // or "" when there is none.
  std::function<std::string(const StopState&)> check;
};

const std::vector<CrashRoad>& CrashRoads();

// An album an earlier build damaged: one more entry, whose preview file is gone. Every start
// from there has an entry the next start must draw again.
void LoseAPreview(CrashGame& game);

}  // namespace glimmora::crash
