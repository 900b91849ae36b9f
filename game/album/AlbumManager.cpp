#include "game/album/AlbumManager.h"

#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/gfx/PngEncoder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/SaveHealth.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/UiImage.h"
#include "game/album/PhotoTexture.h"
#include "game/album/PicturePreview.h"
#include "game/album/TakePhoto.h"
#include "game/core/RxManager.h"
#include "game/core/StoredText.h"

namespace glimmora {
namespace {

constexpr std::string_view kPreviewPrefix = "sample";
// Earlier builds named previews "sample" + index + ".png"; such a file is renamed when read.
constexpr std::string_view kEarlierPreviewExtension = ".png";
// Preview numbers past any album a player could fill are not the game's files.
constexpr int kMaxPreviewIndex = 100000;

// The index a preview file name holds ("sample12", or "sample12.png" from an earlier build → 12),
// or none for any other name.
std::optional<int> PreviewIndexOf(std::string_view name) {
  if (!name.starts_with(kPreviewPrefix)) return std::nullopt;
  if (name.ends_with(kEarlierPreviewExtension)) name.remove_suffix(kEarlierPreviewExtension.size());
  const std::string_view digits = name.substr(kPreviewPrefix.size());
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
      index >= kMaxPreviewIndex) {
    return std::nullopt;
  }
  return index;
}

// The indices of the preview files in `folder` (an earlier build's ".png" ones too).
std::set<int> PreviewFilesIn(const std::filesystem::path& folder) {
  std::error_code error;
  std::set<int> indices;
  for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    if (const std::optional<int> index = PreviewIndexOf(file->path().filename().string())) indices.insert(*index);
  }
  return indices;
}

// One past the highest preview file in the data folder (0 when there is none).
int FirstIndexAfterPreviewFiles() {
  const std::set<int> indices = PreviewFilesIn(DataFolder());
  return indices.empty() ? 0 : *indices.rbegin() + 1;
}

// A preview only an earlier build wrote, "sample" + index + ".png", takes the name without the
// extension: one rename, so the file has one name or the other at every moment. A file already
// under the new name is never replaced.
void AdoptEarlierPreview(const std::filesystem::path& path) {
  std::filesystem::path earlier = path;
  earlier += kEarlierPreviewExtension;
  if (FileExists(path) || !FileExists(earlier)) return;
  if (MoveFile(earlier, path)) Log::Info("AlbumManager: renamed " + earlier.string() + " to " + path.filename().string());
}

}  // namespace

AlbumManager::WritingPreview::WritingPreview(AlbumManager& album, int index) : album(album), index(index) {
  album.previewsBeingWritten.insert(index);
}

AlbumManager::WritingPreview::~WritingPreview() { album.previewsBeingWritten.erase(index); }

void AlbumManager::OnCreate() {
  RemoveUnfinishedFiles();
  LoadData();
}

void AlbumManager::RemoveUnfinishedFiles() {
  RemoveStaleTemporaryFiles(DataFolder());
  RemoveUnfinishedGallerySaves(PicturesFolder() / TakePhoto::kGalleryAlbum);
}

void AlbumManager::LoadData() {
  const PrefsStore& prefs = PrefsStore::Main();
  if (!prefs.HasKey(KEY_SAVE_DATA_ALBUM)) {
    // No album stored: a first start, or a store that was set aside. Pictures of that store's
    // entries may still be on disk, so the new album starts past them.
    StartPastPreviewFiles();
    return;
  }
  const std::string text = prefs.GetString(KEY_SAVE_DATA_ALBUM);
  JsonResult<DataAlbum> read = FromJson<DataAlbum>(text);
  if (!read) {
    RecoverFromUnreadable(text, read.Error());
    return;
  }
  dataAlbum = std::move(read.Value());
  countItemAlbum = static_cast<int>(dataAlbum.dataItemsAlbum.size());
  for (DataItemAlbum& entry : dataAlbum.dataItemsAlbum) {
    entry.nameItem.resize(FirstGraphemes(entry.nameItem, kNameLimit).size());
  }
}

void AlbumManager::RecoverFromUnreadable(const std::string& text, const std::string& error) {
  const std::string backupKey = KeepUnreadableText(KEY_SAVE_DATA_ALBUM_UNREADABLE, text);
  // The lost entries' pictures stay on disk: the album starts with that many deleted entries,
  // so the next save does not write over them.
  StartPastPreviewFiles();
  Log::Error("AlbumManager: the stored album cannot be read (" + error + "); it is kept under " + backupKey +
             " and the album starts empty");
  SaveData();
}

