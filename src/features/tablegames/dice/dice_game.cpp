#include "features/tablegames/dice/dice_game.h"

#include "features/minigames/game_kit.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/games/scene_game_host.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

using namespace minigames;

namespace {

constexpr const char* kGambleBG = "pic\\GambleBG.mrg";
constexpr uint16_t kWhite = 0xFFFF;
// The cup shakes three rounds of its six frames.
constexpr int32_t kShakeCycles = 3;
// The lifted cup stops this far above its place.
constexpr int32_t kLiftEnd = -80;
constexpr uint32_t kResultDelayMs = 2000;
constexpr uint32_t kPromptShownMs = 1500, kPromptCycleMs = 2000;

struct TCellRow {
  int32_t l, t, r, b;
  uint32_t multiplier;
};
constexpr TCellRow kCells[dice::kCellCount] = {
    {253, 162, 317, 198, 200}, {322, 162, 386, 198, 60},  {393, 162, 457, 198, 30},
    {460, 162, 524, 198, 20},  {248, 202, 313, 241, 12},  {320, 202, 385, 241, 8},
    {395, 202, 460, 241, 7},   {464, 202, 529, 241, 7},   {242, 245, 313, 287, 7},
    {316, 245, 387, 287, 7},   {392, 245, 463, 287, 8},   {466, 245, 537, 287, 12},
    {237, 292, 308, 338, 20},  {314, 292, 385, 338, 30},  {392, 292, 463, 338, 60},
    {469, 292, 540, 338, 200}, {150, 342, 221, 390, 200}, {231, 342, 302, 390, 200},
    {310, 342, 381, 390, 200}, {393, 342, 464, 390, 200}, {472, 342, 543, 390, 200},
    {553, 342, 624, 390, 200}, {191, 155, 247, 235, 1},   {170, 245, 230, 338, 1},
    {539, 182, 607, 242, 1},   {548, 244, 611, 336, 1}};

TLorn_DiceHandle* gDiceGame = nullptr;

bool DiceTimePassed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since >= ms;
}

uint32_t OwnMoney() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

void AddOwnMoney(int64_t delta) {
  if (!qel_Role1) return;
  const int64_t v = static_cast<int64_t>(qel_Role1->FMoney) + delta;
  qel_Role1->FMoney = static_cast<uint32_t>(v < 0 ? 0 : v);
}

void SetButton(dice::TDiceButton& b, Tqel_MrgFile* archive, int32_t l, int32_t t, int32_t r,
               int32_t bottom, const char* normal, const char* down) {
  b.Left = l;
  b.Top = t;
  b.Right = r;
  b.Bottom = bottom;
  b.Normal = LoadGamePic(archive, normal);
  b.Down = LoadGamePic(archive, down);
}

}  // namespace

namespace dice {

void TDiceButton::Draw() const {
  const Tqel_Mem8bit* pic = Pressed ? Down.get() : Normal.get();
  if (pic) DrawGamePic(*pic, Left, Top);
}

std::string DiceBetBytes(const std::array<TDiceCell, kCellCount>& cells) {
  std::string out;
  for (int i = 0; i < kCellCount; ++i) {
    const int32_t a = cells[static_cast<size_t>(i)].Amount;
    if (a == 0) continue;
    out.push_back(static_cast<char>(i));
    out.push_back(static_cast<char>(a & 0xFF));
    out.push_back(static_cast<char>((a >> 8) & 0xFF));
  }
  return out;
}

}  // namespace dice

TLorn_DiceHandle* DiceGame() {
  return gDiceGame;
}

void OpenDiceGame() {
  if (gDiceGame || !qel_SceneCtrl) return;
  const uint8_t saved = qel_SceneCtrl->FSceneKind;
  gDiceGame = new TLorn_DiceHandle();
  gDiceGame->FSavedSceneKind = saved;
  qel_DiceHandle = gDiceGame;
  qel_SceneCtrl->FSceneKind = kSceneKindDice;
  qel_SceneCtrl->FDiceKind = 0;
  qel_SceneCtrl->GameHost().QueueHudWindows(false);
}

