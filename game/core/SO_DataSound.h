#pragma once
// The sound catalogue: the asset path (without extension) of every music track and sound effect
// the game plays, authored as "SO_DATA/DataSound". An empty path is a sound that stays silent.
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace glimmora {

struct SO_DataSound {
  std::string soundHome;
  std::string soundGamePlay;
  std::vector<std::string> soundChapter;  // one track per chapter
  std::string soundPK;
  std::string SFX_StarWin;
  std::string SFX_StarLose;
  std::string SFX_Score;
  std::string SFX_Popup;
  std::string SFX_Click;
  std::string SFX_UnlockItem;
  std::string SFX_Gem;
  std::string SFX_TakePhoto;
  std::string SFX_KEY;
  std::string SFX_Shake;
  std::string SFX_Fly;
  std::string SFX_OpenChest;
  std::string SFX_Winner;
  std::string SFX_UnlockChest;
};
GLIMMORA_RECORD(SO_DataSound, soundHome, soundGamePlay, soundChapter, soundPK, SFX_StarWin, SFX_StarLose, SFX_Score,
                SFX_Popup, SFX_Click, SFX_UnlockItem, SFX_Gem, SFX_TakePhoto, SFX_KEY, SFX_Shake, SFX_Fly,
                SFX_OpenChest, SFX_Winner, SFX_UnlockChest)

}  // namespace glimmora
