#pragma once
// Many small pictures packed into a few large textures ("pages"), so that drawing them one after
// another stays one draw command per page. Each picture is ringed by copies of its own edge
// pixels, so bilinear sampling at its edge never picks up a neighbour.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/TextureStore.h"

namespace glimmora {

struct AtlasPicture {
  std::string name;
  Image image;
};

// Where a packed picture lives.
struct AtlasRegion {
  TextureId texture = kWhiteTexture;  // its page
  Rect uv;                            // its part of the page, for DrawList::AddQuad
  int width = 0, height = 0;          // its size in pixels
};

struct AtlasOptions {
  int pageSize = 2048;  // pages are at most this wide and high; a bigger picture gets a page of its own
  int padding = 2;      // pixels of extruded edge around each picture
};

class TextureAtlas {
 public:
  // Packs the pictures into pages added to `store`, letting go of each picture's pixels once
  // they are on their page (so a big atlas never needs its pictures and all its pages at once).
  // A picture with an empty image or a name already used is left out, with a log line.
  TextureAtlas(TextureStore& store, std::vector<AtlasPicture> pictures, AtlasOptions options = {});
  // Removes the pages from the store.
  ~TextureAtlas();
  TextureAtlas(TextureAtlas&& other) noexcept;
  TextureAtlas& operator=(TextureAtlas&& other) noexcept;
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // None for a name that was not packed.
  const AtlasRegion* Find(std::string_view name) const;
  const std::vector<TextureId>& Pages() const { return pages; }

 private:
  struct Placement {
    AtlasPicture* picture;
    int x, y;  // the padded cell's corner on the page
  };

  // Makes one page, just big enough for its pictures, records where each landed and lets go of
  // their pixels.
  void AddPage(std::span<const Placement> placements, int padding);
  void RemovePages();

  TextureStore* store;
  std::vector<TextureId> pages;
  std::map<std::string, AtlasRegion, std::less<>> regions;
};

}  // namespace glimmora
