#pragma once
// The headless backend: paints draw lists into a picture in memory, on the CPU.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureStore.h"

namespace glimmora {

class SoftwareRenderer final : public Renderer {
 public:
  // Starts with a transparent target of the given size.
  SoftwareRenderer(const TextureStore& textures, int width, int height);

  int Width() const override { return target.width; }
  int Height() const override { return target.height; }
  // A new, transparent target of another size.
  void Resize(int width, int height);

  using Renderer::Clear;
  void Clear(Color color, IntRect region) override;
  using Renderer::Draw;
  using Renderer::ReadTarget;
  // Commands whose texture is not in the store paint nothing.
  void Draw(const DrawList& list, IntRect region) override;
  Image ReadTarget(IntRect region) override;

  const Image& Target() const { return target; }

 private:
  // A shape of a draw list: its command and its first index.
  struct ShapeAt {
    std::size_t command = 0;
    std::uint32_t index = 0;
  };

  // Where painting `painted` (not empty) starts: at the last aligned quad that paints all of it
  // opaque, since nothing before it would show, or else at the list's first shape. Photos and
  // screenshots of a screen with a full background skip every screen beneath it this way.
  ShapeAt FirstVisibleShape(const DrawList& list, IntRect painted);

  const TextureStore& textures;
  Image target;
  Rasterizer rasterizer;
  std::vector<ShapeAt> covers;  // FirstVisibleShape's scratch, kept so a steady frame allocates nothing
};

}  // namespace glimmora
