// The lottery family's word-card and lotto sub-codes (151) and the event
// draw (188/78) in any order and form, through the stage's dispatcher. A
// bad body may only end its handler with the client's range error; the
// ticket's list matches its counter and the draw's shown balls are the
// draw's own numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/storage/jewel_box.h"
#include "features/tablegames/lotto/lotto_draw.h"
#include "features/tablegames/lotto/lotto_prize.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "features/tablegames/lotto/word_cards.h"
#include "gui/widgets/qel_label.h"
#include "login_stage.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr int kLottoCodes[] = {151, 188};

void CheckLotto() {
  if (const TB_SelectNumForm* f = qel_SelectNumForm) {
    if (f->FGroupCountLabel->Caption != std::to_string(f->FGroupList->Count()) &&
        f->FGroupCountLabel->Caption != "0")
      std::abort();
    if (f->FSaleClosed > 1) std::abort();
  }
  // A revealed ball is the draw's own number at its place.
  if (const TB_LotteryAnim* a = qel_LotteryAnim)
    for (size_t i = 0; i < a->FShown.size(); ++i)
      if (a->FShown[i] != 0 && a->FShown[i] != a->FResult[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_lotto_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  fuzzsupport::DispatchCodedInput(stage, data, size, kLottoCodes, CheckLotto);
  TB_LotteryAnim::Close();
  FreeLottoClaimWindows();
  FreeLottoTicket();
  FreeWordCardWindows();
  // Family 188 reaches the treasure box's window too (188/79).
  FreeJewelBox();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
