#pragma once
// The event channels through which panels that do not know each other hear of a change. The
// channels belong to the class and exist from its first use, with or without the instance.
// Panels subscribe with `Channel.Subscribe(*this, action)` so the subscription ends with them.
#include "engine/core/Subject.h"
#include "game/core/DataItemAlbum.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class RxManager : public SingletonDontDestroy<RxManager> {
 public:
  // A new home avatar: a saved album entry, or one chosen from the album.
  static inline Subject<DataItemAlbum> SaveAvatar;
  // The buy popup opened (true) or finished closing (false).
  static inline Subject<bool> ActivePopupBuyItem;
  // The wallet's new gem total, after it was stored.
  static inline Subject<int> UpdateGem;
  // The reward step is over (the multiplier bar was declined or has paid out).
  static inline Subject<bool> DoneUnlockReward;
  // A chest was opened; the value says whether it unlocks a piece.
  static inline Subject<bool> OpenChest;
  // An overlay panel (shop, missions) opened (true) or closed (false).
  static inline Subject<bool> ActiveOverlayUI;
  // A popup that changes what the home screen shows has closed.
  static inline Subject<bool> UpdateHomeUI;
  // A chance to ask for a rating.
  static inline Subject<bool> ActiveRating;
};

}  // namespace glimmora
