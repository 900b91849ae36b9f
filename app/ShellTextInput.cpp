/*
 * Converts a field's rectangle from drawable to window pixels before typing starts.
 */
#include "app/ShellTextInput.h"

#include <cmath>

namespace glimmora {

void ShellTextInput::Start(Rect screenRect) {
  const PixelSize window = shell.WindowSize();
  const PixelSize drawable = shell.DrawableSize();
  const float sx = drawable.width > 0 ? static_cast<float>(window.width) / static_cast<float>(drawable.width) : 1;
  const float sy = drawable.height > 0 ? static_cast<float>(window.height) / static_cast<float>(drawable.height) : 1;
  // Edges round outward so the field stays covered: at half scale, 101 to 203 becomes 50 to 102, a
  // width of 52.
  const int x = static_cast<int>(std::floor(screenRect.x * sx));
  const int y = static_cast<int>(std::floor(screenRect.y * sy));
  shell.SetTextInputRect({x, y, static_cast<int>(std::ceil(screenRect.Right() * sx)) - x,
                          static_cast<int>(std::ceil(screenRect.Bottom() * sy)) - y});
  shell.StartTextInput();
}

}  // namespace glimmora
