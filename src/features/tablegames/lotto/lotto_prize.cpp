#include "features/tablegames/lotto/lotto_prize.h"

#include <algorithm>

#include "app/stage_ctrl.h"
#include "features/tablegames/lotto/lotto_draw.h"
#include "features/tablegames/lotto/lotto_texts.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder_frame.h"
#include "windows/hud/control_form.h"

TB_Num_Gift_Form* qel_NumGiftForm = nullptr;
TDosk_Lotto2* qel_DoskLotto2 = nullptr;

namespace {

// The prize slots of a LottoPrizeCounts in the order the prizes are listed:
// first, second, third, fourth and common prize.
constexpr size_t kPrizeSlots[5] = {6, 7, 5, 4, 3};
constexpr const char* kClaimKinds[6] = {"仅兑换自选号码", "仅兑换电脑选号", "仅兑换连碰包牌",
                                        "仅兑换聪明包牌", "仅兑换组合包牌", "全部兑换"};
constexpr size_t kTopWinnerBytes = 19;

uint32_t U32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}

LottoPrizeCounts CountsAt(const std::string& s, size_t at) {
  LottoPrizeCounts c{};
  for (size_t i = 0; i < 8; ++i) c[i] = U32At(s, at + 4 * i);
  return c;
}

Tqel_Button* GiftButton(Tqel_GrBasic* owner, int32_t pic, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  b->Picture = pic;
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

void DropOwnEffect(uint32_t& token) {
  const uint32_t t = token;
  token = 0;
  if (t != 0 && qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(t);
}

}  // namespace

// ------------------------------------------------------------ the claim

TB_Num_Gift_Form::TB_Num_Gift_Form() {
  SetBorderWidth(0);
  SetBounds(300, 50, 317, 449);
  Picture = UiPicIndex("lote04");
  Enabled = true;
  FDrawLabel = new Tqel_Label(this);
  FDrawLabel->SetCaption(LottoGbk("期数"));
  FDrawLabel->SetPos(55, 25);
  FDrawLabel->Width = 40;
  FDrawLabel->Height = 20;
  FDrawLabel->SetFontColor(0x0841);
  FDrawLabel->SetBackColor(0);
  FDrawLabel->SetVisible(true);
  FQueryButton = GiftButton(this, ScriptPicIndex("lote12", "lote12s"), 40, 63, 86, 30,
                            [this] { QueryClick(); });
  FClaimButton = GiftButton(this, ScriptPicIndex("lote11", "lote11s"), 190, 63, 86, 30,
                            [this] { ClaimClick(); });
  FCloseButton =
      GiftButton(this, UiPicIndex("cls002"), 292, 9, 16, 16, [] { TB_Num_Gift_Form::Close(); });
  FCloseButton->Tag = 9;
  FPurchaseList = new TB_ListBox(this);
  FPurchaseList->MoveTo(29, 103);
  FDrawBox = new TB_ComboBox(this);
  FDrawBox->MoveBy(100, 20);
  // The last four draws, the current one included.
  TB_SelectNumForm::Open();
  const uint16_t c = qel_SelectNumForm ? qel_SelectNumForm->FDrawNo : 0;
  const uint8_t closed = qel_SelectNumForm ? qel_SelectNumForm->FSaleClosed : 0;
  const uint16_t f = c > 3 ? static_cast<uint16_t>(c - 3) : 1;
  if (c < f) {
    FDrawBox->AddEntry("1");
  } else {
    for (uint32_t d = f; d <= c; ++d) FDrawBox->AddEntry(std::to_string(d));
    const uint16_t last = closed == 1 ? c : static_cast<uint16_t>(c - 1);
    const size_t n = last >= f ? static_cast<size_t>(last - f + 1) : 0;
    FDrawResults.assign(n, LottoDrawResult{});
    FDrawStats.assign(n, LottoPrizeCounts{});
    if (n > 0 && qel_MsgSender) qel_MsgSender->SendCode162Sub26(f, last);
  }
  // The newest draw with a result stands chosen (the newest of all when
  // none has one): the one a player comes to ask about.
  const size_t chosen =
      FDrawResults.empty() ? static_cast<size_t>(c < f ? 0 : c - f) : FDrawResults.size() - 1;
  FDrawBox->SetText(FDrawBox->GetEntry(static_cast<int32_t>(chosen)));
  SetVisible(false);
}

TB_Num_Gift_Form::~TB_Num_Gift_Form() {
  if (qel_NumGiftForm == this) qel_NumGiftForm = nullptr;
}

void TB_Num_Gift_Form::Open() {
  if (qel_NumGiftForm) return;
  qel_NumGiftForm = new TB_Num_Gift_Form();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_NumGiftForm);
}

