#include "features/tablegames/casino_menu.h"

#include <algorithm>

#include "features/tablegames/casino.h"
#include "features/tablegames/table_common.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "windows/command/command_form.h"

using namespace tablegames;

TMorv_CasinoMenu* qel_CasinoMenu = nullptr;

namespace {

constexpr uint16_t kMenuBlue = 0x001F, kMenuGreen = 0x07E0, kMenuRed = 0xF800,
                   kMenuWhite = 0xFFFF;
constexpr uint8_t kMenuSubList = 22, kMenuSubOpen = 25, kSubTileStake = 182, kSubCardStake = 188,
                  kSubStake = 193;

struct TMenuShape {
  int32_t Left, Top, Width, Height;
  const char* Background;
  const char* Prompt;
  int32_t PromptX, PromptY;
};

const TMenuShape& ShapeOf(uint8_t kind) {
  static const TMenuShape kSmall{400, 160, 274, 184, "cwugon1", "", 64, 30};
  static const TMenuShape kShapes[14] = {
      kSmall,
      {300, 110, 295, 326, "cwugon2", "请选择游戏类别", 84, 45},
      kSmall,
      {400, 160, 274, 184, "cwugon1", "请输入该桌通行密码", 64, 50},
      {380, 150, 353, 217, "amuse21", "请输入桌长说明", 120, 30},
      {400, 160, 274, 184, "cwugon1", "请输入下25手的总时间范围1分~15分", 64, 30},
      {400, 160, 274, 184, "cwugon1", "请输入下10手的总时间范围1分~10分", 64, 30},
      {400, 160, 274, 184, "cwugon1", "请输入此局出手秒数范围5秒~60秒", 64, 30},
      {400, 160, 274, 184, "cwugon1", "请输入此局出手秒数范围5秒~60秒", 64, 30},
      {300, 110, 295, 326, "cwugon2", "请选择筹码为何？", 64, 50},
      {400, 160, 274, 184, "cwugon1", "请输入此局出手秒数范围5秒~10秒", 64, 30},
      {300, 110, 295, 326, "cwugon2", "请选择该桌下注大小", 64, 50},
      {400, 160, 274, 184, "cwugon1", "请输入此局出手秒数范围10秒~20秒", 64, 30},
      {400, 160, 274, 184, "cwugon1", "", 64, 30},
  };
  return kind <= 13 ? kShapes[kind] : kSmall;
}

// The range of a number entry by menu kind (and coin for the stake).
void RangeOf(uint8_t kind, uint8_t coin, int32_t& lo, int32_t& hi) {
  switch (kind) {
    case 5: lo = 1; hi = 15; return;
    case 6: lo = 1; hi = 10; return;
    case 7:
    case 8: lo = 5; hi = 60; return;
    case 10: lo = 5; hi = 10; return;
    case 12: lo = 10; hi = 20; return;
    case 13: lo = 0; hi = coin == 1 ? 6000000 : 6000; return;
    default: lo = 0; hi = -1; return;
  }
}

bool ParseNumber(const std::string& text, int32_t& out) {
  if (text.empty() || text.size() > 9) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  out = std::stoi(text);
  return true;
}

void ClearPendingKind() {
  if (qel_CommandForm) qel_CommandForm->FPendingHallKind = 0;
}

void MenuText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
              int32_t width = 240) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back, width, 20, text, *qel_BackSurface, back == 0);
}

}  // namespace

void OpenCasinoMenu(uint8_t kind) {
  if (qel_CasinoMenu || kind < 1 || kind > 13) return;
  qel_CasinoMenu = new TMorv_CasinoMenu(kind);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_CasinoMenu);
  qel_CasinoMenu->ShowMenu();
}

