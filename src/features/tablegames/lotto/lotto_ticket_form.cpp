#include "features/tablegames/lotto/lotto_ticket_form.h"

#include <algorithm>
#include <string>

#include "features/tablegames/lotto/lotto_texts.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TB_SelectNumForm* qel_SelectNumForm = nullptr;
TB_SelectNumPop* qel_SelectNumPop = nullptr;

namespace {

constexpr int32_t kSlotW = 25, kSlotH = 24;
constexpr int32_t kRowBTag = 50, kPreferredTag = 100;
// The most numbers a row edits, by pick mode (mode 3's preferred slots: 5).
constexpr size_t kWheelMax = 49, kComposeMax = 21, kPreferredMax = 5;

int32_t SlotX(size_t i) {
  return 28 + 35 * static_cast<int32_t>(i % 7);
}

void ShowCell(TB_Image* slot, uint8_t number) {
  slot->SourceRect = plat::Rect(kSlotW * number, 0, kSlotW * number + kSlotW, kSlotH);
}

TB_Image* NumberSlot(Tqel_GrBasic* owner, int32_t tag,
                     std::function<void(int32_t, int32_t)> press) {
  auto* s = new TB_Image(owner);
  s->Picture = UiPicIndex("lote_k1");
  s->SetBounds(0, 0, kSlotW, kSlotH);
  ShowCell(s, 0);
  s->ClickTag = tag;
  s->OnPress = std::move(press);
  s->SetVisible(false);
  return s;
}

Tqel_Button* PictureButton(Tqel_GrBasic* owner, const std::string& picture, int32_t x, int32_t y,
                           int32_t w, int32_t h, TNotifyEvent press, bool scripted = true) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  b->Picture = scripted ? ScriptPicIndex(picture, picture + "s") : UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

Tqel_Label* LottoCaption(Tqel_GrBasic* owner, const char* utf8, int32_t x, int32_t y, int32_t w) {
  auto* l = new Tqel_Label(owner);
  l->SetCaption(LottoGbk(utf8));
  l->SetPos(x, y);
  l->Width = w;
  l->Height = 20;
  l->SetFontColor(0x0841);
  l->SetVisible(true);
  return l;
}

int32_t TopMode2(size_t i, int32_t) {
  return 80 + 34 * static_cast<int32_t>(i / 7);
}
int32_t TopMode3(size_t i, int32_t) {
  return 160 + 34 * static_cast<int32_t>(i / 7);
}
int32_t TopMode4A(size_t i, int32_t) {
  return 130 + 27 * static_cast<int32_t>(i / 7);
}
int32_t TopMode4B(size_t i, int32_t base) {
  return base + 25 + 27 * static_cast<int32_t>(i / 7);
}

bool Holds(const LottoNumbers& list, uint8_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

uint32_t RoleMoney() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

}  // namespace

// ------------------------------------------------------------ group list

TLottoGroupList::TLottoGroupList(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  Picture = UiPicIndex("lote02");
  SetBounds(0, 0, 263, 312);
  FUpButton = new Tqel_Button(this);
  FUpButton->Picture = UiPicIndex("ash013");
  FUpButton->SetBounds(245, 7, 12, 12);
  FUpButton->SetVisible(true);
  FUpButton->OnPress = [this] {
    if (FTopIndex > 0) --FTopIndex;
  };
  FDownButton = new Tqel_Button(this);
  FDownButton->Picture = UiPicIndex("ash014");
  FDownButton->SetBounds(245, 293, 12, 12);
  FDownButton->SetVisible(true);
  FDownButton->OnPress = [this] {
    if (FTopIndex + static_cast<size_t>(VisibleRows()) < Count()) ++FTopIndex;
  };
}

int32_t TLottoGroupList::VisibleRows() const {
  return std::max(0, (Height - 20) / 16);
}

void TLottoGroupList::MoveTo(int32_t x, int32_t y) {
  Left = x;
  Top = y;
}

void TLottoGroupList::Clear() {
  FGroups.clear();
  FTopIndex = 0;
}

void TLottoGroupList::Reserve(uint32_t n) {
  Clear();
  FGroups.reserve(n);
}

void TLottoGroupList::Paint() {
  const TRect r = ScreenRect();
  DrawUiPic(Picture, r.Left, r.Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const size_t rows = static_cast<size_t>(VisibleRows());
  for (size_t i = 0; i < rows && FTopIndex + i < Count(); ++i)
    qel_Chinese->DrawText(r.Left + 10, r.Top + 10 + 16 * static_cast<int32_t>(i), 0, 0x0841, 0, 230,
                          16, Line(FTopIndex + i), *qel_BackSurface, true);
}

void TLottoGroupList::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  FDownButton->PaintAndHitTest(handler);
  FUpButton->PaintAndHitTest(handler);
}

// ------------------------------------------------------------ the ticket

TB_SelectNumForm::TB_SelectNumForm() {
  SetBorderWidth(0);
  SetBounds(150, 50, 570, 449);
  Picture = UiPicIndex("lote06");
  FCounterPicture = UiPicIndex("lote03");
  Enabled = true;
  // Tabs in their places left to right; FTabs is indexed by pick mode.
  struct TabPlace {
    uint8_t mode;
    const char* caption;
    int32_t x;
  };
  const TabPlace tabs[] = {{3, "聪明包牌", 24},
                           {2, "连碰包牌", 133},
                           {4, "组合包牌", 242},
                           {1, "电脑选号", 351},
                           {0, "自选号码", 460}};
  for (const TabPlace& t : tabs) {
    auto* tab = new TB_Image(this);
    tab->Picture = UiPicIndex("lote01");
    tab->SetBounds(t.x, 25, 86, 30);
    tab->SetCaption(LottoGbk(t.caption));
    tab->SetVisible(true);
    const uint8_t mode = t.mode;
    tab->OnPress = [this, mode](int32_t, int32_t) {
      switch (mode) {
        case 0:
          return OwnPickClick();
        case 1:
          return ComputerPickClick();
        case 2:
          return FullWheelClick();
        case 3:
          return SmartWheelClick();
        default:
          return ComposeWheelClick();
      }
    };
    FTabs[mode] = tab;
  }
  FAllLabel = new TB_Label(this);
  FAllLabel->SetCaption(LottoGbk("全部"));
  FAllLabel->SetPos(20, 300);
  FAllLabel->Width = 80;
  FAllLabel->Height = 20;
  FAllLabel->SetFontColor(0x0841);
  FAllLabel->OnClick = [this](int32_t, int32_t) { SelectAll(); };
  FGroupCountCaption = LottoCaption(this, "总组数", 15, 405, 100);
  FGroupCountLabel = LottoCaption(this, "0", 70, 405, 100);
  FTotalPriceCaption = LottoCaption(this, "总金额", 200, 405, 100);
  FTotalPriceLabel = LottoCaption(this, "0", 255, 405, 100);
  FGroupList = new TLottoGroupList(this);
  FGroupList->MoveTo(280, 75);
  FCloseButton = PictureButton(
      this, "cls002", 545, 9, 16, 16, [this] { CloseClick(); }, false);
  const auto open = [this](int32_t tag, int32_t) { OpenPicker(tag); };
  for (size_t i = 0; i < 49; ++i) {
    FRowA[i] = NumberSlot(this, static_cast<int32_t>(i), open);
    FRowB[i] = NumberSlot(this, kRowBTag + static_cast<int32_t>(i), open);
  }
  for (size_t i = 0; i < 5; ++i)
    FPreferred[i] = NumberSlot(this, kPreferredTag + static_cast<int32_t>(i), open);
  FPreferredCaption = LottoCaption(this, "优先使用号码", 20, 75, 120);
  FExcludedCaption = LottoCaption(this, "不使用号码", 20, 135, 100);
  FGroup1Caption = LottoCaption(this, "第一组号码", 20, 110, 120);
  FGroup2Caption = LottoCaption(this, "第二组号码", 20, 160, 100);
  FTakeCaption = LottoCaption(this, "第一组使用数", 15, 75, 100);
  FGroup1CountBox = new TB_ComboBox(this);
  for (const char* e : {"1", "2", "3", "4", "5"}) FGroup1CountBox->AddEntry(e);
  FGroup1CountBox->SetText("1");
  FGroup1CountBox->MoveBy(120, 70);
  FGenerateButton = PictureButton(this, "lote15", 28, 354, 86, 30, [this] { GenerateClick(); });
  FStopButton = PictureButton(this, "lote14", 28, 354, 86, 30, [this] { StopClick(); });
  FClearButton = PictureButton(this, "lote13", 177, 354, 86, 30, [this] { ClearClick(); });
  FBuyButton = PictureButton(this, "lote16", 436, 400, 86, 30, [this] { BuyClick(); });
  SetPickMode(0);
  SetVisible(false);
}

TB_SelectNumForm::~TB_SelectNumForm() {
  StopComposeThread();
  if (qel_SelectNumForm == this) qel_SelectNumForm = nullptr;
}

void TB_SelectNumForm::Open() {
  if (qel_SelectNumForm) return;
  qel_SelectNumForm = new TB_SelectNumForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SelectNumForm);
  TB_SelectNumPop::Open();
}

