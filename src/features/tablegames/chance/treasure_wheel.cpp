#include "features/tablegames/chance/treasure_wheel.h"

#include <random>

#include "features/tablegames/chance/chance_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_covers.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"

using namespace chance;

TMIPT_Laba* qel_MIPTLaba = nullptr;
TMIPT_KeyKing* qel_KeyKing = nullptr;
std::array<BoxRankEntry, 20> qel_BoxRanking{};

namespace {

constexpr uint8_t kSubOpenNext = 0x99, kSubButton2 = 0x9A, kSubButton3 = 0x9B, kSubTake = 0x9C,
                  kSubRaise = 0x9D, kSubButton1 = 0xA3;
constexpr int32_t kButtonW = 108, kButtonH = 34;
constexpr const char* kBoxSound = "labarun";
const WheelPrize kNoBoxPrize{};

std::minstd_rand& LuckyDice() {
  static std::minstd_rand dice{std::random_device{}()};
  return dice;
}

uint16_t PickOf(std::initializer_list<uint16_t> items) {
  std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
  return *(items.begin() + pick(LuckyDice()));
}

// The lucky box shows its result as one of the pictures of its count.
uint16_t LuckyDisplayItem(uint16_t item, uint8_t count) {
  switch (count) {
    case 1:
      return PickOf({37269, 37271, 37511});
    case 2:
      return PickOf({37272, 37273});
    case 5:
      return PickOf({37274, 37275});
    case 10:
      return 37276;
    case 26:
      return 37510;
    case 66:
      return 37270;
    default:
      return item;
  }
}

std::string CountText(const char* utf8, int32_t n) {
  return ChanceText(utf8) + std::to_string(n);
}

}  // namespace

// ------------------------------------------------------------ the wheel

TMIPT_Laba::TMode TMIPT_Laba::CurrentMode() {
  const uint16_t key = qel_Role1 ? qel_Role1->FKeyItem : 0;
  if (key == kGoldenKey) return TMode::GoldenKey;
  if (key == kLuckyBox) return TMode::LuckyBox;
  return TMode::Normal;
}

bool TMIPT_Laba::ButtonPlace(TMode mode, int button, int32_t& x, int32_t& y) {
  struct P {
    int32_t x, y;
  };
  static constexpr P kNormal[6] = {{165, 343}, {306, 343}, {445, 343},
                                   {165, 390}, {306, 390}, {445, 390}};
  static constexpr P kGolden[6] = {{232, 343}, {380, 343}, {232, 390},
                                   {-1, -1},   {380, 390}, {-1, -1}};
  static constexpr P kLucky[6] = {{-1, -1}, {306, 343}, {-1, -1}, {-1, -1}, {306, 404}, {-1, -1}};
  if (button < 1 || button > 6) return false;
  const P& p = (mode == TMode::Normal      ? kNormal
                : mode == TMode::GoldenKey ? kGolden
                                           : kLucky)[button - 1];
  if (p.x < 0) return false;
  x = p.x;
  y = p.y;
  return true;
}

void TMIPT_Laba::CellCorner(uint8_t cell, int32_t& x, int32_t& y) {
  if (cell >= 1 && cell <= 6) {
    x = kCellSize * (cell - 1);
    y = 0;
  } else if (cell >= 7 && cell <= 10) {
    x = 600;
    y = kCellSize * (cell - 6);
  } else if (cell >= 11 && cell <= 15) {
    x = kCellSize * (15 - cell);
    y = 480;
  } else {
    x = 0;
    y = kCellSize * (cell >= 16 && cell <= 18 ? 19 - cell : 1);
  }
}

const WheelPrize& TMIPT_Laba::Cell(uint8_t cell) const {
  if (!qel_Role1 || cell < 1 || cell > kCells) return kNoBoxPrize;
  return qel_Role1->FBoxPrizes[cell - 1];
}

namespace {

// The board picture is the first thing the wheel draws whenever it paints,
// keyed, at its corner: where it holds no key pixel, nothing below shows.
bool WheelCover(Tqel_GrBasic& window, TRect& covered) {
  const auto& wheel = static_cast<const TMIPT_Laba&>(window);
  return wheel.FActive && wheel.Visible &&
         UiPicCoverAt(wheel.FPicBack, wheel.Left, wheel.Top, true, covered);
}

}  // namespace

