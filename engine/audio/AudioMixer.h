#pragma once
// The mixer the game talks to: named groups, each with a volume in dB that is exposed by the
// group's name (SetFloat("Music", -6)), nested under "Master"; and snapshots, named sets of
// group levels that TransitionTo moves to over a time.
//
// Each group's gain multiplies its parent's. A transition moves each group the snapshot names
// linearly in gain (not in dB) from where it is to the snapshot's level, timed by the audio
// clock: two tracks cross-faded this way keep their summed amplitude instead of dipping in the
// middle. Groups the snapshot does not name keep their level, so a volume the player sets on
// a group left out of every snapshot is never undone by one. Setting a group's level ends any
// transition of that group. Levels at or below -80 dB are silence; values below that (such as
// -120 dB) are kept and read back as given.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmora {

class AudioEngine;

class AudioMixer {
 public:
  static constexpr std::string_view kMaster = "Master";

  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // A group at 0 dB feeding `parent`. False with an error line for a name already taken, an
  // unknown parent, or more groups than the engine mixes.
  bool AddGroup(std::string_view name, std::string_view parent = kMaster);
  // The group's index for the engine, none for an unknown name.
  std::optional<int> FindGroup(std::string_view name) const;

  // Sets a group's level at once. False for an unknown group.
  bool SetFloat(std::string_view name, float db);
  // A group's current level in dB (during a transition, where the audio clock has taken it).
  std::optional<float> GetFloat(std::string_view name) const;

  // A snapshot of the named groups' levels in dB. False with an error line for a name already
  // taken or an unknown group (nothing is stored then).
  bool AddSnapshot(std::string_view name, const std::vector<std::pair<std::string, float>>& levels);
  // Moves every group the snapshot names to its level over `seconds` (0: at once). False with
  // an error line for an unknown snapshot.
  bool TransitionTo(std::string_view snapshot, float seconds);

 private:
  friend class AudioEngine;  // each engine has exactly one mixer
  explicit AudioMixer(AudioEngine& engine);

  struct SnapshotLevel {
    int group;
    float db;
  };

  AudioEngine& engine;
  std::vector<std::string> groupNames;  // by group index; 0 is the master
  std::map<std::string, std::vector<SnapshotLevel>, std::less<>> snapshots;
};

}  // namespace glimmora
