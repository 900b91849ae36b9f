#include "game/avatar/DataColorAssets.h"

#include <array>
#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace glimmora {

const SO_DataColor* LoadDataColor(TypeItem typeItem) {
  // Authored content does not change while the game runs, so the sets live for the process.
  static std::array<std::optional<std::optional<SO_DataColor>>, kTypeItemCount> loaded;
  auto& slot = loaded[static_cast<std::size_t>(typeItem)];
  if (!slot) {
    slot = AssetLoader::Main().LoadRecord<SO_DataColor>("SO_DATA/DataColor/DataColor_" +
                                                        std::string(TypeItemName(typeItem)));
  }
  return *slot ? &**slot : nullptr;
}

}  // namespace glimmora
