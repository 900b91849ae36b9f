#pragma once
// A one-line text field. A tap focuses it: the platform's text input starts and the app
// forwards typed text, IME composition and keys to TextInput::Focused(). At most one field is
// focused at a time. The composition is shown after the text but becomes part of it only when
// the platform commits it. The edit ends (and `onEndEdit` reports the text) on Return, on a
// press anywhere outside the field, when the field is hidden, or on Deactivate().
//
// `textComponent` shows the text (with a blinking caret while focused, on real time): the
// field writes it, so set the text with SetText. `placeholder` shows while there is nothing
// to show.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subject.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class UiText;

class TextInput : public Component, public IPointerClickHandler {
 public:
  UiText* textComponent = nullptr;
  UiText* placeholder = nullptr;
  // The most characters (grapheme clusters: a family emoji is one) the text may hold; 0: no limit.
  int characterLimit = 0;
  bool interactable = true;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  float caretWidth = 4;          // canvas units
  float caretBlinkRate = 0.85f;  // blinks per second
  Subject<std::string> onEndEdit;

  const std::string& Text() const { return text; }
  // Replaces the text (control characters dropped, cut at the limit) without reporting an edit.
  void SetText(std::string_view value);
  const std::string& Composition() const { return composition; }
  bool IsFocused() const { return focused == this; }

  // Focuses the field (ending another field's edit first).
  void Activate();
  // Ends the edit: drops an uncommitted composition, stops text input, reports the text.
  void Deactivate();

  // What the app forwards while the field is focused. Text is UTF-8.
  void InsertText(std::string_view committed);
  void SetComposition(std::string_view composing);
  // Deletes the last character with the marks and joiners that belong to it (the IME handles
  // the key itself while it is composing).
  void Backspace();
  // Return: ends the edit.
  void Submit() { Deactivate(); }

  // Whether the caret is in the visible half of its blink now.
  bool CaretOn() const;

  // The focused field, or none.
  static TextInput* Focused() { return focused; }
  // The event system reports every press: one outside the focused field ends its edit.
  static void PressLanded(const Node* hit);

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnShow() override { Refresh(); }
  void OnHide() override { Deactivate(); }

 private:
  // Appends the characters of `utf8` that fit under the limit.
  void Append(std::string_view utf8);
  // Shows text and composition, or the placeholder; restarts the caret's blink.
  void Refresh();

  static inline TextInput* focused = nullptr;
  std::string text;
  std::string composition;
  double blinkStart = 0;  // real time
};

}  // namespace glimmora
