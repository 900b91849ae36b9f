// The stored records as the game reads them back from the preference store. The input's first
// line names the record ("DataAlbum", "KEY_DATA_ITEM_BUY", ...), the rest is the stored text.
// Besides not crashing, whatever reads must write and read back to the same record.
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/PrefsStore.h"
#include "game/album/DataAlbum.h"
#include "game/avatar/DataClock.h"
#include "game/avatar/PieceKey.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/RewardUnlockManager.h"
#include "game/story/StoredStoryRecord.h"
#include "tests/fuzz/FuzzSupport.h"

namespace glimmora {
namespace {

template <class T>
void ReadAndRewrite(std::string_view text) {
  JsonResult<T> read = FromJson<T>(text);
  if (!read) return;
  fuzz::ExpectRoundTrip(read.Value());
}

// The story records go through the game's own loading, which also fits them to the chapters.
template <class T>
void LoadStory(std::string_view key, std::string_view backupKey, std::string_view text) {
  const std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  PrefsStore::SetMain(store.get());
  store->SetString(key, text);
  const T record = LoadStoryRecord<T>(key, backupKey);
  PrefsStore::SetMain(nullptr);
  ReadAndRewrite<T>(ToJson(record));
}

// The text records: every piece read names a key that reads back to the same piece.
void ReadPieceKeys(std::string_view text, char separator, ParseKeyFn parse,
                   std::string (*key)(TypeItem, int)) {
  for (const DataItemCharacter& piece : ParseEntries(text, separator, parse, "fuzz")) {
    const std::optional<DataItemCharacter> again = parse(key(piece.typeItem, piece.idItem));
    if (!again || !(*again == piece)) fuzz::Fail("a piece key does not read back to its piece");
  }
}

}  // namespace
}  // namespace glimmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::optional<fuzz::NamedInput> input = fuzz::SplitNamedInput(fuzz::AsText(data, size));
  if (!input) return 0;
  const auto [record, text] = *input;
  if (record == "DataAlbum") {
    ReadAndRewrite<DataAlbum>(text);
  } else if (record == "DataItemAlbum") {
    ReadAndRewrite<DataItemAlbum>(text);
  } else if (record == "DataClock") {
    ReadAndRewrite<DataClock>(text);
  } else if (record == "DataChapterLevel") {
    LoadStory<DataChapterLevel>(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL,
                                ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL_UNREADABLE, text);
  } else if (record == "DataReward") {
    LoadStory<DataReward>(RewardUnlockManager::KEY_DATA_REWARD, RewardUnlockManager::KEY_DATA_REWARD_UNREADABLE, text);
  } else if (record == "KEY_DATA_ITEM_BUY") {
    ReadPieceKeys(text, ' ', ParseNameIdKey, NameIdKey);
  } else if (record == "KEY_DATA_UNLOCK_ITEM") {
    ReadPieceKeys(text, ';', ParseIdNameKey, IdNameKey);
  }
  return 0;
}
