// The demo's weddings and tournament on the screenshots of the client: the
// role is put in the town's wedding hall with the money and the items the
// steps need, the scripted suitor sends his card and then proposes, the
// role is put at the tournament board, and the team tournament's role
// pick opens.
#include <filesystem>

#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/wedding_items_writer.h"
#include "testserver/item_use_script.h"
#include "testserver/testserver.h"
#include "testserver/tournament_answers.h"
#include "testserver/wedding_answers.h"

namespace testserver {

namespace {
constexpr uint8_t kWeddingMoneyAttribute = 60;
constexpr uint32_t kWeddingPurse = 10000;
constexpr int kWeddingCards = 3;
constexpr uint16_t kInvitationCard = 40386;
}  // namespace

void TestServer::StepWedding() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool hall = due(WeddingAfterShot), guest = due(WeddingGuestAfterShot);
  const bool proposal = due(ProposalAfterShot), board = due(TournamentAfterShot);
  const bool pick = due(RolePickAfterShot);
  if (!hall && !guest && !proposal && !board && !pick) return;
  using W = sampledata::SampleTownWeddingSpots;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (hall) {
      std::string purse(1, char(kWeddingMoneyAttribute));
      purse += char(1);
      lebytes::PutU32(purse, kWeddingPurse);
      SendToClient(123, purse);
      // A single role: no spouse's name stands in the way of a booking.
      SendToClient(174, std::string(1, '\x0e'));
      SendToClient(119, ItemGiftBody(sampledata::kWeddingKeepsake));
      SendToClient(119, ItemGiftBody(sampledata::kWeddingPendant));
      for (int k = 0; k < kWeddingCards; ++k) SendToClient(119, ItemGiftBody(kInvitationCard));
      SendSceneChange(3300, W::kHallX + 10, W::kHallY + 10, 4);
    }
    if (guest)
      for (const auto& [code, body] : WeddingGuestMessages()) SendToClient(code, body);
    if (proposal) SendToClient(174, WeddingProposalBody());
    if (board) SendSceneChange(3300, W::kBoardX + 10, W::kBoardY + 10, 4);
    if (pick) SendToClient(169, RolePickBody(c->OwnRoleId));
    FServing = nullptr;
  }
}

}  // namespace testserver
