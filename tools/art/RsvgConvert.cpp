/*
 * Builds an rsvg-convert command line from a RenderRequest, runs it as a child process and, for
 * Render, decodes the PNG it wrote. Render goes through RenderFile and then takes the picture back
 * from disk through request.png. Neither method changes the object, so calls running at once share
 * only the program path and must each name their own png.
 */
#include "tools/art/RsvgConvert.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

extern char** environ;

namespace glimmora {
namespace {

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
  return text;
}

// Runs the program with `arguments` and waits for it; true when it exits with 0.
bool Run(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // argv needs writable char pointers, so the name and arguments are copied into strings that stay
  // in place until the spawn has returned; the null pointer ends the list.
  std::string programName = program.string();
  argv.push_back(programName.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, programName.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A signal can interrupt the wait before the child ends, so EINTR waits again; any other error
  // counts as a failed run.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RsvgConvert::RenderFile(const RenderRequest& request) const {
  std::vector<std::string> arguments = {"--format=png", "--zoom=" + Number(request.zoom),
                                        "--output=" + request.png.string()};
  if (!request.stylesheet.empty()) arguments.push_back("--stylesheet=" + request.stylesheet.string());
  if (request.window) {
    arguments.push_back("--page-width=" + std::to_string(request.window->width));
    arguments.push_back("--page-height=" + std::to_string(request.window->height));
    // The offsets move the drawing, not the window, hence the minus: a window at x = 120 shifts
    // the drawing 120 pixels left.
    arguments.push_back("--left=" + Number(-request.window->x));
    arguments.push_back("--top=" + Number(-request.window->y));
  }
  arguments.push_back(request.svg.string());
  if (!Run(program, arguments)) {
    Log::Error("rsvg-convert could not render " + request.svg.string());
    return false;
  }
  return true;
}

std::optional<Image> RsvgConvert::Render(const RenderRequest& request) const {
  if (!RenderFile(request)) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(request.png);
  RemoveFile(request.png);
  if (!bytes) return std::nullopt;
  std::optional<Image> image = DecodePng(*bytes);
  if (!image) Log::Error("rsvg-convert wrote an unreadable picture for " + request.svg.string());
  return image;
}

}  // namespace glimmora