void TB_Num_Gift_Form::Show() {
  if (!qel_MenuHandler) return SetVisible(true);
  qel_MenuHandler->SetWindowVisible(this, true);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TB_Num_Gift_Form::Close() {
  TB_Num_Gift_Form* f = qel_NumGiftForm;
  if (!f) return;
  DropOwnEffect(f->FEffectToken);
  qel_NumGiftForm = nullptr;
  DropWindow(f, TCloseModal::Always, TUnmanaged::Free);
}

void TB_Num_Gift_Form::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TB_Num_Gift_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TB_Num_Gift_Form::Add(const std::string& gbk) {
  // The list's rows are dark: its lines are written light.
  FPurchaseList->SetItemColor(FPurchaseList->AddItem(gbk), kLottoListTextColour);
}

bool TB_Num_Gift_Form::ChosenDraw(uint16_t& draw, int32_t& index) const {
  const std::string text = FDrawBox->GetText();
  index = FDrawBox->IndexOf(text);
  if (index < 0 || !IsDigitString(text) || text.size() > 5) return false;
  draw = static_cast<uint16_t>(std::min(65535, std::stoi(text)));
  return true;
}

void TB_Num_Gift_Form::QueryClick() {
  uint16_t d = 0;
  int32_t index = -1;
  if (!ChosenDraw(d, index)) return TellPlayer(LottoGbk("请选择期数"));
  FOwnPicks.clear();
  FComputerPicks.clear();
  FFullWheels.clear();
  FSmartPreferred.clear();
  FSmartOthers.clear();
  FComposeUseCounts.clear();
  FComposeFirst.clear();
  FComposeSecond.clear();
  FMyPrizeTotals = {};
  FSelectedDraw = index;
  FPurchaseList->Clear();
  if (!qel_MsgSender) return;
  qel_MsgSender->SendLottoPrizeQuery(d);
  const TB_SelectNumForm* t = qel_SelectNumForm;
  if ((t && d <= t->FDrawNo) || (t && t->FSaleClosed == 1)) qel_MsgSender->SendCode162Sub29(d);
}

void TB_Num_Gift_Form::ClaimClick() {
  uint16_t d = 0;
  int32_t index = -1;
  if (!ChosenDraw(d, index)) return TellPlayer(LottoGbk("请选择期数"));
  const TB_SelectNumForm* t = qel_SelectNumForm;
  if (t && d == t->FDrawNo && t->FSaleClosed == 0) return TellPlayer(LottoGbk("本期尚未开奖"));
  TB_ChooseForm* c = TB_ChooseForm::EnsureCreated();
  if (!c) return;
  c->Ask(LottoGbk("请选择兑奖项目"), [](uint8_t ok, int32_t i) {
    if (qel_NumGiftForm) qel_NumGiftForm->ClaimKindChosen(ok != 0, i);
  });
  for (const char* k : kClaimKinds) c->AddChoice(LottoGbk(k));
}

void TB_Num_Gift_Form::ClaimKindChosen(bool ok, int32_t index) {
  if (!ok) return;
  if (index < 0 || index > 5) return TellPlayer(LottoBig5("請選擇選項"));
  FClaimKind = static_cast<uint8_t>(index + 1);
  TDosk_Lotto2::OpenExchange();
}

void TB_Num_Gift_Form::SetDrawResults(uint16_t count, const std::string& data) {
  if (count != FDrawResults.size()) return;
  if (data.size() < count * (7u + 32u)) return;
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < 7; ++j) FDrawResults[i][j] = static_cast<uint8_t>(data[7 * i + j]);
    FDrawStats[i] = CountsAt(data, 7u * count + 32 * i);
  }
}