void TB_SelectNumForm::ShowTicket() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetWindowVisible(this, true);
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  SetPickMode(0);
}

void TB_SelectNumForm::CloseTicket() {
  // Only the effect that opened the ticket ends with it.
  const uint32_t token = FEffectToken;
  FEffectToken = 0;
  if (token != 0 && qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void TB_SelectNumForm::CloseClick() {
  StopComposeThread();
  CloseTicket();
}

void TB_SelectNumForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FCounterPicture, Left + 68, Top + 404, true);
  DrawUiPic(FCounterPicture, Left + 250, Top + 404, true);
}

void TB_SelectNumForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PumpComposeThread();
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (qel_SelectNumPop) qel_SelectNumPop->PaintAndHitTest(handler);
}

void TB_SelectNumForm::ShowCounters(uint64_t groups) {
  FGroupCountLabel->SetCaption(std::to_string(groups));
  FTotalPriceLabel->SetCaption(std::to_string(groups * kLottoGroupPrice));
}

void TB_SelectNumForm::AddGroup(const LottoGroup& group) {
  FGroupList->Add(group);
  ShowCounters(FGroupList->Count());
}

void TB_SelectNumForm::PumpComposeThread() {
  if (!FComposeThread || FWorkerEnded) return;
  FHandOver.clear();
  const bool ended = FComposeThread->TakeGroups(FHandOver);
  for (const LottoGroup& g : FHandOver) FGroupList->Add(g);
  if (!FHandOver.empty()) ShowCounters(FGroupList->Count());
  FHandOver.clear();
  if (!ended) return;
  FWorkerEnded = true;
  FGenerateButton->SetVisible(true);
  FStopButton->SetVisible(false);
}

