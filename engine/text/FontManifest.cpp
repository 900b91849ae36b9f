#include "engine/text/FontManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

using Json = nlohmann::json;

std::vector<std::string> StringList(const Json& object, const char* key) {
  std::vector<std::string> list;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return list;
  for (const Json& item : *it) {
    if (item.is_string()) list.push_back(item.get<std::string>());
  }
  return list;
}

std::optional<FontManifest> Fail(const std::string& why) {
  Log::Error("text: font manifest unusable: " + why);
  return std::nullopt;
}

}  // namespace

std::optional<FontManifest> FontManifest::Parse(std::string_view json, const std::filesystem::path& baseFolder) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return Fail("not a JSON object");

  FontManifest manifest;
  for (const std::string& folder : StringList(root, "folders")) {
    std::filesystem::path path(folder);
    manifest.folders.push_back(path.is_absolute() ? path : (baseFolder / path).lexically_normal());
  }

  auto faces = root.find("faces");
  if (faces == root.end() || !faces->is_array()) return Fail("no faces");
  for (const Json& face : *faces) {
    if (!face.is_object() || !face.contains("id") || !face["id"].is_string() || !face.contains("file") ||
        !face["file"].is_string()) {
      return Fail("a face without id or file");
    }
    FontFaceInfo info;
    info.id = face["id"].get<std::string>();
    info.file = face["file"].get<std::string>();
    if (face.contains("index") && face["index"].is_number_integer()) info.index = face["index"].get<int>();
    info.scripts = StringList(face, "scripts");
    info.languages = StringList(face, "languages");
    manifest.faces.push_back(std::move(info));
  }

  auto chains = root.find("chains");
  if (chains == root.end() || !chains->is_object() || chains->empty()) return Fail("no chains");
  for (const auto& [name, ids] : chains->items()) {
    FontChain chain{name, {}};
    if (!ids.is_array()) return Fail("chain '" + name + "' is not a list");
    for (const Json& id : ids) {
      int found = -1;
      for (std::size_t i = 0; i < manifest.faces.size() && id.is_string(); ++i) {
        if (manifest.faces[i].id == id.get<std::string>()) found = static_cast<int>(i);
      }
      if (found < 0) return Fail("chain '" + name + "' names an unknown face " + id.dump());
      chain.faces.push_back(found);
    }
    manifest.chains.push_back(std::move(chain));
  }
  return manifest;
}

std::optional<FontManifest> FontManifest::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.parent_path());
}

std::optional<FontManifest> FontManifest::FromAssets(const AssetLoader& assets) {
  const std::optional<std::filesystem::path> file = assets.Find("Fonts/fonts", ".json");
  if (!file) return Fail("no font manifest Fonts/fonts.json in the content; texts will not be drawn");
  return Load(*file);
}

}  // namespace glimmora
