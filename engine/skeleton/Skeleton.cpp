/*
 * Holds the current pose of one skeleton and derives from it what is shown. Setup values or
 * animations fill the bones' local poses and the slots, SetAttachment resolves each slot's key
 * through the skins, and UpdateWorldTransform composes the bones. Local changes reach the world
 * transforms only at the next UpdateWorldTransform.
 */
#include "engine/skeleton/Skeleton.h"

namespace glimmora {

// The data must not be null. The members read `data`, not the parameter, which has been moved from
// by then; this relies on `data` being declared first.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData)
    : data(std::move(skeletonData)),
      bones(data->Bones().size()),
      slots(data->Slots().size()),
      skin(data->DefaultSkin()) {
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int index = data ? data->FindBone(name) : -1;
  return index < 0 ? nullptr : &bones[static_cast<std::size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = data ? data->FindSlot(name) : -1;
  return index < 0 ? nullptr : &slots[static_cast<std::size_t>(index)];
}

void Skeleton::SetSkin(const Skin& newSkin) {
  skin = newSkin;
  // Setting each slot's own key again makes it resolve through the new skin.
  for (std::size_t i = 0; i < slots.size(); ++i) SetAttachment(static_cast<int>(i), slots[i].attachmentKey);
}

void Skeleton::SetAttachment(int slotIndex, int key) {
  Slot& slot = slots[static_cast<std::size_t>(slotIndex)];
  // The key is kept even when neither skin has an attachment for it, so a later skin can still
  // show one.
  slot.attachmentKey = key;
  slot.attachment = nullptr;
  if (key < 0) return;
  slot.attachment = skin.Find(slotIndex, key);
  if (!slot.attachment) slot.attachment = data->DefaultSkin().Find(slotIndex, key);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const auto setup = data ? data->Bones() : std::span<const BoneData>();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i].x = setup[i].x;
    bones[i].y = setup[i].y;
    bones[i].rotation = setup[i].rotation;
    bones[i].scaleX = setup[i].scaleX;
    bones[i].scaleY = setup[i].scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const auto setup = data ? data->Slots() : std::span<const SlotData>();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].color = setup[i].color;
    SetAttachment(static_cast<int>(i), setup[i].attachmentKey);
  }
}

void Skeleton::UpdateWorldTransform() {
  const auto setup = data ? data->Bones() : std::span<const BoneData>();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    const Affine2 local = Affine2::TRS(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
    const int parent = setup[i].parent;
    // The parent's world transform is already up to date, because parents come earlier in the
    // list. A parent at (10, 0) turned by 90 degrees puts a child at local (5, 0) at (10, 5).
    bone.world = parent < 0 ? local : bones[static_cast<std::size_t>(parent)].world * local;
  }
}

}  // namespace glimmora
