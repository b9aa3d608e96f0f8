#include "features/growth/high_level_skill.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"

void RegisterGrowth(TClientRegistry&) {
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
