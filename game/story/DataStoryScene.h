#pragma once
// A dialogue scene as authored at "Prefabs/Story/Chapter<c>/<c>_<l>": the story background piece
// drawn behind it and its lines in speaking order. Line n (from 1) shows the text of key
// "text<c>.<l>_<n>" and plays the voice "Sound/chap<c>.<l>/<g>.<n>".
#include <vector>

#include "engine/io/Json.h"
#include "game/story/TypeCharacter.h"

namespace glimmora {

struct DataStoryLine {
  TypeCharacter typeCharacter = TypeCharacter::Player;
};
GLIMMORA_RECORD(DataStoryLine, typeCharacter)

struct DataStoryScene {
  int background = 0;  // the bgstory catalog piece
  std::vector<DataStoryLine> lines;
};
GLIMMORA_RECORD(DataStoryScene, background, lines)

}  // namespace glimmora
