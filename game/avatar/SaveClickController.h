#pragma once
// What the editor remembers between tab switches, from the start of a free creation or a duel
// to the next: the chosen piece of each slot and the chosen colour of each colour set. Memory
// only; never stored.
#include <map>

#include "game/avatar/SO_DataColor.h"
#include "game/core/DataItemCharacter.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class SaveClickController : public SingletonDontDestroy<SaveClickController> {
 public:
  std::map<TypeItem, int> SaveIdButtonClick;                     // slot → piece, -1: none
  std::map<const SO_DataColor*, int> SaveIdButtonColorClick;     // colour set → colour index

  void SaveButtonClick(TypeItem typeItem, int id) { SaveIdButtonClick[typeItem] = id; }
  // The remembered piece; when none is, 0 for the slots that always wear a piece, else -1.
  int GetIdButtonClick(TypeItem typeItem) const;
  // Nothing for no colour set.
  void SaveButtonClick(const SO_DataColor* dataColor, int id);
  // 0 for no colour set or nothing remembered.
  int GetIdButtonClick(const SO_DataColor* dataColor) const;
  // Fills both memories from an outfit, entry by entry.
  void SaveButtonClick(const Outfit& dataItemCharacter);
  // Remembers `idColor` for the colour set of slot `typeItem`; nothing for -1 or no set.
  void SaveButtonClickColor(TypeItem typeItem, int idColor);
  void Reset();
};

}  // namespace glimmora
