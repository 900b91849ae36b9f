/*
 * Feeds quads and triangles to a DrawList and inspects the commands, vertices and indices it
 * gathers. Draws in a row with the same texture and clip grow one command, and a change of either
 * starts another. The clip is a stack on top of the full target: pushing narrows it, popping
 * restores it, and draws wholly outside it leave nothing behind. Mistakes such as bad indices or
 * an extra pop are logged and otherwise ignored.
 */
#include "engine/gfx/DrawList.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

const Rect kUnitUv{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

TEST(DrawList, MergesDrawsThatShareTextureAndClip) {
  DrawList list(100, 80);
  const Vertex triangle[3] = {{{0, 0}, {0, 0}, kWhite}, {{10, 0}, {1, 0}, kWhite}, {{0, 10}, {0, 1}, kWhite}};
  const std::uint32_t triangleIndices[3] = {0, 1, 2};
  list.AddQuad({0, 0, 10, 10}, kUnitUv, kWhite, 1);
  list.AddQuad({20, 0, 10, 10}, kUnitUv, kWhite, 1);
  list.AddTriangles(triangle, triangleIndices, 1);
  list.AddQuad({0, 20, 10, 10}, kUnitUv, kWhite, 2);  // another texture
  list.PushClip({5, 5, 50, 50});
  list.AddQuad({0, 20, 10, 10}, kUnitUv, kWhite, 2);  // another clip
  list.PopClip();
  // Matches the second command in texture and clip, yet joining that one would move it ahead of
  // the clipped draw, so it gets its own.
  list.AddQuad({0, 20, 10, 10}, kUnitUv, kWhite, 2);  // back to no clip, but after a clipped draw

  const std::span<const DrawCommand> commands = list.Commands();
  ASSERT_EQ(commands.size(), 4u);
  const IntRect full{0, 0, 100, 80};
  EXPECT_EQ(commands[0].texture, 1u);
  EXPECT_EQ(commands[0].clip, full);
  EXPECT_EQ(commands[0].firstIndex, 0u);
  // Two quads of 6 indices and one triangle of 3.
  EXPECT_EQ(commands[0].indexCount, 15u);
  EXPECT_EQ(commands[1].firstIndex, 15u);
  EXPECT_EQ(commands[2].clip, (IntRect{5, 5, 50, 50}));
  EXPECT_EQ(commands[3].clip, full);
  EXPECT_EQ(list.Vertices().size(), 4u * 5 + 3);
  // Triangle indices are shifted to where their vertices landed.
  EXPECT_EQ(list.Indices()[12], 8u);
  EXPECT_EQ(list.Vertices()[10].position, (Vec2{0, 10}));
}

TEST(DrawList, NestedClipsIntersectAndDrawsTheyHideAreDropped) {
  LogCapture log;
  DrawList list(100, 100);
  list.PushClip({10, 10, 50, 50});
  list.PushClip({40, 0, 100, 30});
  // The first clip spans 10 to 60 both ways, the second 40 to 140 across and 0 to 30 down. They
  // share 40 to 60 and 10 to 30, a 20 by 20 area.
  EXPECT_EQ(list.CurrentClip(), (IntRect{40, 10, 20, 20}));
  list.AddQuad({0, 0, 40, 100}, kUnitUv, kWhite, 0);  // ends where the clip starts
  list.AddQuad({59.5f, 29.5f, 5, 5}, kUnitUv, kWhite, 0);  // overlaps the clip's corner
  list.PushClip({0, 0, 5, 5});  // disjoint: nothing shows
  EXPECT_TRUE(list.CurrentClip().Empty());
  list.AddQuad({0, 0, 100, 100}, kUnitUv, kWhite, 0);
  list.PopClip();
  list.PopClip();
  EXPECT_EQ(list.CurrentClip(), (IntRect{10, 10, 50, 50}));
  list.PopClip();
  EXPECT_EQ(list.CurrentClip(), (IntRect{0, 0, 100, 100}));
  ASSERT_EQ(list.Commands().size(), 1u);
  // Only the quad on the corner was kept; the one that merely touches the edge and the one under
  // the empty clip were dropped.
  EXPECT_EQ(list.Commands()[0].indexCount, 6u);

  list.PopClip();  // one too many
  EXPECT_TRUE(log.Contains("PopClip without a matching PushClip"));
  EXPECT_EQ(list.CurrentClip(), (IntRect{0, 0, 100, 100}));
}

TEST(DrawList, RefusesMalformedTrianglesWithALogLine) {
  LogCapture log;
  DrawList list(10, 10);
  const Vertex vertices[3] = {};
  // Three vertices allow indices 0 to 2.
  const std::uint32_t pastTheEnd[3] = {0, 1, 3};
  const std::uint32_t notThrees[4] = {0, 1, 2, 0};
  list.AddTriangles(vertices, pastTheEnd, 0);
  list.AddTriangles(vertices, notThrees, 0);
  // A refused draw adds no vertices either, so nothing is left half added.
  EXPECT_TRUE(list.Vertices().empty());
  EXPECT_TRUE(list.Commands().empty());
  EXPECT_EQ(log.CountErrors(), 2);
}

TEST(DrawList, ClearKeepsMemoryAndCanChangeTheTargetSize) {
  DrawList list(64, 64);
  // The texture changes with each quad, so no two merge and the command storage grows to 100
  // entries as well.
  const auto fill = [&] {
    for (int i = 0; i < 100; ++i) list.AddQuad({float(i % 8), float(i / 8), 4, 4}, kUnitUv, kWhite, TextureId(i % 3));
  };
  fill();
  const Vertex* vertices = list.Vertices().data();
  const std::uint32_t* indices = list.Indices().data();
  const DrawCommand* commands = list.Commands().data();
  // Left unpopped to show that Clear also empties the clip stack.
  list.PushClip({1, 1, 2, 2});
  list.Clear();
  EXPECT_TRUE(list.Commands().empty());
  EXPECT_EQ(list.CurrentClip(), (IntRect{0, 0, 64, 64}));
  fill();
  // The same addresses after an equal fill mean the storage was reused and not allocated anew.
  EXPECT_EQ(list.Vertices().data(), vertices);
  EXPECT_EQ(list.Indices().data(), indices);
  EXPECT_EQ(list.Commands().data(), commands);

  list.Clear(32, 16);
  EXPECT_EQ(list.TargetWidth(), 32);
  EXPECT_EQ(list.CurrentClip(), (IntRect{0, 0, 32, 16}));
}

}  // namespace
}  // namespace glimmora
