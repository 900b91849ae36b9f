#pragma once
// Renders SVG files to pictures with the rsvg-convert program.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/Image.h"

namespace glimmora {

// The part of the zoomed drawing a render keeps: `width` × `height` pixels whose top-left corner
// is at (x, y) in the zoomed drawing (fractions allowed).
struct RenderWindow {
  float x = 0, y = 0;
  int width = 0, height = 0;
};

struct RenderRequest {
  std::filesystem::path svg;
  std::filesystem::path png;         // where rsvg-convert writes
  std::filesystem::path stylesheet;  // empty: none
  float zoom = 1;
  std::optional<RenderWindow> window;  // none: the whole zoomed artboard
};

class RsvgConvert {
 public:
  explicit RsvgConvert(std::filesystem::path program) : program(std::move(program)) {}

  // Writes the PNG at request.png; false, with an error line, when the program fails. Safe to
  // call from several threads at once, like Render.
  bool RenderFile(const RenderRequest& request) const;
  // The rendered picture (its file is removed once read); none, with an error line, when the
  // program fails or its output cannot be read.
  std::optional<Image> Render(const RenderRequest& request) const;

 private:
  std::filesystem::path program;
};

}  // namespace glimmora
