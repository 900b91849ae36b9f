/*
 * Keeps the committed text and the IME composition apart and joins them only for display. New text
 * goes through Append, which filters and limits it, and changes then reach the screen through
 * Refresh. A single static pointer names the focused field; typing calls on a field without focus
 * do nothing.
 */
#include "engine/ui/TextInput.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCaret.h"
#include "engine/ui/TextInputService.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

// U+00E9 takes the two-byte branch and becomes C3 A9: its top bits go in the lead byte, the low
// six in the next.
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

}  // namespace

void TextInput::SetText(std::string_view value) {
  text.clear();
  Append(value);
  Refresh();
}

// The limit is applied to the new text and again to the whole: with a limit of 3, adding "cde" to
// "ab" gives "abcde", then "abc".
void TextInput::Append(std::string_view utf8) {
  // More clusters than the limit can never show: a huge text costs no more than a short one.
  if (characterLimit > 0) utf8 = FirstGraphemes(utf8, static_cast<std::size_t>(characterLimit));
  std::vector<std::uint32_t> codePoints, offsets;
  DecodeUtf8(utf8, codePoints, offsets);
  for (const std::uint32_t c : codePoints) {
    // Line breaks and tabs are below 0x20, so pasted lines run together.
    if (c >= 0x20 && c != 0x7F) AppendUtf8(text, c);  // one line: no controls
  }
  // Cut at a cluster boundary: a mark or a joined emoji member past the limit goes with its
  // base, so the field never ends in half a character.
  if (characterLimit > 0) text.resize(FirstGraphemes(text, static_cast<std::size_t>(characterLimit)).size());
}

void TextInput::Refresh() {
  // A blink begins with its visible half, so the caret stays on while keys keep coming.
  blinkStart = GetTree().time.realTime;
  if (textComponent) {
    textComponent->text = text;
    textComponent->text += composition;
  }
  if (placeholder) placeholder->GetNode().SetActive(text.empty() && composition.empty());
}

bool TextInput::CaretOn() const {
  // A rate of zero or less gives a steady caret and avoids the division below.
  if (!IsFocused() || caretBlinkRate <= 0) return IsFocused();
  const double period = 1.0 / caretBlinkRate;
  return std::fmod(GetTree().time.realTime - blinkStart, period) < period / 2;
}

void TextInput::Activate() {
  if (IsFocused() || !Visible() || !interactable || !GroupsAllowInteraction(GetNode())) return;
  // Must come before the new focus and Start: the other field's Deactivate clears the shared
  // pointer and stops the service, which would undo both.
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
  // Cleared before publishing, so a listener may focus another field, and a repeated Deactivate
  // returns early without reporting twice.
  focused = nullptr;
  composition.clear();
  if (TextInputService* service = TextInputService::Main()) service->Stop();
  Refresh();
  onEndEdit.Publish(text);
}

void TextInput::InsertText(std::string_view committed) {
  if (!IsFocused()) return;
  // The commit takes the composition's place; kept, it would be shown a second time after the
  // text.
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
  text.erase(LastGraphemeStart(text));
  Refresh();
}

void TextInput::PressLanded(const Node* hit) {
  if (!focused) return;
  const Node& field = focused->GetNode();
  // A press on a child of the field counts as inside; a press that hit nothing ends the edit.
  if (hit && (hit == &field || field.IsAncestorOf(*hit))) return;
  focused->Deactivate();
}

void TextInput::OnPointerClick(const PointerEventData&) { Activate(); }

}  // namespace glimmora
