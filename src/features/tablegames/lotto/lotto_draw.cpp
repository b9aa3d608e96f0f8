#include "features/tablegames/lotto/lotto_draw.h"

#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "features/tablegames/lotto/lotto_texts.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_animation.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"

TB_LotteryAnim* qel_LotteryAnim = nullptr;
TB_DataForm* qel_LottoDataForm = nullptr;

namespace {

constexpr uint8_t kShowDrawOption = 82;
const std::vector<uint16_t> kMachinePrepare = {3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0};
const std::vector<uint16_t> kMachineRoll = {3, 4, 5, 6, 7, 8, 9};
const std::vector<TPoint> kBallPath = {{49, 1},   {22, 3},  {20, 31}, {143, 54},
                                       {142, 83}, {80, 95}, {8, 97}};

bool BattleInProgress() {
  return qel_StageCtrl && qel_StageCtrl->InBattle();
}

// The bytes before the first zero (all of them when none is zero).
std::vector<uint8_t> LeadingNumbers(const std::string& bytes, size_t from, size_t n) {
  std::vector<uint8_t> out;
  for (size_t i = from; i < from + n && i < bytes.size(); ++i) {
    const uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b == 0) break;
    out.push_back(b);
  }
  return out;
}

const char* KindName(uint8_t kind) {
  switch (kind) {
    case 1:
      return "玩家选号";
    case 2:
      return "电脑选号";
    case 3:
      return "连碰包牌";
    case 4:
      return "聪明包牌";
    case 5:
      return "组合包牌";
    default:
      return "";
  }
}

}  // namespace

std::vector<std::string> LottoPurchaseHeader(uint8_t kind, uint16_t count) {
  return {LottoGbk("您所购买的") + LottoGbk(KindName(kind)) + LottoGbk("共有") +
          std::to_string(count) + LottoGbk("组_")};
}

size_t LottoPurchaseBytes(uint8_t kind) {
  switch (kind) {
    case 1:
    case 2:
      return 6;
    case 3:
      return 49;
    case 4:
      return 53;
    case 5:
      return 98;
    default:
      return 0;
  }
}

TLottoPurchase ReadLottoPurchase(uint8_t kind, const std::string& data, size_t at) {
  TLottoPurchase p;
  if (kind <= 2) {
    for (size_t j = 0; j < 6; ++j) p.Group[j] = static_cast<uint8_t>(data[at + j]);
  } else if (kind == 3) {
    p.First = LeadingNumbers(data, at, 49);
  } else if (kind == 4) {
    p.First = LeadingNumbers(data, at, 5);
    p.Second = LeadingNumbers(data, at + 5, 48);
  } else {
    p.UseCount = static_cast<uint8_t>(data[at]);
    p.First = LeadingNumbers(data, at + 2, 48);
    p.Second = LeadingNumbers(data, at + 50, 48);
  }
  return p;
}

std::vector<std::string> LottoPurchaseLines(uint8_t kind, size_t number, const TLottoPurchase& p,
                                            TCutComma comma) {
  std::vector<std::string> out;
  const auto addAll = [&out](const std::vector<std::string>& lines) {
    out.insert(out.end(), lines.begin(), lines.end());
  };
  const std::string n = std::to_string(number);
  if (kind <= 2) {
    std::string line;
    for (size_t j = 0; j < 6; ++j) line += (j ? "," : "") + TwoDigits(p.Group[j]);
    out.push_back(line);
  } else if (kind == 3) {
    out.push_back(LottoGbk("第") + n + LottoGbk("组有") + std::to_string(p.First.size()) + LottoGbk("个数字："));
    if (!p.First.empty()) addAll(LottoNumberLines(p.First, 8, 8, comma));
  } else if (kind == 4) {
    out.push_back(LottoGbk("第") + n + LottoGbk("组号码："));
    out.push_back(LottoGbk("优先使用的号码数：") + std::to_string(p.First.size()));
    if (!p.First.empty()) addAll(LottoNumberLines(p.First, 9, 8, comma));
    out.push_back(LottoGbk("其他可使用的号码数：") + std::to_string(p.Second.size()));
    if (!p.Second.empty()) addAll(LottoNumberLines(p.Second, 9, 8, comma));
    out.push_back("");
  } else {
    out.push_back(LottoGbk("第") + n + LottoGbk("组号码："));
    out.push_back(LottoGbk("第一组数字数:") + std::to_string(p.First.size()) + LottoGbk("个:"));
    out.push_back(LottoGbk("第一组数字使用数:") + std::to_string(p.UseCount));
    if (!p.First.empty()) addAll(LottoNumberLines(p.First, 9, 8, comma));
    out.push_back(LottoGbk("第二组数字数:") + std::to_string(p.Second.size()) + LottoGbk("个:"));
    if (!p.Second.empty()) addAll(LottoNumberLines(p.Second, 9, 8, comma));
    out.push_back("");
  }
  return out;
}