TMorv_CasinoMenu::TMorv_CasinoMenu(uint8_t kind) : FKind(kind) {
  const TMenuShape& shape = ShapeOf(kind);
  SetBounds(shape.Left, shape.Top, shape.Width, shape.Height);
  FBackground = UiPicIndex(shape.Background);
  FPrompt = Gbk(shape.Prompt);
  FPromptX = shape.PromptX;
  FPromptY = shape.PromptY;
  if (kind == 13) {
    const uint8_t coin = qel_Casino ? qel_Casino->FCoin : 1;
    FPrompt = Gbk(coin == 1 ? "  请输入此局筹码      0~6000000两" : "  请输入此局筹码       0~6000两");
  }
  const int32_t b = BorderWidth;
  if (IsList()) {
    FCloseButton->SetBounds(250 - b, 13 - b, 16, 16);
    FUpButton->SetBounds(250 - b, 60 - b, 15, 15);
    FUpButton->Picture = UiPicIndex("cwugon22");
    FDownButton->SetBounds(250 - b, 280 - b, 15, 15);
    FDownButton->Picture = UiPicIndex("cwugon23");
    FThumb->SetBounds(251 - b, 78 - b, 13, 13);
    FThumb->Picture = UiPicIndex("cwugon24");
    SetThumbRange(78 - b, 261 - b);
  } else {
    FCloseButton->SetBounds(230 - b, 10 - b, 16, 16);
  }
  FVisibleRows = 8;
  const bool entry = kind == 3 || (kind >= 5 && kind <= 8) || kind == 10 || kind == 12 || kind == 13;
  if (entry) {
    FEditor = kind == 3 ? new Tqel_PasswdEditor(this) : new Tqel_Editor(this);
    if (kind == 3) static_cast<Tqel_PasswdEditor*>(FEditor)->Mask = "*";
    FEditor->SetBounds(60 - b, 78 - b, 136, 20);
    FEditor->SetMaxLength(kind == 3 ? 6 : kind == 13 ? (qel_Casino && qel_Casino->FCoin != 1 ? 4 : 7) : 2);
    if (kind != 3) FEditor->SetNumericOnly(1);
    FEditor->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
    FEditor->SetEnabled(true);
    FEditor->SetVisible(true);
  }
  if (kind == 4) {
    FMemo = new TMorv_Memo(this);
    FMemo->SetBounds(43 - b, 56 - b, 252, 100);
    FMemo->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
    FMemo->SetEnabled(true);
    FMemo->SetVisible(true);
  }
  if (entry || kind == 4) {
    const int32_t y = kind == 4 ? 164 : 127;
    FOkButton = new Tqel_Button(this);
    FOkButton->SetBounds((kind == 4 ? 110 : 67) - b, y - b, 48, 20);
    FOkButton->Picture = UiPicIndex("yes001");
    FOkButton->OnPress = [this] { Confirm(); };
    FCancelButton = new Tqel_Button(this);
    FCancelButton->SetBounds((kind == 4 ? 179 : 157) - b, y - b, 48, 20);
    FCancelButton->Picture = UiPicIndex("yes002");
    FCancelButton->OnPress = [this] { Cancel(); };
    for (Tqel_Button* btn : {FOkButton, FCancelButton}) {
      btn->SetEnabled(true);
      btn->SetVisible(true);
    }
  }
  SetEnabled(true);
  SetVisible(true);
}

TMorv_CasinoMenu::~TMorv_CasinoMenu() {
  if (qel_CasinoMenu == this) qel_CasinoMenu = nullptr;
}

void TMorv_CasinoMenu::ShowMenu() {
  // Mahjong comes last, after the five other games, so that their entries
  // keep their numbers.
  static constexpr const char* kGames[6] = {"围棋",     "象棋",     "五子棋",
                                            "象棋麻将", "步步高升", "麻将"};
  FEntries.clear();
  if (FKind == 1)
    for (const char* g : kGames) FEntries.push_back(Gbk(g));
  if (FKind == 2) FEntries = {Gbk("设定为公开台桌"), Gbk("设定为私人台桌")};
  if (FKind == 9) FEntries = {Gbk("苍澜币"), Gbk("娱乐币")};
  if (FKind == 11) {
    const uint8_t kind = qel_Casino ? qel_Casino->FGameKind : kTileGame;
    const uint8_t coin = qel_Casino ? qel_Casino->FCoin : 1;
    for (uint8_t i = 1; i <= 4; ++i) FEntries.push_back(StakeText(kind, coin, i));
  }
  FRowCount = static_cast<int32_t>(FEntries.size());
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FEditor ? static_cast<Tqel_GrBasic*>(FEditor)
                              : FMemo ? static_cast<Tqel_GrBasic*>(FMemo)
                                      : this);
    qel_MenuHandler->SetModal(true, this);
  }
  if (FEditor || FMemo) FCloseButton->SetVisible(false);
  if (!IsList()) {
    FUpButton->SetVisible(false);
    FDownButton->SetVisible(false);
    FThumb->SetVisible(false);
  }
}