void FreeDiceGame() {
  TLorn_DiceHandle* g = gDiceGame;
  gDiceGame = nullptr;
  qel_DiceHandle = nullptr;
  delete g;
}

TLorn_DiceHandle::TLorn_DiceHandle() {
  const bool simplified = SimplifiedScript();
  LoadGameBackground(kGambleBG, simplified ? "DiceBG1s" : "DiceBG", 800, 600, FBackground);
  std::unique_ptr<Tqel_MrgFile> archive = OpenGameArchive(kGamble1);
  Tqel_MrgFile* a = archive.get();
  for (size_t i = 0; i < 6; ++i) {
    FFaces[i] = LoadGamePic(a, "Dice" + std::to_string(i + 1));
    FShakeFrames[i] = LoadGamePic(a, "Cup" + std::to_string(i + 1));
  }
  FCup = LoadGamePic(a, "Cup");
  FCupBase = LoadGamePic(a, "CupBase");
  FChip = LoadGamePic(a, "5o");
  SetButton(FBetButton, a, 120, 400, 258, 443, simplified ? "BtnDice1bs" : "BtnDice1a",
            simplified ? "BtnDice1as" : "BtnDice1b");
  SetButton(FRepeatButton, a, 310, 400, 448, 443, simplified ? "BtnDice2bs" : "BtnDice2a",
            simplified ? "BtnDice2as" : "BtnDice2b");
  SetButton(FLeaveButton, a, 510, 400, 648, 443, simplified ? "Leaveas" : "Leavea",
            simplified ? "Leavebs" : "Leaveb");
  FShakeTime = FPromptOnTime = FPromptOffTime = FResultTime = qel_NowTime;
  LayoutCells();
}

TLorn_DiceHandle::~TLorn_DiceHandle() {
  if (qel_DiceHandle == this) qel_DiceHandle = nullptr;
  if (gDiceGame == this) gDiceGame = nullptr;
}

void TLorn_DiceHandle::LayoutCells() {
  for (size_t i = 0; i < FCells.size(); ++i) {
    dice::TDiceCell& c = FCells[i];
    c = dice::TDiceCell{
        kCells[i].l, kCells[i].t, kCells[i].r, kCells[i].b, false, kCells[i].multiplier, 0};
  }
  FRemembered = {};
  FEnteringCell = 0;
}

void TLorn_DiceHandle::ResetBets() {
  FRepeatUsed = false;
  FAnim = 0;
  FShakeCycles = 0;
  FCupDown = true;
  FShakeTime = qel_NowTime;
  for (dice::TDiceCell& c : FCells) c.Amount = 0;
}

// --- the frame

void TLorn_DiceHandle::Draw() {
  DrawGamePic(FBackground, 0, 0, Keying::Off);
  FBetButton.Draw();
  FRepeatButton.Draw();
  FLeaveButton.Draw();
  switch (FStage) {
    case kShaking:
      ShakeCup();
      break;
    case kBetting:
      DrawGamePic(*FCupBase, 535, 85);
      DrawGamePic(*FCup, 485, 5);
      DrawChips();
      if (!FEntering)
        for (const dice::TDiceCell& c : FCells) {
          if (!c.Hovered) continue;
          DrawGameSmallText(FMouseX + 20, FMouseY + 10, kOutlined, kWhite, 200, 30,
                            "倍    率:1:" + std::to_string(c.Multiplier));
          DrawGameSmallText(FMouseX + 20, FMouseY + 30, kOutlined, kWhite, 200, 30,
                            "下注金额:" + std::to_string(c.Amount));
        }
      break;
    case kRolling:
      DrawGamePic(*FCupBase, 535, 85);
      DrawChips();
      DrawDice();
      LiftCup();
      break;
    default:
      DrawGamePic(*FCupBase, 535, 85);
      DrawChips();
      DrawDice();
      DrawGamePic(*FCup, 487, FAnim + 5);
      DrawResult();
      break;
  }
  DrawTexts();
}

