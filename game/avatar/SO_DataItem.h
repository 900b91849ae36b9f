#pragma once
// The record of one piece, authored at "SO_DATA/DataItem/<slot>/<slot>_<id>": how it is
// obtained, its price in gems and its style points per category. A piece without a record is
// free and scores nothing.
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/TypePoint.h"
#include "game/avatar/TypeReceive.h"

namespace glimmora {

// One entry of the category → points map.
struct PointEntry {
  TypePoint typePoint = TypePoint::Simple;
  float point = 0;
};
GLIMMORA_RECORD(PointEntry, typePoint, point)

struct SO_DataItem {
  TypeReceive typeReceive = TypeReceive::Free;
  int cost = 0;
  std::vector<PointEntry> PointDictionary;

  // The piece's points in `type`, or none when the map has no entry for it.
  const float* FindPoint(TypePoint type) const {
    for (const PointEntry& entry : PointDictionary) {
      if (entry.typePoint == type) return &entry.point;
    }
    return nullptr;
  }
  // The piece's points in `type`, 0 when the map has no entry for it.
  float Point(TypePoint type) const {
    const float* point = FindPoint(type);
    return point ? *point : 0;
  }
};
GLIMMORA_RECORD(SO_DataItem, typeReceive, cost, PointDictionary)

}  // namespace glimmora
