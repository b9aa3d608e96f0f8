#include "features/tablegames/lotto/word_cards.h"

#include <algorithm>

#include "features/tablegames/lotto/lotto_texts.h"
#include "features/tablegames/word_card_exchange.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TB_ChangeGiftForm* qel_ChangeGiftForm = nullptr;
TB_ChooseWordForm* qel_ChooseWordForm = nullptr;
TB_ChangeWordForm* qel_ChangeWordForm = nullptr;

namespace {

// Words 1..14 are two lines of seven characters (content data of our
// own); 15..22 name the gifts they buy.
constexpr const char* kWords[kWordCount] = {"天", "下", "太", "平", "福", "禄", "寿", "喜",
                                            "乐", "安", "康", "吉", "祥", "瑞", "刀", "剑",
                                            "爪", "枪", "鞭", "杖", "隐", "千"};
constexpr const char* kGiftNames[kGiftCount] = {
    "《易筋洗髓丹》", "《脱胎换骨丹》",   "《负重袋》",     "《黄金工具组》", "《头极明符x5》",
    "《腊八粥x3》",   "《生生造化丹x3》", "《典藏百宝卷》", "《大狂暴丹x3》", "《九门诀x5》",
    "《乾坤诀x5》",   "《游龙刀》",       "《游龙剑》",     "《游龙爪》",     "《游龙枪》",
    "《游龙鞭》",     "《游龙杖》",       "《隐身丹》",     "《千里定位仪》"};
constexpr uint8_t kGiftCodes[kGiftCount] = {1, 2,  3,  10, 4,  5,  6,  7,  24, 8,
                                            9, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr const char* kGiftTexts[kGiftCount] = {
    "收集乐透字14种各一个加不限顺序、种类(可重复)六个字",
    "收集乐透字14种各一个",
    "收集「寿」「喜」「吉」「祥」各一个",
    "收集「寿」「喜」「吉」「祥」各一个",
    "收集「天下太平福禄寿」各一个",
    "收集「喜乐安康吉祥瑞」各一个",
    "收集「平」三个加其他字三个,或「平」六个",
    "收集连续五个字各一个,如「天下太平福」「吉祥瑞天下」",
    "收集连续五个字各一个,如「下太平福禄」「祥瑞天下太」",
    "收集不同的四个字各一个",
    "收集不限顺序、种类(可重复)四个字",
    "收集一个「刀」字",
    "收集一个「剑」字",
    "收集一个「爪」字",
    "收集一个「枪」字",
    "收集一个「鞭」字",
    "收集一个「杖」字",
    "收集一个「隐」字",
    "收集一个「千」字"};
constexpr const char* kTools[6] = {"黄金钓竿", "黄金十字镐", "黄金斧头",
                                   "黄金锄头", "黄金锅子",   "黄金梭子"};

using TEntries = std::vector<std::pair<uint8_t, uint16_t>>;

// Takes n of word w (1-based) off the allotment into the entries.
void Take(std::array<int32_t, kWordCount>& a, TEntries& out, int w, int32_t n) {
  a[static_cast<size_t>(w - 1)] -= n;
  out.emplace_back(static_cast<uint8_t>(w), static_cast<uint16_t>(n));
}

bool TakeEach(std::array<int32_t, kWordCount>& a, TEntries& out, std::initializer_list<int> words) {
  for (int w : words)
    if (a[static_cast<size_t>(w - 1)] < 1) return false;
  for (int w : words) Take(a, out, w, 1);
  return true;
}

// Up to `need` words of 1..14 in word order (skipping one word), as many
// of each as are allotted; false when fewer are there.
bool TakeInOrder(std::array<int32_t, kWordCount>& a, TEntries& out, int32_t need, int skip = 0) {
  for (int w = 1; w <= 14 && need > 0; ++w) {
    if (w == skip) continue;
    const int32_t t = std::min(a[static_cast<size_t>(w - 1)], need);
    if (t <= 0) continue;
    Take(a, out, w, t);
    need -= t;
  }
  return need == 0;
}

Tqel_Button* CardButton(Tqel_GrBasic* owner, const std::string& picture, int32_t x, int32_t y,
                        int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

Tqel_Label* CardLabel(Tqel_GrBasic* owner, const std::string& gbk, int32_t x, int32_t y, int32_t w,
                      uint16_t colour) {
  auto* l = new Tqel_Label(owner);
  l->SetCaption(gbk);
  l->SetPos(x, y);
  l->Width = w;
  l->Height = 20;
  l->SetFontColor(colour);
  l->SetVisible(true);
  return l;
}

void ShowModal(Tqel_GrBasic* w) {
  if (!qel_MenuHandler) return w->SetVisible(true);
  qel_MenuHandler->SetWindowVisible(w, true);
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

}  // namespace

std::string WordCharacter(int word) {
  return word >= 1 && word <= kWordCount ? LottoGbk(kWords[word - 1]) : std::string();
}

std::string GiftName(int gift) {
  return gift >= 0 && gift < kGiftCount ? LottoGbk(kGiftNames[gift]) : std::string();
}

// ------------------------------------------------------------ gift window

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  SetBorderWidth(0);
  SetBounds(200, 50, 450, 468);
  Picture = UiPicIndex("lottery1");
  Enabled = true;
  CardLabel(this, LottoGbk("乐透字种类"), 35, 63, 100, 0x07E0);
  CardLabel(this, LottoGbk("数目"), 150, 63, 40, 0x07E0);
  CardLabel(this, LottoGbk("球数分配"), 220, 63, 80, 0x07E0);
  for (int i = 0; i < kWordCount; ++i) {
    const size_t s = static_cast<size_t>(i);
    const int32_t y = 87 + 37 * (i % kWordRowsAPage);
    auto* word = new TB_Label(this);
    word->SetCaption(WordCharacter(i + 1));
    word->SetPos(65, y);
    word->Width = word->Height = 20;
    word->SetFontColor(0x001F);
    FWordLabels[s] = word;
    FOwnedLabels[s] = CardLabel(this, "0", 155, y, 40, 0x001F);
    FAllottedLabels[s] = CardLabel(this, "0", 245, y, 40, 0x001F);
    auto* plus = new Tqel_AddButton(this);
    plus->SetBounds(296, y - 4, 11, 11);
    plus->Picture = UiPicIndex("lottery2");
    plus->OnPress = [this, i] { Allocate(i); };
    FPlus[s] = plus;
    auto* minus = new Tqel_AddButton(this);
    minus->SetBounds(296, y + 9, 11, 11);
    minus->Picture = UiPicIndex("lottery3");
    minus->OnPress = [this, i] { Unallocate(i); };
    FMinus[s] = minus;
  }
  FResetButton = CardButton(this, "ctg005", 106, 392, 97, 30, [this] { ResetAllocation(); });
  FResetButton->SetHint(LottoGbk("重设"));
  FPrevButton = CardButton(this, "lottery4", 210, 340, 18, 16, [this] { PreviousPage(); });
  FNextButton = CardButton(this, "lottery5", 276, 340, 18, 16, [this] { NextPage(); });
  FCloseButton = CardButton(this, "cls002", 410, 25, 16, 16, [this] { Hide(); });
  ShowPage(0);
  SetVisible(false);
}

TB_ChangeGiftForm::~TB_ChangeGiftForm() {
  if (qel_ChangeGiftForm == this) qel_ChangeGiftForm = nullptr;
}

void TB_ChangeGiftForm::Open() {
  if (qel_ChangeGiftForm) return;
  qel_ChangeGiftForm = new TB_ChangeGiftForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChangeGiftForm);
}

void TB_ChangeGiftForm::ShowWindow() {
  ShowModal(this);
  ShowPage(FPage);
}

void TB_ChangeGiftForm::Hide() {
  if (!qel_MenuHandler) return SetVisible(false);
  qel_MenuHandler->SetModal(false, this);
  qel_MenuHandler->QueueHide(this);
}

void TB_ChangeGiftForm::ShowCounts() {
  for (size_t i = 0; i < kWordCount; ++i) {
    FOwnedLabels[i]->SetCaption(std::to_string(FOwned[i]));
    FAllottedLabels[i]->SetCaption(std::to_string(FAllotted[i]));
  }
}

void TB_ChangeGiftForm::LoadCounts(TNetMsgReader& body) {
  FOwned = {};
  FAllotted = {};
  while (body.Remaining() >= 3) {
    const uint8_t w = body.ReadByte();
    const uint16_t n = body.ReadWord();
    if (w >= 1 && w <= kWordCount) FOwned[w - 1u] = n;
  }
  ShowCounts();
}

void TB_ChangeGiftForm::AddStoredWord(int index) {
  if (index < 0 || index >= kWordCount) return;
  ++FOwned[static_cast<size_t>(index)];
  ShowCounts();
  TellPlayer(LottoGbk("储值成功，您得到一个「") + WordCharacter(index + 1) + LottoGbk("」"));
}

void TB_ChangeGiftForm::TakeOwnedWord(int index) {
  if (index < 0 || index >= kWordCount) return;
  int32_t& n = FOwned[static_cast<size_t>(index)];
  if (n > 0) --n;
  ShowCounts();
}

void TB_ChangeGiftForm::Allocate(int index) {
  if (index < 0 || index >= kWordCount || FOwned[static_cast<size_t>(index)] <= 0) return;
  --FOwned[static_cast<size_t>(index)];
  ++FAllotted[static_cast<size_t>(index)];
  ShowCounts();
}

void TB_ChangeGiftForm::Unallocate(int index) {
  if (index < 0 || index >= kWordCount || FAllotted[static_cast<size_t>(index)] <= 0) return;
  ++FOwned[static_cast<size_t>(index)];
  --FAllotted[static_cast<size_t>(index)];
  ShowCounts();
}

void TB_ChangeGiftForm::ResetAllocation() {
  for (size_t i = 0; i < kWordCount; ++i) {
    FOwned[i] += FAllotted[i];
    FAllotted[i] = 0;
  }
  ShowCounts();
}

void TB_ChangeGiftForm::ShowPage(int page) {
  FPage = std::clamp(page, 0, (kWordCount - 1) / kWordRowsAPage);
  for (int i = 0; i < kWordCount; ++i) {
    const bool shown = i / kWordRowsAPage == FPage;
    const size_t s = static_cast<size_t>(i);
    for (Tqel_GrBasic* c :
         {static_cast<Tqel_GrBasic*>(FWordLabels[s]), static_cast<Tqel_GrBasic*>(FOwnedLabels[s]),
          static_cast<Tqel_GrBasic*>(FAllottedLabels[s]), static_cast<Tqel_GrBasic*>(FPlus[s]),
          static_cast<Tqel_GrBasic*>(FMinus[s])})
      c->SetVisible(shown);
  }
}

bool TB_ChangeGiftForm::SpentEntries(int gift, std::array<int32_t, kWordCount>& a, TEntries& out) {
  out.clear();
  const auto at = [&a](int w) { return a[static_cast<size_t>(w - 1)]; };
  switch (gift) {
    case 0: {
      int32_t sum = 0;
      for (int w = 1; w <= 14; ++w) sum += at(w);
      if (sum < 20) return false;
      if (!TakeEach(a, out, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})) return false;
      return TakeInOrder(a, out, 6);
    }
    case 1:
      return TakeEach(a, out, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    case 2:
    case 3:
      return TakeEach(a, out, {6, 7, 13, 14});
    case 4:
      return TakeEach(a, out, {1, 2, 3, 4, 5, 6, 7});
    case 5:
      return TakeEach(a, out, {8, 9, 10, 11, 12, 13, 14});
    case 6: {
      if (at(4) < 3) return false;
      if (at(4) > 5) return Take(a, out, 4, 6), true;
      // Below six of word 4 the rule asks three words besides it, though
      // fewer may make up the six that are spent.
      int32_t others = 0;
      for (int w = 1; w <= 14; ++w)
        if (w != 4) others += at(w);
      if (others < 3) return false;
      const int32_t four = at(4);
      Take(a, out, 4, four);
      return TakeInOrder(a, out, 6 - four, 4);
    }
    case 7:
    case 8: {
      std::vector<int> run;
      for (int w = 1; w <= 14; ++w) {
        if (at(w) < 1) {
          run.clear();
          continue;
        }
        run.push_back(w);
        if (run.size() == 5) break;
      }
      // A run still open at word 14 goes on from word 1.
      const bool openAtEnd = !run.empty() && run.back() == 14;
      for (int w = 1; openAtEnd && run.size() < 5 && w <= 4; ++w) {
        if (at(w) < 1) return false;
        run.push_back(w);
      }
      if (run.size() < 5) return false;
      for (int w : run) Take(a, out, w, 1);
      return true;
    }
    case 9: {
      std::vector<int> words;
      for (int w = 1; w <= 14 && words.size() < 4; ++w)
        if (at(w) > 0) words.push_back(w);
      if (words.size() < 4) return false;
      for (int w : words) Take(a, out, w, 1);
      return true;
    }
    case 10:
      return TakeInOrder(a, out, 4);
    default:
      if (gift >= 11 && gift <= 18) return TakeEach(a, out, {15 + gift - 11});
      return false;
  }
}

bool TB_ChangeGiftForm::CanExchange(int gift) const {
  if (gift > 18) return true;
  std::array<int32_t, kWordCount> copy = FAllotted;
  TEntries out;
  return SpentEntries(gift, copy, out);
}

int TB_ChangeGiftForm::GiftAt(int32_t x, int32_t y) const {
  for (int g = 0; g < kGiftCount; ++g) {
    const int32_t gx = Left + 305, gy = Top + 53 + 20 * g;
    if (x >= gx && x < gx + 150 && y >= gy && y < gy + 20) return g;
  }
  return -1;
}

void TB_ChangeGiftForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int gift = GiftAt(x, y);
  if (gift >= 0) ChooseGift(gift);
}

