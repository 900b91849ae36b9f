#pragma once
// The level map of one chapter as its loader and the result screen see it.
namespace glimmora {

struct DataLevel;

class IChapterLevel {
 public:
  virtual ~IChapterLevel() = default;
  // Shows the chapter (index from 0) from its entry in the live stars record, kept by reference.
  virtual void SetData(DataLevel& dataLevel, int level) = 0;
  // Applies the stars just won on the level being played to the record and the buttons.
  virtual void UpdateChapter(int newStars) = 0;
  // Removes the map from the screen.
  virtual void ForceDestroyChapterLevel() = 0;
};

}  // namespace glimmora