TMIPT_Laba::TMIPT_Laba() {
  SetBounds(0, 0, 720, 600);
  SetBorderWidth(8);
  FMode = CurrentMode();
  FPicBack = UiPicIndex(FMode == TMode::LuckyBox ? "m10_017" : "m10_001");
  FPicOverlay = UiPicIndex("m10_002");
  FPicLit = UiPicIndex("m10_015");
  const int first = IsSimplifiedChinese(false) ? 9 : 3;
  for (int i = 0; i < 6; ++i) {
    const int n = first + i;
    FPicButtons[i] = UiPicIndex(std::string(n < 10 ? "m10_00" : "m10_0") + std::to_string(n));
  }
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(695 - BorderWidth, 0 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
  CountKeys();
  SetEnabled(true);
  SetVisible(true);
  qel_MIPTLaba = this;
  RegisterWindowCover(this, &WheelCover);
}

TMIPT_Laba::~TMIPT_Laba() {
  if (qel_MIPTLaba == this) qel_MIPTLaba = nullptr;
}

void TMIPT_Laba::SetButtonsLit(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6) {
  FButtonLit = {b1, b2, b3, b4, b5, b6};
}

void TMIPT_Laba::Show() {
  ShowModal(this);
}

void TMIPT_Laba::CountKeys() {
  if (!qel_Role1) return;
  FSilverKeys = qel_Role1->CountIdleItems(kSilverKey);
  FGoldKeys = qel_Role1->CountIdleItems(kGoldKey);
  FGoldenKeys = qel_Role1->CountIdleItems(kGoldenKey);
}

void TMIPT_Laba::Close() {
  if (FMode == TMode::LuckyBox) {
    if (FLuckySlot == -1) {
      PostNotice(FResultText);
      if (qel_Role1) qel_Role1->FKeyItem = 0;
    } else if (qel_Role1) {
      // A lucky box used while the wheel was open is opened on closing.
      qel_Role1->UseBagItem(3, FLuckySlot, 0);
    }
  } else {
    SendChance(kSubTake);
    if (qel_Role1) qel_Role1->FKeyItem = 0;
  }
  if (qel_ItemInfoForm1) qel_ItemInfoForm1->SetVisible(false);
  if (qel_MIPTLaba == this) qel_MIPTLaba = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMIPT_Laba::ShowCellInfo(int32_t cell) {
  if (!qel_ItemInfoForm1) return;
  if (qel_ItemInfoForm1->Visible && cell == FHoverCell) return;
  const WheelPrize& p = Cell(static_cast<uint8_t>(cell));
  if (!KnownItem(p.Item)) return;
  qel_ItemInfoForm1->ShowItemInfo(p.Item, 0, ItemGradeOf(p.Item), 10, Top + 200, -1);
}

void TMIPT_Laba::PrizeWon(const WheelPrize& prize) {
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    if (!(Cell(cell) == prize)) continue;
    FSpin.Start(cell, qel_NowTime);
    ++FSpins;
    FState = kSpinning;
    PlaySoundEffect(kBoxSound, false);
    return;
  }
}

void TMIPT_Laba::ButtonPressed(int button) {
  const bool golden = FMode == TMode::GoldenKey;
  const bool fresh = FState == kIdle && FSpin.FTarget == 0;
  auto clear = [this](int from, int to) {
    for (int i = from; i <= to; ++i)
      if (FButtonLit[i - 1]) return false;
    return true;
  };
  switch (button) {
    case 1:
      if (!fresh || !clear(1, 5)) return;
      FButtonLit[0] = true;
      SendChance(kSubButton1);
      return;
    case 2:
      if (FMode == TMode::LuckyBox) {
        if (FLuckySlot == -1) return;
        if (qel_Role1) qel_Role1->UseBagItem(3, FLuckySlot, 0);
        FLuckySlot = -1;
        return;
      }
      if (!fresh) return;
      FButtonLit[0] = FButtonLit[1] = FButtonLit[3] = true;
      SendChance(kSubButton2);
      return;
    case 3:
      if (FState == kStopped && FSpins == 1) SendChance(kSubButton3);
      return;
    case 4:
      if (!fresh || !clear(2, 5)) return;
      if (golden) {
        PostNotice(ChanceText("「黄金钥匙」不能使用此功能!"));
      } else if (FSilverKeys + FGoldKeys <= 0) {
        PostNotice(ChanceText("没有钥矢可加码"));
      } else {
        FButtonLit[3] = true;
        SendChance(kSubRaise);
      }
      return;
    case 5: {
      if (FState != kStopped || FSpin.FTarget == 0) return;
      for (int i = 0; i < 5; ++i) FButtonLit[i] = false;
      if (golden || !FButtonLit[5]) {
        Close();
        return;
      }
      SendChance(kSubTake);
      const bool keys = FSilverKeys + FGoldKeys > 0;
      const bool boxes = qel_Role1 && qel_Role1->CountIdleItems(kBox) > 0;
      if (keys && boxes) {
        SetButtonsLit(false, false, false, false, false, true);
        SendChance(kSubOpenNext);
        FSpins = 0;
        FSpin.FTarget = 0;
        return;
      }
      PostNotice(
          ChanceText(keys ? "没有足够的宝盒,取消自动开启" : "没有足够的钥矢,取消自动开启"));
      FButtonLit = {};
      return;
    }
    case 6:
      if (FState != kIdle && FState != kStopped) return;
      if (golden) {
        PostNotice(ChanceText("「黄金钥匙」不能使用此功能!"));
        return;
      }
      PostNotice(ChanceText(
          FButtonLit[5] ? "取消自动开启"
                        : "「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」"));
      FButtonLit[5] = !FButtonLit[5];
      return;
    default:
      return;
  }
}

void TMIPT_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int b = 1; b <= 6; ++b) {
    int32_t bx = 0, by = 0;
    if (!ButtonPlace(FMode, b, bx, by)) continue;
    if (ChanceInside(x, y, bx, by, bx + kButtonW, by + kButtonH)) {
      ButtonPressed(b);
      return;
    }
  }
}