void TB_ChangeGiftForm::ChooseGift(int gift) {
  if (!CanExchange(gift)) return TellPlayer(LottoGbk("兑换球数不足"));
  if (gift == 3) {
    if (AskDropDownText(TDropDownKind::Free, LottoGbk("黄金工具组"),
                        [](bool ok, const std::string& text) {
                          if (qel_ChangeGiftForm) qel_ChangeGiftForm->ToolChosen(ok, text);
                        })) {
      std::vector<std::string> tools;
      for (const char* t : kTools) tools.push_back(LottoGbk(t));
      if (qel_DropDownTextInput) qel_DropDownTextInput->SetEntries(tools);
    }
    return;
  }
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(gift, LottoGbk("确定要兑换") + GiftName(gift), [](bool ok, int32_t tag) {
      if (qel_ChangeGiftForm) qel_ChangeGiftForm->Exchange(ok, tag);
    });
}

void TB_ChangeGiftForm::ToolChosen(bool ok, const std::string& text) {
  if (!ok) return;
  for (int t = 0; t < 6; ++t) {
    if (LottoGbk(kTools[t]) != text) continue;
    if (qel_OKCancelForm)
      qel_OKCancelForm->Ask(100 + t, LottoGbk("确定要兑换") + text, [](bool yes, int32_t tag) {
        if (qel_ChangeGiftForm) qel_ChangeGiftForm->Exchange(yes, tag);
      });
    return;
  }
}

