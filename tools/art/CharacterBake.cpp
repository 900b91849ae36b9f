/*
 * Runs a character bake from emptied folders to a finished skeleton file. BakeCharacter clears the
 * outputs, collects and checks the source pieces, then runs two rounds of parallel jobs: one job
 * per layer, each filling its own place in a vector of BakedPiece, then one per icon, which needs
 * the bounds the layer round found. Between the rounds identical pictures are merged, and the
 * skeleton is built from the merged result. Sources, pieces and icon flags share one index per
 * piece, and jobs hold references into the last two, so neither vector may be resized while jobs
 * can still run.
 */
#include "tools/art/CharacterBake.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tools/art/IconBake.h"
#include "tools/art/LayerBake.h"
#include "tools/art/ParallelJobs.h"
#include "tools/art/PieceSource.h"
#include "tools/art/SkeletonBuild.h"

namespace glimmora {
namespace {

constexpr int kAtlasPadding = 2;  // the extruded edge the atlas adds around each picture

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  return WriteFileAtomic(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Removes the PNGs directly in `folder` and makes sure it exists.
bool EmptyPictureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".png") std::filesystem::remove(entry.path(), error);
  }
  if (error) Log::Error("cannot prepare " + folder.string() + ": " + error.message());
  return !error;
}

bool PrepareFolders(const BakeConfig& config, const BakePaths& paths) {
  std::error_code error;
  std::filesystem::remove(paths.bakedDir / "character" / "skeleton.json", error);
  std::filesystem::remove_all(paths.workDir, error);
  std::filesystem::create_directories(paths.workDir, error);
  bool ok = !error && EmptyPictureFolder(paths.bakedDir / "character" / "parts");
  // The call stands before `&& ok`, so each slot's folder is still prepared after an earlier one
  // has failed.
  for (const RigSlotRecord& slot : config.Rig().slots)
    ok = EmptyPictureFolder(paths.bakedDir / "item_icon" / slot.name) && ok;
  return ok;
}

