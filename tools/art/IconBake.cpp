/*
 * Renders one icon by writing the piece's SVG to the work folder and asking rsvg for a fixed
 * square window of the zoomed drawing. The two modes differ only in how they choose the zoom and
 * the centre point.
 */
#include "tools/art/IconBake.h"

#include <algorithm>

#include "engine/io/Files.h"

namespace glimmora {

bool BakeIcon(const IconJob& job, const RsvgConvert& rsvg) {
  // The slot folder is part of the name, so icons baked at the same time for different slots do
  // not share a scratch file.
  const std::string stem = job.iconFile.parent_path().filename().string() + "__" + job.iconFile.stem().string();
  const std::filesystem::path svg = job.workDir / (stem + ".svg");
  if (!WriteFileAtomic(svg, {reinterpret_cast<const std::uint8_t*>(job.svgText.data()), job.svgText.size()})) {
    return false;
  }
  float zoom = 0;
  float centreX = 0, centreY = 0;
  if (job.thumbnail) {
    // The shorter side fills the icon and the longer one is cut evenly: a 2000 × 1000 artboard
    // gets zoom 0.14 and a window at x 70, y 0.
    const int side = std::min(job.artboard.width, job.artboard.height);
    zoom = static_cast<float>(kIconSize) / static_cast<float>(side);
    centreX = job.artboard.x + job.artboard.width / 2.0f;
    centreY = job.artboard.y + job.artboard.height / 2.0f;
  } else {
    const int longer = std::max(job.bounds.width, job.bounds.height);
    // 300 pixels shrink by 0.42 to 126; 60 pixels would grow by 2.1 but stay as they are when
    // maxZoom is 1. The bounds must not be empty.
    zoom = std::min(static_cast<float>(kIconContent) / static_cast<float>(longer), job.maxZoom);
    centreX = job.bounds.x + job.bounds.width / 2.0f;
    centreY = job.bounds.y + job.bounds.height / 2.0f;
  }
  // The window is in zoomed pixels, hence the centre times the zoom, less half an icon.
  const RenderWindow window{centreX * zoom - kIconSize / 2.0f, centreY * zoom - kIconSize / 2.0f, kIconSize, kIconSize};
  return rsvg.RenderFile({svg, job.iconFile, std::filesystem::path(), zoom, window});
}

}  // namespace glimmora