void TB_ChangeGiftForm::Exchange(bool ok, int32_t tag) {
  if (!ok) return;
  const bool tool = tag >= 100 && tag <= 105;
  const int gift = tool ? 3 : tag;
  if (gift < 0 || gift >= kGiftCount) return;
  // The entries come off a copy: the allotment changes only once the
  // exchange is really sent.
  std::array<int32_t, kWordCount> copy = FAllotted;
  TEntries entries;
  if (!SpentEntries(gift, copy, entries)) return;
  std::string payload(1, static_cast<char>(tool ? 10 + (tag - 100) : kGiftCodes[gift]));
  for (const auto& [w, n] : entries) payload += static_cast<char>(w) + PackInt16(n);
  FAllotted = copy;
  ShowCounts();
  if (qel_MsgSender) qel_MsgSender->SendCode162Sub2(payload);
}

void TB_ChangeGiftForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 247, Top + 340, 0, 0xFFFF, 0, 20, 20, std::to_string(FPage + 1),
                          *qel_BackSurface, true);
}

void TB_ChangeGiftForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  if (handler.Hovered == FResetButton)
    qel_Chinese->DrawText(mx - 20, my - 20, 0, 0x0841, 0, 40, 20, FResetButton->Hint,
                          *qel_BackSurface, true);
  for (int g = 0; g < kGiftCount; ++g)
    qel_Chinese->DrawText(Left + 305, Top + 53 + 20 * g, 0, 0x07E0, 0, 150, 20, GiftName(g),
                          *qel_BackSurface, true);
  const int hovered = GiftAt(mx, my);
  if (hovered < 0) return;
  qel_Chinese->DrawText(Left + 305, Top + 53 + 20 * hovered, 0, 0x0540, 0, 150, 20,
                        GiftName(hovered), *qel_BackSurface, true);
  qel_Chinese->DrawText(mx + 10, my - 20, 0, 0x0841, 0, 150, 16, LottoGbk(kGiftTexts[hovered]),
                        *qel_BackSurface, true);
}