void TB_Num_Gift_Form::ShowPurchases(uint8_t kind, uint16_t count, const std::string& data) {
  if (kind == 6) {
    if (data.size() < 10 * kTopWinnerBytes) return;
    for (size_t i = 0; i < 10; ++i) {
      const size_t at = i * kTopWinnerBytes;
      const size_t len = std::min<size_t>(static_cast<uint8_t>(data[at]), 16);
      FTopWinners[i].Name = data.substr(at + 1, len);
      FTopWinners[i].Count = static_cast<uint16_t>(static_cast<uint8_t>(data[at + 17]) |
                                                   static_cast<uint8_t>(data[at + 18]) << 8);
    }
    return ShowDrawResult();
  }
  const size_t size = LottoPurchaseBytes(kind);
  if (size == 0) return;
  Add(LottoPurchaseHeader(kind, count)[0]);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * size;
    if (at + size > data.size()) return;  // cut short: no prize block
    const TLottoPurchase p = ReadLottoPurchase(kind, data, at);
    if (kind <= 2) {
      (kind == 1 ? FOwnPicks : FComputerPicks).push_back(p.Group);
    } else if (kind == 3) {
      FFullWheels.push_back(p.First);
    } else if (kind == 4) {
      FSmartPreferred.push_back(p.First);
      FSmartOthers.push_back(p.Second);
    } else {
      FComposeUseCounts.push_back(p.UseCount);
      FComposeFirst.push_back(p.First);
      FComposeSecond.push_back(p.Second);
    }
    for (const std::string& line : LottoPurchaseLines(kind, i + 1, p, TCutComma::Drop)) Add(line);
  }
  const size_t block = count * size;
  if (count > 0 && block + 32 <= data.size()) {
    static const char* const kHeadings[6] = {"",
                                             "您所购买的玩家选号中奖情形：",
                                             "您所购买的电脑选号中奖情形：",
                                             "您所购买的连碰包牌中奖情形：",
                                             "您所购买的聪明包牌中奖情形：",
                                             "您所购买的组合包牌中奖情形："};
    static const char* const kPrizes[5] = {"头奖 x", "二奖 x", "三奖 x", "四奖 x", "普奖 x"};
    const LottoPrizeCounts c = CountsAt(data, block);
    Add(LottoGbk(kHeadings[kind]));
    for (size_t p = 0; p < 5; ++p) Add(LottoGbk(kPrizes[p]) + std::to_string(c[kPrizeSlots[p]]));
    for (size_t s = 0; s < 8; ++s) FMyPrizeTotals[s] += c[s];
  }
  Add("");
}

void TB_Num_Gift_Form::ShowDrawResult() {
  if (FSelectedDraw < 0 || static_cast<size_t>(FSelectedDraw) >= FDrawResults.size()) return;
  const std::string e = FDrawBox->GetEntry(FSelectedDraw);
  const LottoDrawResult& r = FDrawResults[static_cast<size_t>(FSelectedDraw)];
  const LottoPrizeCounts& s = FDrawStats[static_cast<size_t>(FSelectedDraw)];
  Add(LottoGbk("第") + e + LottoGbk("期的开奖号码："));
  std::string line;
  for (size_t i = 0; i < 6; ++i) line += TwoDigits(r[i]) + ",";
  Add(line + LottoGbk("特别号:") + TwoDigits(r[6]));
  Add("");
  Add(LottoGbk("第") + e + LottoGbk("期所有玩家中奖总组数："));
  Add(LottoGbk("头奖：共") + std::to_string(s[6]) + LottoGbk("组_"));
  for (const LottoTopWinner& w : FTopWinners)
    if (!w.Name.empty())
      Add(LottoGbk("由") + w.Name + LottoGbk("获得") + std::to_string(w.Count) + LottoGbk("组_"));
  Add(LottoGbk("二奖：共") + std::to_string(s[7]) + LottoGbk("组_"));
  Add(LottoGbk("三奖：共") + std::to_string(s[5]) + LottoGbk("组_"));
  Add(LottoGbk("四奖：共") + std::to_string(s[4]) + LottoGbk("组_"));
  Add(LottoGbk("普奖：共") + std::to_string(s[3]) + LottoGbk("组_"));
  Add("");
}

