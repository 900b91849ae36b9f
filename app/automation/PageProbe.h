#pragma once
// The running game's answers to the page around it (engine/platform/PageLink.h), so the page,
// and a test driving the page, can wait on what the game really shows instead of guessing how
// long things take:
//   state           {"frame":N,"seconds":S,"paused":B,"screens":[...]}: frames run so far,
//                   the real time they were given, whether the game is paused (its page
//                   hidden), and the shown children of each root canvas, bottom to top
//                   ("HomePanel", "ConsentPanel", ...)
//   tap-point PATH  {"x":X,"y":Y}: where a finger would press the first visible match of PATH,
//                   in window pixels (a browser's CSS pixels), or {"error":"..."} when a tap
//                   there would not reach it, by the rules of the scenario `tap` command
//   check LINE      "" when the scenario checks on LINE (expect-...) hold, else the failure
// Anything else is answered with {"error":"..."}.
#include <string>
#include <string_view>

#include "app/automation/ScenarioHost.h"
#include "engine/platform/AppShell.h"

namespace glimmora {

class PageProbe {
 public:
  PageProbe(ScenarioHost& host, const AppShell& shell) : host(host), shell(shell) {}

  std::string Answer(std::string_view question, std::string_view argument);

 private:
  std::string State();
  std::string TapPoint(const std::string& path);
  std::string Check(std::string_view line);

  ScenarioHost& host;
  const AppShell& shell;
};

}  // namespace glimmora
