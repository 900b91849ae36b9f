#pragma once
// The command line of a scenario run that restarts itself: the same options, continuing the
// script at `line` (the internal --continue-at-line) and, when the wall clock runs from a fixed
// moment, with --clock set to where that clock is now, as a phone's clock does not go back
// when the game starts again. Whole seconds: the fraction of a second is dropped.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"

namespace glimmora {

// `args` without the program name, as the game was started.
std::vector<std::string> RestartArgs(const std::vector<std::string>& args, int line,
                                     const std::optional<LocalTime>& clockNow);

}  // namespace glimmora