// ------------------------------------------------------------ word choice

TB_ChooseWordForm::TB_ChooseWordForm() {
  SetBorderWidth(0);
  SetBounds(300, 170, 254, 240);
  Picture = UiPicIndex("ash002");
  Enabled = true;
  CardLabel(this, LottoGbk("《请选择所要的字》"), 50, 25, 180, 0x001F);
  FBox = new TB_ComboBox(this);
  FBox->MoveBy(50, 70);
  for (int w = 1; w <= 21; ++w) FBox->AddEntry(WordCharacter(w));
  FOkButton = CardButton(this, "yes001", 50, 149, 48, 20, [this] { Confirm(); });
  FCancelButton = CardButton(this, "yes002", 150, 149, 48, 20, [] { TB_ChooseWordForm::Close(); });
  SetVisible(false);
}

TB_ChooseWordForm::~TB_ChooseWordForm() {
  if (qel_ChooseWordForm == this) qel_ChooseWordForm = nullptr;
}

void TB_ChooseWordForm::Open() {
  if (qel_ChooseWordForm) return;
  qel_ChooseWordForm = new TB_ChooseWordForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChooseWordForm);
  ShowModal(qel_ChooseWordForm);
}

void TB_ChooseWordForm::Confirm() {
  const std::string text = FBox->GetText();
  for (int w = 1; w <= kWordCount; ++w) {
    if (text.empty() || WordCharacter(w) != text) continue;
    if (qel_MsgSender) qel_MsgSender->SendCode162Sub3(static_cast<uint8_t>(w));
    if (qel_ChangeGiftForm) qel_ChangeGiftForm->TakeOwnedWord(17);
    return Close();
  }
  TellPlayer(LottoGbk("请选择所要的字"));
}