void TB_Num_Gift_Form::ShowPrizePool(uint16_t draw, const std::string& data) {
  // The prizes reckoned are those of the answers that have arrived by now.
  if (data.size() < 8 + 4 * 12) return;
  TNetMsgReader r(data);
  const int64_t total = r.ReadInt64();
  std::array<int64_t, 4> pool{};
  std::array<uint32_t, 4> winners{};
  for (size_t k = 0; k < 4; ++k) {
    pool[k] = r.ReadInt64();
    winners[k] = r.ReadUInt32();
  }
  const auto dec = [](int64_t v) { return std::to_string(v); };
  if (total > 0) {
    Add(LottoGbk("总奖金：") + dec(total));
    Add(LottoGbk("上期累积奖金如下："));
    const char* names[4] = {"头奖：共：", "二奖：共：", "三奖：共：", "四奖：共："};
    for (size_t k = 0; k < 4; ++k) Add(LottoGbk(names[k]) + dec(pool[k]));
    return;
  }
  Add(LottoGbk("本期乐透总彩金分布:"));
  const char* names[4] = {"头奖:", "二奖:", "三奖:", "四奖:"};
  for (size_t k = 0; k < 4; ++k) Add(LottoGbk(names[k]) + dec(pool[k]) + LottoGbk("元"));
  Add("");
  Add(LottoGbk("您各奖所中的数量："));
  std::array<int64_t, 5> m{};
  for (size_t p = 0; p < 5; ++p) m[p] = FMyPrizeTotals[kPrizeSlots[p]];
  std::array<int64_t, 5> a{};
  for (size_t k = 0; k < 4; ++k) a[k] = winners[k] == 0 ? 0 : (pool[k] / winners[k]) * m[k];
  a[4] = m[4] * kLottoGroupPrice;
  const bool event = qel_StageCtrl && draw == qel_StageCtrl->FLottoEventDrawNo;
  const std::string yuan = LottoGbk("元"), ge = LottoGbk("个");
  // The common prize's heading is one of the game's Big5 texts.
  static const char* const kHeads[4] = {"头奖：", "二奖：", "三奖：", "四奖："};
  for (size_t p = 0; p < 5; ++p) {
    if (m[p] <= 0) continue;
    Add(p < 4 ? LottoGbk(kHeads[p]) : LottoBig5("普獎："));
    switch (p) {
      case 0:
        if (event) {
          Add(LottoGbk("易经洗髓丹,脱胎换骨丹X") + dec(m[0]) + " " + ge);
          Add(dec(a[0]) + yuan);
        } else {
          Add(LottoGbk("晶化钻X") + dec(m[0]) + " " + ge + dec(a[0]) + yuan);
        }
        break;
      case 1:
        if (event) {
          Add(LottoGbk("乾坤丹X") + dec(4 * m[1]) + LottoGbk("或小孩书包"));
          Add(LottoGbk("+乾坤丹X") + dec(2 * m[1]) + " " + ge + dec(a[1]) + yuan);
        } else {
          Add(LottoGbk("神威钻X") + dec(2 * m[1]) + " " + ge + dec(a[1]) + yuan);
        }
        break;
      case 2:
        if (event) {
          Add(LottoGbk("替身娃娃X") + dec(6 * m[2]) + " " + ge);
          Add(dec(a[2]) + yuan);
        } else {
          Add(LottoGbk("替身娃娃X") + dec(3 * m[2]) + " " + ge + dec(a[2]) + yuan);
        }
        break;
      default:
        Add(dec(a[p]) + yuan);
        break;
    }
    Add("");
  }
}

