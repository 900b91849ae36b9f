#pragma once
// The class-wide values that panels own by name: the tutorial switch of TutorialPanel, the
// chapter and level of ChapterPanel and StoryLevelPanel, LoadingPanel's end of loading. They are
// held here, below every panel, so managers and views below those panels can read them, and
// each panel's name is a reference to its value. They start over with the singletons: forgetting
// every manager (SingletonRegistry::ForgetAll, as a new game in the same process does) resets
// them too.
namespace glimmora {

struct PanelValues {
  static inline bool showTutorial = false;  // TutorialPanel::SHOW_TUTORIAL
  static inline int levelChapter = 1;       // ChapterPanel::levelChapter
  static inline int levelStory = 1;         // StoryLevelPanel::levelStory
  static inline bool loadingDone = false;   // LoadingPanel::loadingDone

  // Back to the values a fresh process starts with.
  static void Reset() {
    showTutorial = false;
    levelChapter = 1;
    levelStory = 1;
    loadingDone = false;
  }
};

}  // namespace glimmora
