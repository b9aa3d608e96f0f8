#include "features/assistant/little_ghost_messages.h"

#include <memory>

#include "features/assistant/little_ghost_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/little_ghost_service.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kGhostCode = 183;
constexpr uint8_t kSubField = 50, kSubName = 51;
enum TGhostField : uint8_t {
  kGrowth = 1,
  kHp = 2,
  kHunger = 3,
  kSpecialSkill = 4,
  kExperience = 5,
  kMaxHp = 6,
};

// The item use's view of the window while the game stage lives.
class TLittleGhostWindows : public TLittleGhostService {
 public:
  bool GhostNamed() const override { return Devil_Form1 && !Devil_Form1->FUnnamed; }
  void ShowGhost() override {
    if (!Devil_Form1) return;
    Devil_Form1->FillFoodGrid();
    Devil_Form1->ShowWindow();
  }
  void AskGhostName() override { TB_DevilForm::Open()->AskName(); }

 private:
  ServiceSlot<TLittleGhostService> FSlot{qel_LittleGhostService, this};
};

}  // namespace

void HandleLittleGhost(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  TB_DevilForm* w = TB_DevilForm::Open();
  if (sub == kSubName) {
    w->SetName(body.ReadRest());
    return;
  }
  if (sub != kSubField) return;
  switch (body.ReadByte()) {
    case kGrowth:
      w->SetGrowth(body.ReadWord());
      break;
    case kHp:
      w->SetHp(body.ReadInt32());
      break;
    case kHunger:
      w->SetHunger(body.ReadByte());
      break;
    case kSpecialSkill:
      w->SetSpecialSkill(body.ReadByte());
      break;
    case kExperience:
      w->SetExperience(body.ReadInt32());
      break;
    case kMaxHp:
      w->SetMaxHp(body.ReadInt32());
      break;
    default:
      break;
  }
}

void RegisterLittleGhost(TClientRegistry& registry) {
  registry.AddSubRoute(kGhostCode, kSubField, kSubName, &HandleLittleGhost, "HandleLittleGhost");
  registry.AddWindowClass("TB_DevilForm", [] {
    if (!Devil_Form1) Devil_Form1 = new TB_DevilForm();
    return static_cast<Tqel_Form*>(Devil_Form1);
  });
  registry.AddGameStageEnd(&FreeLittleGhostWindow);
  SetSceneObjectMaker("TLittleGhostWindows",
                      [] { return std::make_shared<TLittleGhostWindows>(); });
}