void TB_SelectNumForm::StopComposeThread() {
  if (!FComposeThread) return;
  // Whatever the worker had handed over but the frame had not taken yet
  // goes with it: nothing is appended once Stop has returned.
  FComposeThread->Terminate();
  FComposeThread.reset();
  FWorkerEnded = true;
}

// ------------------------------------------------------------ pick modes

void TB_SelectNumForm::SetPickMode(uint8_t mode) {
  FPickMode = mode > 4 ? 0 : mode;
  FFirstPicks.clear();
  FSecondPicks.clear();
  for (TB_Image* tab : FTabs) tab->SourceRect = plat::Rect(0, 0, tab->Width, tab->Height);
  TB_Image* sel = FTabs[FPickMode];
  sel->SourceRect = plat::Rect(sel->Width, 0, 2 * sel->Width, sel->Height);
  FGenerateButton->SetVisible(false);
  FStopButton->SetVisible(false);
  FClearButton->SetVisible(FPickMode != 1);
  FBuyButton->SetVisible(FPickMode != 1);
  ShowCounters(0);
  FAllLabel->SetVisible(FPickMode == 2);
  FPreferredCaption->SetVisible(FPickMode == 3);
  FExcludedCaption->SetVisible(FPickMode == 3);
  FGenerateButton->SetVisible(FPickMode >= 2);
  const bool compose = FPickMode == 4;
  FGroup1Caption->SetVisible(compose);
  FGroup2Caption->SetVisible(compose);
  FTakeCaption->SetVisible(compose);
  FGroup1CountBox->SetShown(compose);
  if (compose) FGroup2Caption->Top = 160;
  if (FPickMode == 0) FFirstPicks.assign(6, 0);
  RenderRows();
}

void TB_SelectNumForm::RenderRow(std::array<TB_Image*, 49>& row, const LottoNumbers& list,
                                 size_t maximum, int32_t (*top)(size_t, int32_t), int32_t base) {
  for (size_t i = 0; i < row.size(); ++i) {
    TB_Image* s = row[i];
    const bool shown = i < maximum && i <= list.size();
    s->SetVisible(shown);
    ShowCell(s, shown && i < list.size() ? list[i] : 0);
    if (shown) {
      s->Left = SlotX(i);
      s->Top = top(i, base);
    }
  }
}