void TB_ChooseWordForm::Close() {
  TB_ChooseWordForm* f = qel_ChooseWordForm;
  if (!f) return;
  qel_ChooseWordForm = nullptr;
  DropWindow(f, TCloseModal::Always, TUnmanaged::Free);
}

void TB_ChooseWordForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TB_ChooseWordForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------ trade

TB_ChangeWordForm::TB_ChangeWordForm() {
  SetBorderWidth(0);
  SetBounds(150, 50, 500, 399);
  Picture = UiPicIndex("clrball3");
  FMoneyBox = UiPicIndex("clrball5");
  Enabled = true;
  const bool simplified = IsSimplifiedChinese(false);
  for (int side = 0; side < 2; ++side) {
    const size_t s = static_cast<size_t>(side);
    const int32_t b = 226 * side;
    FNames[s] = CardLabel(this, side == 0 && qel_Role1 ? qel_Role1->GetName() : "", 20 + 250 * side,
                          20, 160, 0x0841);
    auto* list = new TB_ListBox(this);
    list->SetBackground("clrball4", TRect{39 + b, 37, 181, 201});
    list->SetTrack("cwugon21", TRect{180, 0, 15, 200});
    list->SetUpButton("cwugon22", TRect{180, 0, 15, 15});
    list->SetDownButton("cwugon23", TRect{180, 185, 15, 15});
    list->SetThumb("cwugon24", TRect{180, 15, 13, 13});
    list->SetHint(LottoGbk("请点选项目输入数量"));
    for (int w = 1; w <= kWordCount; ++w) list->AddItem(WordCharacter(w) + "x 0");
    list->SetEnabled(side == 0);
    if (side == 0) list->OnPressRow = [this](int32_t row) { AskWordCount(row); };
    FLists[s] = list;
    auto* money = new TB_Label(this);
    money->SetCaption(LottoGbk("金钱"));
    money->SetPos(48 + b, 284);
    money->Width = 177;
    money->Height = 24;
    money->SetFontColor(0x0841);
    money->SetEnabled(side == 0);
    if (side == 0) money->OnClick = [this](int32_t, int32_t) { AskMoney(); };
    FMoneyCaptions[s] = money;
    FMoneyAmounts[s] = CardLabel(this, "0", 100 + b, 285, 160, 0x0841);
    auto* confirm = new TB_Image(this);
    confirm->Picture = UiPicIndex(simplified ? "clrball7" : "clrball6");
    confirm->SetBounds(50 + b, 332, 70, 30);
    confirm->SetHint(LottoGbk("确定"));
    confirm->SetEnabled(side == 0);
    if (side == 0) confirm->OnPress = [this](int32_t, int32_t) { Confirm(0); };
    confirm->SetVisible(true);
    FConfirmButtons[s] = confirm;
    auto* trade = new TB_Image(this);
    trade->Picture = UiPicIndex(simplified ? "clrball2" : "clrball1");
    trade->SetBounds(140 + b, 332, 70, 30);
    trade->SetHint(LottoGbk("交易"));
    trade->SetEnabled(false);
    if (side == 0) trade->OnPress = [this](int32_t, int32_t) { Trade(0); };
    trade->SetVisible(true);
    FTradeButtons[s] = trade;
  }
  FCloseButton = CardButton(this, "cls002", 480, 5, 16, 16, [this] { Cancel(); });
  SetVisible(false);
}

