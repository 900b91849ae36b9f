// Text benchmarks: a frame of 50 unchanged texts (the layout cache's hit path, which must not
// allocate) and uncached shaping and layout of one paragraph per script.
#include <benchmark/benchmark.h>

#include <new>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/AssetLoader.h"
#include "engine/text/TextEngine.h"

namespace glimmora {
namespace {

// One text to lay out. The pointers refer to string literals, so a sample owns nothing and copies
// cheaply; `name` serves as the printed label of the paragraph benchmarks.
struct Sample {
  const char* name;
  const char* language;
  const char* text;
};

// The order matters twice: a paragraph's index is the argument of the two paragraph benchmarks,
// and FrameTexts() takes paragraphs from the front until it has 50 texts.
const Sample kParagraphs[] = {
    {"latin", "en",
     "Choose a dress, a pair of shoes and a hat, then step onto the stage. The judges love bold colours, so mix "
     "the palette until your look feels like you. Every chapter unlocks new outfits and a new rival to beat."},
    {"vietnamese", "vi",
     "Hãy chọn một chiếc váy, một đôi giày và một chiếc mũ, rồi bước lên sân khấu. Ban giám khảo thích những màu "
     "sắc táo bạo, vì vậy hãy pha trộn bảng màu cho đến khi bộ trang phục mang đúng phong cách của bạn."},
    {"cyrillic", "ru",
     "Выбери платье, туфли и шляпку, а затем выходи на сцену. Судьи любят яркие цвета, так что смешивай палитру, "
     "пока образ не станет твоим. Каждая глава открывает новые наряды и новую соперницу."},
    {"arabic", "ar",
     "اختاري فستاناً وحذاءً وقبعة، ثم اصعدي إلى المسرح. يحب الحكام الألوان الجريئة، فامزجي الألوان حتى يشبهك "
     "مظهرك. كل فصل يفتح أزياء جديدة ومنافسة جديدة."},
    {"thai", "th",
     "เลือกชุด รองเท้า และหมวก แล้วก้าวขึ้นเวที กรรมการชอบสีสันสดใส ลองผสมสีจนกว่าลุคจะเป็นตัวคุณ "
     "ทุกบทจะปลดล็อกชุดใหม่และคู่แข่งคนใหม่"},
    {"devanagari", "hi",
     "एक पोशाक, जूते और टोपी चुनें, फिर मंच पर कदम रखें। निर्णायकों को चटकीले रंग पसंद हैं, इसलिए रंगों को तब तक "
     "मिलाएँ जब तक आपका रूप आपके जैसा न लगे। हर अध्याय नए कपड़े और एक नई प्रतिद्वंद्वी खोलता है।"},
    {"chinese", "zh-Hans",
     "选择一件连衣裙、一双鞋和一顶帽子，然后走上舞台。评委喜欢大胆的颜色，所以请调配色板，直到造型像你自己。"
     "每一章都会解锁新服装和新的对手。"},
    {"japanese", "ja",
     "ドレスと靴と帽子を選んで、ステージに上がりましょう。審査員は大胆な色が大好きなので、自分らしいコーデになるまで"
     "パレットを混ぜてください。各章で新しい服と新しいライバルが登場します。"},
    {"korean", "ko",
     "드레스와 구두, 모자를 고른 다음 무대에 오르세요. 심사위원은 과감한 색을 좋아하니 나다운 스타일이 될 때까지 "
     "팔레트를 섞어 보세요. 각 챕터마다 새로운 옷과 새로운 라이벌이 열립니다."},
};

// Each label becomes three texts of the frame, so these 14 give 42 of the 50; a further label
// displaces three paragraphs.
const Sample kLabels[] = {
    {"en", "en", "Unlock"},       {"ar", "ar", "فتح القفل"},   {"zh", "zh-Hans", "解锁"},
    {"fr", "fr", "Déverrouiller"}, {"de", "de", "Freischalten"}, {"it", "it", "Sblocca"},
    {"ja", "ja", "ロック解除"},    {"ko", "ko", "잠금 해제"},    {"pt", "pt", "Desbloquear"},
    {"ru", "ru", "Разблокировать"}, {"es", "es", "Desbloquear"}, {"th", "th", "ปลดล็อก"},
    {"vi", "vi", "Mở khóa"},       {"hi", "hi", "अनलॉक करें"},
};

// One engine for the whole process, built on the first call. Its layout cache and glyph atlas
// carry over between benchmarks and repetitions, so only the first use pays for filling them. A
// manifest that can't be read is replaced by a default one instead of stopping the run.
TextEngine& Engine() {
  static TextEngine engine(FontManifest::FromAssets(AssetLoader::Main()).value_or(FontManifest{}));
  return engine;
}

// Owns its string, so the timed loop can pass the same text, style and box each frame without
// building anything.
struct FrameText {
  std::string text;
  TextStyle style;
  Vec2 box;
};

// 50 texts a screen might show: labels, titles with outlines, best-fit buttons, paragraphs.
std::vector<FrameText> FrameTexts() {
  std::vector<FrameText> texts;
  for (const Sample& label : kLabels) {
    TextStyle button;
    button.language = label.language;
    button.size = 28;
    button.horizontalAlign = HorizontalAlign::Center;
    button.verticalAlign = VerticalAlign::Middle;
    texts.push_back({label.text, button, Vec2{220, 64}});
    // Copied from the button, so language, size and alignment carry over and only font and outline
    // differ.
    TextStyle title = button;
    title.font = "title";
    title.outline = OutlineStyle{Color{0.3f, 0.1f, 0.4f, 1}, 0.4f, 0.1f};
    texts.push_back({label.text, title, Vec2{400, 80}});
    TextStyle fitted = button;
    fitted.bestFit = true;
    // The suffix makes this a different string from the button's, and the narrower box gives best
    // fit something to do.
    texts.push_back({std::string(label.text) + " ×2", fitted, Vec2{120, 40}});
  }
  for (const Sample& paragraph : kParagraphs) {
    // With 42 texts from the labels, the first eight paragraphs fit and the ninth, Korean, is left
    // out.
    if (texts.size() == 50) break;
    TextStyle body;
    body.language = paragraph.language;
    body.size = 22;
    texts.push_back({paragraph.text, body, Vec2{480, 400}});
  }
  return texts;
}

// Any allocation in any iteration fails the run, since the total is tested and not the average: 3
// allocations over 1000 frames would print as 0.003 but still be an error.
void BM_LayoutCacheHitFrame(benchmark::State& state) {
  TextEngine& engine = Engine();
  const std::vector<FrameText> texts = FrameTexts();
  for (const FrameText& t : texts) engine.Layout(t.text, t.style, t.box);  // warm-up: shape, rasterise, cache
  long long allocated = 0;
  for (auto _ : state) {
    // Read inside the loop so that only the 50 lookups are counted, not what the benchmark library
    // does between iterations.
    const long long before = bench::AllocationCount();
    for (const FrameText& t : texts) {
      std::shared_ptr<const TextLayout> layout = engine.Layout(t.text, t.style, t.box);
      benchmark::DoNotOptimize(layout.get());
    }
    allocated += bench::AllocationCount() - before;
  }
  state.counters["texts"] = static_cast<double>(texts.size());
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  if (allocated != 0) state.SkipWithError("the cache-hit frame allocated memory");
}
BENCHMARK(BM_LayoutCacheHitFrame)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Calls the shaper directly instead of engine.Layout(), so a layout cached by an earlier benchmark
// can't answer for it.
void BM_ShapeParagraph(benchmark::State& state) {
  const Sample& sample = kParagraphs[state.range(0)];
  TextEngine& engine = Engine();
  TextStyle style;
  style.language = sample.language;
  for (auto _ : state) benchmark::DoNotOptimize(engine.Shaper().Shape(sample.text, style));
  state.SetLabel(sample.name);
}
// DenseRange includes both ends, hence the minus one: nine paragraphs give arguments 0 to 8, all
// valid indices.
BENCHMARK(BM_ShapeParagraph)->DenseRange(0, std::size(kParagraphs) - 1)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Shaping, line breaking, placement and quads of a paragraph that is not cached (its glyphs
// are already in the atlas after the first round).
void BM_LayoutParagraphUncached(benchmark::State& state) {
  const Sample& sample = kParagraphs[state.range(0)];
  TextEngine& engine = Engine();
  TextStyle style;
  style.language = sample.language;
  // Size and box match the paragraphs in FrameTexts(), so this time is roughly what a cache miss
  // on one of them costs.
  style.size = 22;
  for (auto _ : state) {
    // The layout is a temporary, so freeing it is part of the measured time.
    benchmark::DoNotOptimize(BuildTextLayout(engine.Shaper().Shape(sample.text, style), style, Vec2{480, 400},
                                             engine.Atlas()));
  }
  state.SetLabel(sample.name);
}
BENCHMARK(BM_LayoutParagraphUncached)->DenseRange(0, std::size(kParagraphs) - 1)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimmora

// Defines main(), which runs what the BENCHMARK lines registered during static initialisation.
BENCHMARK_MAIN();
