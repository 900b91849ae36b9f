// Glimmora's executable: reads the command line and runs the game (see GameApp).
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

using namespace glimmora;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<AppOptions> options = ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "glimmora: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
#if defined(__EMSCRIPTEN__)
  // The browser keeps calling the game's frames after main returns: it lives for the page.
  auto* app = new GameApp(std::move(*options), argv[0], std::move(args));
  return app->Run();
#else
  GameApp app(std::move(*options), argv[0], std::move(args));
  return app.Run();
#endif
}
