#include "features/growth/high_level_skill.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_messages.h"
#include "features/growth/wugon_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"
#include "world/world_services.h"

namespace {

// The world reads an art's class value from the martial-arts table.
class TArtTableAnswers : public TArtTableService {
 public:
  double ArtClassValue(int32_t art) const override {
    const KFAtrRecord* row = KFManager().AttributeRow(KFManager().IndexOfSkill(art));
    return row ? static_cast<double>(row->A) : 1.0;
  }
};

}  // namespace

void RegisterGrowth(TClientRegistry& registry) {
  static TArtTableAnswers artTable;
  qel_ArtTableService = &artTable;
  registry.AddDisplayStart([] { KFManager().Create(); });
  RegisterArtListRoutes(registry);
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
      if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(f);
      delete f;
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
