/*
 * Paints one palette swatch and passes a tap on while the swatch is not the chosen one. A tap by
 * itself does not mark the swatch: that state changes through ActiveFrameClicking.
 */
#include "game/editor/ButtonColor.h"

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"

namespace glimmora {

void ButtonColor::SetColor(TypeColor typeColor) {
  const bool isDefault = typeColor == TypeColor::_default;
  if (notIcon) notIcon->SetActive(isDefault);
  if (!swatch) return;
  // The digits start at the name's second character, so the first is cut off before reading.
  swatch->color = isDefault ? Color{1, 1, 1, 1} : GetColorFromString(TypeColorName(typeColor).substr(1));
}

void ButtonColor::ActiveFrameClicking(bool _active) {
  isOnClick = _active;
  if (frameClicking) frameClicking->SetActive(_active);
}

void ButtonColor::OnClick() {
  if (isOnClick || !_onClickButtonColor) return;
  _onClickButtonColor();
}

Color ButtonColor::GetColorFromString(std::string_view hexString) {
  auto channel = [&](std::size_t at) {
    // "FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0; a pair running past the end gives 0.
    return at + 2 <= hexString.size() ? static_cast<float>(HexToDec(hexString.substr(at, 2))) / 255.0f : 0.0f;
  };
  return {channel(0), channel(2), channel(4), 1};
}

int ButtonColor::HexToDec(std::string_view hex) {
  int value = 0;
  for (const char c : hex) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // For "1A" the value goes from 1 to 1 * 16 + 10 = 26.
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace glimmora