void TB_SelectNumForm::RenderRows() {
  static const LottoNumbers kNone;
  for (size_t i = 0; i < 5; ++i) FPreferred[i]->SetVisible(false);
  switch (FPickMode) {
    case 0:
      for (size_t i = 0; i < 49; ++i) {
        FRowA[i]->SetVisible(i < 6);
        FRowB[i]->SetVisible(false);
        if (i < 6) {
          FRowA[i]->Left = SlotX(i);
          FRowA[i]->Top = 80;
          ShowCell(FRowA[i], FFirstPicks[i]);
        }
      }
      return;
    case 1:
      RenderRow(FRowA, kNone, 0, &TopMode2, 0);
      RenderRow(FRowB, kNone, 0, &TopMode2, 0);
      return;
    case 2:
      RenderRow(FRowA, FFirstPicks, kWheelMax, &TopMode2, 0);
      RenderRow(FRowB, kNone, 0, &TopMode2, 0);
      return;
    case 3:
      RenderRow(FRowA, FSecondPicks, kWheelMax, &TopMode3, 0);
      RenderRow(FRowB, kNone, 0, &TopMode2, 0);
      for (size_t i = 0; i < 5; ++i) {
        TB_Image* s = FPreferred[i];
        const bool shown = i <= FFirstPicks.size();
        s->SetVisible(shown);
        s->Left = SlotX(i);
        s->Top = 100;
        ShowCell(s, i < FFirstPicks.size() ? FFirstPicks[i] : 0);
      }
      return;
    default: {
      RenderRow(FRowA, FFirstPicks, kComposeMax, &TopMode4A, 0);
      // Group 2 follows below the last row of group 1.
      if (FFirstPicks.size() < kComposeMax)
        FGroup2Caption->Top = TopMode4A(FFirstPicks.size(), 0) + 30;
      RenderRow(FRowB, FSecondPicks, kComposeMax, &TopMode4B, FGroup2Caption->Top);
      return;
    }
  }
}

void TB_SelectNumForm::OpenPicker(int32_t tag) {
  FActiveSlot = tag;
  if (!qel_SelectNumPop) return;
  qel_SelectNumPop->Left = Left + 200;
  qel_SelectNumPop->Top = Top + 50;
  qel_SelectNumPop->ShowPicker();
}

void TB_SelectNumForm::SetNumber(int32_t tag, uint8_t value) {
  if (value > 49) return;
  if (FPickMode == 0) {
    if (tag < 0 || tag > 5) return;
    if (value != 0)
      for (int32_t i = 0; i < 6; ++i)
        if (i != tag && FFirstPicks[static_cast<size_t>(i)] == value)
          return TellPlayer(LottoGbk("这个数字你已经选了"));
    FFirstPicks[static_cast<size_t>(tag)] = value;
    return RenderRows();
  }
  LottoNumbers* list = nullptr;
  LottoNumbers* other = nullptr;
  size_t p = 0, maximum = 0;
  if (FPickMode == 2 && tag >= 0 && tag < 49) {
    list = &FFirstPicks, p = static_cast<size_t>(tag), maximum = kWheelMax;
  } else if (FPickMode == 3 && tag >= 0 && tag < 49) {
    list = &FSecondPicks, other = &FFirstPicks, p = static_cast<size_t>(tag), maximum = kWheelMax;
  } else if (FPickMode == 3 && tag >= kPreferredTag && tag < kPreferredTag + 5) {
    list = &FFirstPicks, other = &FSecondPicks, p = static_cast<size_t>(tag - kPreferredTag);
    maximum = kPreferredMax;
  } else if (FPickMode == 4 && tag >= 0 && tag < 21) {
    list = &FFirstPicks, other = &FSecondPicks, p = static_cast<size_t>(tag), maximum = kComposeMax;
  } else if (FPickMode == 4 && tag >= kRowBTag && tag < kRowBTag + 21) {
    list = &FSecondPicks, other = &FFirstPicks, p = static_cast<size_t>(tag - kRowBTag);
    maximum = kComposeMax;
  }
  if (!list || p >= maximum) return;
  if (value == 0) {
    if (p < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(p));
    return RenderRows();
  }
  for (size_t i = 0; i < list->size(); ++i)
    if (i != p && (*list)[i] == value) return TellPlayer(LottoGbk("这个数字你已经选了"));
  if (p > list->size()) return;
  if (p == list->size()) list->push_back(value);
  (*list)[p] = value;
  // A number is never in both lists of a mode.
  if (other) {
    auto it = std::find(other->begin(), other->end(), value);
    if (it != other->end()) other->erase(it);
  }
  RenderRows();
}

