#include "game/home/BoxName.h"

#include "engine/text/Graphemes.h"
#include "engine/ui/UiText.h"
#include "game/home/DataUser.h"

namespace glimmora {

std::string BoxName::SubStringName(const std::string& name) {
  // Counted in what a reader sees as characters (grapheme clusters), so names in every script,
  // emoji sequences too, are cut between whole characters.
  if (CountGraphemes(name, 10) < 10) return name;
  return std::string(FirstGraphemes(name, 9)) + "...";
}

void BoxName::OnShow() {
  if (namePlayer) namePlayer->text = SubStringName(DataUser::NAME_PLAYER());
}

}  // namespace glimmora
