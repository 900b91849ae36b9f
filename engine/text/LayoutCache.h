#pragma once
// Finished layouts by (text, style, box), so a text that did not change is neither shaped nor
// laid out again. Holds at most `capacity` layouts and drops the least recently used. A hit
// allocates nothing.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace glimmora {

class LayoutCache {
 public:
  explicit LayoutCache(std::size_t capacity) : capacity(capacity) {}

  // The layout stored for exactly this text, style and box, or null.
  std::shared_ptr<const TextLayout> Find(std::string_view text, const TextStyle& style, Vec2 box);
  void Insert(std::string_view text, const TextStyle& style, Vec2 box, std::shared_ptr<const TextLayout> layout);
  void Clear();

 private:
  struct Entry {
    std::uint64_t hash;
    std::string text;
    TextStyle style;
    Vec2 box;
    std::shared_ptr<const TextLayout> layout;
  };
  static std::uint64_t Hash(std::string_view text, const TextStyle& style, Vec2 box);

  std::size_t capacity;
  std::list<Entry> entries;  // most recently used first
  // One entry per hash: two keys that collide simply take turns in the cache.
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byHash;
};

}  // namespace glimmora
