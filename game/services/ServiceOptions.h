#pragma once
// How this run reaches its outside services, set once from the command line before the screen
// tree is built: the answer to the consent form and where remote values come from.
#include <optional>
#include <string>

namespace glimmora {

struct ServiceOptions {
  // true or false: the consent form counts as answered so for this run (nothing is stored and the
  // form is not shown); none: the player is asked when the form is due.
  static inline std::optional<bool> consentAnswer;
  // An http(s) URL, a file path, or "none" (no remote values this run); none: the deployment
  // settings' URL, or the bundled document when that is empty.
  static inline std::optional<std::string> remoteConfigSource;

  // Runs nobody watches (scenarios, tests, benchmarks): consent given, no remote values, so
  // they start as every scenario expects unless they ask for more.
  static void Unattended() {
    consentAnswer = true;
    remoteConfigSource = "none";
  }
  // Back to a player's run: the form asks, the deployment settings say where values come from.
  static void Reset() {
    consentAnswer.reset();
    remoteConfigSource.reset();
  }
};

}  // namespace glimmora
