#pragma once
// A named set of attachments, each filed under (slot index, attachment key id). The outfit of a
// character is a combined skin built at run time: Clear() it, AddSkin() each chosen piece's skin
// in turn (a later one replaces an earlier entry for the same slot and key), then show it.
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace glimmora {

struct RegionAttachment;

class Skin {
 public:
  struct Entry {
    int slot;
    int key;
    const RegionAttachment* attachment;
  };

  explicit Skin(std::string name = {}) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  // Files `attachment` under (slot, key), replacing what was there.
  void SetAttachment(int slot, int key, const RegionAttachment* attachment);
  // None when the skin has nothing for (slot, key).
  const RegionAttachment* Find(int slot, int key) const;
  // Copies every entry of `other` into this skin; they replace entries of the same slot and key.
  void AddSkin(const Skin& other);
  // Empties the skin but keeps its name and memory, so rebuilding an outfit allocates nothing.
  void Clear() { entries.clear(); }
  // Sorted by slot, then key.
  std::span<const Entry> Entries() const { return entries; }

 private:
  std::string name;
  std::vector<Entry> entries;
};

}  // namespace glimmora
