#pragma once
// Whether the game's saved data reaches the disk. Every durable write the game makes (a store
// flush, an album preview, a gallery export) reports here, and one place in the game reads it to
// tell the player: once when saving starts to fail (a full disk, a read-only folder), and each
// time a save the player asked for failed. Safe from any thread.
namespace glimmora {

class SaveHealth {
 public:
  // A durable write reached the disk (`saved`) or did not. The first failure after writes
  // worked owes the player a notice; a success ends the failing spell.
  static void Report(bool saved);
  // A save the player asked for (an avatar into the album) did not reach the disk: always
  // owes a notice, also while writes are already known to fail.
  static void ReportFailedSave();
  // True while the last write failed.
  static bool Failing();
  // The notices owed since the last call, at most one of each kind: whether a failing spell
  // began, and whether a save the player asked for failed. Clears them.
  struct Notices {
    bool cannotSave = false;
    bool saveFailed = false;
  };
  static Notices TakeNotices();
  // Forgets everything (a new game in the same process, tests).
  static void Reset();
};

}  // namespace glimmora
