/*
 * Copies the arguments option by option, leaving out those that are set anew, and appends the new
 * ones at the end.
 */
#include "app/automation/RestartArgs.h"

#include "app/AppOptions.h"

namespace glimmora {

std::vector<std::string> RestartArgs(const std::vector<std::string>& args, int line,
                                     const std::optional<LocalTime>& clockNow) {
  std::vector<std::string> restarted;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool replaced = args[i] == kContinueAtLineOption || (clockNow && args[i] == "--clock");
    const bool withValue = OptionTakesValue(args[i]) && i + 1 < args.size();
    if (!replaced) {
      restarted.push_back(args[i]);
      if (withValue) restarted.push_back(args[i + 1]);
    }
    // A dropped option takes its value with it; otherwise the value would be read as an option in
    // the next round.
    if (withValue) ++i;
  }
  if (clockNow) {
    restarted.push_back("--clock");
    restarted.push_back(FormatLocalTime(*clockNow));
  }
  restarted.push_back(kContinueAtLineOption);
  restarted.push_back(std::to_string(line));
  return restarted;
}

}  // namespace glimmora
