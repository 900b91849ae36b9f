#pragma once
// What a skeleton is playing: numbered tracks, each with a current entry and a queue of entries
// to play after it. Update advances the tracks by game time; Apply poses a skeleton with every
// track's current entry, lower tracks first, so a higher track wins where both key a value.
//
// Time: an entry's `time` runs from 0 (negative while a queued entry waits out its delay) and is
// scaled by the entry's and the state's `timeScale`. A looping entry wraps at its animation's
// duration; a one-shot entry holds its last pose until it is cleared or replaced.
//
// Switching: SetAnimation replaces a track's entry at once; AddAnimation queues one that takes
// over when the entry before it next completes (the end of a one-shot, the end of a loop), after
// `delay` seconds in which the skeleton keeps the last pose. There is no cross-fade. Properties
// the old animation keyed and the new one does not keep their values (SetToSetupPose clears them).
//
// Notifications, after every track has advanced, in time order: `events` once for each event key
// each time an entry passes it (every loop, however long the step); `completions` at the end of
// each loop and at the end of a one-shot. Listeners may change the state while notified.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Subject.h"
#include "engine/skeleton/SkeletonData.h"

namespace glimmora {

class Skeleton;

struct TrackEntry {
  const Animation* animation = nullptr;  // none: the track is empty
  bool loop = false;
  float timeScale = 1;
  float delay = 0;  // how long (in the entry's time) a queued entry waits after the one before it
  double time = 0;  // seconds into the entry, before wrapping

  // The time within the animation that Apply poses: wrapped when looping, held at the end when not.
  float AnimationTime() const;
};

struct AnimationEvent {
  int trackIndex;
  std::string_view animation;
  std::string_view name;
  int intValue;
  float floatValue;
  std::string_view stringValue;
};

struct AnimationComplete {
  int trackIndex;
  std::string_view animation;
};

class AnimationState {
 public:
  AnimationState() = default;
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // The skeleton data whose animations the tracks play by name; clears every track.
  void SetData(std::shared_ptr<const SkeletonData> data);

  // Plays animation `name` on `track` from its start, dropping what the track held or queued.
  // The entry (to adjust its time scale) stays valid until the state next changes. None, with an
  // error line, for an unknown name.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues animation `name` on `track` after what it holds (see above); on an empty track it
  // starts after `delay`.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Empties a track; the skeleton keeps its current pose.
  void ClearTrack(int track);
  void ClearTracks();
  // The track's current entry, or none when it is empty.
  const TrackEntry* Current(int track) const;

  void Update(float delta);
  // Poses `skeleton`, which must be of this state's data (another is left alone).
  void Apply(Skeleton& skeleton) const;

  float timeScale = 1;
  Subject<AnimationEvent> events;
  Subject<AnimationComplete> completions;

 private:
  struct Track {
    TrackEntry current;
    std::vector<TrackEntry> queue;
  };
  // An event key passed, or (with no key) a completion, waiting to be told to listeners.
  struct Notice {
    int trackIndex;
    const Animation* animation;
    const EventKey* key;
  };

  const Animation* Find(std::string_view name) const;
  // The track, made when it is new; none, with an error line, for a negative index.
  Track* TrackAt(int track);
  void AdvanceTrack(int trackIndex, double step);
  // Notes the event keys and completions of `entry` in [from, to), in time order. With
  // `stopAtCompletion`, stops at the first completion; returns its time, none when there was none.
  std::optional<double> Walk(int trackIndex, const TrackEntry& entry, double from, double to, bool stopAtCompletion);
  void Deliver();

  std::shared_ptr<const SkeletonData> data;
  std::vector<Track> tracks;
  std::vector<Notice> notices;  // reused every frame
  bool delivering = false;
};

}  // namespace glimmora
