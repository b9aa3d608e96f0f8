// The famous-sect war's messages in any order and form, through the
// stage's dispatcher on a scene with its world lists: the match list, the
// war window's openings, joins, leaves, battlefield and closing (message 50,
// sub-codes 31..41 and 46). Each input's first byte of a record picks the
// sub-code, the next its length. A bad body may only end its handler with
// the client's range error; the war window exists exactly while the war
// record says it is shown, its camps hold names of at most 30 bytes, and
// the match list keeps its ten matches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/events/famous_war_forms.h"
#include "login_stage.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr uint8_t kWarSubCodes[] = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46};

void CheckWar(const Tqel_StageCtrl& stage) {
  const TFamousWar& war = stage.FActivity.War;
  if ((dosk_FamousFight1 != nullptr) != (war.Shown != 0)) std::abort();
  for (const auto& camp : war.FCamps)
    for (const FamousCampSlot& slot : camp)
      if (slot.Name.size() > 30 || (slot.PlayerId == 0 && !slot.Name.empty())) std::abort();
  if (dosk_SelFamousFight_Num1) {
    const Tdosk_SelFamousFight_Num& w = *dosk_SelFamousFight_Num1;
    if (w.FMatch < 1 || w.FMatch > 10 || w.FMatches[0].OpenerId != 0) std::abort();
    for (const FamousMatchRecord& m : w.FMatches)
      if (m.OpenerId < 0 || m.OpenerName.size() > 30) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_sect_war_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = kWarSubCodes[data[i] % sizeof kWarSubCodes];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body =
        std::string(1, static_cast<char>(sub)) + std::string(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(50, body);
    } catch (const EQelError&) {
    }
    CheckWar(stage);
  }
  FreeFamousWarForms();
  stage.FActivity.War = TFamousWar{};
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