void WriteLottoResultLines(uint16_t drawNo, const LottoDrawResult& r) {
  LottoChatLine(LottoGbk("乐透讯息:第") + std::to_string(drawNo) + LottoGbk("期乐透彩开奖结果"));
  std::string line;
  for (size_t i = 0; i < 6; ++i) line += std::to_string(r[i]) + ",";
  LottoChatLine(line + LottoGbk("特别号:") + std::to_string(r[6]));
}

void ShowLottoDrawResult(uint16_t drawNo, const LottoDrawResult& result) {
  const bool animate = !qel_GameSet || qel_GameSet->Option(kShowDrawOption) != 0;
  if (!animate || BattleInProgress()) return WriteLottoResultLines(drawNo, result);
  TB_LotteryAnim::Open();
  if (!qel_LotteryAnim) return;
  qel_LotteryAnim->Start();
  if (qel_MsgSender) qel_MsgSender->SendLottoPrizeQuery(drawNo);
  qel_LotteryAnim->SetResult(drawNo, result);
}

// ------------------------------------------------------------ purchases

TB_DataForm::TB_DataForm() {
  SetBorderWidth(0);
  SetBounds(520, 120, 200, 200);
  Picture = -1;
  Enabled = true;
  FList = new TB_ListBox(this);
  FList->MoveTo(0, 0);
  SetVisible(false);
}

TB_DataForm::~TB_DataForm() {
  if (qel_LottoDataForm == this) qel_LottoDataForm = nullptr;
}

void TB_DataForm::Open() {
  Close();
  qel_LottoDataForm = new TB_DataForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_LottoDataForm);
}

void TB_DataForm::Close() {
  TB_DataForm* f = qel_LottoDataForm;
  if (!f) return;
  qel_LottoDataForm = nullptr;
  DropWindow(f, TCloseModal::Always, TUnmanaged::Free);
}

void TB_DataForm::HideWindow() {
  if (!qel_MenuHandler) return SetVisible(false);
  qel_MenuHandler->SetModal(false, this);
  qel_MenuHandler->QueueHide(this);
}

void TB_DataForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TB_DataForm::ShowPurchases(uint8_t kind, const std::string& data, uint16_t count) {
  const size_t size = LottoPurchaseBytes(kind);
  if (size == 0) return;
  const auto add = [this](const std::string& s) {
    FList->SetItemColor(FList->AddItem(s), kLottoListTextColour);
  };
  add(LottoPurchaseHeader(kind, count)[0]);
  for (uint16_t i = 0; i < count && (i + 1u) * size <= data.size(); ++i)
    for (const std::string& line :
         LottoPurchaseLines(kind, i + 1u, ReadLottoPurchase(kind, data, i * size), TCutComma::Keep))
      add(line);
  add("");
}

// ------------------------------------------------------------ animation

TB_LotteryAnim::TB_LotteryAnim() {
  SetBorderWidth(0);
  SetBounds(320, 170, 199, 172);
  Picture = UiPicIndex("lote10");
  FBallPicture = UiPicIndex("lote09");
  FRevealedPicture = UiPicIndex("lote08");
  FNumberPicture = UiPicIndex("lote_k1");
  Enabled = true;
  FMachine = new TB_Animation(this);
  FMachine->SetBounds(0, 0, 84, 63);
  FMachine->Setup(1, 10, 150, {UiPicIndex("lote07")});
  FMachine->OnFramesDone = [this](int32_t) { MachineDone(); };
  FBall = new TB_Animation(this);
  FBall->SetBounds(0, 0, 35, 35);
  FBall->Setup(1, 8, 40, {FBallPicture});
  FBall->Loop = true;
  FBall->SetVisible(false);
  SetVisible(false);
}

TB_LotteryAnim::~TB_LotteryAnim() {
  if (qel_LotteryAnim == this) qel_LotteryAnim = nullptr;
}

void TB_LotteryAnim::Open() {
  Close();
  qel_LotteryAnim = new TB_LotteryAnim();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_LotteryAnim);
  TB_DataForm::Open();
}