void TMorv_CasinoMenu::Close() {
  if (qel_CasinoMenu == this) qel_CasinoMenu = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_CasinoMenu::CloseWindow() {
  FEntries.clear();
  if (FKind == 1 && !FChoiceMade) RestoreHallCursorMode();
  Close();
}

void TMorv_CasinoMenu::Cancel() {
  if (qel_Casino) qel_Casino->FMyTable = 0;
  CloseWindow();
}

// The next dialog of the chain replaces this one.
namespace {
void Next(TMorv_CasinoMenu& menu, uint8_t kind) {
  menu.FChoiceMade = true;
  menu.CloseWindow();
  OpenCasinoMenu(kind);
}
}  // namespace

void TMorv_CasinoMenu::Choose(int32_t entry) {
  FChosen = entry;
  TMorv_Casino* hall = qel_Casino;
  switch (FKind) {
    case 1: {
      if (entry < 1 || entry > 6) return;
      const uint8_t kind = static_cast<uint8_t>(entry == 6   ? kMahjong
                                                : entry <= 2 ? entry
                                                             : entry + 1);
      SendTable(kMenuSubList, std::string{char(kind), char(1)});
      if (qel_CommandForm) qel_CommandForm->FPendingHallKind = kind;
      FChoiceMade = true;
      CloseWindow();
      return;
    }
    case 2:
      if (!hall || (entry != 1 && entry != 2)) return;
      hall->FPublic = static_cast<uint8_t>(entry);
      Next(*this, entry == 1 ? 4 : 3);
      return;
    case 9:
      if (entry == 2) {
        PostNotice(Gbk("此功能尚未开放"));
        return;
      }
      if (entry != 1) return;
      ClearPendingKind();
      if (!hall) return;
      hall->FCoin = 1;
      Next(*this, hall->FGameKind == kTileGame || hall->FGameKind == kCardGame ? 11 : 13);
      return;
    case 11:
      if (entry < 1 || entry > 4) return;
      ClearPendingKind();
      if (!hall) return;
      hall->FStake = entry;
      Next(*this, hall->FGameKind == kTileGame ? 10 : 12);
      return;
    default:
      return;
  }
}

void TMorv_CasinoMenu::Confirm() {
  TMorv_Casino* hall = qel_Casino;
  if (!hall) return;
  if (FKind == 3) {
    const std::string t = TrimSpaces(FEditor->Text);
    if (t.empty()) return;
    hall->FPassword = PadGbk(t, 6);
    FEditor->Clear();
    Next(*this, 4);
    return;
  }
  if (FKind == 4) {
    std::vector<std::string> lines = FMemo->Lines;
    if (FMemo->CaretIndex >= 0 && static_cast<size_t>(FMemo->CaretIndex) < lines.size())
      lines[static_cast<size_t>(FMemo->CaretIndex)] = FMemo->CaretLine;
    else if (lines.empty())
      lines.push_back(FMemo->CaretLine);
    std::string joined;
    for (const std::string& l : lines) joined += TrimSpaces(l);
    joined = CutGbk(joined, 100);
    hall->FOwnerMessage = joined.empty() ? Gbk("桌长无讯息留言") : joined;
    Next(*this, hall->FGameKind == kMahjong ? 7 : 9);
    return;
  }
  if (!FEditor) return;
  const std::string t = TrimSpaces(FEditor->Text);
  if (t.empty()) return;
  int32_t lo = 0, hi = -1, v = 0;
  RangeOf(FKind, hall->FCoin, lo, hi);
  if (!ParseNumber(t, v) || v < lo || v > hi) {
    FEditor->Clear();
    return;
  }
  if (FKind == 13) {
    hall->FStake = v;
    Next(*this, static_cast<uint8_t>(hall->FGameKind + 4));
    return;
  }
  hall->FTimeSetting = static_cast<uint8_t>(v);
  if (hall->FPublic == 1) hall->FPassword = std::string(6, ' ');
  const uint8_t table = static_cast<uint8_t>(hall->FMyTable), kind = hall->FGameKind;
  const auto stake = [&] {
    std::string s{char(kind), char(table), char(hall->FCoin)};
    for (int i = 0; i < 4; ++i) s += char((static_cast<uint32_t>(hall->FStake) >> (8 * i)) & 0xFF);
    return s;
  };
  if (FKind == 10) {
    SendTable(kSubTileStake, std::string{char(table), char(hall->FStake), char(hall->FCoin)});
    SendTable(kSubStake, stake());
  } else if (FKind == 12) {
    SendTable(kSubCardStake, std::string{char(table), char(hall->FStake), char(hall->FCoin)});
  } else if (FKind == 7 && kind == kMahjong) {
    // A mahjong table sets no coin or stake: it plays in the first coin
    // without a stake rather than with what an earlier table left.
    std::string s{char(kind), char(table), char(1), 0, 0, 0, 0};
    SendTable(kSubStake, s);
  } else {
    SendTable(kSubStake, stake());
  }
  std::string open{char(kind), char(table)};
  open += PadGbk(hall->FPassword, 6);
  open += char(hall->FTimeSetting);
  open += hall->FOwnerMessage;
  SendTable(kMenuSubOpen, open);
  hall->FReopen = true;
  hall->FBrowsing = false;
  FChoiceMade = true;
  CloseWindow();
}

int32_t TMorv_CasinoMenu::EntryAt(int32_t x, int32_t y) const {
  if (FKind == 2) {
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t top = i == 0 ? 65 : 100;
      if (x >= 81 && x <= 200 && y >= top && y < top + 16) return i + 1;
    }
    return 0;
  }
  if (!IsList()) return 0;
  for (int32_t r = 0; r < FVisibleRows; ++r) {
    const int32_t i = FFirstRow + r;
    if (i >= FRowCount) break;
    const int32_t top = 90 + 25 * r;
    if (x >= 100 && x <= 200 && y >= top && y < top + 20) return i + 1;
  }
  return 0;
}

