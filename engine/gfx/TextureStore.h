#pragma once
// Every texture the game draws with, by a small integer id. Each keeps its premultiplied picture
// on the CPU side: the software renderer samples it directly and the SDL renderer uploads it when
// it first draws with it, and again whenever its version changes.
//
// A picture added encoded (AddEncoded) keeps only its PNG bytes until a frame draws it: Refresh,
// once a frame, has the background worker decode the pictures the frame's draw list uses (they
// draw as nothing until they are in, by the next frame or so) and lets the pixels of those no
// frame has drawn for a while go again. So the pictures of screens not on show cost their file
// size, not their decoded size.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Async.h"
#include "engine/gfx/Image.h"

namespace glimmora {

class DrawList;

using TextureId = std::uint32_t;

// Texture 0 is always a 1×1 white picture: solid-colour shapes draw with it.
inline constexpr TextureId kWhiteTexture = 0;

class TextureStore {
 public:
  TextureStore();

  // After this many refreshes without being drawn (five seconds at 60 frames a second), an
  // encoded picture's pixels are let go.
  static constexpr std::uint64_t kIdleRefreshes = 300;

  // Adds a picture (premultiplied, as Image holds it) and returns its id.
  TextureId Add(Image image);
  // Adds a picture kept as its PNG bytes (checked with PngSize), decoded while frames draw it.
  TextureId AddEncoded(std::shared_ptr<const std::vector<std::uint8_t>> png);
  // Once a frame, after `list` is built (see above). Allocates only to start a decode.
  void Refresh(const DrawList& list);

  // The picture to change in place, marked as changed so that backends upload it again; none
  // (with a log line) for an unknown id or a picture kept encoded. Call it again for every
  // later change.
  Image* Edit(TextureId id);

  // Frees a texture; a later Add may reuse its id. The white texture cannot be removed.
  void Remove(TextureId id);

  bool Contains(TextureId id) const { return id < slots.size() && slots[id].version != 0; }

  // The picture of a texture; an empty one for an unknown id, or an encoded one not decoded.
  const Image& Get(TextureId id) const;

  // Changes whenever the texture's picture does, unique across the whole store (so a reused id
  // never repeats an old version); 0 for an unknown id.
  std::uint64_t Version(TextureId id) const { return Contains(id) ? slots[id].version : 0; }

  // One past the highest id ever handed out: backends size their per-texture tables with it.
  TextureId IdLimit() const { return static_cast<TextureId>(slots.size()); }

 private:
  struct Slot {
    Image image{};
    std::uint64_t version = 0;  // 0: free slot
    // Kept encoded: the bytes the pixels decode from, the refresh that last saw it drawn, the
    // decode under way, and whether the bytes failed to decode (never tried again).
    std::shared_ptr<const std::vector<std::uint8_t>> png{};
    std::uint64_t lastDrawn = 0;
    AsyncResult<std::optional<Image>> decoding{};
    bool undecodable = false;
  };

  TextureId NewId();
  void Changed(Slot& slot) { slot.version = ++lastVersion; }

  std::vector<Slot> slots;
  std::vector<TextureId> freeIds;
  std::vector<TextureId> encoded;  // the slots kept encoded
  std::uint64_t lastVersion = 0;
  std::uint64_t refreshes = 0;
};

}  // namespace glimmora
