#include "game/home/TutorialPanel.h"

#include <utility>

#include "engine/core/Node.h"
#include "game/core/GameManager.h"
#include "game/core/RunOnce.h"
#include "game/home/TextTutorial.h"

namespace glimmora {
namespace {

// A typed caption that waits for a press says so.
void ShowTapHint(TextTutorial* caption) {
  if (caption && caption->tapHint) caption->tapHint->SetActive(true);
}

// Types `caption`, or runs `callBack` at once when there is no such caption.
void Speak(TextTutorial* caption, std::function<void()> callBack) {
  if (caption) {
    caption->Typing(std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

}  // namespace

void TutorialPanel::Open(int id) {
  if (GameManager* game = GameManager::Instance()) game->SetCompleteTutorial(id);
  GetNode().SetActive(true);
}

void TutorialPanel::StartStep1(std::function<void()> callBack) {
  Open(1);
  StopRoutine("step1");
  StartRoutine(Step1(std::move(callBack)), "step1");
}

Routine TutorialPanel::Step1(std::function<void()> callBack) {
  co_await WaitSeconds{kStep1Delay};
  doneText1Action = std::move(callBack);
  auto typed = [this] {
    doneText1 = true;
    ShowTapHint(text1);
  };
  if (text1) {
    text1->SlideIn(typed);
  } else {
    typed();
  }
}

void TutorialPanel::StartStep2(std::function<void()> callBack) {
  Open(2);
  if (text2) text2->GetNode().SetActive(false);
  doneText3Action = std::move(callBack);
  Speak(text3, [this] {
    doneText3 = true;
    ShowTapHint(text3);
  });
}

void TutorialPanel::StartStep3(std::function<void()> callBack) { StartSlideStep(3, text5, std::move(callBack)); }
void TutorialPanel::StartStep4(std::function<void()> callBack) { StartSlideStep(4, text6, std::move(callBack)); }
void TutorialPanel::StartStep5(std::function<void()> callBack) { StartSlideStep(5, text7, std::move(callBack)); }
void TutorialPanel::StartStep6(std::function<void()> callBack) { StartSlideStep(6, text8, std::move(callBack)); }

void TutorialPanel::StartSlideStep(int id, TextTutorial* caption, std::function<void()> callBack) {
  Open(id);
  if (caption) {
    caption->SlideIn(std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

void TutorialPanel::OnPointerDown(const PointerEventData& data) {
  if (data.pointerId != 0) return;  // the primary pointer only
  if (doneText1) {
    doneText1 = false;
    if (text1) text1->GetNode().SetActive(false);
    Speak(text2, [this] { RunOnce(doneText1Action); });
  }
  if (doneText3) {
    doneText3 = false;
    if (text3) text3->GetNode().SetActive(false);
    Speak(text4, [this] { RunOnce(doneText3Action); });
  }
}

void TutorialPanel::EndStep() { GetNode().SetActive(false); }

void TutorialPanel::OnHide() {
  // However the panel goes (its step ends, or a move between screens hides it), the step's
  // captions and pending presses go with it, so the next step starts clean.
  doneText1 = doneText3 = false;
  doneText1Action = nullptr;
  doneText3Action = nullptr;
  for (TextTutorial* caption : Captions()) {
    if (caption) caption->GetNode().SetActive(false);
  }
}

}  // namespace glimmora
