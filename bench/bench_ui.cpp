// A UI frame of a busy screen that does not change: 300 images from one atlas (a backdrop and
// a grid of 299 icons) and a list of 50 labels in 14 languages, on a 540×960 screen. One frame
// is the canvas layout, the draw list build and the software render. Reports the median CPU
// time per frame, and counts over the measured frames the texts shaped again (must stay 0) and
// the heap allocations (must be 0), by replacing the global operator new.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Tree.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/gfx/TextureAtlas.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kIcons = 299;  // and one backdrop: 300 images
constexpr int kTexts = 50;

struct Label {
  const char* language;
  const char* text;
};

const Label kLabels[] = {
    {"en", "Unlock the summer look"}, {"ar", "افتحي إطلالة الصيف"},   {"zh-Hans", "解锁夏日造型"},
    {"fr", "Débloquer le look d'été"}, {"de", "Sommer-Look freischalten"}, {"it", "Sblocca il look estivo"},
    {"ja", "夏のコーデを解除"},          {"ko", "여름 룩 잠금 해제"},        {"pt", "Desbloquear o visual de verão"},
    {"ru", "Открыть летний образ"},     {"es", "Desbloquear el look de verano"}, {"th", "ปลดล็อกลุคฤดูร้อน"},
    {"vi", "Mở khóa phong cách mùa hè"}, {"hi", "गर्मियों का लुक अनलॉक करें"},
};

TextEngine& Engine() {
  static TextEngine engine(FontManifest::FromAssets(AssetLoader::Main()).value_or(FontManifest{}));
  return engine;
}

// A picture of `size` with a soft round shape in `colour` (premultiplied).
Image Picture(int size, Color colour) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
      const float alpha = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 8, 0.0f, 1.0f);
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(colour.r * alpha * 255);
      p[1] = static_cast<std::uint8_t>(colour.g * alpha * 255);
      p[2] = static_cast<std::uint8_t>(colour.b * alpha * 255);
      p[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  }
  return image;
}

RectTransform& Rect(Node& node) { return node.AddComponent<RectTransform>(); }

// The screen: a tree with one canvas, its textures in a UI context made the main one.
struct Screen {
  UiContext context;
  Tree tree;
  UiSystem ui{tree, {kWidth, kHeight}};
  SoftwareRenderer renderer{context.textures, kWidth, kHeight};
  TextureAtlas atlas = [this] {
    std::vector<AtlasPicture> pictures;
    pictures.push_back({"backdrop", Picture(256, {0.95f, 0.85f, 0.9f, 1})});
    for (int i = 0; i < 24; ++i) {
      pictures.push_back({"icon_" + std::to_string(i), Picture(64, {0.2f + 0.03f * i, 0.5f, 0.9f - 0.03f * i, 1})});
    }
    return TextureAtlas(context.textures, pictures);
  }();

  Screen() {
    context.text = &Engine();
    UiContext::SetMain(&context);
    Node& canvas = tree.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();

    Node& backdrop = canvas.CreateChild("backdrop");
    Rect(backdrop).Stretch();
    backdrop.AddComponent<UiImage>().sprite = SpriteOf("backdrop");

    Node& icons = canvas.CreateChild("icons");
    Rect(icons).Stretch();
    GridLayout& grid = icons.AddComponent<GridLayout>();
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.columnCount = 13;
    grid.cellSize = {76, 76};
    grid.spacing = {6, 6};
    grid.padding = {8, 8, 8, 8};
    for (int i = 0; i < kIcons; ++i) {
      Node& icon = icons.CreateChild("icon");
      Rect(icon);
      icon.AddComponent<UiImage>().sprite = SpriteOf("icon_" + std::to_string(i % 24));
    }

    Node& list = canvas.CreateChild("labels");
    Rect(list).Stretch();
    RowLayout& rows = list.AddComponent<RowLayout>();
    rows.axis = RowLayout::Axis::Vertical;
    rows.controlChildWidth = true;
    rows.padding = {40, 40, 40, 40};
    for (int i = 0; i < kTexts; ++i) {
      const Label& label = kLabels[i % std::size(kLabels)];
      Node& node = list.CreateChild("label");
      Rect(node).sizeDelta = {0, 36};
      UiText& text = node.AddComponent<UiText>();
      text.text = label.text;
      text.style.language = label.language;
      text.style.size = 28;
      text.style.horizontalAlign = i % 2 ? HorizontalAlign::Right : HorizontalAlign::Left;
      if (i % 5 == 0) {
        text.style.font = "title";
        text.style.outline = OutlineStyle{Color{0.3f, 0.1f, 0.4f, 1}, 0.4f, 0.1f};
      }
    }
  }
  ~Screen() { UiContext::SetMain(nullptr); }

  const Sprite* SpriteOf(const std::string& name) {
    const AtlasRegion* region = atlas.Find(name);
    return context.AddSprite(name, {region->texture, region->uv, static_cast<float>(region->width),
                                    static_cast<float>(region->height), {}});
  }

  void Frame() {
    ui.Layout();
    ui.BuildDrawList();
    renderer.Clear({0, 0, 0, 1});
    renderer.Draw(ui.drawList);
  }
};

// Runs `frame` once per iteration after a warm-up, counting shaping and allocations.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  for (int i = 0; i < 3; ++i) frame();  // warm-up: shape, rasterise glyphs, grow the lists
  const std::int64_t shapedBefore = Engine().Shaper().ShapedRunCount();
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    frame();
    allocated += bench::AllocationCount() - before;
  }
  const std::int64_t shaped = Engine().Shaper().ShapedRunCount() - shapedBefore;
  state.counters["shaped_runs"] = static_cast<double>(shaped);
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  if (shaped != 0) state.SkipWithError("an unchanged frame shaped text again");
  if (allocated != 0) state.SkipWithError("an unchanged frame allocated memory");
}

void BM_UiFrame(benchmark::State& state) {
  Screen screen;
  MeasureFrames(state, [&] { screen.Frame(); });
  state.counters["draw_commands"] = static_cast<double>(screen.ui.drawList.Commands().size());
  state.counters["quads"] = static_cast<double>(screen.ui.drawList.Vertices().size() / 4);
}
BENCHMARK(BM_UiFrame)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The UI's own part of the frame, without the render.
void BM_UiLayoutAndDrawList(benchmark::State& state) {
  Screen screen;
  MeasureFrames(state, [&] {
    screen.ui.Layout();
    screen.ui.BuildDrawList();
  });
}
BENCHMARK(BM_UiLayoutAndDrawList)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
