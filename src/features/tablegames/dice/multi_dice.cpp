#include "features/tablegames/dice/multi_dice.h"

#include <algorithm>

#include "features/minigames/game_kit.h"
#include "features/tablegames/table_common.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/games/scene_game_host.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

using namespace minigames;

namespace {

constexpr uint16_t kTeamYellow = 0xFFE0, kTeamRed = 0xF800;
constexpr uint32_t kRollFrameMs = 50, kResultShownMs = 5000;
constexpr uint32_t kTeamPromptShownMs = 1500, kTeamPromptCycleMs = 2000;

TLorn_MultiDiceHandle* gMultiDice = nullptr;

bool TeamTimePassed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since >= ms;
}

uint32_t TeamOwnMoney() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

int32_t TeamOwnId() {
  return tablegames::OwnRoleId();
}

const Tqel_Group* OwnParty() {
  return qel_Groups ? qel_Groups->FOwnGroup : nullptr;
}

bool OwnLeadsParty() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr && own->FIsLeader;
}

void SetTeamButton(dice::TDiceButton& b, Tqel_MrgFile* archive, int32_t l, int32_t t,
                   const std::string& normal, const std::string& down) {
  b.Left = l;
  b.Top = t;
  b.Right = l + 138;
  b.Bottom = t + 43;
  b.Normal = LoadGamePic(archive, normal);
  b.Down = LoadGamePic(archive, down);
}

}  // namespace

TLorn_MultiDiceHandle* MultiDiceGame() {
  return gMultiDice;
}

void OpenMultiDiceGame() {
  if (gMultiDice || !qel_SceneCtrl) return;
  const uint8_t saved = qel_SceneCtrl->FSceneKind;
  gMultiDice = new TLorn_MultiDiceHandle();
  gMultiDice->FSavedSceneKind = saved;
  qel_MultiDiceHandle = gMultiDice;
  qel_SceneCtrl->FSceneKind = kSceneKindDice;
  qel_SceneCtrl->FDiceKind = 1;
  qel_SceneCtrl->GameHost().QueueHudWindows(false);
}

void FreeMultiDiceGame() {
  TLorn_MultiDiceHandle* g = gMultiDice;
  gMultiDice = nullptr;
  qel_MultiDiceHandle = nullptr;
  delete g;
}

TLorn_MultiDiceHandle::TLorn_MultiDiceHandle() {
  Reset();
  const bool s = SimplifiedScript();
  LoadGameBackground(kGambleB2, "BG2", 800, 600, FBackground);
  std::unique_ptr<Tqel_MrgFile> two = OpenGameArchive(kGamble2);
  std::unique_ptr<Tqel_MrgFile> one = OpenGameArchive(kGamble1);
  SetTeamButton(FStakeButton, two.get(), 140, 400, s ? "Con1s" : "Con1", s ? "Con2s" : "Con2");
  SetTeamButton(FThrowButton, two.get(), 340, 400, s ? "Throw1s" : "Throw1",
                s ? "Throw2s" : "Throw2");
  SetTeamButton(FLeaveButton, one.get(), 540, 400, s ? "Leaveas" : "Leavea",
                s ? "Leavebs" : "Leaveb");
  const struct {
    const char *name, *simplified;
    int32_t x, y;
  } labels[6] = {{"Bet", "Bets", 640, 50},     {"Money", "Moneys", 640, 250},
                 {"Space", "Space", 640, 80},  {"Space", "Space", 640, 180},
                 {"Space", "Space", 640, 280}, {"Total", "Totals", 640, 150}};
  for (size_t i = 0; i < FLabels.size(); ++i) {
    FLabels[i].X = labels[i].x;
    FLabels[i].Y = labels[i].y;
    FLabels[i].Pic = LoadGamePic(two.get(), s ? labels[i].simplified : labels[i].name);
  }
  for (size_t k = 0; k < FRollFrames.size(); ++k)
    FRollFrames[k] = LoadGamePic(two.get(), (k <= 9 ? "10" : "1") + std::to_string(k));
  for (size_t i = 0; i < FFaces.size(); ++i)
    FFaces[i] = LoadGamePic(two.get(), std::to_string(i + 1));
  FRollTime = FPromptTime = FResultTime = FThrowTime = qel_NowTime;
  const Tqel_Group* party = OwnParty();
  FStage = party && party->FLeaderID == TeamOwnId() ? kSetStake : kWaitStake;
}

TLorn_MultiDiceHandle::~TLorn_MultiDiceHandle() {
  if (qel_MultiDiceHandle == this) qel_MultiDiceHandle = nullptr;
  if (gMultiDice == this) gMultiDice = nullptr;
}