void TB_SelectNumForm::SelectAll() {
  if (FPickMode != 2) return;
  FFirstPicks.clear();
  for (uint8_t n = 1; n <= 49; ++n) FFirstPicks.push_back(n);
  RenderRows();
}

void TB_SelectNumForm::OwnPickClick() {
  StopComposeThread();
  FGroupList->Clear();
  SetPickMode(0);
}

void TB_SelectNumForm::FullWheelClick() {
  StopComposeThread();
  FGroupList->Clear();
  SetPickMode(2);
}

void TB_SelectNumForm::SmartWheelClick() {
  StopComposeThread();
  FGroupList->Clear();
  SetPickMode(3);
}

void TB_SelectNumForm::ComposeWheelClick() {
  StopComposeThread();
  FGroupList->Clear();
  SetPickMode(4);
}

void TB_SelectNumForm::ComputerPickClick() {
  if (FSaleClosed == 1) return TellPlayer(LottoGbk("目前尚不能购买"));
  StopComposeThread();
  FGroupList->Clear();
  if (qel_TextInputForm)
    qel_TextInputForm->AskNumber(LottoGbk("请输入要购买的张数(一张2000元),每一期上限为1000组"), 0,
                                 [](bool ok, int32_t n) {
                                   if (qel_SelectNumForm)
                                     qel_SelectNumForm->ComputerPickCountEntered(ok, n);
                                 });
  SetPickMode(1);
}

void TB_SelectNumForm::ComputerPickCountEntered(bool ok, int32_t count) {
  if (!ok || count < 1) return;
  // The request carries the count in 16 bits: a larger count is refused
  // quietly, as a price past 32 bits is, so what is priced is what is sent.
  if (count > kLottoComputerPickMaxCount) return;
  const uint64_t price = static_cast<uint64_t>(count) * kLottoGroupPrice;
  if (price > UINT32_MAX) return;
  if (price > RoleMoney()) return TellPlayer(LottoGbk("钱不够"));
  if (qel_MsgSender) qel_MsgSender->SendCode162Sub22(static_cast<uint16_t>(count));
}

bool TB_SelectNumForm::SmartUsable(LottoNumbers& usable) {
  if (FSecondPicks.size() >= 37) return TellPlayer(LottoGbk("可用的数字不足六个")), false;
  if (FFirstPicks.empty()) return TellPlayer(LottoGbk("至少要选一个优先使用的号码")), false;
  usable.clear();
  for (uint8_t n = 1; n <= 49; ++n)
    if (!Holds(FFirstPicks, n) && !Holds(FSecondPicks, n)) usable.push_back(n);
  return true;
}

bool TB_SelectNumForm::ComposeTake(uint8_t& k) {
  const std::string text = FGroup1CountBox->GetText();
  if (FGroup1CountBox->IndexOf(text) < 0) return TellPlayer(LottoBig5("請選擇選項")), false;
  if (FFirstPicks.empty() || FSecondPicks.empty())
    return TellPlayer(LottoGbk("第一、二组号码至少各一个")), false;
  if (!IsDigitString(text) || text.size() > 1 || text[0] < '1' || text[0] > '6')
    return TellPlayer(LottoBig5("請選擇選項")), false;
  k = static_cast<uint8_t>(text[0] - '0');
  if (FFirstPicks.size() < k) {
    k = static_cast<uint8_t>(FFirstPicks.size());
    FGroup1CountBox->SetText(std::to_string(k));
  }
  if (FSecondPicks.size() + k < 6) return TellPlayer(LottoGbk("可用的数字不足六个")), false;
  return true;
}

void TB_SelectNumForm::GenerateClick() {
  switch (FPickMode) {
    case 2:
      if (FFirstPicks.size() < 6) return TellPlayer(LottoGbk("数字要六个以上"));
      FGroupList->Clear();
      return ExpandFullWheel(FFirstPicks);
    case 3: {
      LottoNumbers usable;
      if (!SmartUsable(usable)) return;
      FGroupList->Clear();
      return ExpandSmartWheel(FFirstPicks, FSecondPicks);
    }
    case 4: {
      uint8_t k = 0;
      if (!ComposeTake(k)) return;
      FGroupList->Clear();
      return ExpandComposeWheel(FFirstPicks, k, FSecondPicks);
    }
    default:
      return;
  }
}

