/*
 * Keeps the entries in a sorted vector, so that setting and finding share one binary search.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>

namespace glimmora {
namespace {

bool Before(const Skin::Entry& entry, std::pair<int, int> slotAndKey) {
  return std::pair(entry.slot, entry.key) < slotAndKey;
}

}  // namespace

void Skin::SetAttachment(int slot, int key, const RegionAttachment* attachment) {
  // Gives the first entry not before (slot, key): with (1, 2) and (3, 0) filed, (2, 5) lands on
  // (3, 0). Hence the equality test, and inserting at that place keeps the order.
  const auto place = std::lower_bound(entries.begin(), entries.end(), std::pair(slot, key), Before);
  if (place != entries.end() && place->slot == slot && place->key == key) {
    place->attachment = attachment;
  } else {
    entries.insert(place, {slot, key, attachment});
  }
}

const RegionAttachment* Skin::Find(int slot, int key) const {
  const auto place = std::lower_bound(entries.begin(), entries.end(), std::pair(slot, key), Before);
  return place != entries.end() && place->slot == slot && place->key == key ? place->attachment : nullptr;
}

void Skin::AddSkin(const Skin& other) {
  for (const Entry& entry : other.entries) SetAttachment(entry.slot, entry.key, entry.attachment);
}

}  // namespace glimmora