void TLorn_MultiDiceHandle::Reset() {
  FStartMoney = TeamOwnMoney();
  FAckSent = false;
  FRollIndex = 1;
  FThrowSeconds = 1;
  FSlots = {};
  FMoneyAfter = 0;
  FDie1 = FDie2 = 1;
  FPot = 0;
  FStake = 0;
  if (const Tqel_Group* party = OwnParty()) {
    FSlots[0].RoleId = party->FLeaderID;
    for (size_t k = 0; k < party->FMemberCount && k + 1 < FSlots.size(); ++k)
      FSlots[k + 1].RoleId = party->FMemberIds[k];
  }
}

bool TLorn_MultiDiceHandle::NoMemberConfirmed() const {
  for (size_t k = 1; k < FSlots.size(); ++k)
    if (FSlots[k].Confirmed) return false;
  return true;
}

bool TLorn_MultiDiceHandle::IsLeader() const {
  return FSlots[0].RoleId != 0 && FSlots[0].RoleId == TeamOwnId();
}

int TLorn_MultiDiceHandle::SlotOf(int32_t roleId) const {
  for (size_t k = 0; k < FSlots.size(); ++k)
    if (FSlots[k].RoleId == roleId) return static_cast<int>(k);
  return -1;
}

void TLorn_MultiDiceHandle::SetStage(uint8_t stage) {
  FStage = stage;
  FPromptTime = qel_NowTime;
}

// --- message 171

void TLorn_MultiDiceHandle::HandleMessage(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 1: {
      // Every confirmed stake grows the pot, whether or not the table has
      // seated that player; only a seated one is marked ready.
      const int32_t id = body.ReadInt32();
      if (id == TeamOwnId() && FStage == kConfirm) SetStage(kWaitStart);
      const int slot = SlotOf(id);
      if (slot >= 0) FSlots[static_cast<size_t>(slot)].Confirmed = 1;
      // The stake is the server's: a pot past the int range stays at its end.
      FPot = SatAdd32(FPot, FStake);
      return;
    }
    case 2: {
      const int slot = SlotOf(body.ReadInt32());
      if (slot < 0) return;
      if (slot == 0) return End("队长结束赌局");
      for (size_t k = static_cast<size_t>(slot); k + 1 < FSlots.size(); ++k)
        FSlots[k] = FSlots[k + 1];
      FSlots.back() = TSlot{};
      return;
    }
    case 3: {
      const int32_t id = body.ReadInt32();
      // The dice are kept as sent; the table draws only faces 1..6.
      const uint8_t d1 = body.ReadByte(), d2 = body.ReadByte();
      SetStage(id == TeamOwnId() ? kOwnShown : kOtherShown);
      const int slot = SlotOf(id);
      if (slot < 0) return;
      FDie1 = d1;
      FDie2 = d2;
      FSlots[static_cast<size_t>(slot)].Points = d1 + d2;
      return;
    }
    case 4:
      FStake = body.ReadInt32();
      if (FStage == kWaitStake)
        SetStage(kConfirm);
      else if (FStage == kSetStake)
        SetStage(kWaitStart);
      FPot = FStake;
      FSlots[0].Confirmed = 1;
      return;
    case 5:
      FMoneyAfter = body.ReadUInt32();
      if (qel_Role1) qel_Role1->FMoney = FMoneyAfter;
      return;
    case 6:
      SetStage(kOwnThrow);
      FThrowTime = qel_NowTime;
      FThrowSeconds = 1;
      return;
    case 7:
      return End("赌局取消");
    case 8:
      SetStage(kWaitThrows);
      return;
    case 9:
      SetStage(kResult);
      FResultTime = qel_NowTime;
      return;
    case 10: {
      const uint8_t ok = body.ReadByte();
      const int32_t stake = body.ReadInt32();
      if (ok == 1) {
        FStake = stake;
        FPot = stake;
        FSlots[0].Confirmed = 1;
      } else {
        TellPlayerUtf8("已有人确认赌注不可变更赌注");
      }
      return;
    }
    default:
      return;
  }
}

void TLorn_MultiDiceHandle::End(const char* noticeUtf8) {
  TellPlayerUtf8(noticeUtf8);
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FSceneKind = FSavedSceneKind;
    qel_SceneCtrl->GameHost().QueueHudWindows(true);
  }
  FreeMultiDiceGame();
}

