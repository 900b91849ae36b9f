#include "engine/gfx/SoftwareRenderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/Rgba8.h"

namespace glimmora {

SoftwareRenderer::SoftwareRenderer(const TextureStore& textures, int width, int height)
    : textures(textures), target(width, height) {}

void SoftwareRenderer::Resize(int width, int height) { target = Image(width, height); }

void SoftwareRenderer::Clear(Color color) {
  const Rgba8 c = PremultipliedRgba8(color);
  const std::uint32_t word = c.r | (c.g << 8) | (c.b << 16) | (std::uint32_t{c.a} << 24);
  for (std::size_t i = 0; i < target.pixels.size(); i += 4) pixel::Store(target.pixels.data() + i, word);
}

void SoftwareRenderer::Draw(const DrawList& list, IntRect region) {
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const std::uint32_t> indices = list.Indices();
  const IntRect painted = Intersect(region, {0, 0, target.width, target.height});
  for (const DrawCommand& command : list.Commands()) {
    const IntRect clip = Intersect(command.clip, painted);
    const Image& texture = textures.Get(command.texture);
    if (clip.Empty() || texture.Empty()) continue;
    rasterizer.Begin(target, clip, texture);
    const std::uint32_t* index = indices.data() + command.firstIndex;
    const std::uint32_t* end = index + command.indexCount;
    while (index != end) {
      // AddQuad's two triangles (a, b, c) and (a, c, d) may take the aligned-quad path.
      if (end - index >= 6 && index[3] == index[0] && index[4] == index[2] &&
          rasterizer.FillAlignedQuad(vertices[index[0]], vertices[index[1]], vertices[index[2]], vertices[index[5]])) {
        index += 6;
        continue;
      }
      rasterizer.FillTriangle(vertices[index[0]], vertices[index[1]], vertices[index[2]]);
      index += 3;
    }
  }
}

Image SoftwareRenderer::ReadTarget(IntRect region) {
  if (region.x == 0 && region.y == 0 && region.width == target.width && region.height == target.height) return target;
  Image part = target.Crop(region.x, region.y, region.width, region.height);
  if (part.Empty()) Log::Error("SoftwareRenderer: the region to read is off the target");
  return part;
}

}  // namespace glimmora