void AlbumManager::StartPastPreviewFiles() {
  countItemAlbum = FirstIndexAfterPreviewFiles();
  dataAlbum.dataItemsAlbum.assign(static_cast<std::size_t>(countItemAlbum), DataItemAlbum{});
}

bool AlbumManager::SaveData() {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_SAVE_DATA_ALBUM, ToJson(dataAlbum));
  return prefs.Flush();
}

void AlbumManager::SaveNewItemAlbum(const Outfit& _data, Image _textureItem, int rotate) {
  if (_data.empty()) {
    Log::Error("AlbumManager: an avatar without pieces is not saved");
    return;
  }
  const DataItemAlbum entry{.dataItems = _data, .nameItem = kNewAvatarName, .isNew = true, .rotate = rotate};
  const int index = countItemAlbum;
  dataAlbum.dataItemsAlbum.push_back(entry);
  countItemAlbum = static_cast<int>(dataAlbum.dataItemsAlbum.size());
  Log::Info("Album entries: " + std::to_string(countItemAlbum));
  RxManager::SaveAvatar.Publish(entry);
  StartRoutine(WritePreview(index, std::move(_textureItem)));
}

void AlbumManager::DeleteItemAlbum(int _indexItem) {
  if (_indexItem < 0 || _indexItem >= countItemAlbum) {
    Log::Error("AlbumManager: there is no album entry " + std::to_string(_indexItem) + " to delete");
    return;
  }
  dataAlbum.dataItemsAlbum[static_cast<std::size_t>(_indexItem)] = DataItemAlbum{};
  // Its preview stays: the profile popup still offers every index's picture, deleted ones too.
  SaveData();
}

Routine AlbumManager::WritePreview(int index, Image picture) {
  const WritingPreview writing(*this, index);  // however this routine ends, readers waiting go on
  co_await WaitEndOfFrame{};
  bool previewSaved = true;  // an entry without a picture loses nothing on the way to the disk
  if (picture.Empty()) {
    Log::Error("AlbumManager: entry " + std::to_string(index) + " has no picture; it is drawn from its outfit");
    OwePreview(index);
  } else {
    AsyncResult<bool> storing = StorePreview(index, std::move(picture));
    previewSaved = PreviewLanded(index, co_await storing);
  }
  // The record goes to the store once the preview is on the disk, so every stored entry has
  // its picture whenever the game is killed.
  const bool recordSaved = SaveData();
  if (previewSaved && recordSaved) {
    Log::Info("Save complete");
    co_return;
  }
  Log::Error(std::string("Save failed: the ") + (previewSaved ? "album record" : "preview") + " of entry " +
             std::to_string(index) + " did not reach the disk");
  SaveHealth::ReportFailedSave();
}

AsyncResult<bool> AlbumManager::StorePreview(int index, Image picture) {
  std::filesystem::path path = ConvertShortPathToFullPath(PreviewFileName(index));
  std::string whyNot;
  const bool folderThere = EnsureFolder(path.parent_path(), &whyNot);
  if (!folderThere) Log::Error("AlbumManager: cannot create the data folder " + path.parent_path().string() + ": " + whyNot);
  // Encoded a band of rows per background step, so the browser's frames stay short; the write
  // is the last step, queued like any other write to the file.
  Image toEncode = folderThere ? std::move(picture) : Image{};
  return EncodePngThen(std::move(toEncode), [index, folderThere, path = std::move(path)](std::vector<std::uint8_t> png) {
    if (!folderThere) return false;
    if (png.empty()) {
      Log::Error("AlbumManager: cannot encode the picture of entry " + std::to_string(index));
      return false;
    }
    return WriteFileAtomic(path, png);  // a failed write has logged why
  });
}

bool AlbumManager::PreviewLanded(int index, bool saved) {
  SaveHealth::Report(saved);
  if (!saved) OwePreview(index);  // drawn again once writes reach the disk
  return saved;
}

Routine AlbumManager::FindMissingPreviews() {
  const int entries = countItemAlbum;  // entries saved from now on get their preview from their save
  AsyncResult<std::set<int>> listing = RunAsync([folder = DataFolder()] { return PreviewFilesIn(folder); });
  const std::set<int> onDisk = std::move(co_await listing);
  for (int index = 0; index < entries; ++index) {
    if (!onDisk.contains(index)) OwePreview(index);
  }
}

void AlbumManager::OwePreview(int index) {
  if (index < 0 || index >= countItemAlbum || dataAlbum.dataItemsAlbum[static_cast<std::size_t>(index)].dataItems.empty()) {
    return;
  }
  previewsOwed.insert(index);
}

