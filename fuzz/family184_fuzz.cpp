// Arbitrary bodies of message 184 (and of the stitch quiz's start) through the stage's dispatcher,
// with the festival quiz's question files in place: a bad body may only end with the client's range
// error, at most one quiz window is open, an open quiz holds one right-answer position (1..4) for
// each question it asks, and no shower holds more than 60 gifts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/events/bonus_window.h"
#include "features/events/cash_gift.h"
#include "features/events/festival_quiz.h"
#include "features/events/treasure_prompt.h"
#include "features/sea/ammu_manager.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "sampledata/question_file_writer.h"

namespace {

void CheckQuiz() {
  if (Morv_LetCashGift1 && Morv_LetCashGift1->FGifts.size() > TMorv_LetCashGift::kMaxGifts)
    std::abort();
  TMorv_StitchQA* w = Morv_StitchQA1;
  if (!w) return;
  if (w->FQuestions.size() != w->FRightPositions.size() || w->FQuestions.empty()) std::abort();
  for (uint8_t p : w->FRightPositions)
    if (p < 1 || p > 4) std::abort();
}

// The snowballs (160, 161): counts and high-water marks agree with the
// slots.
void CheckSnow() {
  const TMorv_AmmuManager* m = qel_AmmuManager;
  if (!m) return;
  int shots = 0, fires = 0;
  for (int i = 0; i < kAmmuShotSlots; ++i)
    if (m->GetShot(i)) {
      ++shots;
      if (i >= m->FShotHighWater) std::abort();
    }
  for (int i = 0; i < kAmmuEffectSlots; ++i)
    if (m->GetFire(i)) {
      ++fires;
      if (i >= m->FEffectHighWater) std::abort();
    }
  if (shots != m->FShotCount || fires != m->FEffectCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_family184_fuzz");
  static const bool written = [] {
    sampledata::WriteQuestionFiles(qel_SharePath);
    return true;
  }();
  (void)written;
  // Input: repeated (selector, length, body bytes). An even selector sends
  // the body as message 184; an odd one as the stitch quiz's start (181
  // sub 15), so that no other family's handler is reached from here.
  size_t i = 0;
  while (i + 2 <= size) {
    const bool stitch = data[i] & 1;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (stitch) body.insert(body.begin(), '\x0f');
    try {
      stage.DispatchMessage(stitch ? 181 : 184, body);
    } catch (const EQelError&) {
    }
    CheckQuiz();
    CheckSnow();
  }
  if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
  if (Morv_Treasure1) Morv_Treasure1->CloseTreasure();
  if (Morv_Bonus1) Morv_Bonus1->Close();
  FreeCashGiftShower();
  FreeAmmuManager();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  return 0;
}