void TLorn_DiceHandle::ShakeCup() {
  if (DiceTimePassed(FShakeTime, 100)) {
    FShakeTime = qel_NowTime;
    if (++FAnim > 5) {
      FAnim = 0;
      ++FShakeCycles;
    }
  }
  if (FShakeCycles >= kShakeCycles) {
    DrawGamePic(*FCupBase, 535, 85);
    DrawGamePic(*FCup, 485, 5);
    FAnim = 0;
    FStage = kBetting;
    FPromptOnTime = qel_NowTime;
    return;
  }
  DrawGamePic(*FShakeFrames[static_cast<size_t>(FAnim)], 486, 5);
}

void TLorn_DiceHandle::LiftCup() {
  if (FCupDown) {
    FAnim -= 3;
    DrawGamePic(*FCup, 487, FAnim + 5);
    if (FAnim < kLiftEnd) {
      FCupDown = false;
      FResultTime = qel_NowTime;
    }
    return;
  }
  DrawGamePic(*FCup, 487, FAnim + 5);
  if (!DiceTimePassed(FResultTime, kResultDelayMs)) return;
  DrawResult();
  FStage = kAfterResult;
  FTotal = 0;
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("要再试一下手气吗"), [](bool ok, int32_t) {
      if (TLorn_DiceHandle* g = DiceGame()) g->AgainAnswered(ok);
    });
}

void TLorn_DiceHandle::DrawResult() {
  const std::string text = FResult < 0
                               ? "你输了" + std::to_string(-static_cast<int64_t>(FResult)) + "元"
                               : "你赢了" + std::to_string(FResult) + "元";
  DrawGameText(330, 90, kOutlined, kYellow, 300, 30, text);
}

void TLorn_DiceHandle::DrawChips() {
  for (const dice::TDiceCell& c : FCells) {
    if (c.Amount <= 0) continue;
    const int32_t cx = c.Left + (c.Right - c.Left) / 2, cy = c.Top + (c.Bottom - c.Top) / 2;
    DrawGamePic(*FChip, cx - 26, cy - 20);
  }
}

void TLorn_DiceHandle::DrawDice() {
  static constexpr int32_t kAt[3][2] = {{588, 95}, {565, 115}, {615, 120}};
  for (size_t i = 0; i < 3; ++i) {
    const int32_t face = FDice[i];
    if (face >= 1 && face <= 6)
      DrawGamePic(*FFaces[static_cast<size_t>(face - 1)], kAt[i][0], kAt[i][1]);
  }
}

void TLorn_DiceHandle::DrawTexts() {
  if (FStage == kBetting && (qel_NowTime - FPromptOnTime) % kPromptCycleMs < kPromptShownMs)
    DrawGameText(330, 90, kOutlined, kYellow, 200, 30, "请 下 注");
  DrawGameSmallText(FTotalX, FTotalY, kOutlined, kYellow, 100, 30, std::to_string(FTotal));
  DrawGameSmallText(FMoneyX, FMoneyY, kOutlined, kYellow, 100, 30, std::to_string(OwnMoney()));
}

// --- the roll

void TLorn_DiceHandle::Rolled(uint8_t d1, uint8_t d2, uint8_t d3, uint32_t money) {
  FStage = kRolling;
  FDice = {d1, d2, d3};
  FResult = static_cast<int32_t>(static_cast<int64_t>(money) - OwnMoney() - FTotal);
  FBetsSent = false;
  if (qel_Role1) qel_Role1->FMoney = money;
}

// --- the mouse

void TLorn_DiceHandle::MouseMove(uint16_t, int32_t x, int32_t y) {
  FMouseX = x;
  FMouseY = y;
  if (FStage != kBetting) return;
  for (dice::TDiceCell& c : FCells) c.Hovered = c.Holds(x, y);
}

