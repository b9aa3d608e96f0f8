#include "features/tablegames/chance/prize_groups.h"

#include "features/tablegames/chance/chance_common.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/string_utils.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "windows/hud/small_buttons.h"
#include "world/rules/shuffled_digits.h"

using namespace chance;

TDosk_Laba_Select2* qel_DoskLabaSelect2 = nullptr;

namespace {

constexpr uint8_t kSubPicks = 0x3F;
constexpr int32_t kGroupStep = 200;
constexpr uint16_t kTitleColour = 0xFC00, kHeadColour = 0x001F;

std::vector<uint16_t> GroupItems(int group) {
  if (group == 0)
    return {34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381, 34401, 34421, 34441, 34461,
            34362, 34382, 34402, 34422, 34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463};
  if (group == 1)
    return {34350, 34310, 34330, 34230, 34270, 34290, 34250,
            28292, 28286, 28296, 28303, 28308, 28307, 28301};
  std::vector<uint16_t> c = {58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291, 28172, 44015};
  for (uint16_t i = 45421; i <= 45440; ++i) c.push_back(i);
  c.push_back(28285);
  c.push_back(28173);
  return c;
}

constexpr int kPicks[3] = {1, 3, 5};
constexpr int kCopies[3] = {1, 2, 3};
constexpr const char* kFullTexts[3] = {"A:组选项上限已满", "B:组选项上限已满", "C:组选项上限已满"};
constexpr const char* kHeads[3] = {"A:组奖品 (", "B:组奖品 (", "C:组奖品 ("};

}  // namespace

TDosk_Laba_Select2::TDosk_Laba_Select2() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseFrameSet2();
  FPicBack = UiPicIndex("ash005");
  FPicTrack = UiPicIndex("scr004");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(565 - BorderWidth, 5 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
  FOkButton = new Tqel_Button(this);
  FOkButton->SetBounds(506 - BorderWidth, 24 - BorderWidth, 48, 20);
  FOkButton->Picture = UiPicIndex(IsSimplifiedChinese(0) ? "log011s" : "log011");
  FOkButton->OnPress = [this] { Confirm(); };
  for (int g = 0; g < kGroups; ++g) {
    TGroup& group = FGroups[g];
    group.Items = GroupItems(g);
    group.FPicked.assign(group.Items.size(), false);
    group.Picks = kPicks[g];
    group.Copies = kCopies[g];
    const int32_t x = 164 + kGroupStep * g;
    auto* up = new Tqel_Button(this);
    up->SetBounds(x - BorderWidth, 60 - BorderWidth, 12, 12);
    up->Picture = UiPicIndex("scr007");
    up->OnPress = [this, g] { ScrollUp(g); };
    auto* down = new Tqel_Button(this);
    down->SetBounds(x - BorderWidth, kHeight - 32 - BorderWidth, 12, 12);
    down->Picture = UiPicIndex("scr008");
    down->OnPress = [this, g] { ScrollDown(g); };
    group.Thumb = new Tqel_ScrollButton(this);
    group.Thumb->Direction = 1;
    group.Thumb->SetBounds(x + 1 - BorderWidth, kThumbTop - BorderWidth, 10, 10);
    group.Thumb->Picture = UiPicIndex("scr005");
    group.Thumb->SetMinPos(kThumbTop - BorderWidth);
    group.Thumb->SetMaxPos(kThumbBottom - BorderWidth);
    group.Thumb->OnMove = [this, g] { ThumbMoved(g); };
  }
  SetEnabled(true);
  SetVisible(true);
  qel_DoskLabaSelect2 = this;
}

TDosk_Laba_Select2::~TDosk_Laba_Select2() {
  if (qel_DoskLabaSelect2 == this) qel_DoskLabaSelect2 = nullptr;
}

void TDosk_Laba_Select2::FillGroups() {
  for (TGroup& g : FGroups) {
    g.Texts.clear();
    for (uint16_t item : g.Items) {
      std::string text = ItemNameOf(item);
      if (item >= 45421 && item <= 45440) text += "X5";
      g.Texts.push_back(text);
    }
    g.FEntryCount = static_cast<int32_t>(g.Items.size());
    g.FRowsShown = g.FEntryCount < g.FScrollTop + kRows ? g.FEntryCount : kRows;
  }
}

void TDosk_Laba_Select2::ShowPrizeGroups() {
  FillGroups();
  ShowModal(this);
}

