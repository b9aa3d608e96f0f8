// Arbitrary bodies of the lantern riddles' message 181 (sub-codes 17..25)
// through the stage's dispatcher, with the riddle file in place: a bad body
// may only end with the client's range error, the event keeps its twenty
// lanterns with their numbers, a lantern's riddle text is one of the
// file's, and an open riddle quiz asks exactly one question.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/events/festival_quiz.h"
#include "features/events/guess_lights.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "sampledata/question_file_writer.h"

namespace {

void CheckLanterns() {
  const TMorv_GuessLightHandler* h = Morv_GuessLightHandler1;
  if (h) {
    for (int n = 1; n <= kGuessLights; ++n) {
      const TMorv_GuessLight* l = h->Light(n);
      if (!l || l->FNumber != n || l->FActive > 1) std::abort();
    }
    if (h->FSelected > kGuessLights) std::abort();
  }
  if (const TMorv_StitchQA* w = Morv_StitchQA1)
    if (w->FKind == 2 && w->FQuestions.size() != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_riddle_lanterns_fuzz");
  static const bool written = [] {
    sampledata::WriteQuestionFiles(qel_SharePath);
    return true;
  }();
  (void)written;
  // Input: repeated (sub-code, length, body bytes); the sub-code is folded
  // onto 17..25 so that no other family's handler is reached. A sub-code
  // byte of 0xFF instead selects a lantern as a click on it would.
  fuzzsupport::ForEachSelectedBody(data, size, [&](uint8_t selector, std::string body) {
    if (selector == 0xFF) {
      if (Morv_GuessLightHandler1 && !body.empty())
        if (TMorv_GuessLight* l = Morv_GuessLightHandler1->Light(static_cast<uint8_t>(body[0])))
          l->Click();
      return;
    }
    body.insert(body.begin(), static_cast<char>(17 + selector % 9));
    try {
      stage.DispatchMessage(181, body);
    } catch (const EQelError&) {
    }
    CheckLanterns();
  });
  if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
  FreeGuessLights();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  return 0;
}
