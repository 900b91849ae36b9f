#include "engine/ui/TextInput.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/text/UnicodeProps.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCaret.h"
#include "engine/ui/TextInputService.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (char c : utf8) count += !IsContinuationByte(c);
  return count;
}

// Removes the last code point of (valid) UTF-8 and returns it.
char32_t PopCodePoint(std::string& utf8) {
  std::size_t start = utf8.size() - 1;
  while (start > 0 && IsContinuationByte(utf8[start])) --start;
  std::vector<std::uint32_t> codePoints, offsets;
  DecodeUtf8(std::string_view(utf8).substr(start), codePoints, offsets);
  utf8.erase(start);
  return codePoints.empty() ? 0 : codePoints.front();
}

// Removes the last user-perceived character: a base with the marks, variation selectors and
// joiners after it, and the characters a zero-width joiner ties to it (emoji sequences).
void EraseLastCluster(std::string& utf8) {
  while (!utf8.empty()) {
    const char32_t removed = PopCodePoint(utf8);
    if (IsMark(removed) || IsDefaultIgnorable(removed)) continue;  // it belonged to what precedes
    // A joiner before the base ties it to the character before that.
    std::string rest = utf8;
    if (rest.empty() || PopCodePoint(rest) != kZeroWidthJoiner) return;
    utf8 = std::move(rest);
  }
}

}  // namespace

void TextInput::SetText(std::string_view value) {
  text.clear();
  Append(value);
  Refresh();
}

void TextInput::Append(std::string_view utf8) {
  std::vector<std::uint32_t> codePoints, offsets;
  DecodeUtf8(utf8, codePoints, offsets);
  int count = CharacterCount(text);
  for (const std::uint32_t c : codePoints) {
    if (c < 0x20 || c == 0x7F) continue;  // one line: no controls
    if (characterLimit > 0 && count >= characterLimit) break;
    AppendUtf8(text, c);
    ++count;
  }
}

void TextInput::Refresh() {
  blinkStart = GetTree().time.realTime;
  if (textComponent) {
    textComponent->text = text;
    textComponent->text += composition;
  }
  if (placeholder) placeholder->GetNode().SetActive(text.empty() && composition.empty());
}

bool TextInput::CaretOn() const {
  if (!IsFocused() || caretBlinkRate <= 0) return IsFocused();
  const double period = 1.0 / caretBlinkRate;
  return std::fmod(GetTree().time.realTime - blinkStart, period) < period / 2;
}

void TextInput::Activate() {
  if (IsFocused() || !Visible() || !interactable || !GroupsAllowInteraction(GetNode())) return;
  if (focused) focused->Deactivate();
  focused = this;
  if (textComponent && !textComponent->GetNode().GetComponent<TextCaret>()) {
    textComponent->GetNode().AddComponent<TextCaret>();
  }
  if (TextInputService* service = TextInputService::Main()) {
    const RectTransform* rect = GetNode().GetComponent<RectTransform>();
    service->Start(rect ? rect->PixelBounds() : Rect{});
  }
  Refresh();
}

void TextInput::Deactivate() {
  if (!IsFocused()) return;
  focused = nullptr;
  composition.clear();
  if (TextInputService* service = TextInputService::Main()) service->Stop();
  Refresh();
  onEndEdit.Publish(text);
}

void TextInput::InsertText(std::string_view committed) {
  if (!IsFocused()) return;
  composition.clear();
  Append(committed);
  Refresh();
}

void TextInput::SetComposition(std::string_view composing) {
  if (!IsFocused()) return;
  composition = composing;
  Refresh();
}

void TextInput::Backspace() {
  if (!IsFocused() || !composition.empty() || text.empty()) return;
  EraseLastCluster(text);
  Refresh();
}

void TextInput::PressLanded(const Node* hit) {
  if (!focused) return;
  const Node& field = focused->GetNode();
  if (hit && (hit == &field || field.IsAncestorOf(*hit))) return;
  focused->Deactivate();
}

void TextInput::OnPointerClick(const PointerEventData&) { Activate(); }

}  // namespace glimmora
