/*
 * Turns draw lists into SDL geometry calls, one for each command that has something visible to
 * paint. The constructor settles once whether colours go to SDL premultiplied or straight, and the
 * tints, the texture pixels and the blend modes must all follow that one flag. Draw converts the
 * tints, frees uploads whose texture left the store, then gets each command's texture from
 * TextureFor, which uploads only when the store's version differs from the one it remembers.
 */
#include "engine/gfx/SdlRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/Rgba8.h"

namespace glimmora {
namespace {

// Colour and alpha both become source + target × (1 − source alpha). Half-transparent red (128, 0,
// 0, 128) over opaque white gives (255, 127, 127, 255).
const SDL_BlendMode kPremultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

void LogSdlError(const std::string& what) { Log::Error("SdlRenderer: " + what + ": " + SDL_GetError()); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const TextureStore& textures)
    : renderer(renderer), textures(textures) {
  // Ask the renderer and a throwaway texture whether they can blend premultiplied alpha.
  if (SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
    // Both calls have to succeed, because textured commands blend by the texture's mode and
    // untextured ones by the renderer's draw mode. If no probe can be made, the flag stays false
    // and straight alpha is used.
    premultipliedBlend = SDL_SetTextureBlendMode(probe, kPremultipliedBlend) == 0 &&
                         SDL_SetRenderDrawBlendMode(renderer, kPremultipliedBlend) == 0;
    SDL_DestroyTexture(probe);
  }
  if (!premultipliedBlend) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("SdlRenderer: renderer '") + (info.name ? info.name : "?") +
              "' cannot blend premultiplied alpha; drawing with straight alpha");
  }
}

SdlRenderer::~SdlRenderer() {
  // SDL_DestroyRenderer frees the textures made with it, so running this after that call would
  // destroy them a second time.
  for (const Upload& upload : uploads) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
  }
}

// Asked of SDL at every call rather than remembered, so a resized output counts from the next
// clear, draw or read. The result stays 0 if the query fails.
int SdlRenderer::Width() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer, &width, nullptr);
  return width;
}

int SdlRenderer::Height() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer, nullptr, &height);
  return height;
}

void SdlRenderer::Clear(Color color, IntRect region) {
  // The target holds premultiplied pixels, whichever way this renderer blends.
  const Rgba8 c = PremultipliedRgba8(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  const IntRect whole{0, 0, Width(), Height()};
  const IntRect cleared = Intersect(region, whole);
  if (cleared == whole) {
    SDL_RenderClear(renderer);
    return;
  }
  // Clearing ignores the clip, so a part of the target is filled without blending instead.
  const SDL_Rect rect{cleared.x, cleared.y, cleared.width, cleared.height};
  // With blending on, clearing to a transparent colour would leave the old pixels showing. Draw
  // sets the blend mode again for itself, so this one does not carry over.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  if (!cleared.Empty() && SDL_RenderFillRect(renderer, &rect) != 0) LogSdlError("clearing failed");
}

void SdlRenderer::Draw(const DrawList& list, IntRect region) {
  const std::span<const Vertex> vertices = list.Vertices();
  if (vertices.empty()) return;
  // One tint for each vertex of the list, not of a command, because the indices of all commands
  // count from the list's first vertex.
  colors.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Rgba8 c = premultipliedBlend ? PremultipliedRgba8(vertices[i].color) : StraightRgba8(vertices[i].color);
    colors[i] = {c.r, c.g, c.b, c.a};
  }
  DropRemovedTextures();
  // Solid colours draw untextured, with the renderer's own blend mode. (That also keeps SDL's
  // software renderer from dropping clipped quads that magnify a 1×1 texture.)
  SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend ? kPremultipliedBlend : SDL_BLENDMODE_BLEND);

  const IntRect painted = Intersect(region, {0, 0, Width(), Height()});
  for (const DrawCommand& command : list.Commands()) {
    // The region only narrows the clip and moves nothing. A command clip of (0, 0, 150, 80) and a
    // painted part of (100, 50, 200, 100) leave (100, 50, 50, 30).
    const IntRect clip = Intersect(command.clip, painted);
    if (clip.Empty()) continue;
    SDL_Texture* texture = nullptr;
    if (command.texture != kWhiteTexture) {
      texture = TextureFor(command.texture);
      if (!texture) continue;
    }
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer, &rect);
    // Positions and uvs are read in place, stepping by sizeof(Vertex), while the tints come from
    // their own array and so have their own stride. A command with firstIndex 12 and indexCount 6
    // draws indices 12 to 17.
    const int result = SDL_RenderGeometryRaw(
        renderer, texture, &vertices[0].position.x, sizeof(Vertex), colors.data(), sizeof(SDL_Color),
        &vertices[0].uv.x, sizeof(Vertex), static_cast<int>(vertices.size()),
        list.Indices().data() + command.firstIndex, static_cast<int>(command.indexCount), sizeof(std::uint32_t));
    if (result != 0) LogSdlError("drawing failed");
  }
  // The clip is state of the SDL renderer and would otherwise outlast this call, cutting short the
  // rectangle fill in Clear.
  SDL_RenderSetClipRect(renderer, nullptr);
}