void TLorn_MultiDiceHandle::Leave() {
  FLeaveButton.Pressed = true;
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = FSavedSceneKind;
  if (qel_MsgSender) {
    qel_MsgSender->SendDiceGameRequest(0);
    if (!OwnLeadsParty()) qel_MsgSender->SendLeaveTeam();
  }
  if (qel_SceneCtrl) qel_SceneCtrl->GameHost().QueueHudWindows(true);
  FreeMultiDiceGame();
}

// --- the frame

void TLorn_MultiDiceHandle::DrawRoll() {
  const auto& frame = FRollFrames[static_cast<size_t>(std::clamp(FRollIndex, 0, 12))];
  DrawGamePic(*frame, 265, 0);
  if (TeamTimePassed(FRollTime, kRollFrameMs)) {
    FRollTime = qel_NowTime;
    ++FRollIndex;
  }
}

void TLorn_MultiDiceHandle::Draw() {
  DrawGamePic(FBackground, 0, 0, Keying::Off);
  FStakeButton.Draw();
  FThrowButton.Draw();
  FLeaveButton.Draw();
  for (const TLabel& l : FLabels) DrawGamePic(*l.Pic, l.X, l.Y);
  const auto drawDice = [&] {
    if (FDie1 >= 1 && FDie1 <= 6) DrawGamePic(*FFaces[static_cast<size_t>(FDie1 - 1)], 332, 207);
    if (FDie2 >= 1 && FDie2 <= 6) DrawGamePic(*FFaces[static_cast<size_t>(FDie2 - 1)], 394, 221);
  };
  switch (FStage) {
    case kWaitThrows:
      drawDice();
      break;
    case kOwnThrow:
      drawDice();
      while (FThrowSeconds < 15 &&
             TeamTimePassed(FThrowTime, static_cast<uint32_t>(FThrowSeconds) * 1000))
        ++FThrowSeconds;
      if (TeamTimePassed(FThrowTime, kThrowLimitMs)) {
        if (qel_MsgSender) qel_MsgSender->SendMultiDiceStep(3);
        SetStage(kOwnShown);
      }
      break;
    case kOtherShown:
      DrawRoll();
      if (FRollIndex > 11) {
        SetStage(kWaitThrows);
        FRollIndex = 0;
      }
      break;
    case kOwnShown:
      DrawRoll();
      if (FRollIndex > 11) {
        const int own = SlotOf(TeamOwnId());
        if (own >= 0 && FSlots[static_cast<size_t>(own)].Points > 0) {
          SetStage(kWaitThrows);
          if (!FAckSent && qel_MsgSender) qel_MsgSender->SendMultiDiceStep(4);
          FAckSent = true;
        }
        FRollIndex = 0;
      }
      break;
    case kResult:
      drawDice();
      if (TeamTimePassed(FResultTime, kResultShownMs)) {
        Reset();
        SetStage(IsLeader() ? kSetStake : kWaitStake);
      }
      break;
    default:
      break;
  }
  DrawTexts();
}

void TLorn_MultiDiceHandle::DrawTexts() {
  const Tqel_Group* party = OwnParty();
  if (!party) return;
  DrawGameSmallText(655, 90, kOutlined, kTeamYellow, 200, 30, std::to_string(FStake));
  DrawGameSmallText(655, 190, kOutlined, kTeamYellow, 200, 30, std::to_string(FPot));
  DrawGameSmallText(655, 290, kOutlined, kTeamYellow, 200, 30, std::to_string(TeamOwnMoney()));
  const auto points = [&](const TSlot& s, int32_t x) {
    DrawGameSmallText(x, 40, kOutlined, s.Confirmed ? kTeamYellow : kTeamRed, 200, 30,
                      std::to_string(s.Points) + "点");
  };
  points(FSlots[0], 8);
  for (size_t k = 0; k < party->FMemberCount && k < 6; ++k) {
    const int slot = SlotOf(party->FMemberIds[k]);
    if (slot >= 0) points(FSlots[static_cast<size_t>(slot)], 8 + 38 * static_cast<int32_t>(k + 1));
  }
  static const struct {
    const char* text;
    int32_t x, wrap;
  } kPrompts[6] = {{"确认赌注后请掷骰子", 295, 350}, {"等待队长输入赌注", 300, 300},
                   {"请先确认赌注", 330, 300},       {"等待赌局开始", 330, 300},
                   {"等待他人掷骰子", 325, 300},     {"请 掷 骰 子", 330, 200}};
  if (FStage <= kOwnThrow && (qel_NowTime - FPromptTime) % kTeamPromptCycleMs < kTeamPromptShownMs)
    DrawGameText(kPrompts[FStage].x, 90, kOutlined, kTeamYellow, kPrompts[FStage].wrap, 30,
                 kPrompts[FStage].text);
  if (FStage == kOwnThrow)
    DrawGameText(330, 130, kOutlined, kTeamYellow, 200, 30,
                 "剩余时间: " + std::to_string(15 - FThrowSeconds));
  if (FStage != kResult) return;
  const std::string text = ResultText();
  if (!text.empty()) DrawGameText(330, 90, kOutlined, kTeamYellow, 200, 30, text);
}

