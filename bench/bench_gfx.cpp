// Software rendering of a busy portrait screen on a 540×960 target: 300 pictures of 64×64 with
// soft alpha edges from one atlas, each drawn at 0.75–1.25×, between 50 runs of 20 glyph-sized
// quads from a second atlas. Reports the median CPU time per frame (render alone, the same with
// every picture turned a little so it takes the triangle path, and draw list rebuild plus
// render) and the heap allocations per frame after warm-up, counted by replacing the global
// operator new. BM_PngEncode encodes that rendered screen as PNG the way background saves do, a
// band of rows per step: the time of the whole encode, its longest step and the file's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/PngEncoder.h"
#include "engine/gfx/Rgba8.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/gfx/TextureAtlas.h"

namespace glimmora {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kPictures = 300, kRuns = 50, kGlyphsPerRun = 20;

// A soft-edged blob: opaque centre, alpha falling to zero at the rim.
Image Blob(int size, Color colour, float roundness) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = std::fabs(x + 0.5f - size / 2.0f) / (size / 2.0f), dy = std::fabs(y + 0.5f - size / 2.0f) / (size / 2.0f);
      const float r = std::pow(std::pow(dx, roundness) + std::pow(dy, roundness), 1.0f / roundness);
      colour.a = std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f);
      const Rgba8 c = PremultipliedRgba8(colour);
      std::uint8_t* p = image.Pixel(x, y);
      std::memcpy(p, &c, 4);
    }
  }
  return image;
}

struct Placed {
  Rect rect;
  const AtlasRegion* region;
  float degrees;
};

class Screen {
 public:
  Screen() : pictures(store, MakePictures("picture", 24, 64), {.pageSize = 1024}),
             glyphs(store, MakePictures("glyph", 64, 10), {.pageSize = 256}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < kPictures; ++i) {
      const float size = 64.0f * (0.75f + 0.5f * unit(random));
      const Rect rect{unit(random) * (kWidth - size), unit(random) * (kHeight - size), size, size};
      placed.push_back({rect, pictures.Find("picture_" + std::to_string(i % 24)), -10.0f + 20.0f * unit(random)});
    }
    for (int run = 0; run < kRuns; ++run) {
      const Vec2 start{std::floor(unit(random) * (kWidth - 210)), std::floor(unit(random) * (kHeight - 14))};
      for (int g = 0; g < kGlyphsPerRun; ++g) {
        const AtlasRegion* glyph = glyphs.Find("glyph_" + std::to_string((run * 7 + g * 3) % 64));
        text.push_back({{start.x + g * 10.0f, start.y, 10, 10}, glyph, 0});
      }
    }
  }

  // Pictures and text runs interleave, as a real screen's hierarchy would have them.
  void Build(DrawList& list, bool rotated) const {
    const int picturesPerRun = kPictures / kRuns;
    for (int run = 0; run < kRuns; ++run) {
      for (int i = run * picturesPerRun; i < (run + 1) * picturesPerRun; ++i) {
        rotated ? AddRotated(list, placed[i]) : list.AddQuad(placed[i].rect, placed[i].region->uv, kWhite, placed[i].region->texture);
      }
      for (int g = run * kGlyphsPerRun; g < (run + 1) * kGlyphsPerRun; ++g) {
        list.AddQuad(text[g].rect, text[g].region->uv, {0.2f, 0.1f, 0.3f, 1}, text[g].region->texture);
      }
    }
  }

  const TextureStore& Textures() const { return store; }

  // Pixels the quads cover, overlaps counted each time: the work a frame does.
  double CoveredPixels() const {
    double pixels = 0;
    for (const Placed& p : placed) pixels += p.rect.width * p.rect.height;
    for (const Placed& g : text) pixels += g.rect.width * g.rect.height;
    return pixels;
  }

 private:
  static constexpr Color kWhite{1, 1, 1, 1};

  static std::vector<AtlasPicture> MakePictures(const std::string& prefix, int count, int size) {
    std::vector<AtlasPicture> out;
    for (int i = 0; i < count; ++i) {
      const Color colour{0.3f + 0.7f * float(i % 3) / 2, 0.2f + 0.8f * float(i % 5) / 4, 0.9f - 0.1f * float(i % 7), 1};
      out.push_back({prefix + "_" + std::to_string(i), Blob(size, colour, 2.0f + float(i % 4))});
    }
    return out;
  }

  // The same picture turned about its centre: it then takes the general triangle path.
  static void AddRotated(DrawList& list, const Placed& p) {
    const float c = std::cos(p.degrees * kDegToRad), s = std::sin(p.degrees * kDegToRad);
    const Vec2 centre{p.rect.x + p.rect.width / 2, p.rect.y + p.rect.height / 2};
    const Rect uv = p.region->uv;
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 offset = corners[i] * (p.rect.width / 2);
      vertices[i] = {{centre.x + offset.x * c - offset.y * s, centre.y + offset.x * s + offset.y * c}, uvs[i], kWhite};
    }
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(vertices, indices, p.region->texture);
  }

  TextureStore store;
  TextureAtlas pictures;
  TextureAtlas glyphs;
  std::vector<Placed> placed;
  std::vector<Placed> text;
};

