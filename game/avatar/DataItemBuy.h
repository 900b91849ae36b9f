#pragma once
// The pieces bought with gems or earned by a rewarded video, stored as one text: a blank before
// each bought key ("#hair_12"), so after hair 12 and shirt 3 it reads " #hair_12 #shirt_3".
// The record only grows; a key may occur twice. It is read from the store on every access.
#include <string>

#include "game/core/DataItemCharacter.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class DataItemBuy : public SingletonDontDestroy<DataItemBuy> {
 public:
  static constexpr const char* KEY_DATA_ITEM_BUY = "KEY_DATA_ITEM_BUY";

  std::string _DATABUY;  // the record as last read

  // The stored record (empty when none).
  const std::string& DATABUY();

  // Appends the piece's key to the record, stores it and flushes.
  void AddNewItem(TypeItem typeItem, int idItem);
  // True when the piece's key is a whole entry of the record (#hair_1 is not in " #hair_12").
  bool CheckItemIsBought(TypeItem typeItem, int idItem);
  // The pieces of the record in the order bought; entries that name no piece are logged and
  // skipped.
  Outfit ListItemBought();
};

}  // namespace glimmora
