#pragma once
// One frame's drawing as plain data: vertices, indices and commands, in painting order. Both
// renderer backends read it and tests can inspect it. Draws that follow each other with the
// same texture and clip share one command, so pictures packed in one atlas page cost one command.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/TextureStore.h"

namespace glimmora {

struct Vertex {
  Vec2 position;  // target pixels, y down
  Vec2 uv;        // 0..1 across the texture
  Color color;    // straight RGBA tint, multiplied with the texture
};

struct DrawCommand {
  TextureId texture = kWhiteTexture;
  IntRect clip;  // whole pixels; the full target when nothing clips
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;  // a multiple of 3: triangles
};

class DrawList {
 public:
  DrawList(int targetWidth, int targetHeight);

  // Empties the list for a new frame but keeps its memory, so a steady frame allocates nothing.
  void Clear();
  // The same for a target of another size.
  void Clear(int targetWidth, int targetHeight);

  // An axis-aligned picture: `uv` is the part of the texture it shows (flip it to mirror).
  void AddQuad(Rect rect, Rect uv, Color color, TextureId texture);
  // Any triangles; `indices` count from the first of `vertices`, three per triangle.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, TextureId texture);

  // Clips what follows to `clip` within the current clip, until the matching PopClip.
  void PushClip(IntRect clip);
  void PopClip();
  IntRect CurrentClip() const { return clips.back(); }

  int TargetWidth() const { return clips.front().width; }
  int TargetHeight() const { return clips.front().height; }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  std::span<const DrawCommand> Commands() const { return commands; }

 private:
  // The command the next draw with `texture` extends: the last one if it matches, else a new one.
  DrawCommand& CommandFor(TextureId texture);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCommand> commands;
  std::vector<IntRect> clips;  // front: the full target; back: the current clip
};

}  // namespace glimmora