void AlbumManager::OnFrame() {
  // One at a time, none while a save's preview is on its way, and none while writes fail.
  if (previewsOwed.empty() || !previewsBeingWritten.empty() || !drawPreview || SaveHealth::Failing()) return;
  const int index = *previewsOwed.rbegin();  // the newest first: the album shows it first
  previewsOwed.erase(index);
  if (dataAlbum.dataItemsAlbum[static_cast<std::size_t>(index)].dataItems.empty()) return;  // deleted since
  StartRoutine(RedrawPreview(index));
}

Routine AlbumManager::RedrawPreview(int index) {
  const WritingPreview writing(*this, index);
  Image picture;
  Routine drawing = drawPreview(dataAlbum.dataItemsAlbum[static_cast<std::size_t>(index)], picture);
  co_await std::move(drawing);
  if (picture.Empty()) {
    Log::Error("AlbumManager: the preview of entry " + std::to_string(index) + " cannot be drawn; its views keep their default");
    co_return;
  }
  AsyncResult<bool> storing = StorePreview(index, std::move(picture));
  if (!PreviewLanded(index, co_await storing)) co_return;
  Log::Info("AlbumManager: drew the missing preview of entry " + std::to_string(index) + " again from its outfit");
  ReloadViews(index);
}

void AlbumManager::ReloadViews(int index) {
  for (const PicturePreview* view : GetTree().FindComponents<PicturePreview>(true)) {
    if (view->wantedIndex == index) StartRoutine(LoadSprite(view->GetNode().Id(), index));
  }
}

void AlbumManager::OnShow() {
  if (!previewsLookedFor) {
    previewsLookedFor = true;
    StartRoutine(FindMissingPreviews());
  }
  for (const PendingLoad& load : std::exchange(loadsBeforeShown, {})) StartRoutine(LoadSprite(load.image, load.index));
}

void AlbumManager::LoadImage(UiImage& _image, int _index) {
  Node& view = _image.GetNode();
  PicturePreview* holder = view.GetComponent<PicturePreview>();
  (holder ? *holder : view.AddComponent<PicturePreview>()).wantedIndex = _index;
  if (!Visible()) {
    loadsBeforeShown.push_back({_image.GetNode().Id(), _index});
    return;
  }
  StartRoutine(LoadSprite(_image.GetNode().Id(), _index));
}

Routine AlbumManager::LoadSprite(NodeId _image, int _index) {
  // A preview still on its way to the disk is read once it has landed.
  co_await WaitUntil{[this, _index] { return !previewsBeingWritten.contains(_index); }};
  const std::string name = PreviewFileName(_index);
  AdoptEarlierPreview(ConvertShortPathToFullPath(name));
  std::optional<PendingRead> read = LoadFileOnDiskAsync(name);
  if (!read) {
    OwePreview(_index);  // meanwhile the view keeps its picture
    co_return;
  }
  std::optional<std::vector<std::uint8_t>> bytes = std::move(co_await *read);
  if (!bytes) co_return;  // the read has logged why
  AsyncResult<std::optional<Image>> decoding = RunAsync([bytes = std::move(*bytes)] { return DecodePng(bytes); });
  std::optional<Image> picture = std::move(co_await decoding);
  if (!picture) {
    Log::Error("AlbumManager: the preview " + name + " is not a readable picture; it is drawn again");
    OwePreview(_index);
    co_return;
  }
  Node* node = GetTree().Resolve(_image);
  if (!node || node->BeingDestroyed()) co_return;  // the view went while the file was read
  PicturePreview* holder = node->GetComponent<PicturePreview>();
  if (!holder) holder = &node->AddComponent<PicturePreview>();
  if (holder->wantedIndex && *holder->wantedIndex != _index) co_return;  // the view moved on
  holder->Show(std::make_unique<PhotoTexture>(std::move(*picture)));
}

std::string AlbumManager::PreviewFileName(int index) { return std::string(kPreviewPrefix) + std::to_string(index); }

std::filesystem::path AlbumManager::ConvertShortPathToFullPath(const std::string& shortPath) {
  return DataFolder() / shortPath;
}

std::optional<AlbumManager::PendingRead> AlbumManager::LoadFileOnDiskAsync(const std::string& shortPath) {
  std::filesystem::path path = ConvertShortPathToFullPath(shortPath);
  if (!FileExists(path)) return std::nullopt;
  return ReadFileAsync(std::move(path));
}

}  // namespace glimmora
