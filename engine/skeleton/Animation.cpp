/*
 * Poses a skeleton at one moment of an animation: for each timeline that has keys, Locate finds
 * the key in force and the blend towards the next, and Apply writes the result into the skeleton's
 * bones and slots. Bone keys are relative to the setup pose, while colour and attachment keys
 * replace the current value. World transforms are not touched, so Skeleton::UpdateWorldTransform
 * has to follow.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace glimmora {
namespace {

// Where `time` falls among `keys` (sorted, not empty): the key at or before it (the first when
// it comes before them all) and how far it is towards the next key, 0..1 (0 when stepped or last).
template <class Key>
std::pair<const Key*, float> Locate(const std::vector<Key>& keys, float time) {
  // The first key strictly later than `time`, so among equal times the last key counts: with keys
  // at 0, 1, 1 and 2, time 1 picks the second key at 1.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (next == keys.begin()) return {&keys.front(), 0.0f};
  const Key& key = *(next - 1);
  if (next == keys.end() || key.stepped || next->time <= key.time) return {&key, 0.0f};
  return {&key, (time - key.time) / (next->time - key.time)};
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
  const auto setupBones = skeleton.Data()->Bones();
  const auto bonesNow = skeleton.Bones();
  for (const BoneTimeline& timeline : bones) {
    const BoneData& setup = setupBones[static_cast<std::size_t>(timeline.bone)];
    Bone& bone = bonesNow[static_cast<std::size_t>(timeline.bone)];
    if (!timeline.translate.empty()) {
      const auto [key, t] = Locate(timeline.translate, time);
      // A fraction above 0 means a next key exists; on the last key, key[1] would lie past the
      // end.
      const TranslateKey& to = t > 0 ? key[1] : *key;
      bone.x = setup.x + Lerp(key->x, to.x, t);
      bone.y = setup.y + Lerp(key->y, to.y, t);
    }
    if (!timeline.rotate.empty()) {
      const auto [key, t] = Locate(timeline.rotate, time);
      bone.rotation = setup.rotation + Lerp(key->angle, t > 0 ? key[1].angle : key->angle, t);
    }
    if (!timeline.scale.empty()) {
      const auto [key, t] = Locate(timeline.scale, time);
      const ScaleKey& to = t > 0 ? key[1] : *key;
      // Scale keys multiply where the others add: setup 2 with key 1.5 gives 3.
      bone.scaleX = setup.scaleX * Lerp(key->x, to.x, t);
      bone.scaleY = setup.scaleY * Lerp(key->y, to.y, t);
    }
  }
  const auto slotsNow = skeleton.Slots();
  for (const SlotTimeline& timeline : slots) {
    if (!timeline.attachment.empty()) {
      const AttachmentKey& key = *Locate(timeline.attachment, time).first;
      skeleton.SetAttachment(timeline.slot, key.key);
    }
    if (!timeline.color.empty()) {
      const auto [key, t] = Locate(timeline.color, time);
      slotsNow[static_cast<std::size_t>(timeline.slot)].color = Lerp(key->color, t > 0 ? key[1].color : key->color, t);
    }
  }
}

}  // namespace glimmora
