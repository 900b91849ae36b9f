/*
 * Translates names into the renderer's group indexes and posts the changes as commands. A group's
 * index is its place in groupNames, settled here on the game thread and used by the mixing thread
 * as a slot number. Snapshots live wholly on this side: TransitionTo turns one into a move command
 * per level. Levels are read back from what the renderer holds as published, not from a copy kept
 * here.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"

namespace glimmora {

AudioMixer::AudioMixer(AudioEngine& engine) : engine(engine), groupNames{std::string(kMaster)} {}

bool AudioMixer::AddGroup(std::string_view name, std::string_view parent) {
  // Built step by step: GCC 12 at -O3 flags the one-expression form as an overlapping copy.
  std::string quoted = "\"";
  quoted += name;
  quoted += '"';
  // The parent has to exist before the child is added, which gives it the lower index;
  // AudioRenderer::AdvanceGroups relies on that order.
  const std::optional<int> parentIndex = FindGroup(parent);
  if (FindGroup(name)) {
    Log::Error("Audio: mixer group " + quoted + " already exists");
    return false;
  }
  if (!parentIndex) {
    Log::Error("Audio: mixer group " + quoted + " has an unknown parent \"" + std::string(parent) + "\"");
    return false;
  }
  if (groupNames.size() == AudioRenderer::kMaxGroups) {
    Log::Error("Audio: no room for mixer group " + quoted + " (at most " +
               std::to_string(AudioRenderer::kMaxGroups) + ")");
    return false;
  }
  const int index = static_cast<int>(groupNames.size());
  // A name stored for a dropped command would let levels be set on a slot the renderer had not set
  // up.
  if (!engine.Post({.type = AudioCommand::Type::AddGroup, .group = index, .parent = *parentIndex})) return false;
  groupNames.emplace_back(name);
  engine.renderer->PublishGroupLevel(index, 0.0f);
  return true;
}

std::optional<int> AudioMixer::FindGroup(std::string_view name) const {
  const auto found = std::find(groupNames.begin(), groupNames.end(), name);
  if (found == groupNames.end()) return std::nullopt;
  return static_cast<int>(found - groupNames.begin());
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
  const std::optional<int> group = FindGroup(name);
  if (!group || !engine.Post({.type = AudioCommand::Type::SetGroupLevel, .group = *group, .level = db})) return false;
  // Published here as well as by the renderer, so GetFloat can give the new level before the next
  // block is mixed.
  engine.renderer->PublishGroupLevel(*group, db);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const std::optional<int> group = FindGroup(name);
  if (!group) return std::nullopt;
  return engine.renderer->GroupLevel(*group);
}

bool AudioMixer::AddSnapshot(std::string_view name, const std::vector<std::pair<std::string, float>>& levels) {
  if (snapshots.contains(name)) {
    Log::Error("Audio: mixer snapshot \"" + std::string(name) + "\" already exists");
    return false;
  }
  std::vector<SnapshotLevel> snapshot;
  for (const auto& [groupName, db] : levels) {
    const std::optional<int> group = FindGroup(groupName);
    if (!group) {
      Log::Error("Audio: mixer snapshot \"" + std::string(name) + "\" names an unknown group \"" + groupName + "\"");
      return false;
    }
    // A group listed twice is stored twice; both moves are posted in order and the later one wins.
    snapshot.push_back({*group, db});
  }
  snapshots.emplace(name, std::move(snapshot));
  return true;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
  const auto found = snapshots.find(snapshot);
  if (found == snapshots.end()) {
    Log::Error("Audio: no mixer snapshot \"" + std::string(snapshot) + "\"");
    return false;
  }
  constexpr double kLongestSeconds = 86400;  // keeps the frame count far from overflowing
  // Half a second is 24000 frames. Zero, negative and NaN all give 0, which the renderer completes
  // in its next block.
  const std::int64_t frames =
      seconds > 0 ? std::llround(std::min<double>(seconds, kLongestSeconds) * kAudioSampleRate) : 0;
  bool posted = true;
  for (const SnapshotLevel& level : found->second) {
    // Post stands before && so that one dropped command does not keep the remaining groups from
    // being posted.
    posted = engine.Post({.type = AudioCommand::Type::MoveGroupLevel, .group = level.group, .level = level.db,
                          .frames = frames}) && posted;
  }
  return posted;
}

}  // namespace glimmora
