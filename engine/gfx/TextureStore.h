#pragma once
// Every texture the game draws with, by a small integer id. Each keeps its premultiplied picture
// on the CPU side: the software renderer samples it directly and the SDL renderer uploads it when
// it first draws with it, and again whenever its version changes.
#include <cstdint>
#include <vector>

#include "engine/gfx/Image.h"

namespace glimmora {

using TextureId = std::uint32_t;

// Texture 0 is always a 1×1 white picture: solid-colour shapes draw with it.
inline constexpr TextureId kWhiteTexture = 0;

class TextureStore {
 public:
  TextureStore();

  // Adds a picture (premultiplied, as Image holds it) and returns its id.
  TextureId Add(Image image);

  // The picture to change in place, marked as changed so that backends upload it again; none
  // (with a log line) for an unknown id. Call it again for every later change.
  Image* Edit(TextureId id);

  // Frees a texture; a later Add may reuse its id. The white texture cannot be removed.
  void Remove(TextureId id);

  bool Contains(TextureId id) const { return id < slots.size() && slots[id].version != 0; }

  // The picture of a texture; an empty one for an unknown id.
  const Image& Get(TextureId id) const;

  // Changes whenever the texture's picture does, unique across the whole store (so a reused id
  // never repeats an old version); 0 for an unknown id.
  std::uint64_t Version(TextureId id) const { return Contains(id) ? slots[id].version : 0; }

  // One past the highest id ever handed out: backends size their per-texture tables with it.
  TextureId IdLimit() const { return static_cast<TextureId>(slots.size()); }

 private:
  struct Slot {
    Image image;
    std::uint64_t version = 0;  // 0: free slot
  };

  std::vector<Slot> slots;
  std::vector<TextureId> freeIds;
  std::uint64_t lastVersion = 0;
};

}  // namespace glimmora
