#pragma once
// The album of saved avatars: the record of every entry (its outfit, name and turn), stored as
// one JSON text under "KEY_SAVE_DATA_ALBUM", and one preview picture per entry, the PNG bytes in
// the file "sample" + index (no extension) in the persistent data folder. Saving also makes the
// new avatar the home avatar (through RxManager::SaveAvatar).
//
// Preview files are encoded, written and read on the background worker; the routines that do it
// belong to the manager, so they finish even when the screen that asked is hidden, and the
// frames keep running meanwhile. Every change rewrites the whole record and flushes it.
//
// A live entry whose preview is missing (a write that failed or was killed, an album damaged by
// an earlier build) or unreadable gets it drawn again from its outfit by `drawPreview`: those
// found at start, those a view finds unreadable, and those whose write fails in this run. One
// is drawn at a time, newest first, spread over frames, and only while writes reach the disk
// (SaveHealth), so a failed one is retried once a flush or a save works again. The views that
// show the entry load the new picture once it is written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/NodeId.h"
#include "engine/gfx/Image.h"
#include "game/album/DataAlbum.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class UiImage;

class AlbumManager : public SingletonDontDestroy<AlbumManager> {
 public:
  static constexpr const char* KEY_SAVE_DATA_ALBUM = "KEY_SAVE_DATA_ALBUM";
  // Where a stored album that cannot be read is kept, so the avatars in it are not lost; a
  // later unreadable text that differs goes under the same key + "_2", "_3", ...
  static constexpr const char* KEY_SAVE_DATA_ALBUM_UNREADABLE = "KEY_SAVE_DATA_ALBUM_UNREADABLE";
  static constexpr const char* kNewAvatarName = "New Avatar";
  // The most characters an entry's name holds (the rename field's limit); a longer stored name
  // is cut to it when the album is read.
  static constexpr int kNameLimit = 20;

  using PendingRead = AsyncResult<std::optional<std::vector<std::uint8_t>>>;

  DataAlbum dataAlbum;
  // The number of entries, deleted ones included: always the length of the entry list, and so
  // the index the next saved entry gets.
  int countItemAlbum = 0;
  // Draws an entry's preview from its outfit into the picture, as the save screen photographs
  // an avatar, over as many frames as it takes (the screen tree sets it: PreviewBooth); the
  // picture stays empty when it cannot. None: missing previews wait for it.
  std::function<Routine(const DataItemAlbum& entry, Image& picture)> drawPreview;

  // Appends a new entry ("New Avatar", a copy of `_data`, new, turned `rotate` degrees) and
  // announces it on RxManager::SaveAvatar; from the end of the frame the picture is encoded
  // and written as the entry's preview on the worker, then the record is stored. "Save
  // complete" is logged once both are on the disk; otherwise the failure goes to SaveHealth
  // (the player is told) and the entry stays in memory, its record retried by the next flush.
  // An empty outfit is refused (it would read back as a deleted entry); an empty picture saves
  // the entry without a preview.
  void SaveNewItemAlbum(const Outfit& _data, Image _textureItem, int rotate);
  // Empties the entry at that index (it keeps its place and its preview file) and stores the
  // record.
  void DeleteItemAlbum(int _indexItem);
  // Stores the record and flushes (the album screen calls it after a rename); true when it is
  // on the disk.
  bool SaveData();

  // Starts LoadSprite on the manager for `_image`. Views built with the screen tree ask from
  // their creation hooks, which all run before the manager is shown: those loads start when it
  // shows.
  void LoadImage(UiImage& _image, int _index);
  // Reads and decodes the preview of entry `_index` and shows it in the UiImage of node
  // `_image` (kept there by a PicturePreview). Without a readable preview the view keeps the
  // picture it has; a view destroyed meanwhile is skipped. A preview an earlier build wrote as
  // "sample" + index + ".png" is first renamed to the name without extension.
  Routine LoadSprite(NodeId _image, int _index);

  // "sample" + index.
  static std::string PreviewFileName(int index);
  // The persistent data folder + "/" + `shortPath`.
  static std::filesystem::path ConvertShortPathToFullPath(const std::string& shortPath);
  // The read of that file started on the background worker, or none when there is no such file.
  static std::optional<PendingRead> LoadFileOnDiskAsync(const std::string& shortPath);
  // Removes what a save or a gallery export killed half-way left (their temporary files in the
  // data folder and in the gallery album, named as the file layer names them, whose writer is
  // gone, and an export's empty claim of its name); finished pictures are never touched. Runs
  // when the album starts.
  static void RemoveUnfinishedFiles();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  // Marks the preview of entry `index` for the duration of its write: readers wait for it.
  struct WritingPreview {
    WritingPreview(AlbumManager& album, int index);
    ~WritingPreview();
    AlbumManager& album;
    int index;
  };

  void LoadData();
  // Keeps unreadable stored text under a backup key and starts an empty album past the preview
  // files already on disk, so new entries do not overwrite the pictures of the lost ones.
  void RecoverFromUnreadable(const std::string& text, const std::string& error);
  // An album of deleted entries up to the highest preview file in the data folder ("sample" +
  // index, an earlier build's ".png" too), so the next entry's preview is a new file.
  void StartPastPreviewFiles();
  Routine WritePreview(int index, Image picture);
  // Encodes `picture` and writes it as the preview of entry `index`, on the worker; true once it
  // is on the disk (failures are logged).
  static AsyncResult<bool> StorePreview(int index, Image picture);
  // Tells SaveHealth whether entry `index`'s preview reached the disk and, when it did not, owes
  // the entry its preview; returns `saved`.
  bool PreviewLanded(int index, bool saved);
  // Looks on the worker for the live entries without a preview file (once, at start).
  Routine FindMissingPreviews();
  // Owes entry `index` its preview, unless it is deleted (or not an entry).
  void OwePreview(int index);
  Routine RedrawPreview(int index);
  // Every view that asked for entry `index` loads its preview again.
  void ReloadViews(int index);

  std::set<int> previewsBeingWritten;  // entries whose preview file is being encoded or written
  std::set<int> previewsOwed;          // live entries whose preview is to be drawn again
  bool previewsLookedFor = false;      // FindMissingPreviews has been started
  struct PendingLoad {
    NodeId image;
    int index;
  };
  std::vector<PendingLoad> loadsBeforeShown;  // asked for before the manager was first shown
};

}  // namespace glimmora
