#pragma once
// Greedy line filling: as many words on a line as its width allows. A word longer than a
// whole line is split between its clusters; a cluster is never split.
#include <limits>
#include <vector>

#include "engine/text/ShapedText.h"

namespace glimmora {

struct LineSpan {
  int paragraph = 0;
  int start = 0;    // code points [start, end) of the paragraph, trailing spaces left out
  int end = 0;
  float width = 0;  // em
};

inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

// Lines of every paragraph, in order; maxWidth is in em. An empty paragraph is one empty line.
std::vector<LineSpan> FitLines(const ShapedText& text, float maxWidth);

}  // namespace glimmora