void TMIPT_Laba::Paint() {
  DrawUiPic(FPicBack, Left, Top, true);
  if (FState == kSpinning && FSpin.Step(kCells, qel_NowTime)) {
    FState = kStopped;
    StopSoundEffect(kBoxSound);
  }
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    DrawPicture(x, y, Cell(cell).Item);
    if ((cell >= 1 && cell <= 6) || (cell >= 10 && cell <= 15))
      DrawUiPicRect(FPicLit, x, y, plat::TRect{2, 0, 3, 120}, true);
    if ((cell >= 7 && cell <= 10) || cell >= 15)
      DrawUiPicRect(FPicLit, x, y, plat::TRect{0, 2, 120, 3}, true);
  }
  DrawUiPic(FPicOverlay, Left, Top, true);
  int32_t lx = 0, ly = 0;
  CellCorner(FSpin.FPos, lx, ly);
  DrawUiPic(FPicLit, lx, ly, true);
  for (int b = 1; b <= 6; ++b) {
    int32_t bx = 0, by = 0;
    if (!ButtonPlace(FMode, b, bx, by)) continue;
    const int frame = FButtonLit[b - 1] ? 1 : 0;
    DrawUiPicRect(FPicButtons[b - 1], bx, by,
                  plat::TRect{kButtonW * frame, 0, kButtonW * (frame + 1), kButtonH}, true);
  }
  if (FMode == TMode::GoldenKey) {
    DrawLarge(300, 435, 0xFFE0, CountText("黄金钥匙:", FGoldenKeys));
  } else if (FMode == TMode::Normal) {
    DrawLarge(180, 435, 0xFFFF, CountText("银钥:", FSilverKeys));
    DrawLarge(440, 435, 0xFFE0, CountText("金钥:", FGoldKeys));
  }
  DrawPicture(298, 182, Cell(FSpin.FPos).Item);
  if (FState == kStopped && FSpin.FTarget != 0)
    DrawLarge(278, 140, 0xF800, PrizeText(Cell(FSpin.FTarget)));
}