void TMorv_CasinoMenu::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t e = EntryAt(x - Left, y - Top);
  if (e != 0) Choose(e);
}

void TMorv_CasinoMenu::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (!FPrompt.empty()) MenuText(Left + FPromptX, Top + FPromptY, kMenuWhite, 0, FPrompt);
  if (IsList()) DrawUiPic(UiPicIndex("cwugon21"), Left + 258, Top + 85, true);
  if (FEditor) DrawUiPic(UiPicIndex("yes003"), Left + 60, Top + 80, true);
  if (FMemo) DrawUiPic(UiPicIndex("amuse22"), Left + 46, Top + 56, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX - Left : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY - Top : -1;
  const int32_t hot = EntryAt(mx, my);
  for (int32_t r = 0; r < std::min(FVisibleRows, FRowCount); ++r) {
    const int32_t i = FFirstRow + r;
    const std::string& text = FEntries[static_cast<size_t>(i)];
    const int32_t w = static_cast<int32_t>(text.size()) * 8;
    const int32_t x = FKind == 2 ? 81 : (Width - w) / 2;
    const int32_t y = FKind == 2 ? (r == 0 ? 65 : 100) : 90 + 25 * r;
    const bool on = hot == i + 1;
    MenuText(Left + x, Top + y, on ? kMenuGreen : kMenuBlue, on ? kMenuRed : 0, text, w + 8);
  }
}

void TMorv_CasinoMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
