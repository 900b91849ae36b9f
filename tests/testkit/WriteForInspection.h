#pragma once
// Writes a picture a test made as `<GLIMMORA_TEST_OUT>/<name>.png` when that folder is set, so
// a person can look at what was drawn; does nothing otherwise.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Image.h"

namespace glimmora::testkit {

inline void WriteForInspection(const Image& image, const std::string& name) {
  const char* folder = std::getenv("GLIMMORA_TEST_OUT");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
  const std::vector<std::uint8_t> png = EncodePng(image);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  Log::Info("wrote " + file.string());
}

}  // namespace glimmora::testkit
