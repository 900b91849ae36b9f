#include "game/home/BoxName.h"

#include <vector>

#include "engine/text/Utf8.h"
#include "engine/ui/UiText.h"
#include "game/home/DataUser.h"

namespace glimmora {

std::string BoxName::SubStringName(const std::string& name) {
  // Counted in characters, not bytes, so names in every script are cut between letters.
  std::vector<std::uint32_t> codePoints, starts;
  DecodeUtf8(name, codePoints, starts);
  if (starts.size() < 10) return name;
  return name.substr(0, starts[9]) + "...";
}

void BoxName::OnShow() {
  if (namePlayer) namePlayer->text = SubStringName(DataUser::NAME_PLAYER());
}

}  // namespace glimmora