void TB_SelectNumForm::StopClick() {
  StopComposeThread();
  FGenerateButton->SetVisible(true);
  FStopButton->SetVisible(false);
}

void TB_SelectNumForm::ClearClick() {
  StopComposeThread();
  SetPickMode(FPickMode);
}

void TB_SelectNumForm::BuyClick() {
  if (FSaleClosed == 1) return TellPlayer(LottoGbk("目前尚不能购买"));
  const auto afford = [](uint64_t groups) {
    if (groups * kLottoGroupPrice > RoleMoney()) return TellPlayer(LottoGbk("钱不够")), false;
    return true;
  };
  switch (FPickMode) {
    case 0: {
      if (Holds(FFirstPicks, 0)) return TellPlayer(LottoGbk("请选择六个数字"));
      if (!afford(1)) return;
      uint8_t six[6];
      std::copy(FFirstPicks.begin(), FFirstPicks.begin() + 6, six);
      if (qel_MsgSender) qel_MsgSender->SendCode162Sub21(six);
      return;
    }
    case 2:
      if (FFirstPicks.size() < 6) return TellPlayer(LottoGbk("数字要六个以上"));
      if (!afford(CombinationCount(static_cast<uint8_t>(FFirstPicks.size()), 6))) return;
      if (qel_MsgSender) qel_MsgSender->SendCode162Sub23(FFirstPicks);
      return;
    case 3: {
      LottoNumbers usable;
      if (!SmartUsable(usable)) return;
      if (!afford(CombinationCount(static_cast<uint8_t>(usable.size()),
                                   static_cast<uint8_t>(6 - FFirstPicks.size()))))
        return;
      if (qel_MsgSender) qel_MsgSender->SendCode162Sub24(FFirstPicks, usable);
      return;
    }
    case 4: {
      uint8_t k = 0;
      if (!ComposeTake(k)) return;
      const uint64_t groups =
          uint64_t{CombinationCount(static_cast<uint8_t>(FFirstPicks.size()), k)} *
          CombinationCount(static_cast<uint8_t>(FSecondPicks.size()), static_cast<uint8_t>(6 - k));
      if (!afford(groups)) return;
      if (qel_MsgSender) qel_MsgSender->SendCode162Sub25(k, FFirstPicks, FSecondPicks);
      return;
    }
    default:
      return;
  }
}

// ------------------------------------------------------------ expansions

// A wheel of `total` groups: listed at once when small enough, else
// expanded by the worker while the form shows its stop button.
void TB_SelectNumForm::RunWheel(uint8_t kind, const LottoNumbers& first, const LottoNumbers& second,
                                uint8_t take, uint32_t total, bool inForm) {
  if (inForm) {
    EnumerateWheel(kind, first, second, take, [this](const LottoGroup& g) {
      AddGroup(g);
      return true;
    });
    return;
  }
  StopComposeThread();
  auto worker = std::make_unique<TB_AddComposeNums>();
  worker->FFirst = first;
  worker->FSecond = second;
  worker->FTake = take;
  worker->FKind = kind;
  FGroupList->Reserve(total);
  FComposeThread = std::move(worker);
  FWorkerEnded = false;
  FComposeThread->Resume();
  FGenerateButton->SetVisible(false);
  FStopButton->SetVisible(true);
}

void TB_SelectNumForm::ExpandFullWheel(const LottoNumbers& numbers) {
  if (numbers.size() < 6) return;
  LottoNumbers sorted = numbers;
  SortBytes(sorted, static_cast<int32_t>(sorted.size()) - 1);
  const uint32_t total = CombinationCount(static_cast<uint8_t>(sorted.size()), 6);
  if (sorted.size() > 6) ShowCounters(total);
  RunWheel(kWheelFull, sorted, {}, 0, total, total < kLottoInFormLimit);
}

