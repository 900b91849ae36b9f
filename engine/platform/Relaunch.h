#pragma once
// Ends the game at once, the way a phone kills an app (no shutdown hooks run, nothing is saved
// that was not saved already), and starts it again with `args` (the program first). Returns
// only when that failed, with the reason. On a desktop the process replaces itself; in the
// browser the page brings its copy of the data folder up to date and reloads itself with `args`
// (web/Relaunch.cpp and web/glimmora-page.js).
#include <string>
#include <vector>

namespace glimmora {

std::string Relaunch(std::vector<std::string> args);

}  // namespace glimmora