void TDosk_Laba_Select2::Close() {
  if (qel_DoskLabaSelect2 == this) qel_DoskLabaSelect2 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

int TDosk_Laba_Select2::PickedCount(int group) const {
  int n = 0;
  for (bool p : FGroups[group].FPicked) n += p ? 1 : 0;
  return n;
}

void TDosk_Laba_Select2::Confirm() {
  if (PickedCount(0) + PickedCount(1) + PickedCount(2) != 9) {
    PostNotice(ChanceText("尚未完成,各组选项"));
    return;
  }
  std::string request;
  std::vector<uint16_t> codes;
  for (const TGroup& g : FGroups) {
    for (size_t i = 0; i < g.Items.size(); ++i) {
      if (!g.FPicked[i]) continue;
      request += static_cast<char>(g.Items[i] & 0xFF);
      request += static_cast<char>(g.Items[i] >> 8);
      for (int c = 0; c < g.Copies; ++c) codes.push_back(g.Items[i]);
    }
  }
  if (qel_Role1) {
    qel_Role1->FRingPrizes = {};
    const auto order = ShuffledCells(22);
    for (size_t m = 0; m < 22; ++m)
      if (order[m] >= 1 && order[m] <= codes.size())
        qel_Role1->FRingPrizes[m] = codes[order[m] - 1];
  }
  SendChance(kSubPicks, request);
  Close();
}

void TDosk_Laba_Select2::ScrollUp(int group) {
  TGroup& g = FGroups[group];
  if (g.FScrollTop < 1) return;
  --g.FScrollTop;
  SyncThumb(group);
}

void TDosk_Laba_Select2::ScrollDown(int group) {
  TGroup& g = FGroups[group];
  if (g.FScrollTop >= g.FEntryCount - kRows) return;
  ++g.FScrollTop;
  SyncThumb(group);
}

void TDosk_Laba_Select2::ThumbMoved(int group) {
  TGroup& g = FGroups[group];
  if (g.FEntryCount <= kRows || !g.Thumb) return;
  const int32_t top = g.Thumb->Top + BorderWidth;
  g.FScrollTop = (g.FEntryCount - kRows) * (top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TDosk_Laba_Select2::SyncThumb(int group) {
  TGroup& g = FGroups[group];
  if (!g.Thumb) return;
  const int32_t top =
      g.FEntryCount <= kRows
          ? kThumbTop
          : kThumbTop + (kThumbBottom - kThumbTop) * g.FScrollTop / (g.FEntryCount - kRows);
  g.Thumb->Top = top - BorderWidth;
}

void TDosk_Laba_Select2::RowRect(int group, int32_t row, int32_t& l, int32_t& t, int32_t& r,
                                 int32_t& b) const {
  l = Left + 18 + kGroupStep * group;
  r = Left + 150 + kGroupStep * group;
  t = Top + 80 + 21 * row;
  b = t + 16;
}

void TDosk_Laba_Select2::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int gi = 0; gi < kGroups; ++gi) {
    TGroup& g = FGroups[gi];
    for (int32_t r = 0; r < g.FRowsShown; ++r) {
      int32_t l = 0, t = 0, rr = 0, b = 0;
      RowRect(gi, r, l, t, rr, b);
      if (!ChanceInside(x, y, l, t, rr, b)) continue;
      const size_t entry = static_cast<size_t>(g.FScrollTop + r);
      if (entry >= g.FPicked.size()) return;
      if (g.FPicked[entry]) {
        g.FPicked[entry] = false;
      } else if (PickedCount(gi) >= g.Picks) {
        PostNotice(ChanceText(kFullTexts[gi]));
        return;
      } else {
        g.FPicked[entry] = true;
      }
      return;
    }
  }
}

void TDosk_Laba_Select2::Paint() {
  DrawUiPicRect(FPicBack, Left, Top, plat::TRect{0, 0, 400, Height}, true);
  DrawUiPicRect(FPicBack, Left + 400, Top, plat::TRect{300, 0, 550, Height}, true);
  for (int g = 0; g < kGroups; ++g)
    DrawUiPic(FPicTrack, Left + 172 + kGroupStep * g, Top + 85, true);
  DrawLarge(Left + 230, Top + 12, kTitleColour, ChanceText("请挑选各组物品"), 250, 30, true);
  for (int g = 0; g < kGroups; ++g) {
    const std::string head = ChanceText(kHeads[g]) + std::to_string(FGroups[g].FEntryCount) +
                             ChanceBig5("選") + std::to_string(FGroups[g].Picks) + ")";
    DrawSmall(166 + kGroupStep * g, 114, kHeadColour, 0, head, 168, 12);
  }
}

void TDosk_Laba_Select2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int gi = 0; gi < kGroups; ++gi) {
    const TGroup& g = FGroups[gi];
    for (int32_t r = 0; r < g.FRowsShown; ++r) {
      const size_t entry = static_cast<size_t>(g.FScrollTop + r);
      if (entry >= g.Texts.size()) break;
      int32_t l = 0, t = 0, rr = 0, b = 0;
      RowRect(gi, r, l, t, rr, b);
      uint16_t ink = 0x0841, back = 0;
      if (ChanceInside(handler.MouseX, handler.MouseY, l, t, rr, b)) {
        ink = 0xFFE0;
        back = 0xF800;
      } else if (g.FPicked[entry]) {
        ink = 0x001F;
        back = 0x07E0;
      }
      // Item names come padded from the item table: the row starts at its
      // first letter and its back colour ends with the last.
      DrawSmall(l, t, ink, back, TrimText(g.Texts[entry]), 192, 20);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPrizeGroups() {
  if (!qel_DoskLabaSelect2) {
    auto* w = new TDosk_Laba_Select2();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  }
  qel_DoskLabaSelect2->ShowPrizeGroups();
}
