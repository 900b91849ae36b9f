// glimmora_artbake --content <content/character> --baked <baked folder> --work <scratch folder>
//                  --rsvg <rsvg-convert> [--jobs N]
// Bakes the character art (see CharacterBake.h); exits with 1 when anything failed.
#include <charconv>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "tools/art/CharacterBake.h"

int main(int argc, char** argv) {
  using namespace glimmora;
  std::map<std::string, std::string> options;
  // Options are name and value pairs; a name left at the end without a value is not stored, so a
  // required one then counts as missing. When a name is repeated, the last value wins.
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  for (const char* required : {"--content", "--baked", "--work", "--rsvg"}) {
    if (!options.contains(required)) {
      Log::Error(std::string("glimmora_artbake: missing ") + required +
                 "; usage: --content DIR --baked DIR --work DIR --rsvg PROGRAM [--jobs N]");
      return 1;
    }
  }
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  // The standard lets hardware_concurrency return 0 when the count is unknown.
  int workers = hardware > 0 ? hardware : 4;
  if (options.contains("--jobs")) {
    const std::string& jobs = options["--jobs"];
    // Text that does not start with a number and counts below 1 are both refused, so the bake gets
    // at least one worker.
    if (std::from_chars(jobs.data(), jobs.data() + jobs.size(), workers).ec != std::errc() || workers < 1) {
      Log::Error("glimmora_artbake: --jobs needs a positive number, not '" + jobs + "'");
      return 1;
    }
  }
  const std::optional<BakeConfig> config = BakeConfig::Load(options["--content"]);
  // Load logs the faults it finds in the files, so nothing is added here.
  if (!config) return 1;
  const BakePaths paths{options["--content"], options["--baked"], options["--work"]};
  return BakeCharacter(*config, paths, RsvgConvert(options["--rsvg"]), workers) ? 0 : 1;
}
