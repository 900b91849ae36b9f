// The authored item and level records through the asset loader, as the catalog and the story
// read them. The input's first line names the record ("SO_DataItem", "SO_DataLevel", ...), the
// rest is its file. A record that reads must write and read back to the same record.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "game/avatar/SO_DataColor.h"
#include "game/avatar/SO_DataItem.h"
#include "game/avatar/SO_DataItemReward.h"
#include "game/avatar/SO_DataLevel.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/avatar/SO_IDReward.h"
#include "tests/fuzz/FuzzSupport.h"

namespace glimmora {
namespace {

template <class T>
void LoadAndRewrite(std::string_view text) {
  const std::filesystem::path& root = fuzz::ScratchFolder();
  fuzz::WriteInput(root / "record.json", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const std::optional<T> record = AssetLoader({root}).LoadRecord<T>("record");
  if (!record) return;
  fuzz::ExpectRoundTrip(*record);
}

}  // namespace
}  // namespace glimmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::optional<fuzz::NamedInput> input = fuzz::SplitNamedInput(fuzz::AsText(data, size));
  if (!input) return 0;
  const auto [record, text] = *input;
  if (record == "SO_DataItem") {
    LoadAndRewrite<SO_DataItem>(text);
  } else if (record == "SO_DataLevel") {
    LoadAndRewrite<SO_DataLevel>(text);
  } else if (record == "SO_DataColor") {
    LoadAndRewrite<SO_DataColor>(text);
  } else if (record == "SO_DefaultItem") {
    LoadAndRewrite<SO_DefaultItem>(text);
  } else if (record == "SO_DataItemReward") {
    LoadAndRewrite<SO_DataItemReward>(text);
  } else if (record == "SO_IDReward") {
    LoadAndRewrite<SO_IDReward>(text);
  }
  return 0;
}
