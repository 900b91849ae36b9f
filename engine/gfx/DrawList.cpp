/*
 * Turns quads and triangle lists into shared vertex and index arrays, plus commands that each
 * cover a run of indices. A draw first finds its command by texture and current clip, then appends
 * its geometry and raises that command's index count. The bottom entry of the clip stack is the
 * full target and also stores the target size, so it must stay in place.
 */
#include "engine/gfx/DrawList.h"

#include "engine/core/Log.h"

namespace glimmora {

DrawList::DrawList(int targetWidth, int targetHeight) { Clear(targetWidth, targetHeight); }

void DrawList::Clear() { Clear(TargetWidth(), TargetHeight()); }

void DrawList::Clear(int targetWidth, int targetHeight) {
  vertices.clear();
  indices.clear();
  commands.clear();
  clips.clear();
  clips.push_back({0, 0, targetWidth, targetHeight});
}

void DrawList::AddQuad(Rect rect, Rect uv, Color color, TextureId texture) {
  const IntRect clip = CurrentClip();
  if (clip.Empty() || rect.x >= clip.Right() || rect.Right() <= clip.x || rect.y >= clip.Bottom() ||
      rect.Bottom() <= clip.y) {
    return;  // nothing of it can show
  }
  // Must come before the indices are appended, since a new command takes its first index from
  // their current count.
  DrawCommand& command = CommandFor(texture);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y}, color});
  vertices.push_back({{rect.Right(), rect.y}, {uv.Right(), uv.y}, color});
  vertices.push_back({{rect.Right(), rect.Bottom()}, {uv.Right(), uv.Bottom()}, color});
  vertices.push_back({{rect.x, rect.Bottom()}, {uv.x, uv.Bottom()}, color});
  // Two triangles share a diagonal: with 8 vertices already stored, the indices are 8, 9, 10, 8,
  // 10, 11.
  for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  command.indexCount += 6;
}

void DrawList::AddTriangles(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
                            TextureId texture) {
  if (newIndices.size() % 3 != 0) {
    Log::Error("DrawList: triangle indices must come in threes");
    return;
  }
  // Every index is checked before anything is appended, so a refused call leaves the list
  // unchanged.
  for (std::uint32_t index : newIndices) {
    if (index >= newVertices.size()) {
      Log::Error("DrawList: triangle index past the vertices");
      return;
    }
  }
  if (CurrentClip().Empty() || newIndices.empty()) return;
  DrawCommand& command = CommandFor(texture);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
  for (std::uint32_t index : newIndices) indices.push_back(first + index);
  command.indexCount += static_cast<std::uint32_t>(newIndices.size());
}

void DrawList::PushClip(IntRect clip) { clips.push_back(Intersect(CurrentClip(), clip)); }

void DrawList::PopClip() {
  if (clips.size() == 1) {
    Log::Error("DrawList: PopClip without a matching PushClip");
    return;
  }
  clips.pop_back();
}

DrawCommand& DrawList::CommandFor(TextureId texture) {
  if (commands.empty() || commands.back().texture != texture || commands.back().clip != CurrentClip()) {
    // The count starts at 0; the caller adds what it appends.
    commands.push_back({texture, CurrentClip(), static_cast<std::uint32_t>(indices.size()), 0});
  }
  return commands.back();
}

}  // namespace glimmora
