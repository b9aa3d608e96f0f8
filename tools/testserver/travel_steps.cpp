// The demo's travel by ticket: the role is put on the town's ticket counter
// and its timetable board (their walk-in events open the windows), then at
// the coach stop where the line 1 coach stands again to be boarded; at the
// town bank's four counters; and at the reading teacher's desk.
#include <filesystem>

#include "platform/le_bytes.h"
#include "sampledata/cart_files_writer.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/coaches.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {
constexpr uint8_t kMoneyAttribute = 60;
constexpr uint32_t kTravelPurse = 2000;
}  // namespace

void TestServer::StepTravel() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool ticket = due(TicketAfterShot), timetable = due(TimetableAfterShot);
  const bool board = due(BoardAfterShot);
  const bool bank = due(BankAfterShot), bankStore = due(BankStoreAfterShot);
  const bool deposit = due(DepositAfterShot), withdraw = due(WithdrawAfterShot);
  const bool teacher = due(TeacherAfterShot);
  if (!ticket && !timetable && !board && !bank && !bankStore && !deposit && !withdraw && !teacher)
    return;
  using K = sampledata::SampleTownBankSpots;
  using S = sampledata::SampleTownStudySpot;
  using T = sampledata::SampleTownTravelSpots;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (ticket) {
      // The demo's new role has spent its money by this point of the road:
      // its purse is refilled (message 123, attribute 60) so that the fare
      // can be paid.
      std::string purse(1, char(kMoneyAttribute));
      purse += char(1);
      lebytes::PutU32(purse, kTravelPurse);
      SendToClient(123, purse);
      SendSceneChange(3300, T::kTicketX + 10, T::kTicketY + 10, 4);
    }
    if (timetable) SendSceneChange(3300, T::kTimetableX + 10, T::kTimetableY + 10, 4);
    if (bank) SendSceneChange(3300, K::kListX + 10, K::kListY + 10, 4);
    if (bankStore) SendSceneChange(3300, K::kStoreX + 10, K::kStoreY + 10, 4);
    if (deposit) SendSceneChange(3300, K::kDepositX + 10, K::kDepositY + 10, 4);
    if (withdraw) SendSceneChange(3300, K::kWithdrawX + 10, K::kWithdrawY + 10, 4);
    if (teacher) SendSceneChange(3300, S::kX + 10, S::kY + 10, 4);
    if (board) {
      const CoachStand at = CoachOwnStand();
      SendSceneChange(sampledata::kCoachMap, at.X, at.Y, at.Dir);
      for (const auto& [code, body] : CoachArrivalMessages()) SendToClient(code, body);
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