TB_ChangeWordForm::~TB_ChangeWordForm() {
  if (qel_ChangeWordForm == this) qel_ChangeWordForm = nullptr;
}

void TB_ChangeWordForm::Open() {
  if (qel_ChangeWordForm) return;
  qel_ChangeWordForm = new TB_ChangeWordForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChangeWordForm);
}

void TB_ChangeWordForm::ShowWindow() {
  ShowModal(this);
}

void TB_ChangeWordForm::Close() {
  TB_ChangeWordForm* f = qel_ChangeWordForm;
  if (!f) return;
  qel_ChangeWordForm = nullptr;
  DropWindow(f, TCloseModal::Always, TUnmanaged::Free);
}

void TB_ChangeWordForm::LoadCounts(TNetMsgReader& body) {
  FOwned = {};
  while (body.Remaining() >= 3) {
    const uint8_t w = body.ReadByte();
    const uint16_t n = body.ReadWord();
    if (w >= 1 && w <= kWordCount) FOwned[w - 1u] = n;
  }
}

void TB_ChangeWordForm::AskWordCount(int index) {
  if (index < 0 || index >= kWordCount || !qel_TextInputForm) return;
  FAskedWord = index;
  const std::string prompt = LottoGbk("请输入《") + WordCharacter(index + 1) + LottoGbk("》") +
                             LottoGbk("字的数量") + "(0~" +
                             std::to_string(FOwned[static_cast<size_t>(index)]) + ")";
  qel_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t n) {
    if (qel_ChangeWordForm) qel_ChangeWordForm->SetWordCount(ok, n);
  });
}

void TB_ChangeWordForm::SetWordCount(bool ok, int32_t number) {
  if (!ok || number < 0 || FAskedWord < 0 || FAskedWord >= kWordCount) return;
  const size_t i = static_cast<size_t>(FAskedWord);
  if (number > FOwned[i]) return TellPlayer(LottoGbk("数字已超过上限"));
  FOffer[i] = static_cast<uint16_t>(number);
  FLists[0]->SetItemText(FAskedWord, WordCharacter(FAskedWord + 1) + "x " + std::to_string(number));
  ResetConfirmations();
  std::string body{char(0xA2), char(0x06)};
  for (size_t w = 0; w < kWordCount; ++w)
    if (FOffer[w] != 0) body += static_cast<char>(w + 1) + PackInt16(FOffer[w]);
  if (qel_Commute) qel_Commute->Send(body);
}

void TB_ChangeWordForm::AskMoney() {
  if (!qel_TextInputForm) return;
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  qel_TextInputForm->AskNumber(LottoGbk("请输入金钱(0~") + std::to_string(money) + ")", 0,
                               [](bool ok, int32_t n) {
                                 if (qel_ChangeWordForm) qel_ChangeWordForm->SetMoney(ok, n);
                               });
}

