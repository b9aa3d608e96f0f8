#include "features/growth/art_settings.h"

#include <set>

#include "features/growth/drill_points.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/exchange_point.h"
#include "features/growth/god_angel.h"
#include "features/growth/growth_messages.h"
#include "features/growth/high_level_skill.h"
#include "features/growth/study_wugon.h"
#include "features/growth/transmigration.h"
#include "features/growth/use_force.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_messages.h"
#include "features/growth/self_made_messages.h"
#include "features/growth/wugon_form.h"
#include "gui/window_drop.h"
#include "windows/dialogs/shared_dialogs.h"
#include "features/growth/self_made_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/link_services.h"
#include "scene/scene_ctrl.h"
#include "world/growth_service.h"
#include "world/man/skill_effect.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// The world reads an art's class value from the martial-arts table.
class TArtTableAnswers : public TArtTableService {
 public:
  double ArtClassValue(int32_t art) const override {
    const KFAtrRecord* row = KFManager().AttributeRow(KFManager().IndexOfSkill(art));
    return row ? static_cast<double>(row->A) : 1.0;
  }
  std::string ArtName(int32_t art) const override { return KFManager().GetSkillName(art); }
};

// The men's timed skill effects on the map: each man's effect plays in a
// slot of its own (its owner is the man's role id), looping while it lasts.
// An effect the tables lack is asked for once, not every frame.
class TSkillEffectAnswers : public TSkillEffectService {
 public:
  void DrawSkillEffectA(int32_t ownerId, int32_t x, int32_t y, int32_t effectId) override {
    Draw(ownerId, x, y, effectId, true);
  }
  void DrawSkillEffectB(int32_t ownerId, int32_t x, int32_t y, int32_t effectId) override {
    Draw(ownerId, x, y, effectId, false);
  }

 private:
  void Draw(int32_t ownerId, int32_t x, int32_t y, int32_t effectId, bool firstForm) {
    if (FMissing.count(effectId)) return;
    TLorn_KFManager& kf = KFManager();
    int32_t layer = 0;
    const int32_t n = kf.PlayEffect(effectId, layer, ownerId, 0);
    if (n < 0) {
      FMissing.insert(effectId);
      return;
    }
    // The map has no unit speeds: its effects play at normal speed
    // whatever the last battle unit set.
    kf.FEffectSpeed = 10;
    if (firstForm)
      kf.DrawEffect(n, x, y, x, y);
    else
      kf.DrawEffectAt(n, x, y, x, y);
  }

  std::set<int32_t> FMissing;
};

// An open window goes with the game stage's world: out of the window
// manager (and its modal state) and freed.
template <class T>
void FreeWindow(T*& global) {
  T* w = global;
  if (!w) return;
  global = nullptr;
  FreeWindowNow(w, TCloseModal::Always);
}

