#pragma once
// Finds where lines may break in a paragraph: after spaces, between CJK characters and between
// Thai words (found with libthai's dictionary, since Thai writes no spaces between words).
#include <cstdint>
#include <vector>

#include "engine/text/ShapedText.h"

typedef struct _ThBrk ThBrk;

namespace glimmora {

class LineBreaker {
 public:
  LineBreaker() = default;
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // `breaks` comes in with Grapheme at every cluster start and None elsewhere; the cluster starts
  // where a word may end become Word.
  void FindWordBreaks(const std::vector<std::uint32_t>& text, std::vector<BreakKind>& breaks);

 private:
  void FindThaiBreaks(const std::vector<std::uint32_t>& text, std::size_t start, std::size_t end,
                      std::vector<BreakKind>& breaks);

  ThBrk* thai = nullptr;
  bool thaiTried = false;
};

}  // namespace glimmora
