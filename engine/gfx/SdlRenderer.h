#pragma once
// The window backend: draws draw lists with SDL_RenderGeometry on any SDL_Renderer, whether
// GPU-backed for a window or SDL's software renderer over a surface. A texture is uploaded the
// first time it is drawn and again whenever its version in the store changes.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureStore.h"

namespace glimmora {

class SdlRenderer final : public Renderer {
 public:
  // Draws through `renderer`, which stays the caller's; destroy this object first.
  SdlRenderer(SDL_Renderer* renderer, const TextureStore& textures);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int Width() const override;
  int Height() const override;
  using Renderer::Clear;
  void Clear(Color color, IntRect region) override;
  // Commands whose texture is not in the store (or failed to upload) paint nothing. Commands
  // with the white texture draw untextured, with the renderer's draw blend mode set to match.
  using Renderer::Draw;
  using Renderer::ReadTarget;
  void Draw(const DrawList& list, IntRect region) override;
  // Call after the frame's Draw and before presenting it.
  Image ReadTarget(IntRect region) override;

  // False when the renderer cannot blend premultiplied alpha (SDL's own software renderer).
  // Textures then go up with straight alpha and the standard blend, which gives the same
  // result there because that renderer does not filter triangles.
  bool BlendsPremultiplied() const { return premultipliedBlend; }

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };

  SDL_Texture* TextureFor(TextureId id);
  // Frees the uploads of textures that left the store.
  void DropRemovedTextures();

  SDL_Renderer* renderer;
  const TextureStore& textures;
  bool premultipliedBlend = false;
  std::vector<Upload> uploads;  // by texture id
  std::vector<SDL_Color> colors;  // the vertices' tints as the renderer wants them, reused each frame
};

}  // namespace glimmora
