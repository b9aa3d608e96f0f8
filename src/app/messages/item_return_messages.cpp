// Items that the server takes back or hands over outside the inventory's
// own requests: the bank's store and take-out results (40), the job items
// taken back after a failed escort or delivery (107), and the skill loss of
// a sect left (190 sub-code 3).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/command/command_targets.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kBankStored = 0, kBankTakenOut = 1;
// Storing the medicine-chest item hands the whole chest to the bank.
constexpr uint16_t kChestItem = 58099;
constexpr uint8_t kBankLineKind = 10;
constexpr size_t kBankTakenOutLineBytes = 87;
constexpr uint8_t kJobNoticeKind = 2;
constexpr uint8_t kSubSectSkillLoss = 3;

void BankLine(const std::string& gbk) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(gbk, kBankLineKind, 1, -1);
}

bool InRanges(uint16_t code, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  for (const auto& [first, last] : ranges)
    if (code >= first && code <= last) return true;
  return false;
}

// The notice of a job item taken back, by the kind of job it belonged to;
// null for other items.
const char* JobFailureNotice(uint16_t code) {
  if (InRanges(code, {{47001, 47036}, {47091, 47114}, {47163, 47163}})) return "代送镖局包裹失败！";
  if (InRanges(code, {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}}))
    return "保镖失败！";
  if (InRanges(code, {{47073, 47084}, {47139, 47146}, {47162, 47162}})) return "代送驿站信件失败！";
  if (InRanges(code, {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}}))
    return "保护雇主失败！";
  return nullptr;
}

// One piece of a job item leaves the role: from the bags as it lies, as
// bound to a shortcut, as back from the worn slots, or off its worn slot.
bool TakeBackOnePiece(Tqel_Role& role, uint16_t code, uint16_t value, uint8_t grade) {
  for (uint8_t state : {kStateIdle, kStateInShortcut, kStateReturnedFromWorn})
    if (role.RemoveItem(code, value, grade, state)) return true;
  return role.UnwearItem(code, value, grade);
}

}  // namespace

void HandleBankItemResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t operation = body.ReadByte();
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint16_t count = body.ReadWord();
  const int32_t money = body.ReadInt32();
  const uint8_t grade = body.ReadByte();
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const std::string name = GetItemRecord(code).Name.Text();
  if (operation == kBankStored) {
    if (code == kChestItem) role.ClearChest();
    // A piece the role no longer holds is simply not removed; the bank
    // keeps what it reported.
    for (uint16_t k = 0; k < count; ++k)
      if (!role.RemoveItem(code, value, grade, kStateIdle) &&
          !role.RemoveItem(code, value, grade, kStateInShortcut))
        break;
    BankLine(plat::Utf8ToGbk("钱庄老板:您的") + name + plat::Utf8ToGbk("已经成功存入钱庄"));
    role.FMoney = static_cast<uint32_t>(money);
  } else if (operation == kBankTakenOut) {
    BankLine(CutGbk(plat::Utf8ToGbk("钱庄老板:您已经成功提出") + name, kBankTakenOutLineBytes));
    const uint8_t standardGrade = GetItemRecord(code).StandardGrade;
    for (uint16_t k = 0; k < count; ++k)
      if (!role.AddItem(code, value, standardGrade, kStateIdle)) break;
    if (qel_MsgSender) qel_MsgSender->SendOpenBank();
  }
}

void HandleJobItemsTakenBack(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  // Whole 6-byte records only: a trailing part of one is not a record.
  while (body.Remaining() >= 6) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const uint8_t pieces = body.ReadByte();
    if (qel_Role1)
      for (uint8_t k = 0; k < pieces; ++k) TakeBackOnePiece(*qel_Role1, code, value, grade);
    if (const char* notice = JobFailureNotice(code))
      TellPlayerUtf8(notice, kJobNoticeKind);
  }
  if (RefreshPetWindow) RefreshPetWindow();
}

void HandleSectSkillLoss(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (body.ReadByte() != kSubSectSkillLoss) return;
  if (qel_Role1) qel_Role1->ScaleSkills(4, 5);
}

void RegisterItemReturnMessages(TClientRegistry& registry) {
  registry.AddRoute(40, &HandleBankItemResult, "HandleBankItemResult");
  registry.AddRoute(107, &HandleJobItemsTakenBack, "HandleJobItemsTakenBack");
  registry.AddSubRoute(190, kSubSectSkillLoss, kSubSectSkillLoss, &HandleSectSkillLoss,
                       "HandleSocialMessage");
}
