#pragma once
// One story level as authored at "SO_DATA/DataLevel/Chapter<c>/Level<l>": the rival, the topic's
// style categories, the recommended pieces and the level's piece reward. The names and the texts
// are for designers; the game reads the rest.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/DataItemUnlock.h"
#include "game/avatar/TypePoint.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

struct SO_DataLevel {
  std::string nameLevel;
  std::string nameTopic;
  std::string nameBot;             // the rival's name
  Outfit dataItemRecommends;       // pieces that score with the higher multiplier
  Outfit dataItemBot;              // the rival's outfit
  std::vector<TypePoint> TypePointTopic;  // the style categories the topic scores
  int pointBot = 0;                // the rival's total score
  DataItemUnlock dataItemUnlock;   // the level's piece reward
  std::string textTopic;
  std::string textNote;
};
GLIMMORA_RECORD(SO_DataLevel, nameLevel, nameTopic, nameBot, dataItemRecommends, dataItemBot, TypePointTopic,
                pointBot, dataItemUnlock, textTopic, textNote)

}  // namespace glimmora
