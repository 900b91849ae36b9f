/*
 * Hit-tests a graphic against its rectangle and turns rectangles into draw list geometry. DrawRect
 * emits a plain quad while the transform keeps the sides parallel to the axes, and two triangles
 * otherwise.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {

Rect Graphic::LocalRect() const {
  const RectTransform* rect = GetNode().GetComponent<RectTransform>();
  return rect ? rect->LocalRect() : Rect{};
}

bool Graphic::Contains(Vec2 local) const {
  const Rect r = LocalRect();
  // The right and bottom edges are left out, so a point on the border shared by two touching
  // rectangles hits only one of them.
  return local.x >= r.x && local.x < r.Right() && local.y >= r.y && local.y < r.Bottom();
}

void DrawRect(const GraphicDraw& draw, Rect rect, Rect uv, Color color, unsigned texture) {
  if (rect.width == 0 || rect.height == 0) return;
  color.a *= draw.alpha;
  if (color.a <= 0) return;
  const Mat4& m = draw.toPixels;
  // When x does not depend on y nor y on x, two opposite corners are enough to describe the mapped
  // rectangle.
  const bool axisAligned = m.m[1][0] == 0 && m.m[0][1] == 0;
  if (axisAligned) {
    // Mirrored (negative scale) rectangles keep a positive size and swap their texture sides.
    Vec3 a = m.TransformPoint({rect.x, rect.y, 0});
    Vec3 b = m.TransformPoint({rect.Right(), rect.Bottom(), 0});
    Rect texture_uv = uv;
    if (b.x < a.x) {
      std::swap(a.x, b.x);
      // Starting at the far side with a negative width flips the texture: x 0.25 and width 0.5
      // become x 0.75 and width -0.5.
      texture_uv.x = uv.Right();
      texture_uv.width = -uv.width;
    }
    if (b.y < a.y) {
      std::swap(a.y, b.y);
      texture_uv.y = uv.Bottom();
      texture_uv.height = -uv.height;
    }
    draw.list.AddQuad({a.x, a.y, b.x - a.x, b.y - a.y}, texture_uv, color, texture);
    return;
  }
  const Vec3 p0 = m.TransformPoint({rect.x, rect.y, 0});
  const Vec3 p1 = m.TransformPoint({rect.Right(), rect.y, 0});
  const Vec3 p2 = m.TransformPoint({rect.Right(), rect.Bottom(), 0});
  const Vec3 p3 = m.TransformPoint({rect.x, rect.Bottom(), 0});
  const Vertex vertices[4] = {{{p0.x, p0.y}, {uv.x, uv.y}, color},
                              {{p1.x, p1.y}, {uv.Right(), uv.y}, color},
                              {{p2.x, p2.y}, {uv.Right(), uv.Bottom()}, color},
                              {{p3.x, p3.y}, {uv.x, uv.Bottom()}, color}};
  static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  draw.list.AddTriangles(vertices, kIndices, texture);
}

}  // namespace glimmora
