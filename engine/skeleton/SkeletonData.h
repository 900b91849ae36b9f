#pragma once
// A skeleton as loaded, shared by every view that shows it: bones, slots, the attachments of all
// skins, the skins by name and the animations. Names are resolved to indices once, here, so
// posing and drawing never compare strings. Attachment keys (the names slots and skins file
// attachments under) are numbered by key id.
//
// Loading checks that bones and slots fit together (a bone's parent comes before it, a slot's
// bone exists) and refuses the file otherwise; a skin entry or timeline that names an unknown
// slot or bone is left out. Each problem is one error line naming the file's part.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonFile.h"
#include "engine/skeleton/Skin.h"

namespace glimmora {

class AssetLoader;

inline constexpr std::string_view kDefaultSkinName = "default";

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for a root
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  int attachmentKey = -1;  // setup attachment; -1: none
};

struct RegionAttachment {
  std::string name;
  std::string picture;  // the picture's name in the atlas
  int index = 0;        // position among SkeletonData::Attachments()
  Color color;          // tint
  // The picture's corners in its bone's space: top left, top right, bottom right, bottom left
  // as the picture shows them.
  Vec2 corners[4];
};

class SkeletonData {
 public:
  // Resolves the stored form; none (with error lines) when its bones and slots do not fit together.
  static std::optional<SkeletonData> FromFile(const SkeletonFile& file);

  // Skins point at attachments held here: the data moves but is never copied.
  SkeletonData(SkeletonData&&) = default;
  SkeletonData& operator=(SkeletonData&&) = default;
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  std::span<const BoneData> Bones() const { return bones; }
  std::span<const SlotData> Slots() const { return slots; }
  std::span<const RegionAttachment> Attachments() const { return attachments; }
  std::span<const Skin> Skins() const { return skins; }
  std::span<const Animation> Animations() const { return animations; }

  // -1 (bones, slots, keys) or none when nothing has that name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindKey(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // The "default" skin (empty when the file has none): the fallback of every other skin.
  const Skin& DefaultSkin() const { return skins[static_cast<std::size_t>(defaultSkin)]; }
  const std::string& KeyName(int key) const { return keyNames[static_cast<std::size_t>(key)]; }

 private:
  SkeletonData() = default;
  // The id of an attachment key, numbering it when it is new; -1 for the empty name (none).
  int InternKey(const std::string& name);
  bool AddBones(const SkeletonFile& file);
  bool AddSlots(const SkeletonFile& file);
  void AddSkins(const SkeletonFile& file);
  void AddAnimations(const SkeletonFile& file);

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<RegionAttachment> attachments;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  std::vector<std::string> keyNames;
  std::map<std::string, int, std::less<>> keyIds;
  std::map<std::string, int, std::less<>> skinIndex;
  int defaultSkin = 0;
};

// The skeleton file at `path` (without extension) through `loader`; none, with an error line,
// when it is missing or cannot be read.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const AssetLoader& loader, std::string_view path);

}  // namespace glimmora
