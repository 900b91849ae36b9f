#pragma once
// One posed instance of a skeleton's data: each bone's current local pose and world transform,
// each slot's colour and attachment, the active skin and an overall colour. Animations pose it
// (AnimationState::Apply), UpdateWorldTransform places the bones, and a view draws it.
//
// A slot shows the attachment the active skin files under (slot, the slot's current key), or
// else the default skin's; this holds after every change of skin or key.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Affine2.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace glimmora {

struct Bone {
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  Affine2 world;  // bone space → skeleton space, as of the last UpdateWorldTransform
};

struct Slot {
  Color color;
  int attachmentKey = -1;                        // -1: none
  const RegionAttachment* attachment = nullptr;  // what the key resolves to; none draws nothing
};

class Skeleton {
 public:
  // No bones, no slots: what a view holds before it is given a skeleton.
  Skeleton() = default;
  // In its setup pose, with the default skin active.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData* Data() const { return data.get(); }
  std::span<Bone> Bones() { return bones; }
  std::span<const Bone> Bones() const { return bones; }
  std::span<Slot> Slots() { return slots; }
  std::span<const Slot> Slots() const { return slots; }
  // None when no bone or slot has that name.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Makes a copy of `skin` the active skin and resolves every slot's attachment again.
  void SetSkin(const Skin& skin);
  const Skin& ActiveSkin() const { return skin; }
  // Gives slot `slot` the attachment key `key` (-1: none) and what it resolves to.
  void SetAttachment(int slot, int key);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Setup colours and setup attachment keys, resolved through the active skin.
  void SetSlotsToSetupPose();
  // Every bone's world transform from its local pose and its parent's (parents come first).
  void UpdateWorldTransform();

  Color color;  // multiplied with every slot's colour

 private:
  std::shared_ptr<const SkeletonData> data;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  Skin skin;
};

}  // namespace glimmora
