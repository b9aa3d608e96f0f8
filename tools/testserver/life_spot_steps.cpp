// The demo's small life-skill places: the town's post office, prison keeper,
// letter receiver and skill master (their walk-in events ask for the
// windows), the wish lanterns of map 2808 with one wish hung on them, and a
// campfire at the town's entry with fish on its grill.
#include <filesystem>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/life_skill_items_writer.h"
#include "testserver/item_use_script.h"
#include "testserver/life_skill_windows.h"
#include "testserver/testserver.h"

namespace testserver {

void TestServer::StepLifeSpots() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool post = due(PostOfficeAfterShot), prison = due(PrisonAfterShot);
  const bool receiver = due(ReceiverAfterShot);
  const bool lanterns = due(LanternsAfterShot), back = due(LanternsBackAfterShot);
  const bool grill = due(CampfireGrillAfterShot), master = due(SkillRemovalAfterShot);
  if (!post && !prison && !receiver && !lanterns && !back && !grill && !master) return;
  using L = sampledata::SampleTownLifeSpots;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (post) SendSceneChange(3300, L::kPostX + 10, L::kPostY + 10, 4);
    if (prison) SendSceneChange(3300, L::kPrisonX + 10, L::kPrisonY + 10, 4);
    if (receiver) {
      // The delivery job's letter, for the receiver to take.
      for (const auto& [code, body] : DeliveryJobMessages()) SendToClient(code, body);
      SendSceneChange(3300, L::kReceiverX + 10, L::kReceiverY + 10, 4);
    }
    if (lanterns) {
      SendSceneChange(kWishLanternMap, kWishLanternStandX, kWishLanternStandY, 4);
      for (const auto& [code, body] : WishLanternMessages()) SendToClient(code, body);
    }
    // Off every spot, so that no walk-in event runs.
    if (back) SendSceneChange(3300, L::kPrisonX + 10, L::kPrisonY - 60, 4);
    if (grill) {
      SendSceneChange(3300, kTownEntry.X, kTownEntry.Y, 4);
      for (const auto& [code, body] : GrillCampfireMessages(kTownEntry.X, kTownEntry.Y))
        SendToClient(code, body);
      // The box's grade byte is its uses: three.
      std::string box = ItemGiftBody(sampledata::kRepairBoxItem);
      box[4] = 3;
      SendToClient(119, box);
    }
    if (master) {
      using Sr = sampledata::SampleTownSkillRemovalSpot;
      SendSceneChange(3300, Sr::kX + 10, Sr::kY + 10, 4);
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