std::string TLorn_MultiDiceHandle::ResultText() const {
  const int own = SlotOf(TeamOwnId());
  if (own < 0) return {};
  if (!FSlots[static_cast<size_t>(own)].Confirmed) return "此赌局结束";
  if (FMoneyAfter > FStartMoney) return "你赢了" + std::to_string(FMoneyAfter - FStartMoney) + "元";
  // A loss names the stake that was set, whatever the purse lost.
  if (FMoneyAfter < FStartMoney) return "你输了" + std::to_string(FStake) + "元";
  return {};
}

// --- the mouse

void TLorn_MultiDiceHandle::AskStake() {
  if (!IsLeader()) return;
  if (!NoMemberConfirmed()) return TellPlayerUtf8("队员已确认赌注,不可变更赌注");
  if (qel_TextInputForm)
    qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入下注金额"), 0, [](bool ok, int32_t amount) {
      if (TLorn_MultiDiceHandle* g = MultiDiceGame()) g->StakeEntered(ok, amount);
    });
}

void TLorn_MultiDiceHandle::MouseDown(int, uint16_t, int32_t x, int32_t y) {
  if (FLeaveButton.Holds(x, y)) {
    if (OwnLeadsParty() && FStage != kSetStake && FStage != kWaitStart && FStage != kResult)
      return TellPlayerUtf8("队长于赌局开始后不得离开赌局");
    return Leave();
  }
  const bool s = FStakeButton.Holds(x, y), t = FThrowButton.Holds(x, y);
  switch (FStage) {
    case kSetStake:
    case kWaitStart:
      if (s) {
        FStakeButton.Pressed = true;
        AskStake();
      } else if (t && FStage == kSetStake) {
        TellPlayerUtf8("请先设定赌注");
      } else if (t && IsLeader()) {
        if (NoMemberConfirmed()) return TellPlayerUtf8("需有队员确认赌注");
        FThrowButton.Pressed = true;
        if (qel_MsgSender) qel_MsgSender->SendMultiDiceStep(3);
        SetStage(kOwnShown);
      }
      return;
    case kWaitStake:
      if (s || t) TellPlayerUtf8("等待队长输入赌注");
      return;
    case kConfirm:
      if (s) {
        FStakeButton.Pressed = true;
        if (FStake >= 0 && static_cast<int64_t>(FStake) > static_cast<int64_t>(TeamOwnMoney()))
          TellPlayerUtf8("钱不够");
        else if (qel_MsgSender)
          qel_MsgSender->SendMultiDiceStep(2);
      } else if (t) {
        TellPlayerUtf8("请先确认赌注");
      }
      return;
    case kWaitThrows:
    case kOtherShown:
      if (s) {
        FStakeButton.Pressed = true;
        TellPlayerUtf8("赌局已开始");
      }
      return;
    case kOwnThrow:
      if (t) {
        FThrowButton.Pressed = true;
        if (qel_MsgSender) qel_MsgSender->SendMultiDiceStep(3);
        SetStage(kOwnShown);
      }
      return;
    default:
      return;
  }
}

void TLorn_MultiDiceHandle::MouseUp(int, uint16_t, int32_t, int32_t) {
  FStakeButton.Pressed = false;
  FThrowButton.Pressed = false;
  FLeaveButton.Pressed = false;
}

void TLorn_MultiDiceHandle::StakeEntered(bool ok, int32_t amount) {
  if (!ok) return;
  const int64_t purse = TeamOwnMoney();
  if (FStage == kSetStake && amount > 0 && amount <= purse) {
    if (qel_MsgSender) qel_MsgSender->SendMultiDiceBet(1, static_cast<uint32_t>(amount));
    return;
  }
  if (FStage == kWaitStart && amount > 0 && amount <= purse + FStake) {
    if (qel_MsgSender) qel_MsgSender->SendMultiDiceBet(5, static_cast<uint32_t>(amount));
    return;
  }
  TellPlayerUtf8("设定赌注失败");
}
