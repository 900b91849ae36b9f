/*
 * Turns a parsed skeleton file into data linked by index, ready for skeletons and animations to
 * share. FromFile adds bones, slots, skins and animations in that order, because each step looks
 * up names the earlier ones stored. A bad bone or slot refuses the whole file, since indices
 * depend on them, while bad skin entries and timelines are logged and left out. Attachment keys
 * from slots, skins and animations go through InternKey, so the same name has the same number
 * everywhere.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Affine2.h"

namespace glimmora {
namespace {

// A bad colour does not refuse the file; `where` serves only the error line.
Color ReadColor(const std::string& text, const std::string& where) {
  if (std::optional<Color> color = ParseHexColor(text)) return *color;
  Log::Error("Skeleton: " + where + " has colour '" + text + "', not rrggbbaa; white is used");
  return {};
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // The sort is stable, so keys with equal times stay in file order and the one listed last takes
  // effect when posing.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The time of the last of `keys` (sorted), or `latest` when that is later.
template <class Key>
float LatestTime(const std::vector<Key>& keys, float latest) {
  // The last element is the latest only once the keys are sorted, so SortByTime has to run first.
  return keys.empty() ? latest : std::max(latest, keys.back().time);
}

RegionAttachment MakeAttachment(const AttachmentRecord& record, int index, const std::string& where) {
  RegionAttachment attachment;
  // An empty name falls back to the key, and an empty picture to that result: with only the key
  // 'hat' given, name and picture are both 'hat'.
  attachment.name = record.name.empty() ? record.key : record.name;
  attachment.picture = record.picture.empty() ? attachment.name : record.picture;
  attachment.index = index;
  attachment.color = ReadColor(record.color, where);
  // The attachment's own placement is worked into its corners once, here. The corners run from top
  // left by way of top right: a 4 by 2 picture at (10, 0), unturned and unscaled, gets (8, 1),
  // (12, 1), (12, -1) and (8, -1).
  const Affine2 place = Affine2::TRS(record.x, record.y, record.rotation, record.scaleX, record.scaleY);
  const float halfWidth = record.width / 2, halfHeight = record.height / 2;  // y is up: the top is +y
  attachment.corners[0] = place.Apply({-halfWidth, halfHeight});
  attachment.corners[1] = place.Apply({halfWidth, halfHeight});
  attachment.corners[2] = place.Apply({halfWidth, -halfHeight});
  attachment.corners[3] = place.Apply({-halfWidth, -halfHeight});
  return attachment;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::FromFile(const SkeletonFile& file) {
  SkeletonData data;
  // If the bones fail, the slots are not tried, as they could not find their bones.
  if (!data.AddBones(file) || !data.AddSlots(file)) return std::nullopt;
  data.AddSkins(file);
  data.AddAnimations(file);
  return data;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindKey(std::string_view name) const {
  const auto found = keyIds.find(name);
  // An unknown name gives -1, the same value that stands for no attachment.
  return found == keyIds.end() ? -1 : found->second;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const auto found = skinIndex.find(name);
  return found == skinIndex.end() ? nullptr : &skins[static_cast<std::size_t>(found->second)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const Animation& animation : animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

int SkeletonData::InternKey(const std::string& name) {
  if (name.empty()) return -1;
  // The number is the name's position in `keyNames`, so both containers must grow together:
  // 'sword' gets 0, 'shield' 1, and 'sword' again 0. An empty name is never stored and means no
  // attachment.
  const auto [place, added] = keyIds.try_emplace(name, static_cast<int>(keyNames.size()));
  if (added) keyNames.push_back(name);
  return place->second;
}

bool SkeletonData::AddBones(const SkeletonFile& file) {
  for (const BoneRecord& record : file.bones) {
    if (record.name.empty() || FindBone(record.name) >= 0) {
      Log::Error("Skeleton: bone name '" + record.name + "' is empty or used twice");
      return false;
    }
    // FindBone sees only the bones added so far, so a parent listed later, or the bone itself, is
    // not found. This gives the parents-first order that Skeleton::UpdateWorldTransform needs.
    const int parent = record.parent.empty() ? -1 : FindBone(record.parent);
    if (!record.parent.empty() && parent < 0) {
      Log::Error("Skeleton: bone '" + record.name + "' has parent '" + record.parent +
                 "', which is not listed before it");
      return false;
    }
    bones.push_back({record.name, parent, record.x, record.y, record.rotation, record.scaleX, record.scaleY,
                     record.length});
  }
  return true;
}

bool SkeletonData::AddSlots(const SkeletonFile& file) {
  for (const SlotRecord& record : file.slots) {
    if (record.name.empty() || FindSlot(record.name) >= 0) {
      Log::Error("Skeleton: slot name '" + record.name + "' is empty or used twice");
      return false;
    }
    const int bone = FindBone(record.bone);
    if (bone < 0) {
      Log::Error("Skeleton: slot '" + record.name + "' is on bone '" + record.bone + "', which is not listed");
      return false;
    }
    // The key gets its number before any skin is read; whether a skin has an attachment for it is
    // settled when a skeleton resolves the slot.
    slots.push_back({record.name, bone, ReadColor(record.color, "slot '" + record.name + "'"),
                     InternKey(record.attachment)});
  }
  return true;
}

void SkeletonData::AddSkins(const SkeletonFile& file) {
  // Skins point at their attachments, so the list must not move while they are made.
  std::size_t total = 0;
  // Entries skipped below are counted too, so the total is an upper bound and the reserved room is
  // enough.
  for (const SkinRecord& record : file.skins) total += record.attachments.size();
  attachments.reserve(total);
  for (const SkinRecord& record : file.skins) {
    if (skinIndex.contains(record.name)) {
      Log::Error("Skeleton: skin '" + record.name + "' is listed twice; the first is kept");
      continue;
    }
    Skin skin(record.name);
    for (const AttachmentRecord& entry : record.attachments) {
      const int slot = FindSlot(entry.slot);
      // An empty key would become -1, which a slot never looks up, so the entry is refused here.
      if (slot < 0 || entry.key.empty()) {
        Log::Error("Skeleton: skin '" + record.name + "' files an attachment under slot '" + entry.slot +
                   "' and key '" + entry.key + "', which do not exist; it is left out");
        continue;
      }
      const std::string where = "attachment '" + entry.key + "' of skin '" + record.name + "'";
      // The size is read before the new element goes in, so each attachment's index is its own
      // position in the list.
      const RegionAttachment& made =
          attachments.emplace_back(MakeAttachment(entry, static_cast<int>(attachments.size()), where));
      skin.SetAttachment(slot, InternKey(entry.key), &made);
    }
    skinIndex.emplace(record.name, static_cast<int>(skins.size()));
    skins.push_back(std::move(skin));
  }
  // A default skin has to exist, because a skeleton starts with it and falls back to it when the
  // active skin lacks a key. An added one is empty and resolves nothing.
  if (!skinIndex.contains(kDefaultSkinName)) {
    skinIndex.emplace(kDefaultSkinName, static_cast<int>(skins.size()));
    skins.emplace_back(std::string(kDefaultSkinName));
  }
  defaultSkin = skinIndex.find(kDefaultSkinName)->second;
}

void SkeletonData::AddAnimations(const SkeletonFile& file) {
  for (const AnimationRecord& record : file.animations) {
    if (FindAnimation(record.name)) {
      Log::Error("Skeleton: animation '" + record.name + "' is listed twice; the first is kept");
      continue;
    }
    Animation animation;
    animation.name = record.name;
    float lastKey = 0;
    for (const BoneTimelineRecord& bones : record.bones) {
      const int bone = FindBone(bones.bone);
      if (bone < 0) {
        Log::Error("Skeleton: animation '" + record.name + "' moves bone '" + bones.bone + "', which is not listed");
        // Only this timeline is dropped; the rest of the animation still plays.
        continue;
      }
      // The reference holds only until the next emplace_back, which may move the list, so it is
      // not used beyond this pass.
      BoneTimeline& timeline =
          animation.bones.emplace_back(BoneTimeline{bone, bones.translate, bones.rotate, bones.scale});
      SortByTime(timeline.translate);
      SortByTime(timeline.rotate);
      SortByTime(timeline.scale);
      // Carries the latest key time across the timelines: translate ending at 1, rotate at 2.5 and
      // no scale keys give 2.5, unless an earlier timeline ended later.
      lastKey = LatestTime(timeline.scale, LatestTime(timeline.rotate, LatestTime(timeline.translate, lastKey)));
    }
    for (const SlotTimelineRecord& slots : record.slots) {
      const int slot = FindSlot(slots.slot);
      if (slot < 0) {
        Log::Error("Skeleton: animation '" + record.name + "' changes slot '" + slots.slot + "', which is not listed");
        continue;
      }
      SlotTimeline& timeline = animation.slots.emplace_back();
      timeline.slot = slot;
      for (const AttachmentKeyRecord& key : slots.attachment) {
        // A key without a name becomes -1 and so clears the slot from that time on.
        timeline.attachment.push_back({key.time, InternKey(key.name)});
      }
      const std::string where = "a colour key of animation '" + record.name + "'";
      for (const ColorKeyRecord& key : slots.color) {
        timeline.color.push_back({key.time, ReadColor(key.color, where), key.stepped});
      }
      SortByTime(timeline.attachment);
      SortByTime(timeline.color);
      lastKey = LatestTime(timeline.color, LatestTime(timeline.attachment, lastKey));
    }
    animation.events = record.events;
    SortByTime(animation.events);
    lastKey = LatestTime(animation.events, lastKey);
    // A stated duration wins even when it is shorter than the last key. Keys beyond it still shape
    // the blend: with keys at 1 and 3 and duration 2, the animation ends halfway between them.
    // Without one, the last key or event sets the length.
    animation.duration = record.duration > 0 ? record.duration : lastKey;
    // An event past the end could never be reached by a looping animation.
    const auto late = std::find_if(animation.events.begin(), animation.events.end(),
                                   [&](const EventKey& key) { return key.time > animation.duration; });
    // The events are sorted, so everything from the first late one onwards can go. An event
    // exactly at the end is kept.
    if (late != animation.events.end()) {
      Log::Error("Skeleton: animation '" + record.name + "' has events after its end; they are left out");
      animation.events.erase(late, animation.events.end());
    }
    animations.push_back(std::move(animation));
  }
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(const AssetLoader& loader, std::string_view path) {
  // Checked apart from loading so that a missing file gets its own error line.
  if (!loader.Find(path, ".json")) {
    Log::Error("Skeleton: no skeleton file '" + std::string(path) + "'");
    return nullptr;
  }
  std::optional<SkeletonFile> file = loader.LoadRecord<SkeletonFile>(path);
  if (!file) return nullptr;  // the loader said why
  std::optional<SkeletonData> data = SkeletonData::FromFile(*file);
  if (!data) {
    Log::Error("Skeleton: '" + std::string(path) + "' is refused");
    return nullptr;
  }
  // Moved, not copied: the skins point into the attachment list, and in a memberwise copy they
  // would still point into the local one, which is gone on return.
  return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace glimmora
