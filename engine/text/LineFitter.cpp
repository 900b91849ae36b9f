#include "engine/text/LineFitter.h"

#include "engine/text/UnicodeProps.h"

namespace glimmora {
namespace {

// Fills the lines of one paragraph, one piece (a word with its trailing spaces, or a cluster of
// an overlong word) at a time.
class ParagraphFitter {
 public:
  ParagraphFitter(const ShapedParagraph& paragraph, int index, float maxWidth, std::vector<LineSpan>& lines)
      : paragraph(paragraph), index(index), maxWidth(maxWidth), lines(lines) {}

  void Run() {
    const int length = static_cast<int>(paragraph.text.size());
    int wordStart = 0;
    for (int i = 1; i <= length; ++i) {
      if (i == length || paragraph.breaks[i] == BreakKind::Word) {
        AddWord(wordStart, i);
        wordStart = i;
      }
    }
    lines.push_back(LineSpan{index, lineStart, contentEnd, contentWidth});
  }

 private:
  float Width(int start, int end) const {
    float width = 0;
    for (int i = start; i < end; ++i) width += paragraph.advances[i];
    return width;
  }

  void AddWord(int start, int end) {
    int trimmed = end;
    while (trimmed > start && IsBreakingSpace(paragraph.text[trimmed - 1])) --trimmed;
    if (Width(start, trimmed) <= maxWidth) {
      AddPiece(start, trimmed, end);
      return;
    }
    if (contentEnd > lineStart) NewLine(start);  // an overlong word starts on a line of its own
    int pieceStart = start;
    for (int i = start + 1; i < trimmed; ++i) {
      if (paragraph.breaks[i] != BreakKind::None) {
        AddPiece(pieceStart, i, i);
        pieceStart = i;
      }
    }
    AddPiece(pieceStart, trimmed, end);
  }

  // A piece is [start, end) with its visible part ending at `visibleEnd`.
  void AddPiece(int start, int visibleEnd, int end) {
    const float visible = Width(start, visibleEnd);
    if (hasContent && lineWidth + visible > maxWidth) NewLine(start);
    hasContent = true;
    if (visibleEnd > start) {
      contentEnd = visibleEnd;
      contentWidth = lineWidth + visible;
    }
    lineWidth += Width(start, end);
  }

  void NewLine(int start) {
    lines.push_back(LineSpan{index, lineStart, contentEnd, contentWidth});
    lineStart = start;
    lineWidth = 0;
    contentEnd = start;
    contentWidth = 0;
    hasContent = false;
  }

  const ShapedParagraph& paragraph;
  int index;
  float maxWidth;
  std::vector<LineSpan>& lines;
  int lineStart = 0;
  float lineWidth = 0;     // including trailing spaces so far
  int contentEnd = 0;      // end of the line's last visible piece
  float contentWidth = 0;  // width up to contentEnd
  bool hasContent = false;
};

}  // namespace

std::vector<LineSpan> FitLines(const ShapedText& text, float maxWidth) {
  std::vector<LineSpan> lines;
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    ParagraphFitter(text.paragraphs[p], static_cast<int>(p), maxWidth, lines).Run();
  }
  return lines;
}

}  // namespace glimmora