// The growth windows as the lower layers reach them, while the game
// stage's world lives; the open windows go with it.
class TGrowthWindows : public TGrowthService {
 public:
  void AskCombinedArt(const std::string& question) override {
    if (!Morv_MainWugon1 || !qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(0, question, [](bool ok, int32_t) {
      if (Morv_MainWugon1) Morv_MainWugon1->AnswerInvitePrompt(ok);
    });
  }
  TGrowthWindows() {
    LinkServices().FreeTrainingWindow = [] { FreeDrillWindowAfterSend(); };
    LinkServices().StudyWindowExists = [] { return Morv_StudyWugon1 != nullptr; };
  }
  ~TGrowthWindows() override {
    LinkServices().FreeTrainingWindow = [] {};
    LinkServices().StudyWindowExists = [] { return false; };
    FreeWindow(Morv_DrillWugon1);
    FreeWindow(Morv_UseForce1);
    FreeWindow(LornTransmigration1);
    FreeWindow(Morv_StudyWugon1);
    FreeWindow(dosk_DrillWugon1);
    FreeWindow(Dosk_God_Angel1);
    FreeWindow(Dosk_God_Angel_Point1);
    FreeWindow(dosk_ExchangePoint1);
  }
  // The training command of a role past its third rebirth sets its three
  // practice arts first.
  void OpenTraining(uint16_t item) override {
    if (item == 0 && qel_Role1 && qel_Role1->FThirdTurnDone != 0)
      OpenThreeTurnArts();
    else
      OpenDrillWindow(item);
  }
  Tqel_GrBasic* TrainingWindow() const override { return Morv_DrillWugon1; }
  Tqel_GrBasic* TrainingControl(int n) const override {
    const TMorv_DrillWugon* w = Morv_DrillWugon1;
    if (!w) return nullptr;
    switch (n) {
      case 1:
        return w->FClose;
      case 2:
        return w->FUp;
      case 3:
        return w->FDown;
      case 4:
        return w->FThumb;
      default:
        return nullptr;
    }
  }
  void CloseTraining() override {
    if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
  }
  bool TrainingUnderWay() const override { return Morv_DrillWugon1 && Morv_DrillWugon1->FIdle == 0; }
  bool TrainingToResume() const override {
    return TrainingUnderWay() && Morv_DrillWugon1->FAutoRefill != 0;
  }
  bool KeepTrainingForBookBoy() override {
    if (!Morv_DrillWugon1 || Morv_DrillWugon1->FPaused != 0) return false;
    Morv_DrillWugon1->FIdle = 0;
    DrillResume().AutoRefill = 1;
    return true;
  }
  // An inner-power menu already open stays as it is.
  void OpenInnerPower() override {
    if (!Morv_UseForce1) OpenUseForceWindow();
  }
  void OpenGuardianGod() override { OpenGodAngelWindow(); }
  void OpenPointAllocation(uint16_t item) override {
    const int32_t kind = DrillPointKindOfItem(item);
    if (kind >= 0) OpenDrillPointWindow(static_cast<uint8_t>(kind));
  }
  void StopTraining() override {
    if (Morv_DrillWugon1) Morv_DrillWugon1->Stop();
  }
  void FreeTrainingAfterSend() override { FreeDrillWindowAfterSend(); }

 private:
  ServiceSlot<TGrowthService> FSlot{qel_GrowthService, this};
};

}  // namespace

void RegisterGrowth(TClientRegistry& registry) {
  static TArtTableAnswers artTable;
  qel_ArtTableService = &artTable;
  static TSkillEffectAnswers skillEffects;
  qel_SkillEffectService = &skillEffects;
  registry.AddDisplayStart([] { KFManager().Create(); });
  RegisterArtListRoutes(registry);
  RegisterGrowthMessages(registry);
  RegisterAttributeMessages(registry);
  RegisterPracticeMessages(registry);
  RegisterSelfMadeArts(registry);
  registry.AddWindowClass("TMorv_DrillWugon", [] { return new TMorv_DrillWugon(); });
  registry.AddWindowClass("TMorv_StudyWugon", [] { return new TMorv_StudyWugon(); });
  registry.AddWindowClass("TLornTransmigration", [] { return new TLornTransmigration(); });
  registry.AddWindowClass("TMorv_UseForce", [] { return new TMorv_UseForce(); });
  registry.AddWindowClass("Tdosk_DrillWugon", [] { return new Tdosk_DrillWugon(); });
  registry.AddWindowClass("TDosk_God_Angel", [] { return new TDosk_God_Angel(); });
  registry.AddWindowClass("TDosk_God_Angel_Point", [] { return new TDosk_God_Angel_Point(); });
  registry.AddWindowClass("Tdosk_ExchangePoint", [] { return new Tdosk_ExchangePoint(); });
  SetSceneObjectMaker("TGrowthWindows", [] { return std::make_shared<TGrowthWindows>(); });
  registry.AddWindowClass("Tqel_WugonForm", [] { return new Tqel_WugonForm(); });
  // The martial-arts window lives with the game stage: made hidden and
  // handed to the window manager when the stage's managers are made, taken
  // back and freed with them.
  SetSceneObjectMaker("Tqel_WugonForm", [] {
    auto* form = new Tqel_WugonForm();
    qel_WugonForm1 = form;
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(form);
    return std::shared_ptr<void>(form, [](void* p) {
      auto* f = static_cast<Tqel_WugonForm*>(p);
      FreeWindowNow(f);
    });
  });
  // The advanced life skills live with the world managers of the game stage.
  SetSceneObjectMaker("Tquov_HighLevelSkill", [] {
    auto skill = std::make_shared<Tquov_HighLevelSkill>();
    qel_HighLevelSkill = skill.get();
    return std::shared_ptr<void>(skill.get(), [skill](void*) mutable {
      if (qel_HighLevelSkill == skill.get()) qel_HighLevelSkill = nullptr;
      skill.reset();
    });
  });
}
