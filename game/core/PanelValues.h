#pragma once
// Class-wide values that panels own by name but that managers and views below those panels read:
// the tutorial switch of TutorialPanel, the chapter and level of ChapterPanel and StoryLevelPanel.
// They are held here, below every panel, and each panel's name is a reference to its value.
namespace glimmora {

struct PanelValues {
  static inline bool showTutorial = false;  // TutorialPanel::SHOW_TUTORIAL
  static inline int levelChapter = 1;       // ChapterPanel::levelChapter
  static inline int levelStory = 1;         // StoryLevelPanel::levelStory
};

}  // namespace glimmora