// The smallest rectangle holding both. An empty one is ignored, as its origin would otherwise
// stretch the result: {10, 10, 20, 20} and {40, 0, 10, 15} give {10, 0, 40, 30}.
IntRect Union(IntRect a, IntRect b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

// Which pieces there are and which layer each of their groups draws on; none when a piece is
// unreadable or draws on a layer its slot does not have.
std::optional<std::vector<PieceSource>> CollectPieces(const BakeConfig& config, const BakePaths& paths) {
  std::vector<PieceSource> all;
  // Failures are only noted in this flag while the loops go on, so one run reports the problems of
  // all slots and pieces.
  bool ok = true;
  for (const RigSlotRecord& slot : config.Rig().slots) {
    std::optional<std::vector<PieceSource>> pieces = FindPieces(paths.characterDir, slot.name);
    if (!pieces) {
      ok = false;
      continue;
    }
    for (PieceSource& piece : *pieces) {
      for (const std::string& group : piece.groups) {
        // LayerJobs dereferences the result of this same lookup without a check, so an unknown
        // group has to be stopped here.
        if (!config.LayerFor(slot.name, group)) {
          Log::Error(piece.file.string() + ": group 'layer-" + group + "' is not a layer of slot " + slot.name);
          ok = false;
        }
      }
      // The id later serves as an index into the palette (defaultColour, read in IconJobs), so
      // with 5 colours the ids may go up to 4.
      if (slot.colourFromId && piece.id >= static_cast<int>(config.PaletteOf(slot.name).size())) {
        Log::Error(piece.file.string() + ": slot " + slot.name + " is coloured by id, and its palette has no colour " +
                   std::to_string(piece.id));
        ok = false;
      }
      // Not an error: LayerJobs then leaves the piece not recolourable, and its marker colours
      // stay in the picture.
      if (piece.hasMarkers && !config.HasPalette(slot.name)) {
        Log::Info("warning: " + piece.file.string() + " uses marker colours, but slot " + slot.name +
                  " has no palette; it is baked as drawn");
      }
      all.push_back(std::move(piece));
    }
  }
  if (!ok) return std::nullopt;
  return all;
}

// Pieces drawn alike (the skin tones share one body) bake to identical pictures: keep the first
// and point the others at it, so the atlas holds each picture once.
void ShareIdenticalPictures(std::vector<BakedPiece>& pieces, const std::filesystem::path& partsDir) {
  // Keyed by the whole file content, so only byte-for-byte equal PNGs are merged. The walk follows
  // the order of `pieces`, not the order in which jobs finished, so the same picture is kept
  // whatever the number of workers.
  std::map<std::string, std::string> kept;  // the file's bytes → the picture that has them
  for (BakedPiece& piece : pieces) {
    for (BakedPieceLayer& layer : piece.layers) {
      for (std::optional<BakedPicture>* picture : {&layer.baked.ink, &layer.baked.colour}) {
        if (!*picture) continue;
        const std::filesystem::path file = partsDir / ((*picture)->name + ".png");
        const std::optional<std::string> bytes = ReadTextFile(file);
        if (!bytes) continue;
        const auto [first, added] = kept.try_emplace(*bytes, (*picture)->name);
        if (added) continue;
        (*picture)->picture = first->second;
        // Only the duplicate file goes. Its record keeps its own name, size and place, so the same
        // picture can sit elsewhere on the artboard for another piece.
        RemoveFile(file);
      }
    }
  }
}

void ReportMemory(const std::vector<BakedPiece>& pieces, double seconds, std::size_t icons) {
  std::map<std::string, std::pair<int, double>> bySlot;  // pictures, bytes
  double total = 0;
  int pictures = 0;
  for (const BakedPiece& piece : pieces) {
    for (const BakedPieceLayer& layer : piece.layers) {
      for (const auto* picture : {&layer.baked.ink, &layer.baked.colour}) {
        // After ShareIdenticalPictures, a picture whose `picture` differs from its `name` has no
        // file of its own.
        if (!*picture || (*picture)->picture != (*picture)->name) continue;  // shared: counted once
        // Four bytes per texel, with padding on both sides: a 100 × 50 picture counts as 4 × 104 ×
        // 54 = 22464 bytes.
        const double bytes = 4.0 * ((*picture)->width + 2 * kAtlasPadding) * ((*picture)->height + 2 * kAtlasPadding);
        bySlot[piece.slot].first += 1;
        bySlot[piece.slot].second += bytes;
        total += bytes;
        ++pictures;
      }
    }
  }
  constexpr double kMiB = 1024.0 * 1024.0;
  char line[200];
  std::snprintf(line, sizeof line,
                "Character bake: %zu pieces, %d pictures (%.1f MiB of texels before packing), %zu icons in %.1f s",
                pieces.size(), pictures, total / kMiB, icons, seconds);
  Log::Info(line);
  for (const auto& [slot, use] : bySlot) {
    std::snprintf(line, sizeof line, "  %-10s %4d pictures %7.1f MiB", slot.c_str(), use.first, use.second / kMiB);
    Log::Info(line);
  }
}

// One job per layer of every piece; each fills in its piece's layer.
std::vector<std::function<void()>> LayerJobs(const BakeConfig& config, const BakePaths& paths,
                                             const std::vector<PieceSource>& sources, std::vector<BakedPiece>& pieces,
                                             const RsvgConvert& rsvg) {
  std::vector<std::function<void()>> jobs;
  for (std::size_t p = 0; p < sources.size(); ++p) {
    const PieceSource& source = sources[p];
    const RigSlotRecord& slot = *config.FindSlot(source.slot);
    // `pieces` must already have as many entries as `sources`; they are filled in here, before any
    // job runs, except for the baked layers.
    BakedPiece& piece = pieces[p];
    piece.slot = source.slot;
    piece.id = source.id;
    piece.recolourable = source.hasMarkers && config.HasPalette(source.slot);
    // An index into the slot's palette: the piece's own id where the id chooses the colour,
    // otherwise the first entry.
    piece.defaultColour = slot.colourFromId ? source.id : 0;
    // A piece without layer groups is baked whole, as one layer under the empty group name and
    // without a stylesheet.
    const std::vector<std::string> groups = source.groups.empty() ? std::vector<std::string>{""} : source.groups;
    // Sized before the inner loop takes references to the elements; growing the vector later would
    // leave earlier jobs writing to freed memory.
    piece.layers.resize(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::string layer = config.LayerFor(source.slot, groups[g])->name;
      piece.layers[g].layer = layer;
      LayerJob job{
          .workDir = paths.workDir,
          .partsDir = paths.bakedDir / "character" / "parts",
          .pictureStem = source.Name() + "__" + layer,
          .svgText = source.text,
          .stylesheet = groups[g].empty() ? std::filesystem::path() : paths.workDir / ("only-" + layer + ".css"),
          .scale = slot.pictureScale,
          .artboardWidth = config.Rig().artboard.width,
          .artboardHeight = config.Rig().artboard.height,
          .centreLine = static_cast<int>(config.Rig().origin.x),
          .shading = piece.recolourable ? std::optional(config.Shading()) : std::nullopt,
          .colourMaskReduction = config.Rig().colourMaskReduction};
      // The job owns its LayerJob, but `rsvg` and the result are references, so both must outlive
      // the run. Each job writes to a different BakedLayer, so no lock is needed.
      jobs.push_back([job = std::move(job), &rsvg, &result = piece.layers[g].baked] { result = BakeLayer(job, rsvg); });
    }
  }
  return jobs;
}

// One job per baked piece, drawing its icon in its default colour; false (with an error line)
// when a layer failed or a piece draws nothing.
bool IconJobs(const BakeConfig& config, const BakePaths& paths, const std::vector<PieceSource>& sources,
              const std::vector<BakedPiece>& pieces, const RsvgConvert& rsvg, std::vector<char>& done,
              std::vector<std::function<void()>>& jobs) {
  bool ok = true;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const PieceSource& source = sources[p];
    const RigSlotRecord& slot = *config.FindSlot(source.slot);
    IntRect bounds, leftBounds;
    for (const BakedPieceLayer& layer : pieces[p].layers) {
      // A failed layer fails the bake, yet the loop goes on and still queues icons for pieces that
      // have bounds.
      ok = ok && layer.baked.ok;
      bounds = Union(bounds, layer.baked.bounds);
      leftBounds = Union(leftBounds, layer.baked.leftBounds);
    }
    // BakeIcon divides by the longer side of the bounds, so an empty rectangle must not reach it.
    // The skipped piece's `done` entry stays 0.
    if (bounds.Empty()) {
      Log::Error(source.file.string() + ": the piece draws nothing");
      ok = false;
      continue;
    }
    // For such slots the icon frames only what lies left of the centre line; a piece with nothing
    // there keeps its full bounds.
    if (slot.iconOneSide && !leftBounds.Empty()) bounds = leftBounds;
    // The black fallback is never painted: a piece that is not recolourable passes its SVG text on
    // unchanged below.
    const Rgb colour = pieces[p].recolourable
                           ? config.PaletteOf(source.slot)[static_cast<std::size_t>(pieces[p].defaultColour)]
                           : Rgb{};
    IconJob job{
        .workDir = paths.workDir,
        .iconFile = paths.bakedDir / "item_icon" / source.slot / (source.Name() + ".png"),
        .svgText = pieces[p].recolourable ? PaintMarkers(source.text, PaintFor(colour, config.Shading())) : source.text,
        .bounds = bounds,
        .thumbnail = slot.thumbnailIcon,
        .maxZoom = slot.iconMaxZoom,
        .artboard = {0, 0, config.Rig().artboard.width, config.Rig().artboard.height}};
    jobs.push_back([job = std::move(job), &rsvg, &written = done[p]] { written = BakeIcon(job, rsvg); });
  }
  return ok;
}

}  // namespace

