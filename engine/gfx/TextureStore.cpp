/*
 * Keeps pictures in numbered slots and stamps each change with a fresh version, which tells
 * backends that their copy is out of date. Freed ids are handed out again before the slots grow.
 * Refresh takes encoded pictures round a cycle: a draw starts the decode, a later refresh collects
 * the pixels, and a long spell undrawn empties them again.
 */
#include "engine/gfx/TextureStore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"

namespace glimmora {

// This has to be the store's first Add, because that is what gives the white picture id 0, the
// value of kWhiteTexture.
TextureStore::TextureStore() {
  Image white(1, 1);
  std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
  Add(std::move(white));
}

TextureId TextureStore::NewId() {
  if (freeIds.empty()) {
    slots.emplace_back();
    return static_cast<TextureId>(slots.size() - 1);
  }
  const TextureId id = freeIds.back();
  freeIds.pop_back();
  return id;
}

TextureId TextureStore::Add(Image image) {
  const TextureId id = NewId();
  slots[id] = {.image = std::move(image)};
  Changed(slots[id]);
  return id;
}

TextureId TextureStore::AddEncoded(std::shared_ptr<const std::vector<std::uint8_t>> png) {
  const TextureId id = NewId();
  slots[id] = {.png = std::move(png), .lastDrawn = refreshes};
  Changed(slots[id]);
  encoded.push_back(id);
  return id;
}

void TextureStore::Refresh(const DrawList& list) {
  ++refreshes;
  for (const DrawCommand& command : list.Commands()) {
    if (command.texture >= slots.size() || !slots[command.texture].png) continue;
    Slot& slot = slots[command.texture];
    slot.lastDrawn = refreshes;
    if (slot.image.Empty() && !slot.decoding.Valid() && !slot.undecodable) {
      // The task holds its own share of the bytes, so they stay alive even if the texture is
      // removed while it decodes.
      slot.decoding = RunAsync([png = slot.png] { return DecodePng(*png); });
    }
  }
  for (TextureId id : encoded) {
    Slot& slot = slots[id];
    if (slot.decoding.IsDone()) {
      if (std::optional<Image>& image = slot.decoding.Get()) {
        slot.image = std::move(*image);
        Changed(slot);
      } else {
        slot.undecodable = true;
        Log::Error("TextureStore: the picture of texture " + std::to_string(id) + " does not decode");
      }
      slot.decoding = {};
    } else if (!slot.image.Empty() && refreshes - slot.lastDrawn > kIdleRefreshes) {
      // A picture last drawn at refresh 10 is kept through refresh 310 and emptied at 311. The
      // encoded bytes stay, so drawing it again starts a new decode.
      slot.image = Image{};
      Changed(slot);
    }
  }
}

Image* TextureStore::Edit(TextureId id) {
  if (!Contains(id) || slots[id].png) {
    Log::Error("TextureStore: no texture " + std::to_string(id) + " to edit");
    return nullptr;
  }
  // The version rises before the caller has written anything, so the changes must be finished
  // before the next draw, or a backend would upload the old pixels and count them as current.
  Changed(slots[id]);
  return &slots[id].image;
}

void TextureStore::Remove(TextureId id) {
  if (id == kWhiteTexture || !Contains(id)) {
    Log::Error("TextureStore: cannot remove texture " + std::to_string(id));
    return;
  }
  if (slots[id].png) std::erase(encoded, id);
  // The reset puts the version back to 0, which is what makes Contains false, while lastVersion
  // carries on counting.
  slots[id] = {};
  freeIds.push_back(id);
}

const Image& TextureStore::Get(TextureId id) const {
  static const Image kNone;
  return Contains(id) ? slots[id].image : kNone;
}

}  // namespace glimmora
