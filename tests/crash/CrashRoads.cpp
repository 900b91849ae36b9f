/*
 * Defines five player actions that end in a disk write, each with a check on what a stop in the
 * middle may leave behind. MakeRoads binds them as lambdas in the order prepare, take, check.
 * Prepare and take drive the live game through its singletons, so the game must be loaded before
 * they run. Check looks only at the StopState: it compares preferences from before and after, or
 * reads files below the data folder. The helpers above MakeRoads supply the input for the actions
 * and read single values out of stored preferences.
 */
#include "tests/crash/CrashRoads.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "game/album/AlbumManager.h"
#include "game/album/TakePhoto.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/DataItemBuy.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/UIManager.h"
#include "game/editor/PopUpBuyItem.h"
#include "game/home/DailyReward.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/ItemDay.h"

namespace glimmora::crash {
namespace {

namespace fs = std::filesystem;

// A picture of noise, different at each call, that does not compress to a few bytes: its PNG
// takes more than one write.
Image NoisePicture() {
  // The generator is static with a fixed seed: each call continues the sequence, while a new
  // process repeats it from the start, so runs can be reproduced. A forked child begins with its
  // parent's generator state.
  static std::mt19937 random(15);
  Image picture(128, 160);
  // Four bytes per pixel, so 128 x 160 gives 20480 steps. Only the alpha byte is constant; the
  // other three keep the low eight bits of a draw.
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    picture.pixels[i] = static_cast<std::uint8_t>(random());
    picture.pixels[i + 1] = static_cast<std::uint8_t>(random());
    picture.pixels[i + 2] = static_cast<std::uint8_t>(random());
    picture.pixels[i + 3] = 255;
  }
  return picture;
}

// Gives one entry per slot with ids cycling through 0, 1, 2, so slot 4 gets id 1.
Outfit SomeOutfit() {
  Outfit outfit;
  for (int slot = 0; slot < kTypeItemCount; ++slot) outfit.push_back({static_cast<TypeItem>(slot), slot % 3, -1});
  return outfit;
}

// Counts word starts: a non-space at the beginning or right after a space. Repeated or leading
// spaces therefore add nothing: " 3  12" gives 2 and an empty text gives 0.
int CountWords(const std::string& text) {
  int words = 0;
  for (std::size_t i = 0; i < text.size(); ++i) words += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
  return words;
}

// The fallback is returned both for an absent key and for a value of another type, because get_if
// yields null on a type mismatch.
int IntIn(const PrefsMap& values, const char* key, int otherwise) {
  const auto it = values.find(key);
  const int* number = it == values.end() ? nullptr : std::get_if<int>(&it->second);
  return number ? *number : otherwise;
}

// An absent key and a value that is not a string both come back as "", so callers treat them
// alike.
std::string StringIn(const PrefsMap& values, const char* key) {
  const auto it = values.find(key);
  const std::string* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

// The first paid piece the player does not own yet.
struct PaidPiece {
  TypeItem typeItem;
  int idItem;
  // A plain pointer to what GetDataItem returned; PaidPiece does not own it.
  const SO_DataItem* record;
};
// Walks slots, then ids, in ascending order, so the result depends only on the catalog and on what
// is owned. Gives nullopt once no paid piece is left.
std::optional<PaidPiece> NextPaidPiece() {
  const DataItemManager& catalog = *DataItemManager::Instance();
  for (int slot = 0; slot < kTypeItemCount; ++slot) {
    const auto typeItem = static_cast<TypeItem>(slot);
    const int count = static_cast<int>(catalog.GetListSpritesByType(typeItem).size());
    for (int id = 0; id < count; ++id) {
      const SO_DataItem* record = catalog.GetDataItem(typeItem, id);
      // Ids are counted from the sprite list, so the record is tested for null before its cost is
      // read.
      if (record && record->cost > 0 && !DataItemBuy::Instance()->CheckItemIsBought(typeItem, id)) {
        return PaidPiece{typeItem, id, record};
      }
    }
  }
  return std::nullopt;
}

// Requires a PopUpBuyItem below the root, since the search result is dereferenced directly.
PopUpBuyItem& BuyPopup(CrashGame& game) {
  return *game.tree->Root().FindComponentInChildren<PopUpBuyItem>(true);
}

// Pictures in the gallery album under their final names (hidden partial files left out).
// How many days of the seven-day reward a stored record has claimed; -1 when it does not parse.
int ClaimedDays(const PrefsMap& values) {
  const std::string text = StringIn(values, DailyRewardManager::KEY_DATA_DAILY_REWARD);
  // No stored record means nothing has been claimed yet, which is valid. Only a text that is
  // present and fails to parse gives -1.
  if (text.empty()) return 0;
  JsonResult<DataDailyReward> record = FromJson<DataDailyReward>(text);
  if (!record) return -1;
  const std::vector<DataItemDailyReward>& days = record.Value().dataItemDaily;
  return static_cast<int>(std::count_if(days.begin(), days.end(),
                                        [](const DataItemDailyReward& day) { return day.status == DailyRewardStatus::claimed; }));
}

std::vector<fs::path> GalleryPictures(const fs::path& work) {
  std::vector<fs::path> pictures;
  std::error_code error;
  // The error_code overloads keep a missing folder from throwing: the loop does not start and the
  // list stays empty, as for a gallery without pictures.
  for (fs::directory_iterator file(work / "Pictures" / TakePhoto::kGalleryAlbum, error), end; !error && file != end;
       file.increment(error)) {
    if (!file->path().filename().string().starts_with(".")) pictures.push_back(file->path());
  }
  return pictures;
}

std::vector<CrashRoad> MakeRoads() {
  std::vector<CrashRoad> roads;
  roads.push_back({
      .name = "pref flush",
      .prepare = [](CrashGame&) {},
      .take =
          [](CrashGame&) {
            PrefsStore& prefs = PrefsStore::Main();
            const int count = prefs.GetInt("CRASH_FLUSHES") + 1;
            prefs.SetInt("CRASH_FLUSHES", count);
            // The length changes with each flush, so the written file does too: count 1 gives 137
            // characters, count 135 gives 5095, and count 136 wraps round to 132.
            prefs.SetString("CRASH_NOTE", std::string(static_cast<std::size_t>(100 + count * 37 % 5000), 'n'));
            prefs.Flush();
          },
      .check = [](const StopState&) { return std::string(); },
  });
  roads.push_back({
      .name = "album save",
      .prepare = [](CrashGame&) {},
      .take =
          [](CrashGame& game) {
            AlbumManager::Instance()->SaveNewItemAlbum(SomeOutfit(), NoisePicture(), 0);
            // The road must not end before the save's background work has, or a stop could miss
            // its later writes.
            game.driver().Settle();
          },
      .check = [](const StopState&) { return std::string(); },  // the album checks hold on every road
  });
  roads.push_back({
      .name = "gallery export",
      .prepare = [](CrashGame&) {},
      .take =
          [](CrashGame& game) {
            AlbumManager::Instance()->StartRoutine(TakePhoto::SaveToGallery(NoisePicture()));
            game.driver().Settle();
          },
      .check =
          [](const StopState& state) -> std::string {
            const std::vector<fs::path> pictures = GalleryPictures(state.work);
            for (const fs::path& picture : pictures) {
              const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(picture);
              // A picture visible under its final name must be complete, whatever moment the stop
              // hit.
              if (!bytes || !DecodePng(*bytes)) return "the gallery picture " + picture.filename().string() + " is damaged";
            }
            const int taken = IntIn(state.after, TakePhoto::KEY_INDEX_SAVE_IMAGE, 0);
            // Two pictures with a counter of 1 fail, as the next export could reuse a number. A
            // counter ahead of the pictures passes: a number was taken and the stop came before
            // its file appeared.
            if (static_cast<int>(pictures.size()) > taken) return "a gallery picture has no file number of its own";
            return "";
          },
  });
  roads.push_back({
      .name = "purchase",
      .prepare =
          [](CrashGame& game) {
            DataGem::GEM(100000000);  // enough for every piece
            UIManager::Instance()->StartCreateAvatar();
            game.driver().Seconds(2);
          },
      .take =
          [](CrashGame& game) {
            const std::optional<PaidPiece> piece = NextPaidPiece();
            // With nothing left to buy the road does nothing, and the check then sees 0 pieces and
            // 0 paid.
            if (!piece) return;
            PopUpBuyItem& popup = BuyPopup(game);
            // The first callback only records ownership and takes no diamonds itself. It holds its
            // own copy of piece.
            popup.Show(
                *piece->record,
                [piece] { DataItemBuy::Instance()->AddNewItem(piece->typeItem, piece->idItem); }, [] {}, [] {});
            popup.buttonBuy->Click();
            game.driver().Seconds(1);  // the popup has closed
          },
      .check =
          [](const StopState& state) -> std::string {
            // Paid exactly for what was bought: diamonds gone without the piece, or the piece
            // without its price, are both faults.
            const int bought = CountWords(StringIn(state.after, DataItemBuy::KEY_DATA_ITEM_BUY)) -
                               CountWords(StringIn(state.before, DataItemBuy::KEY_DATA_ITEM_BUY));
            // Both reads fall back to the same default, so a key absent before and after counts as
            // 0 paid.
            const int paid = IntIn(state.before, DataGem::KEY_DATA_GEM, DataGem::dataGemDefault) -
                             IntIn(state.after, DataGem::KEY_DATA_GEM, DataGem::dataGemDefault);
            if (bought < 0 || bought > 1) return "the purchase recorded " + std::to_string(bought) + " pieces";
            // Fails when exactly one of the two is zero. A stop before the purchase gives 0 and 0;
            // a completed one gives 1 and a price.
            if ((bought == 0) != (paid == 0)) {
              return "paid " + std::to_string(paid) + " diamonds for " + std::to_string(bought) + " pieces";
            }
            return "";
          },
  });
  roads.push_back({
      .name = "daily claim",
      .prepare = [](CrashGame&) {},
      .take =
          [](CrashGame& game) {
            // Each start is the next day, so days 2 to 7 each have their free claim once.
            WallClock::StartAt(WallClock::Now().unixSeconds + 24 * 3600);
            DailyReward* popup = UIManager::Instance()->DailyReward();
            const int today = DailyRewardManager::Instance()->GetDayCurrent();
            // Without a popup or a valid day index nothing is claimed, and the check sees an
            // unchanged record.
            if (!popup || today < 0 || today >= static_cast<int>(popup->ListItemDay.size())) return;
            popup->ListItemDay[static_cast<std::size_t>(today)]->OnClick();
            game.driver().Settle();
          },
      .check =
          [](const StopState& state) -> std::string {
            // A day is claimed once and never before its pieces are stored.
            const int before = ClaimedDays(state.before), after = ClaimedDays(state.after);
            if (after < 0) return "the seven-day record does not parse";
            // From 2 claimed days, 2 (stopped before the mark) and 3 (claim finished) are allowed,
            // while 4 is a fault.
            if (after > before + 1) return "one claim marked " + std::to_string(after - before) + " days";
            const bool piecesStored = StringIn(state.after, UnlockItemManager::KEY_DATA_UNLOCK_ITEM) !=
                                      StringIn(state.before, UnlockItemManager::KEY_DATA_UNLOCK_ITEM);
            // Only one order is accepted: pieces first, then the mark. Stored pieces with an
            // unmarked day pass.
            if (after == before + 1 && !piecesStored) return "a day was marked claimed without its pieces";
            return "";
          },
  });
  return roads;
}

}  // namespace

void LoseAPreview(CrashGame& game) {
  AlbumManager& album = *AlbumManager::Instance();
  // Read before saving, because the old count is the index of the new entry: with 3 entries it is
  // 3.
  const int index = album.countItemAlbum;
  album.SaveNewItemAlbum(SomeOutfit(), NoisePicture(), 0);
  // The preview has to be on disk before it is removed, or pending background work could write it
  // afterwards.
  game.driver().Settle();
  RemoveFile(AlbumManager::ConvertShortPathToFullPath(AlbumManager::PreviewFileName(index)));
}

const std::vector<CrashRoad>& CrashRoads() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<CrashRoad> roads = MakeRoads();
  return roads;
}

}  // namespace glimmora::crash