const Color kBackground{0.96f, 0.93f, 0.9f, 1};

// Runs `frame` once to warm up, then times it and reports allocations per timed frame.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  frame();
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void RenderOnly(benchmark::State& state, bool rotated) {
  const Screen screen;
  DrawList list(kWidth, kHeight);
  screen.Build(list, rotated);
  SoftwareRenderer renderer(screen.Textures(), kWidth, kHeight);
  state.counters["commands"] = static_cast<double>(list.Commands().size());
  state.counters["covered_px"] = screen.CoveredPixels();
  TimeFrames(state, [&] {
    renderer.Clear(kBackground);
    renderer.Draw(list);
    benchmark::DoNotOptimize(renderer.Target().pixels.data());
  });
}

void RebuildAndRender(benchmark::State& state) {
  const Screen screen;
  DrawList list(kWidth, kHeight);
  SoftwareRenderer renderer(screen.Textures(), kWidth, kHeight);
  TimeFrames(state, [&] {
    list.Clear();
    screen.Build(list, false);
    renderer.Clear(kBackground);
    renderer.Draw(list);
    benchmark::DoNotOptimize(renderer.Target().pixels.data());
  });
}

void RebuildOnly(benchmark::State& state) {
  const Screen screen;
  DrawList list(kWidth, kHeight);
  TimeFrames(state, [&] {
    list.Clear();
    screen.Build(list, false);
    benchmark::DoNotOptimize(list.Vertices().data());
  });
}

void BM_PngEncode(benchmark::State& state) {
  const Screen screen;
  DrawList list(kWidth, kHeight);
  screen.Build(list, false);
  SoftwareRenderer renderer(screen.Textures(), kWidth, kHeight);
  renderer.Clear(kBackground);
  renderer.Draw(list);
  const Image& picture = renderer.Target();
  double longestStep = 0;
  std::size_t bytes = 0, steps = 0;
  for (auto _ : state) {
    PngEncoder encoder(picture);
    steps = 0;
    for (bool done = false; !done; ++steps) {
      const auto start = std::chrono::steady_clock::now();
      done = encoder.Step();
      longestStep = std::max(longestStep, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    bytes = encoder.TakePng().size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["longest_step_ms"] = longestStep;
}

void BM_SoftwareRender(benchmark::State& state) { RenderOnly(state, false); }
void BM_SoftwareRenderRotatedPictures(benchmark::State& state) { RenderOnly(state, true); }
void BM_DrawListRebuildAndSoftwareRender(benchmark::State& state) { RebuildAndRender(state); }
void BM_DrawListRebuild(benchmark::State& state) { RebuildOnly(state); }

BENCHMARK(BM_SoftwareRender)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SoftwareRenderRotatedPictures)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawListRebuildAndSoftwareRender)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawListRebuild)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PngEncode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
