// PNG pictures through the asset loader: the input is the file "picture.png" of a content root.
// A picture that decodes has the size its pixels say.
#include "engine/assets/AssetLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::filesystem::path& root = fuzz::ScratchFolder();
  fuzz::WriteInput(root / "picture.png", data, size);
  const std::optional<Image> picture = AssetLoader({root}).LoadImage("picture");
  if (picture && picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height * 4) {
    fuzz::Fail("a decoded picture's pixels do not match its size");
  }
  return 0;
}
