#include "tools/art/LayerBake.h"

#include <cmath>

#include "engine/io/Files.h"
#include "tools/art/PictureSplit.h"

namespace glimmora {
namespace {

constexpr float kProbeZoom = 0.25f;  // the coarse render, relative to the stored scale
constexpr int kProbeMargin = 2;      // coarse pixels added around what the coarse render found

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  return WriteFileAtomic(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

RenderWindow WindowOf(IntRect rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), rect.width, rect.height};
}

struct FoundLayer {
  IntRect used;   // stored pixels; empty when the layer draws nothing
  Image picture;  // exactly `used`
};

// Where (in stored pixels) the layer `svg` draws, and what it draws there; none when rendering
// failed.
std::optional<FoundLayer> FindLayer(const LayerJob& job, const std::filesystem::path& svg, const RsvgConvert& rsvg) {
  const std::filesystem::path png = job.workDir / (job.pictureStem + ".png");
  const std::optional<Image> coarse = rsvg.Render({svg, png, job.stylesheet, job.scale * kProbeZoom, std::nullopt});
  if (!coarse) return std::nullopt;
  const IntRect found = OpaqueBounds(*coarse);
  if (found.Empty()) return FoundLayer{};
  const IntRect stored{0, 0, static_cast<int>(std::ceil(job.artboardWidth * job.scale)),
                       static_cast<int>(std::ceil(job.artboardHeight * job.scale))};
  const auto toStored = [](int coarsePixels) { return static_cast<int>(std::floor(coarsePixels / kProbeZoom)); };
  const IntRect around{toStored(found.x - kProbeMargin), toStored(found.y - kProbeMargin),
                       toStored(found.width + 2 * kProbeMargin), toStored(found.height + 2 * kProbeMargin)};
  const IntRect window = Intersect(around, stored);
  const std::optional<Image> fine = rsvg.Render({svg, png, job.stylesheet, job.scale, WindowOf(window)});
  if (!fine) return std::nullopt;
  const IntRect used = OpaqueBounds(*fine);
  if (used.Empty()) return FoundLayer{};
  return FoundLayer{{window.x + used.x, window.y + used.y, used.width, used.height},
                    fine->Crop(used.x, used.y, used.width, used.height)};
}

// Where a rectangle of stored pixels sits on the artboard.
Rect Place(IntRect origin, float scale) {
  return {origin.x / scale, origin.y / scale, origin.width / scale, origin.height / scale};
}

// The whole artboard pixels a rectangle of stored pixels touches.
IntRect ArtboardPixels(IntRect stored, float scale) {
  const Rect place = Place(stored, scale);
  const int left = static_cast<int>(std::floor(place.x)), top = static_cast<int>(std::floor(place.y));
  return {left, top, static_cast<int>(std::ceil(place.Right())) - left, static_cast<int>(std::ceil(place.Bottom())) - top};
}

// What `picture` (covering `used`, stored pixels) draws left of the centre line, in artboard pixels.
IntRect LeftPart(const Image& picture, IntRect used, const LayerJob& job) {
  const int centre = static_cast<int>(std::floor(job.centreLine * job.scale)) - used.x;
  const IntRect left = OpaqueBounds(picture.Crop(0, 0, centre, picture.height));
  if (left.Empty()) return {};
  return ArtboardPixels({used.x + left.x, used.y + left.y, left.width, left.height}, job.scale);
}

// Trims `picture` (its top-left at `origin`, stored pixels), shrinks it by `reduction`, writes it
// and says where it sits.
std::optional<BakedPicture> StorePicture(const Image& picture, IntRect origin, const std::string& name, int reduction,
                                         const LayerJob& job, bool& ok) {
  const IntRect used = OpaqueBounds(picture);
  if (used.Empty()) return std::nullopt;
  const Image trimmed = picture.Crop(used.x, used.y, used.width, used.height);
  const Image stored = reduction > 1 ? Shrink(trimmed, reduction) : trimmed;
  if (!WriteFileAtomic(job.partsDir / (name + ".png"), EncodePng(stored))) ok = false;
  // A shrunk picture covers whole blocks, so it may reach a little past the trimmed edge.
  return BakedPicture{
      name, name, stored.width, stored.height,
      Place({origin.x + used.x, origin.y + used.y, stored.width * reduction, stored.height * reduction}, job.scale)};
}

}  // namespace

BakedLayer BakeLayer(const LayerJob& job, const RsvgConvert& rsvg) {
  BakedLayer baked;
  // A recolourable layer is rendered twice: markers painted for a white and for a black swatch.
  const std::filesystem::path onWhiteSvg = job.workDir / (job.pictureStem + ".svg");
  const std::filesystem::path onBlackSvg = job.workDir / (job.pictureStem + "_black.svg");
  if (!WriteText(onWhiteSvg,
                 job.shading ? PaintMarkers(job.svgText, PaintFor({1, 1, 1}, *job.shading)) : job.svgText)) {
    return baked;
  }
  const std::optional<FoundLayer> found = FindLayer(job, onWhiteSvg, rsvg);
  if (!found) return baked;
  baked.ok = true;
  const IntRect& used = found->used;
  if (used.Empty()) return baked;
  const Rect place = Place(used, job.scale);
  baked.bounds = ArtboardPixels(used, job.scale);
  baked.leftBounds = LeftPart(found->picture, used, job);

  if (!job.shading) {
    // rsvg-convert writes the stored picture itself: its PNG encoder is faster than ours.
    const std::filesystem::path file = job.partsDir / (job.pictureStem + ".png");
    baked.ok = rsvg.RenderFile({onWhiteSvg, file, job.stylesheet, job.scale, WindowOf(used)});
    baked.ink = BakedPicture{job.pictureStem, job.pictureStem, used.width, used.height, place};
    return baked;
  }
  const std::filesystem::path png = job.workDir / (job.pictureStem + ".png");
  const std::optional<Image> onBlack =
      WriteText(onBlackSvg, PaintMarkers(job.svgText, PaintFor({0, 0, 0}, *job.shading)))
          ? rsvg.Render({onBlackSvg, png, job.stylesheet, job.scale, WindowOf(used)})
          : std::nullopt;
  if (!onBlack) {
    baked.ok = false;
    return baked;
  }
  const TintSplit split = SplitByTint(found->picture, *onBlack);
  baked.ink = StorePicture(split.ink, used, job.pictureStem, 1, job, baked.ok);
  baked.colour = StorePicture(split.colour, used, job.pictureStem + "__colour", job.colourMaskReduction, job, baked.ok);
  return baked;
}

}  // namespace glimmora
