/*
 * Paints draw lists on the CPU into an image it owns. Draw asks FirstVisibleShape where painting
 * has to begin, then clips each command from there on to the asked region and hands its shapes to
 * the rasterizer. Both methods split indices into shapes with ForEachShape and must go on sharing
 * it, because the index one finds is where the other starts. Textures are read straight from the
 * store at each draw, so no copies have to be kept in step.
 */
#include "engine/gfx/SoftwareRenderer.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/gfx/Rgba8.h"

namespace glimmora {

SoftwareRenderer::SoftwareRenderer(const TextureStore& textures, int width, int height)
    : textures(textures), target(width, height) {}

void SoftwareRenderer::Resize(int width, int height) { target = Image(width, height); }

void SoftwareRenderer::Clear(Color color, IntRect region) {
  const Rgba8 c = PremultipliedRgba8(color);
  // Red goes in the lowest byte: (255, 128, 0, 255) becomes 0xFF0080FF. Alpha is widened first,
  // since shifting it by 24 as an int would reach the sign bit from 128 up.
  const std::uint32_t word = c.r | (c.g << 8) | (c.b << 16) | (std::uint32_t{c.a} << 24);
  const IntRect cleared = Intersect(region, {0, 0, target.width, target.height});
  for (int y = cleared.y; y < cleared.Bottom(); ++y) {
    std::uint8_t* row = target.Pixel(cleared.x, y);
    for (int x = 0; x < cleared.width; ++x) pixel::Store(row + x * 4, word);
  }
}

namespace {

// Steps through the indices [index, end) of one command the way Draw paints them: AddQuad's two
// triangles (a, b, c) and (a, c, d) as one shape where they form an aligned quad, other
// triangles one at a time. `visit(first, quad)` gets each shape's first index.
template <class Visit>
void ForEachShape(std::span<const Vertex> vertices, const std::uint32_t* index, const std::uint32_t* end, Visit visit) {
  // The loop stops only when it meets `end` exactly, so a command's index count must be a multiple
  // of three.
  while (index != end) {
    // The count is tested first, so that index[3] to index[5] are not read past the end. Indices
    // 0, 1, 2, 0, 2, 3 pass: the second triangle repeats a and c, and index[5] is the fourth
    // corner, d.
    const bool quad = end - index >= 6 && index[3] == index[0] && index[4] == index[2] &&
                      Rasterizer::IsAlignedQuad(vertices[index[0]], vertices[index[1]], vertices[index[2]],
                                                vertices[index[5]]);
    visit(index, quad);
    index += quad ? 6 : 3;
  }
}

}  // namespace

void SoftwareRenderer::Draw(const DrawList& list, IntRect region) {
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const std::uint32_t> indices = list.Indices();
  const std::span<const DrawCommand> commands = list.Commands();
  const IntRect painted = Intersect(region, {0, 0, target.width, target.height});
  if (painted.Empty()) return;
  const ShapeAt first = FirstVisibleShape(list, painted);
  for (std::size_t i = first.command; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    const IntRect clip = Intersect(command.clip, painted);
    const Image& texture = textures.Get(command.texture);
    if (clip.Empty() || texture.Empty()) continue;
    rasterizer.Begin(target, clip, texture);
    const std::uint32_t* end = indices.data() + command.firstIndex + command.indexCount;
    // Only the first painted command may start part-way. If the cover is command 2 at index 18 and
    // that command begins at 12, commands 0 and 1 and the indices 12 to 17 are skipped.
    ForEachShape(vertices, indices.data() + (i == first.command ? first.index : command.firstIndex), end,
                 [&](const std::uint32_t* shape, bool quad) {
                   if (quad) {
                     rasterizer.FillAlignedQuad(vertices[shape[0]], vertices[shape[1]], vertices[shape[5]]);
                   } else {
                     rasterizer.FillTriangle(vertices[shape[0]], vertices[shape[1]], vertices[shape[2]]);
                   }
                 });
  }
}

SoftwareRenderer::ShapeAt SoftwareRenderer::FirstVisibleShape(const DrawList& list, IntRect painted) {
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const std::uint32_t> indices = list.Indices();
  const std::span<const DrawCommand> commands = list.Commands();
  // The quads that reach all of `painted` with an opaque tint, in painting order; their
  // textures are looked at afterwards, the last first, since reading texels costs more.
  covers.clear();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    // The intersection equals `painted` only if the clip contains all of it. A clip 90 high over a
    // painted part 100 high leaves a strip where earlier shapes still show, so nothing in that
    // command can be a cover.
    if (Intersect(command.clip, painted) != painted || textures.Get(command.texture).Empty()) continue;
    const std::uint32_t* first = indices.data() + command.firstIndex;
    ForEachShape(vertices, first, first + command.indexCount, [&](const std::uint32_t* shape, bool quad) {
      if (quad && Rasterizer::CoversWithOpaqueTint(vertices[shape[0]], vertices[shape[1]], vertices[shape[5]], painted)) {
        // Stored as an offset from the start of the list's indices, not of the command's, because
        // Draw adds it to the same base.
        covers.push_back({i, static_cast<std::uint32_t>(shape - indices.data())});
      }
    });
  }
  // The first cover to pass from the back hides the most, so the search ends there. One with a
  // texel that is not opaque is passed over for the one before it.
  for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
    const std::uint32_t* shape = indices.data() + cover->index;
    if (Rasterizer::OnlyOpaqueTexels(vertices[shape[0]], vertices[shape[1]], vertices[shape[5]],
                                     textures.Get(commands[cover->command].texture))) {
      return *cover;
    }
  }
  // For an empty list this names a command that does not exist, which is harmless because Draw's
  // loop then has no commands to run through.
  return {0, commands.empty() ? 0 : commands.front().firstIndex};
}

Image SoftwareRenderer::ReadTarget(IntRect region) {
  // The exact whole target is copied without cropping, which also lets a zero-sized target read
  // back empty without the error line.
  if (region.x == 0 && region.y == 0 && region.width == target.width && region.height == target.height) return target;
  Image part = target.Crop(region.x, region.y, region.width, region.height);
  if (part.Empty()) Log::Error("SoftwareRenderer: the region to read is off the target");
  return part;
}

}  // namespace glimmora
