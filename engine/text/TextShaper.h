#pragma once
// Turns a UTF-8 string into shaped paragraphs: splits at forced breaks ("\n"), itemises each
// paragraph, shapes every run with HarfBuzz and finds where lines may break. The result holds
// no pixel size, so one shaping serves every size a layout tries.
#include <cstdint>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextItemizer.h"
#include "engine/text/TextStyle.h"

struct hb_buffer_t;

namespace glimmora {

class TextShaper {
 public:
  explicit TextShaper(FontLibrary& fonts);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // Reads the style's font chain, language and direction only.
  ShapedText Shape(std::string_view text, const TextStyle& style);

  // How many runs HarfBuzz has shaped so far (the caches above are judged by it).
  std::int64_t ShapedRunCount() const { return shapedRuns; }

 private:
  void ShapeParagraph(ShapedParagraph& paragraph, const FontChain& chain, const TextStyle& style);
  void ShapeRun(ShapedParagraph& paragraph, const TextRun& run, const TextStyle& style);

  FontLibrary& fonts;
  TextItemizer itemizer;
  LineBreaker breaker;
  hb_buffer_t* buffer;
  std::int64_t shapedRuns = 0;
};

}  // namespace glimmora