void TB_ChangeWordForm::SetMoney(bool ok, int32_t number) {
  if (!ok || number < 0) return;
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (static_cast<uint32_t>(number) > money) return TellPlayer(LottoGbk("数字已超过上限"));
  FMoneyAmounts[0]->SetCaption(std::to_string(number));
  ResetConfirmations();
  if (qel_Commute) qel_Commute->Send(std::string{char(0xA2), char(0x0B)} + PackInt32(number));
}

void TB_ChangeWordForm::Confirm(int side) {
  if (side != 0) return;
  MarkConfirmed(0);
  if (qel_MsgSender) qel_MsgSender->SendCode162Byte(7);
  FConfirmButtons[0]->SetEnabled(false);
  FTradeButtons[0]->SetEnabled(true);
  FLists[0]->SetEnabled(false);
  FMoneyCaptions[0]->SetEnabled(false);
}

void TB_ChangeWordForm::Trade(int side) {
  if (side != 0) return;
  MarkTraded(0);
  if (qel_MsgSender) qel_MsgSender->SendCode162Byte(8);
  FTradeButtons[0]->SetEnabled(false);
}

void TB_ChangeWordForm::Cancel() {
  if (qel_MsgSender) qel_MsgSender->SendCode162Byte(9);
  Close();
}

void TB_ChangeWordForm::MarkConfirmed(int side) {
  TB_Image* b = FConfirmButtons[side == 0 ? 0u : 1u];
  b->SourceRect = plat::Rect(b->Width, 0, 2 * b->Width, b->Height);
}

void TB_ChangeWordForm::MarkTraded(int side) {
  TB_Image* b = FTradeButtons[side == 0 ? 0u : 1u];
  b->SourceRect = plat::Rect(b->Width, 0, 2 * b->Width, b->Height);
}

void TB_ChangeWordForm::ResetConfirmations() {
  for (size_t s = 0; s < 2; ++s) {
    for (TB_Image* b : {FConfirmButtons[s], FTradeButtons[s]})
      b->SourceRect = plat::Rect(0, 0, b->Width, b->Height);
  }
  FConfirmButtons[0]->SetEnabled(true);
  FTradeButtons[0]->SetEnabled(false);
  FLists[0]->SetEnabled(true);
  FMoneyCaptions[0]->SetEnabled(true);
}

void TB_ChangeWordForm::ClearList(int side) {
  TB_ListBox* l = FLists[side == 0 ? 0u : 1u];
  for (int w = 1; w <= kWordCount; ++w) l->SetItemText(w - 1, WordCharacter(w) + "x 0");
}

void TB_ChangeWordForm::SetPartnerWord(int index, uint16_t count) {
  if (index < 0 || index >= kWordCount) return;
  FLists[1]->SetItemText(index, WordCharacter(index + 1) + "x " + std::to_string(count));
}

void TB_ChangeWordForm::SetPartnerMoney(int side, uint32_t amount) {
  FMoneyAmounts[side == 0 ? 0u : 1u]->SetCaption(std::to_string(amount));
}

void TB_ChangeWordForm::SetPartnerName(int32_t roleId) {
  const int i = qel_Mans ? qel_Mans->IndexOfMan(roleId) : -1;
  const Tqel_Man* m = i >= 0 ? qel_Mans->GetMan(i) : nullptr;
  FNames[1]->SetCaption(m ? m->GetName() : std::string());
}

void TB_ChangeWordForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FMoneyBox, Left + 42, Top + 284, true);
  DrawUiPic(FMoneyBox, Left + 268, Top + 284, true);
}

void TB_ChangeWordForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenWordCards() {
  WordTradeFlag = false;
  if (qel_MsgSender) qel_MsgSender->SendWordCardQuery();
}

void FreeWordCardWindows() {
  for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_ChangeWordForm),
                          static_cast<Tqel_GrBasic*>(qel_ChooseWordForm),
                          static_cast<Tqel_GrBasic*>(qel_ChangeGiftForm)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  qel_ChangeWordForm = nullptr;
  qel_ChooseWordForm = nullptr;
  qel_ChangeGiftForm = nullptr;
}