void TB_LotteryAnim::Close() {
  TB_DataForm::Close();
  TB_LotteryAnim* a = qel_LotteryAnim;
  if (!a) return;
  qel_LotteryAnim = nullptr;
  DropWindow(a, TCloseModal::Always, TUnmanaged::Free);
}

void TB_LotteryAnim::Start() {
  if (qel_MenuHandler)
    qel_MenuHandler->SetWindowVisible(this, true);
  else
    SetVisible(true);
  StartBallTurn();
  if (qel_LottoDataForm) {
    if (qel_MenuHandler)
      qel_MenuHandler->SetWindowVisible(qel_LottoDataForm, true);
    else
      qel_LottoDataForm->SetVisible(true);
  }
}

void TB_LotteryAnim::SetResult(uint16_t drawNo, const LottoDrawResult& result) {
  FDrawNo = drawNo;
  FResult = result;
}

void TB_LotteryAnim::HideWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  }
  SetVisible(false);
  if (qel_LottoDataForm) qel_LottoDataForm->HideWindow();
}

void TB_LotteryAnim::StartBallTurn() {
  FBall->SetVisible(false);
  FBall->SetBounds(0, 0, 35, 35);
  FBall->OnPointReached = [this](int32_t, int32_t point) { BallWaypoint(point); };
  FBall->StopAnimating();
  FBall->Loop = true;
  FMachine->SetFrameOrder(kMachinePrepare);
  FMachine->Loop = false;
  FMachine->OnFramesDone = [this](int32_t) { MachineDone(); };
  FMachine->Restart();
  FMachine->LastFrameTick = qel_NowTime;
}

void TB_LotteryAnim::MachineDone() {
  FBall->Setup(1, 8, 40, {FBallPicture});
  FBall->Loop = true;
  FBall->Reverse = false;
  FBall->SetX(49);
  FBall->SetY(-30);
  FBall->SetSpeed(130);
  FBall->SetPath(kBallPath);
  FBall->StartMoving();
  FBall->SetVisible(true);
  FMachine->SetFrameOrder(kMachineRoll);
  FMachine->Loop = true;
  FMachine->Restart();
  FMachine->LastFrameTick = qel_NowTime;
}

void TB_LotteryAnim::BallWaypoint(int32_t point) {
  switch (point) {
    case 0:
    case 4:
      FBall->Reverse = true;
      FBall->StartAnimating();
      return;
    case 2:
      FBall->Reverse = false;
      FBall->StartAnimating();
      return;
    case 6:
      FBall->SetBounds(0, 0, 37, 24);
      FBall->Setup(1, 1, 1000, {FRevealedPicture});
      FBall->Loop = false;
      FBall->Reverse = false;
      FBall->OnFramesDone = [this](int32_t) { BallShown(); };
      FBall->StopMoving();
      FBall->StartAnimating();
      if (FBallCount < FShown.size()) FShown[FBallCount] = FResult[FBallCount];
      return;
    default:
      return;
  }
}

void TB_LotteryAnim::BallShown() {
  FBall->SetVisible(false);
  FBall->OnFramesDone = nullptr;
  if (FBallCount < 6) {
    ++FBallCount;
    StartBallTurn();
    return;
  }
  FFinishTime = qel_NowTime;
  FFinished = 1;
}

void TB_LotteryAnim::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const auto cell = [this](uint8_t n, int32_t x) {
    if (n == 0 || n > 49) return;
    DrawUiPicRect(FNumberPicture, x, Top + 135, plat::Rect(25 * n, 0, 25 * n + 25, 24), true);
  };
  for (size_t i = 0; i < 6; ++i) cell(FShown[i], Left + 10 + 25 * static_cast<int32_t>(i));
  cell(FShown[6], Left + 165);
}

void TB_LotteryAnim::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (BattleInProgress() || (FFinished == 1 && qel_NowTime - FFinishTime > FLingerTime)) {
    WriteLottoResultLines(FDrawNo, FResult);
    HideWindow();
  }
}

void TB_LotteryAnim::MouseDown(TShiftState, int32_t, int32_t) {
  WriteLottoResultLines(FDrawNo, FResult);
  Close();
}

void FreeLottoDrawWindows() {
  for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_LottoDataForm),
                          static_cast<Tqel_GrBasic*>(qel_LotteryAnim)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  qel_LottoDataForm = nullptr;
  qel_LotteryAnim = nullptr;
}
