/*
 * Advances the tracks of a playing skeleton and tells listeners what was passed on the way. Update
 * moves each track through AdvanceTrack, which has Walk collect passed event keys and completions
 * as notices and hands the track to the next queued entry at a completion; Deliver then publishes
 * the notices. Delivery waits until the tracks have advanced, so a listener that changes them
 * cannot disturb the advance. Entries and notices hold plain pointers into the skeleton data,
 * which must therefore outlive them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace glimmora {

float TrackEntry::AnimationTime() const {
  const double duration = animation->duration;
  // Time 2.5 in a loop of duration 1 gives 0.5. A loop of no length takes the line below, as fmod
  // by zero gives no number.
  if (loop && duration > 0) return static_cast<float>(std::fmod(time, duration));
  return static_cast<float>(std::min(time, duration));
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> skeletonData) {
  data = std::move(skeletonData);
  // The entries point at animations of the previous data, so none may stay.
  ClearTracks();
}

const Animation* AnimationState::Find(std::string_view name) const {
  const Animation* animation = data ? data->FindAnimation(name) : nullptr;
  if (!animation) Log::Error("AnimationState: no animation '" + std::string(name) + "'");
  return animation;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0) {
    Log::Error("AnimationState: no track " + std::to_string(track));
    return nullptr;
  }
  // Growing the list can move every track, so entry pointers handed out earlier may no longer
  // hold.
  if (static_cast<std::size_t>(track) >= tracks.size()) tracks.resize(static_cast<std::size_t>(track) + 1);
  return &tracks[static_cast<std::size_t>(track)];
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = Find(name);
  // The track is looked up only for a known animation, so a wrong name neither grows the list nor
  // disturbs what is playing.
  Track* target = animation ? TrackAt(track) : nullptr;
  if (!target) return nullptr;
  target->queue.clear();
  target->current = {.animation = animation, .loop = loop};
  return &target->current;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const Animation* animation = Find(name);
  Track* target = animation ? TrackAt(track) : nullptr;
  if (!target) return nullptr;
  // Waiting is negative time: a delay of 1.5 starts at -1.5, and the animation begins when the
  // time reaches 0.
  const TrackEntry entry{.animation = animation, .loop = loop, .delay = delay, .time = -delay};
  if (!target->current.animation) {
    target->current = entry;
    return &target->current;
  }
  return &target->queue.emplace_back(entry);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return;
  tracks[static_cast<std::size_t>(track)].current = {};
  tracks[static_cast<std::size_t>(track)].queue.clear();
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

const TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return nullptr;
  const TrackEntry& entry = tracks[static_cast<std::size_t>(track)].current;
  return entry.animation ? &entry : nullptr;
}

void AnimationState::Update(float delta) {
  const double step = static_cast<double>(delta) * timeScale;
  for (std::size_t i = 0; i < tracks.size(); ++i) AdvanceTrack(static_cast<int>(i), step);
  Deliver();
}

void AnimationState::AdvanceTrack(int trackIndex, double step) {
  Track& track = tracks[static_cast<std::size_t>(trackIndex)];
  // One long step can run through several short queued entries, each pass playing what the last
  // one left over.
  while (track.current.animation) {
    TrackEntry& entry = track.current;
    const double from = entry.time, to = from + step * entry.timeScale;
    const bool queued = !track.queue.empty();
    // A loop of no length counts as a one-shot, since it could never move on to a later loop.
    const bool oneShot = !entry.loop || entry.animation->duration <= 0;
    // A one-shot that ended before the next entry was queued hands over at once.
    const std::optional<double> completed = queued && oneShot && from > entry.animation->duration
                                                ? std::optional<double>(from)
                                                : Walk(trackIndex, entry, from, to, queued);
    // With no handover the entry takes the whole step. Otherwise the rest goes to its successor,
    // converted back from the entry's own time: at time scale 2, a step of 1 from 0.5 reaches 2.5,
    // and completion at 1 leaves (2.5 - 1) / 2 = 0.75.
    if (!queued || !completed) {
      entry.time = to;
      return;
    }
    // The next entry takes over at the completion and plays the rest of the step.
    step = entry.timeScale > 0 ? (to - *completed) / entry.timeScale : 0;
    track.current = track.queue.front();
    track.queue.erase(track.queue.begin());
    // Set again from `delay`, so a delay changed through the pointer AddAnimation returned still
    // counts.
    track.current.time = -track.current.delay;
  }
}

std::optional<double> AnimationState::Walk(int trackIndex, const TrackEntry& entry, double from, double to,
                                           bool stopAtCompletion) {
  const Animation& animation = *entry.animation;
  const double duration = animation.duration;
  auto note = [&](const EventKey* key) { notices.push_back({trackIndex, &animation, key}); };
  if (!entry.loop || duration <= 0) {
    for (const EventKey& key : animation.events) {
      // The end of the interval is left out: a key exactly at `to` is noted by the next update,
      // whose `from` it equals, so it is neither missed nor told twice.
      if (from <= key.time && key.time < to) note(&key);
    }
    if (from <= duration && duration < to) {
      note(nullptr);
      return duration;
    }
    return std::nullopt;
  }
  // Each loop's keys sit at loop start + key time; every update tests the same sums against
  // back-to-back intervals, so each key of each loop falls in exactly one of them. Starting a loop
  // early catches the end of the previous loop when `from` sits exactly on it.
  const auto firstLoop = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(from / duration)) - 1);
  // With duration 1, a step from 0.9 to 2.2 notes completions at 1 and 2 and the keys up to, but
  // not at, 0.2 of the third loop. While the entry still waits out its delay, `to` is at most 0
  // and nothing is noted.
  for (std::int64_t loop = firstLoop;; ++loop) {
    const double start = static_cast<double>(loop) * duration;
    if (start >= to) break;
    for (const EventKey& key : animation.events) {
      const double at = start + key.time;
      if (from <= at && at < to) note(&key);
    }
    const double end = start + duration;
    if (from <= end && end < to) {
      note(nullptr);
      // The queued entry takes over here, so keys of the following loops must not be noted.
      if (stopAtCompletion) return end;
    }
  }
  return std::nullopt;
}

void AnimationState::Deliver() {
  if (delivering || notices.empty()) return;  // an outer delivery reaches notices added meanwhile
  delivering = true;
  const std::shared_ptr<const SkeletonData> keep = data;  // listeners may replace the data
  for (std::size_t i = 0; i < notices.size(); ++i) {
    const Notice notice = notices[i];  // a listener's Update may grow the list
    if (notice.key) {
      // The names are views into the skeleton data; a listener that needs one later has to copy
      // it.
      events.Publish({notice.trackIndex, notice.animation->name, notice.key->name, notice.key->intValue,
                      notice.key->floatValue, notice.key->stringValue});
    } else {
      completions.Publish({notice.trackIndex, notice.animation->name});
    }
  }
  notices.clear();
  delivering = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Timelines index bones and slots without a range check, so only a skeleton built from the very
  // same data object may be posed.
  if (!data || skeleton.Data() != data.get()) return;
  for (const Track& track : tracks) {
    const TrackEntry& entry = track.current;
    // An entry still waiting writes nothing, which is what keeps the last pose during a delay.
    if (entry.animation && entry.time >= 0) entry.animation->Apply(skeleton, entry.AnimationTime());
  }
}

}  // namespace glimmora