Image SdlRenderer::ReadTarget(IntRect region) {
  // The picture can be smaller than the region asked for: on a target 100 wide, a region at x 80
  // and 50 wide gives 20 columns.
  const IntRect part = Intersect(region, {0, 0, Width(), Height()});
  Image image(part.width, part.height);
  if (image.Empty()) {
    Log::Error("SdlRenderer: the region to read holds no pixels of the target");
    return {};
  }
  // Every draw blended premultiplied, so the pixels are premultiplied already; only the byte
  // order is converted.
  const SDL_Rect rect{part.x, part.y, part.width, part.height};
  if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
    LogSdlError("reading the target failed");
    return {};
  }
  return image;
}

SDL_Texture* SdlRenderer::TextureFor(TextureId id) {
  const std::uint64_t version = textures.Version(id);
  if (version == 0) return nullptr;
  // New entries have version 0, which no stored texture has, so a first use always goes on to the
  // upload.
  if (uploads.size() <= id) uploads.resize(id + 1);
  Upload& upload = uploads[id];
  // This can be null, when the last attempt at this version failed or the picture was empty; Draw
  // then skips the command.
  if (upload.version == version) return upload.texture;

  upload.version = version;  // a failed upload is not retried until the picture changes
  const Image& image = textures.Get(id);
  // An SDL texture cannot change its size, so it is replaced when the picture's size differs and
  // otherwise refilled in place.
  if (upload.texture && (upload.width != image.width || upload.height != image.height)) {
    SDL_DestroyTexture(upload.texture);
    upload.texture = nullptr;
  }
  // The version is already noted, so an encoded picture that is still empty is looked at again
  // once its decode finishes and the store gives it a new version.
  if (image.Empty()) return nullptr;
  if (!upload.texture) {
    upload.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!upload.texture) {
      LogSdlError("cannot create a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                  " texture for " + std::to_string(id));
      return nullptr;
    }
    upload.width = image.width;
    upload.height = image.height;
    // This has to match the form of the pixels uploaded below: straight pixels under the
    // premultiplied blend would come out too bright at soft edges.
    SDL_SetTextureBlendMode(upload.texture, premultipliedBlend ? kPremultipliedBlend : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
  }
  const int result = premultipliedBlend
                         ? SDL_UpdateTexture(upload.texture, nullptr, image.pixels.data(), image.width * 4)
                         : SDL_UpdateTexture(upload.texture, nullptr, StraightAlphaPixels(image).data(), image.width * 4);
  if (result != 0) LogSdlError("cannot upload texture " + std::to_string(id));
  return upload.texture;
}

void SdlRenderer::DropRemovedTextures() {
  for (TextureId id = 0; id < uploads.size(); ++id) {
    // An id that was removed and reused since the last draw still counts as contained. Its old
    // upload stays here, and TextureFor replaces or refills it because the version differs.
    if (uploads[id].texture && !textures.Contains(id)) {
      SDL_DestroyTexture(uploads[id].texture);
      uploads[id] = {};
    }
  }
}

}  // namespace glimmora
