/*
 * Packs pictures into shared textures with stb_rect_pack and remembers by name where each one
 * landed. The constructor drops unusable pictures, gives oversized ones a page at once and packs
 * the others round by round, while AddPage copies the pixels and adds the finished page to the
 * store. The atlas owns its pages: destroying it or assigning over it removes them and moving it
 * hands them on, so the store has to outlive it.
 */
#include "engine/gfx/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace glimmora {
namespace {

// Copies `picture` with its top-left at (left, top) and repeats its edge pixels `padding` deep
// around it.
void CopyWithBorder(Image& page, const Image& picture, int left, int top, int padding) {
  // With padding 2 and a picture 10 wide, x runs from −2 to 11: −2 and −1 copy column 0, and 10
  // and 11 copy column 9. The picture must not be empty, or the clamp's upper bound would fall
  // below its lower one.
  for (int y = -padding; y < picture.height + padding; ++y) {
    const int fromY = std::clamp(y, 0, picture.height - 1);
    for (int x = -padding; x < picture.width + padding; ++x) {
      const int fromX = std::clamp(x, 0, picture.width - 1);
      std::memcpy(page.Pixel(left + x, top + y), picture.Pixel(fromX, fromY), 4);
    }
  }
}

}  // namespace

TextureAtlas::TextureAtlas(TextureStore& store, std::vector<AtlasPicture> pictures, AtlasOptions options)
    : store(&store) {
  const int padding = std::max(0, options.padding);
  std::vector<stbrp_rect> waiting;  // id: index into pictures
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    AtlasPicture& picture = pictures[i];
    if (picture.image.Empty()) {
      Log::Error("TextureAtlas: picture '" + picture.name + "' is empty");
      continue;
    }
    // This reserves the name with a placeholder region, so that a later duplicate is caught before
    // anything is packed; AddPage fills it in. An empty picture was skipped above and does not use
    // up its name.
    if (!regions.try_emplace(picture.name).second) {
      Log::Error("TextureAtlas: picture name '" + picture.name + "' is used twice; the first one is kept");
      continue;
    }
    const int width = picture.image.width + 2 * padding, height = picture.image.height + 2 * padding;
    // The padded size decides: with pages of 2048 and padding 2, a picture 2044 wide still fits,
    // and one 2045 wide gets its own page.
    if (width > options.pageSize || height > options.pageSize) {
      const Placement alone{&picture, 0, 0};
      AddPage({&alone, 1}, padding);
      continue;
    }
    stbrp_rect rect{};
    rect.id = static_cast<int>(i);
    rect.w = width;
    rect.h = height;
    waiting.push_back(rect);
  }

  // Fill one page after another; every picture left fits an empty page, so each round packs some.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(std::max(options.pageSize, 0)));
  std::vector<Placement> placements;
  while (!waiting.empty()) {
    stbrp_context context;
    // The nodes are set up afresh for each page. With as many nodes as the page is wide,
    // stb_rect_pack does not need to round widths up.
    stbrp_init_target(&context, options.pageSize, options.pageSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    // Partitioning may reorder the rectangles, so each finds its picture through its id and not
    // through its position.
    const auto unpacked = std::partition(waiting.begin(), waiting.end(), [](const stbrp_rect& r) { return r.was_packed; });
    placements.clear();
    for (auto rect = waiting.begin(); rect != unpacked; ++rect) {
      placements.push_back({&pictures[static_cast<std::size_t>(rect->id)], rect->x, rect->y});
    }
    AddPage(placements, padding);
    waiting.erase(waiting.begin(), unpacked);
  }
}

TextureAtlas::~TextureAtlas() { RemovePages(); }

TextureAtlas::TextureAtlas(TextureAtlas&& other) noexcept
    : store(other.store), pages(std::move(other.pages)), regions(std::move(other.regions)) {
  // A moved-from vector is not promised to be empty, and any ids left in it would have the other
  // atlas remove pages that now belong here.
  other.pages.clear();
}

TextureAtlas& TextureAtlas::operator=(TextureAtlas&& other) noexcept {
  if (this != &other) {
    // This comes before `store` is replaced, because the old pages have to be removed from the
    // store they were added to.
    RemovePages();
    store = other.store;
    pages = std::move(other.pages);
    regions = std::move(other.regions);
    other.pages.clear();
  }
  return *this;
}

const AtlasRegion* TextureAtlas::Find(std::string_view name) const {
  const auto found = regions.find(name);
  return found == regions.end() ? nullptr : &found->second;
}

void TextureAtlas::AddPage(std::span<const Placement> placements, int padding) {
  int width = 0, height = 0;
  for (const Placement& p : placements) {
    // The page shrinks to its outermost cells: two padded cells of 68×36 side by side make a page
    // of 136×36, whatever the page size allows.
    width = std::max(width, p.x + p.picture->image.width + 2 * padding);
    height = std::max(height, p.y + p.picture->image.height + 2 * padding);
  }
  Image page(width, height);
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  for (const Placement& p : placements) {
    Image& image = p.picture->image;
    CopyWithBorder(page, image, p.x + padding, p.y + padding, padding);
    // The uv leaves out the padding: a picture 64 wide in the cell at x 0, with padding 2 on a
    // page 136 wide, starts at 2/136 and spans 64/136.
    regions[p.picture->name] = {kWhiteTexture,
                                {static_cast<float>(p.x + padding) / w, static_cast<float>(p.y + padding) / h,
                                 static_cast<float>(image.width) / w, static_cast<float>(image.height) / h},
                                image.width,
                                image.height};
    image = Image{};  // on its page now
  }
  const TextureId id = store->Add(std::move(page));
  pages.push_back(id);
  // The id exists only once the page is in the store, so the regions written above held the white
  // texture until now.
  for (const Placement& p : placements) regions[p.picture->name].texture = id;
}

void TextureAtlas::RemovePages() {
  for (TextureId page : pages) store->Remove(page);
  pages.clear();
}

}  // namespace glimmora
