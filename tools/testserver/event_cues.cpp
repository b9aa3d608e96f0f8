// The event cues: the role put before the town's shrine keeper (its
// guardian gods told again first, so that the keeper finds the enshrined
// one), made a beggar beside the inn's waiter with its beg armed, or told
// the entry's notices again.
#include "sampledata/event_pack_writer.h"
#include "sampledata/town_npcs_writer.h"
#include "testserver/event_prompts.h"
#include "testserver/notices.h"
#include "testserver/sync_answers.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint16_t kNpcCueTownMap = 3300;
constexpr uint8_t kNpcCueFacing = 4;
// The beggar stands south-east of the waiter, who is then in full view.
constexpr int32_t kNpcCueBeggarDx = 80, kNpcCueBeggarDy = 40;

}  // namespace

void TestServer::SendEventCue(TEventCue cue) {
  switch (cue) {
    case TEventCue::Shrine: {
      using Shrine = sampledata::SampleTownShrineSpot;
      SendToClient(169, SampleGuardianGodsBody());
      SendSceneChange(kNpcCueTownMap, Shrine::kX + 10, Shrine::kY + 10, kNpcCueFacing);
      return;
    }
    case TEventCue::Beggar: {
      using Npcs = sampledata::SampleTownNpcSpots;
      const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
      for (const auto& [code, body] : RoleSectMessages(own, kBeggarSect)) SendToClient(code, body);
      SendSceneChange(kNpcCueTownMap, Npcs::kWaiterX + kNpcCueBeggarDx, Npcs::kWaiterY + kNpcCueBeggarDy, kNpcCueFacing);
      BeggarArmed = true;
      return;
    }
    case TEventCue::Notices: {
      // Only the ticker's lines: the numbered notice and the system
      // message (93 categories 5 and 7), the short message's result and
      // the ban with its lift. The entry's effects, light and address
      // notice stay as they were.
      const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
      for (const auto& [code, body] : NoticeMessages(own)) {
        const bool numbered = code == 93 && !body.empty() && (body[0] == 5 || body[0] == 7);
        if (numbered || code == 151 || code == 140) SendToClient(code, body);
      }
      return;
    }
    case TEventCue::PokePrizes:
      SendToClient(50, PokeTopPrizesBody());
      return;
  }
}

}  // namespace testserver
