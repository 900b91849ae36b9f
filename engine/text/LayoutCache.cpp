/*
 * Entries sit in a list ordered by use, and a map leads from a key's 64-bit hash to its list node.
 * A lookup hashes the key, then compares the full text, style and box, so a collision is a miss
 * and not a wrong layout. List and map must change together, one map slot per node.
 */
#include "engine/text/LayoutCache.h"

#include <functional>

namespace glimmora {
namespace {

void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}

// Equal floats hash equally, 0.0 and -0.0 included, so keys that compare equal reach the same
// slot.
void Mix(std::uint64_t& hash, float value) { Mix(hash, static_cast<std::uint64_t>(std::hash<float>{}(value))); }

void Mix(std::uint64_t& hash, Color color) {
  for (float channel : {color.r, color.g, color.b, color.a}) Mix(hash, channel);
}

}  // namespace

std::uint64_t LayoutCache::Hash(std::string_view text, const TextStyle& style, Vec2 box) {
  std::uint64_t hash = std::hash<std::string_view>{}(text);
  Mix(hash, static_cast<std::uint64_t>(std::hash<std::string_view>{}(style.font)));
  Mix(hash, static_cast<std::uint64_t>(std::hash<std::string_view>{}(style.language)));
  for (float value : {style.size, style.lineSpacing, style.minSize, style.maxSize, style.outline.thickness,
                      style.outline.dilate, box.x, box.y}) {
    Mix(hash, value);
  }
  Mix(hash, style.color);
  Mix(hash, style.outline.color);
  // Small values share one word by shifting: alignments 1 and 2 give 1 | 2 << 4 = 33.
  Mix(hash, static_cast<std::uint64_t>(style.horizontalAlign) | static_cast<std::uint64_t>(style.verticalAlign) << 4 |
                static_cast<std::uint64_t>(style.direction) << 8 | static_cast<std::uint64_t>(style.wrap) << 12 |
                static_cast<std::uint64_t>(style.bestFit) << 13);
  return hash;
}

std::shared_ptr<const TextLayout> LayoutCache::Find(std::string_view text, const TextStyle& style, Vec2 box) {
  auto found = byHash.find(Hash(text, style, box));
  if (found == byHash.end()) return nullptr;
  const Entry& entry = *found->second;
  if (entry.text != text || !(entry.style == style) || !(entry.box == box)) return nullptr;
  // Splicing relinks the node without copying it, so the iterator in the map and `entry` both stay
  // valid.
  entries.splice(entries.begin(), entries, found->second);
  return entry.layout;
}

void LayoutCache::Insert(std::string_view text, const TextStyle& style, Vec2 box,
                         std::shared_ptr<const TextLayout> layout) {
  if (capacity == 0) return;
  const std::uint64_t hash = Hash(text, style, box);
  // The old node goes whether its key is the same or merely collides; left in the list, its later
  // eviction would erase the new entry's map slot.
  if (auto found = byHash.find(hash); found != byHash.end()) {
    entries.erase(found->second);
    byHash.erase(found);
  }
  entries.push_front(Entry{hash, std::string(text), style, box, std::move(layout)});
  byHash[hash] = entries.begin();
  if (entries.size() > capacity) {
    // The map slot goes first, because its key is read from the node about to be popped.
    byHash.erase(entries.back().hash);
    entries.pop_back();
  }
}

void LayoutCache::Clear() {
  entries.clear();
  byHash.clear();
}

}  // namespace glimmora