void TMIPT_Laba::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FActive || !Visible) return;
  Paint();
  Show();
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    if (!ChanceInside(handler.MouseX, handler.MouseY, x, y, x + kCellSize, y + kCellSize)) continue;
    if (KnownItem(Cell(cell).Item))
      DrawHint(handler.MouseX + 10, handler.MouseY - 5, PrizeText(Cell(cell)));
    if (FOnCellHover) FOnCellHover(cell);
    FHoverCell = cell;
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ---------------------------------------------------------- the ranking

TMIPT_KeyKing::TMIPT_KeyKing() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseFrameSet2();
  FPicBack = UiPicIndex("cser_1");
  FPicInset = UiPicIndex("cser_3");
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(452 - BorderWidth, 5 - BorderWidth, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->FLeavesWindowOpen = true;
  close->OnPress = [this] { Close(); };
  auto* up = new Tqel_Button(this);
  up->SetBounds(455 - BorderWidth, 32 - BorderWidth, 12, 12);
  up->Picture = UiPicIndex("scr007");
  up->OnPress = [this] { ScrollUp(); };
  auto* down = new Tqel_Button(this);
  down->SetBounds(455 - BorderWidth, 370 - BorderWidth, 12, 12);
  down->Picture = UiPicIndex("scr008");
  down->OnPress = [this] { ScrollDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->Direction = 1;
  FThumb->SetBounds(453 - BorderWidth, kThumbTop - BorderWidth, 15, 27);
  FThumb->Picture = UiPicIndex("cser_2");
  FThumb->SetMinPos(kThumbTop - BorderWidth);
  FThumb->SetMaxPos(kThumbBottom - BorderWidth);
  FThumb->OnMove = [this] { ThumbMoved(); };
  SetEnabled(true);
  SetVisible(true);
  qel_KeyKing = this;
}

TMIPT_KeyKing::~TMIPT_KeyKing() {
  if (qel_KeyKing == this) qel_KeyKing = nullptr;
}

void TMIPT_KeyKing::Show() {
  FEntryCount = 20;
  // Never more rows than places below the top one.
  FRowsShown = FScrollTop + kRows > FEntryCount ? FEntryCount - FScrollTop : kRows;
  SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMIPT_KeyKing::Close() {
  if (qel_Cursor) qel_Cursor->Reset();
  if (qel_KeyKing == this) qel_KeyKing = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMIPT_KeyKing::ScrollUp() {
  if (FScrollTop < 1) return;
  --FScrollTop;
  SyncThumb();
  Show();
}

void TMIPT_KeyKing::ScrollDown() {
  if (FScrollTop >= FEntryCount - kRows) return;
  ++FScrollTop;
  SyncThumb();
  Show();
}

void TMIPT_KeyKing::ThumbMoved() {
  if (FEntryCount <= kRows || !FThumb) return;
  const int32_t top = FThumb->Top + BorderWidth;
  FScrollTop = (FEntryCount - kRows) * (top - kThumbTop) / (kThumbBottom - kThumbTop);
  Show();
}

void TMIPT_KeyKing::SyncThumb() {
  if (!FThumb) return;
  const int32_t top = FEntryCount <= kRows ? kThumbTop
                                           : kThumbTop + (kThumbBottom - kThumbTop) * FScrollTop /
                                                             (FEntryCount - kRows);
  FThumb->Top = top - BorderWidth;
}

void TMIPT_KeyKing::Paint() {
  DrawUiPic(FPicBack, Left, Top, true);
  DrawUiPic(FPicInset, Left + 24, Top + 40, true);
  DrawLarge(465, Top + 15, 0x07FF, ChanceText("宝盒风云榜"), 320, 20);
  const int32_t y = Top + 55;
  DrawSmall(Left + 45, y, 0xFE04, 0, ChanceText("名次"), 192, 20, true);
  DrawSmall(Left + 110, y, 0xFE04, 0, ChanceText("伺服器名称"), 192, 20, true);
  DrawSmall(Left + 260, y, 0xFE04, 0, ChanceText("玩家姓名"), 192, 20, true);
  DrawSmall(Left + 380, y, 0xFE04, 0, ChanceText("开盒数"), 192, 20, true);
  DrawSmall(Left + 45, Top + 400, 0xFFFF, 0, CountText("目前开盒数:", FOwnCount), 192, 20, true);
}

void TMIPT_KeyKing::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t r = 0; r < FRowsShown; ++r) {
    const int32_t place = FScrollTop + r + 1;
    if (place < 1 || place > 20) break;
    const int32_t y = Top + 80 + 21 * r;
    const bool lit = ChanceInside(handler.MouseX, handler.MouseY, Left + 45, y, Left + 450, y + 16);
    const uint16_t ink = lit ? 0xFFE0 : 0xFFFF, back = lit ? 0xF800 : 0;
    const std::string number = std::to_string(place) + ".";
    DrawSmall(Left + 72 - 8 * static_cast<int32_t>(std::to_string(place).size()), y, ink, back,
              number, 192, 20);
    const BoxRankEntry& e = qel_BoxRanking[place - 1];
    if (e.Player.empty()) continue;
    DrawSmall(390, y, ink, back, e.Server, 192, 20);
    DrawSmall(538, y, ink, back, e.Player, 192, 20);
    DrawSmall(670, y, ink, back, std::to_string(e.Opened), 192, 20);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ----------------------------------------------------------- messages

void TreasureWheelPrizes(TNetMsgReader& body) {
  if (qel_Role1) LayWheelPrizes(body, qel_Role1->FBoxPrizes);
  if (!qel_MIPTLaba) {
    auto* wheel = new TMIPT_Laba();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(wheel);
  }
  TMIPT_Laba* wheel = qel_MIPTLaba;
  wheel->FState = TMIPT_Laba::kIdle;
  wheel->FSpin.FTarget = 0;
  wheel->FOnCellHover = [wheel](int32_t cell) { wheel->ShowCellInfo(cell); };
  wheel->CountKeys();
  wheel->Show();
}

void TreasureWheelResult(TNetMsgReader& body) {
  WheelPrize prize = ReadWheelPrize(body);
  const bool lucky = TMIPT_Laba::CurrentMode() == TMIPT_Laba::TMode::LuckyBox;
  const uint8_t count = prize.Count;
  if (lucky) prize.Item = LuckyDisplayItem(prize.Item, count);
  const std::string text = lucky ? ChanceText("恭喜获得") + ItemNameOf(prize.Item) +
                                       ItemNameOf(37505) + std::to_string(count) + ChanceText("个")
                                 : std::string();
  if (!qel_MIPTLaba) {
    if (lucky) PostNotice(text);
    return;
  }
  if (lucky) {
    qel_MIPTLaba->FResultText = text;
    prize.Count = 1;
  }
  qel_MIPTLaba->PrizeWon(prize);
}

void TreasureKeysRaised() {
  if (qel_MIPTLaba) {
    const int32_t golden = qel_MIPTLaba->FGoldenKeys;
    qel_MIPTLaba->CountKeys();
    qel_MIPTLaba->FGoldenKeys = golden;
  }
  PostNotice(ChanceText("加码成功.."));
}

void BoxRankingArrived(TNetMsgReader& body) {
  const uint16_t own = body.ReadWord();
  std::array<BoxRankEntry, 20> table{};
  // A last record cut short is read as far as it goes, the rest as 0.
  for (BoxRankEntry& e : table) {
    if (body.AtEnd()) break;
    std::string record = body.ReadBytes(std::min<size_t>(body.Remaining(), 42));
    record.resize(42, '\0');
    TNetMsgReader r(record);
    e.Value1 = r.ReadUInt32();
    e.Value2 = r.ReadUInt32();
    e.Opened = r.ReadUInt32();
    // Short strings in fixed fields: the length byte is bounded by the
    // field, so a long length cannot reach into the next field.
    const std::string player = r.ReadBytes(17), server = r.ReadBytes(13);
    e.Player = player.substr(1, std::min<size_t>(static_cast<uint8_t>(player[0]), 16));
    e.Server = server.substr(1, std::min<size_t>(static_cast<uint8_t>(server[0]), 12));
  }
  qel_BoxRanking = table;
  // A 21st record ends the message with the table filled: no window.
  if (!body.AtEnd()) return;
  // The own count is taken when the ranking opens; a later ranking
  // refreshes the table only.
  if (!qel_KeyKing) {
    auto* ranking = new TMIPT_KeyKing();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(ranking);
    ranking->FOwnCount = own;
  }
  qel_KeyKing->Show();
}
