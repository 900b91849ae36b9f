#pragma once
// The player's two totals, over the preference store: gems (shown as diamonds) and stars.
// Nothing is cached; every read asks the store. No bound is enforced here: spenders check the
// balance first.
namespace glimmora {

class DataGem {
 public:
  DataGem() = delete;

  static constexpr const char* KEY_DATA_GEM = "KEY_DATA_GEM";
  static constexpr int dataGemDefault = 1200;  // a new player's gems
  static constexpr const char* KEY_DATA_STAR = "KEY_DATA_STAR";

  // The stored gem total, dataGemDefault while nothing was ever stored.
  static int GEM();
  // Stores the total, publishes it on RxManager::UpdateGem (also when unchanged) and flushes.
  static void GEM(int value);
  // The stored star total, 0 while nothing was ever stored.
  static int STAR();
  // Stores the total and flushes; nothing is published.
  static void STAR(int value);
};

}  // namespace glimmora
