#pragma once
// The first-time guide: a dark cover over the screens with voiced captions, at six moments
// early in play. The screens that own those moments start a step, lift the control the player
// is to press above the cover (TutorialHighlight) when the step's captions have been spoken, and
// end the step on that press. Steps 1 and 2 speak two captions each: the second follows a press
// anywhere once the first has been typed out. A press while a caption types does nothing.
//
// SHOW_TUTORIAL switches it on as a whole: false when the process starts and while it is false
// every tutorial step counts as done. A step counts as done from the moment it starts, so a step
// cut short by closing the game is not shown again.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/PanelValues.h"

namespace glimmora {

class TextTutorial;

class TutorialPanel : public Component, public IPointerDownHandler {
 public:
  static inline bool& SHOW_TUTORIAL = PanelValues::showTutorial;
  static constexpr float kStep1Delay = 0.35f;  // seconds between the panel and the first caption

  TextTutorial* text1 = nullptr;
  TextTutorial* text2 = nullptr;
  TextTutorial* text3 = nullptr;
  TextTutorial* text4 = nullptr;
  TextTutorial* text5 = nullptr;
  TextTutorial* text6 = nullptr;
  TextTutorial* text7 = nullptr;
  TextTutorial* text8 = nullptr;
  bool doneText1 = false;  // text1 is typed: a press moves on to text2
  bool doneText3 = false;  // text3 is typed: a press moves on to text4
  std::function<void()> doneText1Action;  // step 1's callBack, run once text2 is typed
  std::function<void()> doneText3Action;  // step 2's callBack, run once text4 is typed

  // Each starts its step; `callBack` runs when the step's captions have been typed.
  void StartStep1(std::function<void()> callBack);  // the name: text1, a press, text2
  void StartStep2(std::function<void()> callBack);  // free creation: text3, a press, text4
  void StartStep3(std::function<void()> callBack);  // the save button: text5
  void StartStep4(std::function<void()> callBack);  // the story: text6
  void StartStep5(std::function<void()> callBack);  // a recommended piece: text7
  void StartStep6(std::function<void()> callBack);  // the next level: text8
  // Hides the panel and every caption.
  void EndStep();

  // The cover takes every press that no lifted control takes.
  void OnPointerDown(const PointerEventData& data) override;

 protected:
  void OnHide() override;

 private:
  // Marks step `id` done and shows the panel.
  void Open(int id);
  void StartSlideStep(int id, TextTutorial* caption, std::function<void()> callBack);
  Routine Step1(std::function<void()> callBack);
  std::array<TextTutorial*, 8> Captions() const { return {text1, text2, text3, text4, text5, text6, text7, text8}; }
};

}  // namespace glimmora
