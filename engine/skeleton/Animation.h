#pragma once
// One animation of a skeleton, ready to apply: timelines refer to bones and slots by index and
// to attachments by key id (see SkeletonFile.h for what the keys mean).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonFile.h"

namespace glimmora {

class Skeleton;

struct BoneTimeline {
  int bone = 0;
  std::vector<TranslateKey> translate;
  std::vector<RotateKey> rotate;
  std::vector<ScaleKey> scale;
};

struct ColorKey {
  float time = 0;
  Color color;
  bool stepped = false;
};

struct AttachmentKey {
  static constexpr bool stepped = true;  // an attachment holds until the next key
  float time = 0;
  int key = -1;  // -1: no attachment
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // by time

  // Poses `skeleton` as the animation is at `time` (seconds, 0..duration). Only what the
  // timelines key changes; everything else keeps its current value.
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace glimmora