void OpenLottoClaim(uint32_t effectToken) {
  TB_Num_Gift_Form::Open();
  TB_Num_Gift_Form* f = qel_NumGiftForm;
  if (!f) return;
  if (f->FEffectToken != 0 && f->FEffectToken != effectToken) DropOwnEffect(f->FEffectToken);
  f->FEffectToken = effectToken;
  f->Show();
}

// ------------------------------------------------------------ exchange

namespace {

struct TTierColumn {
  int32_t Left, Right, FirstRow, Rows, UpY, DownFromBottom, ThumbLo, ThumbHiFromBottom, TrackX,
      TrackY, TrackRows;
};
constexpr int32_t kExchangeH = 400;
constexpr TTierColumn kColumns[4] = {
    {18, 150, 80, 14, 60, 32, 78, 50, 172, 85, 0},
    {218, 350, 80, 14, 60, 32, 78, 50, 372, 85, 0},
    {418, 550, 80, 6, 60, 202, 78, 220, 572, 85, 120},
    {418, 550, 250, 6, 230, 32, 248, 50, 572, 255, 120},
};
constexpr const char* kTierNames[4] = {"头奖", "二奖", "三奖", "四奖,普奖"};
constexpr uint8_t kTierPicks[4] = {1, 1, 1, 1};
struct TTierOption {
  uint16_t Item;
  const char* Fixed;  // "" for the tier's quantity
};
const std::vector<TTierOption> kTierOptions[4] = {
    {{58513, "X2"}, {31081, ""}, {37158, ""}},
    {{37151, "X10"}, {31081, ""}, {37158, ""}},
    {{28205, "X10"}, {31081, ""}, {37158, ""}},
    {{31081, ""}, {37158, ""}},
};

int32_t ThumbHi(const TTierColumn& c) {
  return kExchangeH - c.ThumbHiFromBottom;
}

}  // namespace

TDosk_Lotto2::TDosk_Lotto2() {
  SetBorderWidth(8);
  SetBounds(150, 60, 600, kExchangeH);
  Picture = UiPicIndex("ash005");
  FTrackPicture = UiPicIndex("scr004");
  Enabled = true;
  FCloseButton =
      GiftButton(this, UiPicIndex("cls002"), 565, 5, 16, 16, [] { TDosk_Lotto2::Close(); });
  FExchangeButton = GiftButton(this, ScriptPicIndex("log011", "log011s"), 506, 24, 48, 20,
                               [this] { ExchangeClick(); });
  for (int t = 0; t < kTiers; ++t) {
    const TTierColumn& c = kColumns[t];
    FTopRow[static_cast<size_t>(t)] = 0;
    FUp[static_cast<size_t>(t)] = GiftButton(this, UiPicIndex("scr007"), c.Right + 14, c.UpY, 12,
                                             12, [this, t] { ScrollUp(t); });
    FDown[static_cast<size_t>(t)] =
        GiftButton(this, UiPicIndex("scr008"), c.Right + 14, kExchangeH - c.DownFromBottom, 12, 12,
                   [this, t] { ScrollDown(t); });
    auto* thumb = new Tqel_ScrollButton(this);
    thumb->Direction = 1;
    thumb->Picture = UiPicIndex("scr005");
    thumb->SetBounds(c.Right + 15, c.ThumbLo, 10, 10);
    thumb->SetMinPos(c.ThumbLo);
    thumb->SetMaxPos(ThumbHi(c));
    thumb->OnMove = [this, t] { ThumbMoved(t); };
    thumb->OnRelease = [this, t] { SyncThumb(t); };
    thumb->SetVisible(true);
    FThumb[static_cast<size_t>(t)] = thumb;
    FChosen[static_cast<size_t>(t)].assign(kTierOptions[t].size(), 0);
  }
  SetVisible(false);
}

TDosk_Lotto2::~TDosk_Lotto2() {
  if (qel_DoskLotto2 == this) qel_DoskLotto2 = nullptr;
}

void TDosk_Lotto2::OpenExchange() {
  if (!qel_DoskLotto2) {
    qel_DoskLotto2 = new TDosk_Lotto2();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_DoskLotto2);
  }
  qel_DoskLotto2->Fill();
}