void TB_SelectNumForm::ExpandSmartWheel(const LottoNumbers& preferred,
                                        const LottoNumbers& excluded) {
  LottoNumbers usable;
  for (uint8_t n = 1; n <= 49; ++n)
    if (!Holds(excluded, n) && !Holds(preferred, n)) usable.push_back(n);
  if (preferred.empty()) return ExpandFullWheel(usable);
  LottoNumbers pref = preferred;
  SortBytes(pref, static_cast<int32_t>(pref.size()) - 1);
  if (pref.size() > 6) return;
  const uint32_t total =
      CombinationCount(static_cast<uint8_t>(usable.size()), static_cast<uint8_t>(6 - pref.size()));
  ShowCounters(total);
  RunWheel(kWheelSmart, pref, usable, 0, total, total <= kLottoInFormLimit);
}

void TB_SelectNumForm::ExpandComposeWheel(const LottoNumbers& group1, uint8_t k,
                                          const LottoNumbers& group2) {
  if (k < 1 || k > 6 || group1.size() < k || group2.size() + k < 6) return;
  const uint64_t total64 =
      uint64_t{CombinationCount(static_cast<uint8_t>(group1.size()), k)} *
      (k == 6 ? 1
              : CombinationCount(static_cast<uint8_t>(group2.size()), static_cast<uint8_t>(6 - k)));
  if (total64 > UINT32_MAX) return;
  const uint32_t total = static_cast<uint32_t>(total64);
  ShowCounters(total);
  RunWheel(kWheelCompose, group1, group2, k, total, total < kLottoInFormLimit);
}

// ------------------------------------------------------------ the picker

TB_SelectNumPop::TB_SelectNumPop() {
  SetBorderWidth(0);
  SetBounds(350, 100, 238, 210);
  Picture = UiPicIndex("add005");
  Enabled = true;
  for (size_t i = 0; i < 50; ++i) {
    auto* c = new TB_Image(this);
    c->Picture = UiPicIndex("lote_k1");
    c->SetBounds(20 + 27 * static_cast<int32_t>(i % 7), 12 + 27 * static_cast<int32_t>(i / 7), 25,
                 25);
    ShowCell(c, i < 49 ? static_cast<uint8_t>(i + 1) : 0);
    c->SourceRect.Bottom = 25;
    c->ClickTag = static_cast<int32_t>(i);
    c->OnPress = [this](int32_t tag, int32_t) { CellClick(tag); };
    c->SetVisible(true);
    FCells[i] = c;
  }
  FCloseButton = PictureButton(
      this, "cls002", 215, 8, 16, 16, [this] { HidePicker(); }, false);
  SetVisible(false);
}

void TB_SelectNumPop::Open() {
  if (qel_SelectNumPop) return;
  qel_SelectNumPop = new TB_SelectNumPop();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SelectNumPop);
}

void TB_SelectNumPop::ShowPicker() {
  if (!qel_MenuHandler) return SetVisible(true);
  qel_MenuHandler->SetWindowVisible(this, true);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TB_SelectNumPop::HidePicker() {
  if (!qel_MenuHandler) return SetVisible(false);
  qel_MenuHandler->SetModal(false, this);
  qel_MenuHandler->QueueHide(this);
}

void TB_SelectNumPop::CellClick(int32_t cell) {
  if (cell < 0 || cell > 49) return;
  const uint8_t value = cell < 49 ? static_cast<uint8_t>(cell + 1) : 0;
  if (qel_SelectNumForm) qel_SelectNumForm->SetNumber(qel_SelectNumForm->FActiveSlot, value);
  HidePicker();
  // The ticket is modal again once the picker has gone.
  if (qel_SelectNumForm && qel_SelectNumForm->Visible && qel_MenuHandler)
    qel_MenuHandler->SetModal(true, qel_SelectNumForm);
}

void TB_SelectNumPop::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TB_SelectNumPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenLottoTicket(uint32_t effectToken) {
  TB_SelectNumForm::Open();
  TB_SelectNumForm* f = qel_SelectNumForm;
  if (!f) return;
  // A ticket still open for an earlier effect lets that one go first.
  if (f->FEffectToken != 0 && f->FEffectToken != effectToken && qel_SceneCtrl)
    qel_SceneCtrl->DropWaitingEffect(f->FEffectToken);
  f->FEffectToken = effectToken;
  f->ShowTicket();
}

void FreeLottoTicket() {
  for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_SelectNumPop),
                          static_cast<Tqel_GrBasic*>(qel_SelectNumForm)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  qel_SelectNumPop = nullptr;
  qel_SelectNumForm = nullptr;
}