bool BakeCharacter(const BakeConfig& config, const BakePaths& paths, const RsvgConvert& rsvg, int workers) {
  const auto start = std::chrono::steady_clock::now();
  if (!PrepareFolders(config, paths)) return false;
  const std::optional<std::vector<PieceSource>> sources = CollectPieces(config, paths);
  if (!sources) return false;

  // One stylesheet per layer name: it hides every other layer group of a piece.
  std::set<std::string> groupLayers;
  // A set, because many pieces use the same group names and one stylesheet serves them all.
  for (const PieceSource& piece : *sources) groupLayers.insert(piece.groups.begin(), piece.groups.end());
  for (const std::string& layer : groupLayers) {
    // Written before the layer jobs start, since they pass these paths to the renderer. For a
    // group `hairFront` the rule hides each g whose id starts with `layer-` except
    // `layer-hairFront`; artwork outside such groups stays visible.
    if (!WriteText(paths.workDir / ("only-" + layer + ".css"),
                   "g[id^=\"layer-\"]:not(#layer-" + layer + ") { display: none; }\n")) {
      return false;
    }
  }

  // Given its final size at once, because the layer jobs keep references to its elements.
  std::vector<BakedPiece> pieces(sources->size());
  RunJobs(LayerJobs(config, paths, *sources, pieces, rsvg), workers);
  // Has to wait until RunJobs has returned, as it reads the finished files, and has to come before
  // BuildSkeleton, which receives the shared picture names.
  ShareIdenticalPictures(pieces, paths.bakedDir / "character" / "parts");

  // char rather than bool: std::vector<bool> packs its flags into shared words, so jobs could not
  // each hold a reference to one or write them from several threads.
  std::vector<char> iconsDone(pieces.size(), 0);
  std::vector<std::function<void()>> iconJobs;
  // Reads the layer results while queueing, so it can only be called once the layer round is over.
  bool ok = IconJobs(config, paths, *sources, pieces, rsvg, iconsDone, iconJobs);
  RunJobs(iconJobs, workers);
  ok = ok && std::all_of(iconsDone.begin(), iconsDone.end(), [](char written) { return written != 0; });
  if (!ok) {
    Log::Error("Character bake failed; no skeleton written");
    return false;
  }

  if (!WriteText(paths.bakedDir / "character" / "skeleton.json", ToJson(BuildSkeleton(config, pieces)))) return false;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ReportMemory(pieces, seconds, iconJobs.size());
  return true;
}

}  // namespace glimmora