void TDosk_Lotto2::Fill() {
  const std::array<int32_t, 4> q =
      qel_ControlForm ? qel_ControlForm->FLottoPrizeQuantities : std::array<int32_t, 4>{};
  for (size_t t = 0; t < kTiers; ++t) {
    FOptionLists[t].clear();
    for (const TTierOption& o : kTierOptions[t])
      FOptionLists[t].push_back(promptfill::ItemName(o.Item) +
                                (*o.Fixed ? std::string(o.Fixed) : "X" + std::to_string(q[t])));
    FOptionCount[t] = static_cast<int32_t>(FOptionLists[t].size());
    const int32_t rows = kColumns[t].Rows;
    FShownRows[t] = FOptionCount[t] < FTopRow[t] + rows ? FOptionCount[t] : rows;
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  SetVisible(true);
}

void TDosk_Lotto2::Close() {
  TDosk_Lotto2* w = qel_DoskLotto2;
  if (!w) return;
  qel_DoskLotto2 = nullptr;
  DropWindow(w, TCloseModal::Always, TUnmanaged::Free);
}

bool TDosk_Lotto2::RowAt(int32_t x, int32_t y, int& tier, int& option) const {
  for (int t = 0; t < kTiers; ++t) {
    const TTierColumn& c = kColumns[t];
    for (int32_t r = 0; r < FShownRows[static_cast<size_t>(t)]; ++r) {
      const int32_t top = Top + c.FirstRow + 21 * r;
      if (x >= Left + c.Left && x < Left + c.Right && y >= top && y < top + 16) {
        tier = t;
        option = r + FTopRow[static_cast<size_t>(t)];
        return option < FOptionCount[static_cast<size_t>(t)];
      }
    }
  }
  return false;
}

void TDosk_Lotto2::MouseDown(TShiftState, int32_t x, int32_t y) {
  int tier = 0, option = 0;
  if (!RowAt(x, y, tier, option)) return;
  auto& chosen = FChosen[static_cast<size_t>(tier)];
  if (static_cast<size_t>(option) >= chosen.size()) return;
  uint8_t& flag = chosen[static_cast<size_t>(option)];
  if (flag) {
    flag = 0;
    return;
  }
  const auto held = std::count(chosen.begin(), chosen.end(), uint8_t{1});
  if (held >= kTierPicks[tier])
    return TellPlayer(LottoGbk(kTierNames[tier]) + LottoGbk(":选项上限已满"));
  flag = 1;
}

void TDosk_Lotto2::ExchangeClick() {
  size_t chosen = 0, required = 0;
  for (int t = 0; t < kTiers; ++t) {
    chosen += static_cast<size_t>(std::count(FChosen[static_cast<size_t>(t)].begin(),
                                             FChosen[static_cast<size_t>(t)].end(), uint8_t{1}));
    required += kTierPicks[t];
  }
  if (chosen != required) return TellPlayer(LottoGbk("尚未完成,各组选项"));
  // The claim is for the draw and kind chosen in the claim window now;
  // without that window there is nothing to claim. A window opened by the
  // server's quantities before any kind was chosen claims kind 0.
  TB_Num_Gift_Form* g = qel_NumGiftForm;
  uint16_t draw = 0;
  int32_t index = -1;
  if (!g || !g->ChosenDraw(draw, index)) return TellPlayer(LottoGbk("请选择期数"));
  std::string body{char(0xA2), char(0x1C)};
  body += PackInt16(draw);
  body += static_cast<char>(g->FClaimKind);
  for (int t = 0; t < kTiers; ++t) {
    const auto& c = FChosen[static_cast<size_t>(t)];
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i]) body += static_cast<char>(i + 1);
  }
  if (qel_Commute) qel_Commute->Send(body);
  Close();
}

void TDosk_Lotto2::ScrollUp(int tier) {
  auto& top = FTopRow[static_cast<size_t>(tier)];
  if (top > 0) --top, SyncThumb(tier);
}

void TDosk_Lotto2::ScrollDown(int tier) {
  auto& top = FTopRow[static_cast<size_t>(tier)];
  if (top < FOptionCount[static_cast<size_t>(tier)] - kColumns[tier].Rows) ++top, SyncThumb(tier);
}

