#pragma once
// The play counters and their events, alike for free creation and story duels: a started play
// and a finished one.
namespace glimmora {

class PlayEvents {
 public:
  PlayEvents() = delete;

  static constexpr int kLoggedStarts = 100;     // plays with a start and win event of their own
  static constexpr int kAttributedLevels = 20;  // finished plays with a "completed_level_" event

  // Adds one started play (TIME_START_GAME_LEVEL); the first 100 log "start_level_<n>".
  static void CountStart();
  // Adds one finished play (COMPLETE_LEVEL) with its attribution events ("af_achieved_level",
  // and "completed_level_<n>" for the first 20), and logs "win_level_<started plays>" while
  // at most 100 plays have started.
  static void CountComplete();
};

}  // namespace glimmora
