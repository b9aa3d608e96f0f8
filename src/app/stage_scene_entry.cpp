// What scene entry asks of the game stage: the pending move, the account
// name of the log lines, the cross-region change request and the player's
// own background piece.
#include <algorithm>
#include <memory>

#include "app/stage_scene_entry.h"

#include "app/shell/per_character_files.h"
#include "app/stage_ctrl.h"
#include "app/shell/game_set.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"

namespace {

class TStageSceneHost : public TSceneStageHost {
 public:
  explicit TStageSceneHost(Tqel_StageCtrl& stage) : FStage(stage) {}
  void ClearPendingMove() override { FStage.ClearPendingMove(); }
  std::string AccountName() const override { return FStage.FAccount; }
  // Deliberate swap: the scene's callers (its scene change, its retry and
  // the NPC effects) give the place as x, direction, y, while the stage's
  // request takes y before the direction, the order the wire writes them.
  // The order turns here, and only here.
  void SendSdChangeScene(uint16_t map, int32_t x, uint8_t dir, int32_t y) override {
    FStage.SendSdChangeScene(map, x, y, dir);
  }
  bool CustomMusic(std::string& name) const override {
    if (!qel_CustomMusic) return false;
    name = qel_CustomMusicName;
    return true;
  }
  // The lot elements of the village or town being loaded, when the lot list
  // last received is that map's.
  const std::vector<int32_t>* HomeLayout(uint8_t& count) const override {
    const std::vector<int32_t>& codes = FStage.FPlotElements;
    if (codes.empty() || !qel_SceneCtrl || qel_SceneCtrl->FMapNo != FStage.FPlotElementsMap)
      return nullptr;
    count = static_cast<uint8_t>(codes.size() - 1);
    return &codes;
  }

 private:
  Tqel_StageCtrl& FStage;
};

}  // namespace

// The special switch "原料筛选" (option byte 91): gathered materials the
// player's filter lists are sold instead of kept.
constexpr int kMaterialFilterOption = 91;

void InstallSceneStageHost(Tqel_StageCtrl& stage, Tqel_SceneCtrl& scene) {
  scene.FStageHost = std::make_unique<TStageSceneHost>(stage);
  if (scene.FWork)
    scene.FWork->AutoSells = [](uint16_t item) {
      if (!qel_GameSet || qel_GameSet->Option(kMaterialFilterOption) == 0) return false;
      const auto& codes = qel_GameSet->FFilteredCodes;
      return std::find(codes.begin(), codes.end(), item) != codes.end();
    };
}
