#pragma once
// A level's dialogue scene: its lines (TextController) are spoken in hierarchy order, one bubble
// at a time. A press anywhere on the scene goes to the line on screen (finish it, or go on); the
// skip button and the last line end the scene and start the duel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/story/IStoryBase.h"

namespace glimmora {

class Button;
class Node;
class TextController;
class UiText;

class Story : public Component, public IStoryBase, public IPointerDownHandler {
 public:
  static constexpr float kOpeningDelay = 0.5f;

  Node* tap = nullptr;  // the "Tap to continue" hint
  UiText* textTap = nullptr;
  Button* buttonSkip = nullptr;
  UiText* textSkip = nullptr;
  std::vector<TextController*> ListText;
  int curText = 0;
  bool doneStory = false;

  void ForceDestroyCurStory() override;
  void DoneStory() override;
  void OnPointerDown(const PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  Routine Opening();
  void ShowLine(int index);

  bool opened = false;
};

}  // namespace glimmora