void TLorn_DiceHandle::MouseUp(int, uint16_t, int32_t, int32_t) {
  FBetButton.Pressed = false;
  FRepeatButton.Pressed = false;
}

void TLorn_DiceHandle::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0) {
    if (FStage != kBetting) return;
    for (dice::TDiceCell& c : FCells)
      if (c.Holds(x, y)) {
        AddOwnMoney(c.Amount);
        FTotal -= c.Amount;
        c.Amount = 0;
      }
    return;
  }
  if (FEntering) return;
  if (FLeaveButton.Holds(x, y)) {
    // Bets that went out wait for their roll: leaving now would give back
    // chips the server has already taken.
    if (FBetsSent) return;
    if (FStage != kRolling) AddOwnMoney(FTotal);
    FLeaveButton.Pressed = true;
    Close();
    return;
  }
  if (FStage != kBetting) return;
  if (FBetButton.Holds(x, y)) {
    if (FTotal <= 0 || FBetsSent) return;
    FBetButton.Pressed = true;
    if (qel_MsgSender) qel_MsgSender->SendCode126(dice::DiceBetBytes(FCells));
    for (size_t i = 0; i < FCells.size(); ++i) FRemembered[i] = FCells[i].Amount;
    FBetsSent = true;
    return;
  }
  if (FRepeatButton.Holds(x, y)) {
    if (FRepeatUsed) return;
    FRepeatUsed = true;
    FRepeatButton.Pressed = true;
    AddOwnMoney(FTotal);
    FTotal = 0;
    for (size_t i = 0; i < FCells.size(); ++i) {
      dice::TDiceCell& c = FCells[i];
      c.Amount = 0;
      const int32_t want = FRemembered[i];
      if (want != 0 && static_cast<int64_t>(want) <= OwnMoney()) {
        c.Amount = want;
        AddOwnMoney(-want);
        FTotal += want;
      }
    }
    return;
  }
  for (size_t i = 0; i < FCells.size(); ++i) {
    if (!FCells[i].Holds(x, y)) continue;
    FEnteringCell = static_cast<int32_t>(i);
    if (!FEntering && qel_TextInputForm) {
      FEntering = true;
      qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入下注金额"), 0,
                                   [](bool ok, int32_t amount) {
                                     if (TLorn_DiceHandle* g = DiceGame())
                                       g->BetEntered(ok, amount);
                                   });
    }
    return;
  }
}

void TLorn_DiceHandle::BetEntered(bool ok, int32_t amount) {
  FEntering = false;
  if (!ok) return;
  dice::TDiceCell& c = FCells[static_cast<size_t>(FEnteringCell)];
  // The purse is measured as it stands: the cell's old chips, given back
  // only once the new amount is placed, do not count toward it.
  if (static_cast<int64_t>(amount) > static_cast<int64_t>(OwnMoney())) return;
  if (amount > dice::kCellLimit || c.Amount > dice::kCellLimit) {
    TellPlayerUtf8("每次下注不可超过一万元");
    return;
  }
  if (amount <= 0) return;
  FRepeatUsed = true;
  AddOwnMoney(c.Amount);
  FTotal -= c.Amount;
  c.Amount = amount;
  FTotal += amount;
  AddOwnMoney(-amount);
}

void TLorn_DiceHandle::AgainAnswered(bool ok) {
  if (ok) {
    ResetBets();
    FStage = kShaking;
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
    return;
  }
  Close();
}

void TLorn_DiceHandle::Close() {
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = FSavedSceneKind;
  if (qel_MsgSender) qel_MsgSender->SendDiceGameRequest(0);
  FreeDiceGame();
  if (qel_SceneCtrl) {
    qel_SceneCtrl->GameHost().QueueHudWindows(true);
    qel_SceneCtrl->DropCurrentEffect();
  }
}
