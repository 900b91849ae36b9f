/*
 * Replaces the process with a fresh run of the same executable, so the line after execv is reached
 * only on failure.
 */
#include "engine/platform/Relaunch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace glimmora {

std::string Relaunch(std::vector<std::string> args) {
  // Only what is already printed is kept.
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<char*> argv;
  // These pointers borrow from args, which stays alive until execv has taken over.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv("/proc/self/exe", argv.data());
  return std::string("cannot start the game again: ") + std::strerror(errno);
}

}  // namespace glimmora
