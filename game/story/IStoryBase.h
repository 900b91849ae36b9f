#pragma once
// A loaded dialogue scene as its loader sees it.
namespace glimmora {

class IStoryBase {
 public:
  virtual ~IStoryBase() = default;
  // Removes the scene.
  virtual void ForceDestroyCurStory() = 0;
  // Ends the scene and starts the duel; only the first call has an effect.
  virtual void DoneStory() = 0;
};

}  // namespace glimmora
