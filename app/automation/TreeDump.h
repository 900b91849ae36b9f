#pragma once
// The screen tree as a player would see it, as text: one line per visible node, indented two
// spaces per level, with the texts it shows. A node that is switched off is listed with
// "[hidden]" and the number of nodes below it, which are left out:
//   Root
//     HomePanel
//       buttonPlay
//         Text "Play"
//     SettingsPanel [hidden] (+12 below)
#include <string>

namespace glimmora {

class Tree;

std::string DumpVisibleTree(Tree& tree);

}  // namespace glimmora