void TDosk_Lotto2::ThumbMoved(int tier) {
  const TTierColumn& c = kColumns[tier];
  const int32_t n = FOptionCount[static_cast<size_t>(tier)], v = c.Rows,
                span = ThumbHi(c) - c.ThumbLo;
  if (n <= v || span <= 0) return;
  FTopRow[static_cast<size_t>(tier)] =
      (FThumb[static_cast<size_t>(tier)]->Top - c.ThumbLo) * (n - v) / span;
}

void TDosk_Lotto2::SyncThumb(int tier) {
  const TTierColumn& c = kColumns[tier];
  const int32_t n = FOptionCount[static_cast<size_t>(tier)], v = c.Rows;
  FThumb[static_cast<size_t>(tier)]->Top =
      n <= v ? c.ThumbLo
             : c.ThumbLo + (ThumbHi(c) - c.ThumbLo) * FTopRow[static_cast<size_t>(tier)] / (n - v);
}

void TDosk_Lotto2::Paint() {
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, 400, 400), false);
  DrawUiPicRect(Picture, Left + 400, Top, plat::Rect(300, 0, 550, 400), false);
  for (const TTierColumn& c : kColumns) {
    if (c.TrackRows > 0)
      DrawUiPicRect(FTrackPicture, Left + c.TrackX, Top + c.TrackY,
                    plat::Rect(0, 0, 10, c.TrackRows), true);
    else
      DrawUiPic(FTrackPicture, Left + c.TrackX, Top + c.TrackY, true);
  }
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(Left + 230, Top + 12, 1, 0xFC00, 0, 200, 24, LottoGbk("乐透兑换选单"),
                             *qel_BackSurface, true);
  const int32_t hx[4] = {16, 216, 416, 416}, hy[4] = {54, 54, 54, 224};
  for (int t = 0; t < kTiers; ++t) {
    const std::string head =
        t == 3 ? LottoGbk("四奖 (") + "2" + LottoGbk("選") + std::to_string(kTierPicks[t]) + ")"
               : LottoGbk(kTierNames[t]) + " (" + "3" + LottoGbk("選") +
                     std::to_string(kTierPicks[t]) + ")";
    qel_Chinese->DrawText(Left + hx[t], Top + hy[t], 0, 0x001F, 0, 180, 20, head, *qel_BackSurface,
                          true);
  }
}

void TDosk_Lotto2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetModal(true, this);
  std::string hovered;
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  for (int t = 0; t < kTiers; ++t) {
    const TTierColumn& c = kColumns[t];
    for (int32_t r = 0; r < FShownRows[static_cast<size_t>(t)]; ++r) {
      const size_t i = static_cast<size_t>(r + FTopRow[static_cast<size_t>(t)]);
      if (i >= FOptionLists[static_cast<size_t>(t)].size()) break;
      const int32_t x = Left + c.Left, y = Top + c.FirstRow + 21 * r;
      const std::string text = TrimText(FOptionLists[static_cast<size_t>(t)][i]);
      uint16_t fg = 0x0841, bg = 0;
      if (mx >= x && mx < Left + c.Right && my >= y && my < y + 16) {
        fg = 0xFFE0, bg = 0xF800;
        hovered = text;
      } else if (FChosen[static_cast<size_t>(t)][i]) {
        fg = 0x001F, bg = 0x07E0;
      }
      if (qel_Chinese && qel_BackSurface)
        qel_Chinese->DrawText(x, y, 0, fg, bg, 192, 20, text, *qel_BackSurface, bg == 0);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (!hovered.empty() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(mx + 10, my - 6, 0, 0x0841, 0xFFE0, 192, 20, hovered, *qel_BackSurface,
                          false);
}

void FreeLottoClaimWindows() {
  for (Tqel_GrBasic* w :
       {static_cast<Tqel_GrBasic*>(qel_DoskLotto2), static_cast<Tqel_GrBasic*>(qel_NumGiftForm)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  qel_DoskLotto2 = nullptr;
  qel_NumGiftForm = nullptr;
}
