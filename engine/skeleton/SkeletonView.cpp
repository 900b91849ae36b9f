/*
 * Draws a posed skeleton through a table of atlas regions that runs parallel to the data's
 * attachments. SetSkeleton fills the table once, so Draw finds a picture by attachment index
 * instead of by name. OnFrame and ShowSkin both write the animation state into the skeleton, and
 * the bones' world transforms wait until Draw.
 */
#include "engine/skeleton/SkeletonView.h"

#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/gfx/DrawList.h"

namespace glimmora {
namespace {

Color Modulate(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

// Two triangles that share the diagonal from corner 0 (top left) to corner 2 (bottom right).
constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void SkeletonView::SetSkeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> pictures) {
  atlas = std::move(pictures);
  pictured = data;
  // Starts out all null, and Draw skips a null region, so a missing atlas or picture leaves a gap.
  regions.assign(data ? data->Attachments().size() : 0, nullptr);
  if (data && !atlas) Log::Error("SkeletonView: no atlas; the skeleton draws nothing");
  for (std::size_t i = 0; atlas && i < regions.size(); ++i) {
    const RegionAttachment& attachment = data->Attachments()[i];
    regions[i] = atlas->Find(attachment.picture);
    if (!regions[i]) {
      Log::Error("SkeletonView: no picture '" + attachment.picture + "' for attachment '" + attachment.name + "'");
    }
  }
  state.SetData(data);
  // The move empties `data`, so this comes after its last other use.
  skeleton = data ? Skeleton(std::move(data)) : Skeleton();
}

void SkeletonView::ShowSkin(const Skin& skin) {
  skeleton.SetSkin(skin);
  // The reset has to come before Apply, or it would wipe out what the animation has just set.
  skeleton.SetSlotsToSetupPose();
  state.Apply(skeleton);
}

void SkeletonView::OnFrame() {
  state.Update(GetTree().time.deltaTime);
  state.Apply(skeleton);
}

void SkeletonView::Draw(const GraphicDraw& draw) {
  const SkeletonData* data = skeleton.Data();
  if (!data || data != pictured.get()) return;  // a skeleton swapped in without SetSkeleton has no pictures
  skeleton.UpdateWorldTransform();
  // Skeleton space (y up) → element space (y down, canvas units) → target pixels.
  const Affine2 toPixels =
      Affine2::FromMat4(draw.toPixels) * Affine2{skeletonScale, 0, 0, -skeletonScale, 0, 0};
  const Color tint = Modulate(DrawColor(), skeleton.color);
  const auto slots = skeleton.Slots();
  const auto slotData = data->Slots();
  const auto bones = skeleton.Bones();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RegionAttachment* attachment = slots[i].attachment;
    const AtlasRegion* region = attachment ? regions[static_cast<std::size_t>(attachment->index)] : nullptr;
    if (!region) continue;
    // Tints multiply: a view alpha of 0.5 and a slot alpha of 0.5 give 0.25 under an opaque
    // attachment.
    Color color = Modulate(Modulate(tint, slots[i].color), attachment->color);
    color.a *= draw.alpha;
    if (color.a <= 0) continue;
    // The right-hand transform acts first: corners go from bone space to skeleton space, then to
    // pixels.
    const Affine2 place = toPixels * bones[static_cast<std::size_t>(slotData[i].bone)].world;
    const Rect& uv = region->uv;
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}};
    Vertex vertices[4];
    for (int corner = 0; corner < 4; ++corner) {
      vertices[corner] = {place.Apply(attachment->corners[corner]), uvs[corner], color};
    }
    draw.list.AddTriangles(vertices, kQuadIndices, region->texture);
  }
}

}  // namespace glimmora
