#pragma once
// The headless backend: paints draw lists into a picture in memory, on the CPU.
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

  void Clear(Color color) override;
  using Renderer::Draw;
  using Renderer::ReadTarget;
  // Commands whose texture is not in the store paint nothing.
  void Draw(const DrawList& list, IntRect region) override;
  Image ReadTarget(IntRect region) override;

  const Image& Target() const { return target; }

 private:
  const TextureStore& textures;
  Image target;
  Rasterizer rasterizer;
};

}  // namespace glimmora
