// The sacred beast's window: its level's layout, the beast drawn animated,
// the texts and the feed bar, and the data the server sends for it.
#include "features/sea/sea_beast.h"
#include "features/sea/sea_window_life.h"

#include <algorithm>
#include <cstdio>

#include "features/sea/sea_world.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "foundation/tables/item_table.h"
#include "gui/window_drop.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"

TVOLM_FeedStBeast* qel_FeedStBeast = nullptr;

namespace {

constexpr uint16_t kBeastRed = 0xF800, kBeastFeedLabel = 0xFE04, kBeastScale = 21;
constexpr uint32_t kBeastFrameMs = 110;
constexpr uint8_t kBeastRequest = 166, kAskBeast = 4;
// The feed amount's editor, and the shared number dialog's own length.
constexpr int32_t kFeedAmountChars = 5, kDialogEditorChars = 16;

struct TBeastLayout {
  int32_t Left, Top, Width, Height;
  const char* Background;
  const char* Close;
  int32_t CloseLeft, CloseTop, CloseSize;
};
constexpr TBeastLayout kBeastSmall{185, 105, 489, 331, "seaf09", "seaf08", 456, 9, 23};
constexpr TBeastLayout kBeastLarge{180, 70, 522, 397, "market01", "cls002", 490, 16, 16};

struct TBeastLook {
  int32_t Sprite, X, Y;
};
constexpr TBeastLook kBeastLooks[6] = {{44091, 330, 265}, {44086, 316, 245}, {44082, 330, 242},
                                  {44088, 316, 233}, {44079, 330, 230}, {44090, 370, 280}};

// Where the parts of levels 0..3 and of level 4 lie, relative to the
// window; level 5 has only its texts.
struct TBeastParts {
  int32_t TextX, TextY;
  int32_t ButtonX, ButtonY, LabelX, LabelY;
  int32_t ScaleX, ScaleY, FrameX, FrameY, FillX, FillY;
  int32_t HoverL, HoverT, HoverR, HoverB, PointsDy;
  int32_t ClickL, ClickT, ClickR, ClickB;  // screen
};
constexpr TBeastParts kBeastPartsSmall{310, 80, 335, 215, 345, 217, 204, 246, 204, 260, 210, 266,
                             210, 266, 440, 292, 5, 520, 320, 606, 350};
constexpr TBeastParts kBeastPartsLarge{370, 80, 405, 253, 415, 255, 264, 316, 264, 330, 270, 336,
                             270, 326, 500, 352, 15, 585, 313, 671, 343};

const TBeastLayout& BeastLayoutOf(uint8_t level) {
  return level >= 4 ? kBeastLarge : kBeastSmall;
}

const TBeastParts& BeastPartsOf(uint8_t level) {
  return level >= 4 ? kBeastPartsLarge : kBeastPartsSmall;
}

bool BeastInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

void BeastText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrap, int32_t line,
          const std::string& gbk, bool large) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (large) qel_Chinese->DrawLargeText(x, y, style, colour, 0, wrap, line, gbk, *qel_BackSurface, true);
  else qel_Chinese->DrawText(x, y, style, colour, 0, wrap, line, gbk, *qel_BackSurface, true);
}

}  // namespace

uint8_t BeastBarLength(uint8_t level, int32_t feedPoints) {
  if (level >= 5) return 0;
  // The feed points come from the server as they are: 100 times them must
  // not overflow, nor may a negative count make a length.
  const int64_t percent = int64_t{feedPoints} * 100 / kBeastThresholds[level];
  const int64_t length = percent * 230 / 100;
  return length < 0 || length >= 256 ? 0 : static_cast<uint8_t>(length);
}

TSeaBeastState& SeaBeastState() {
  static TSeaBeastState state;
  return state;
}

TVOLM_FeedStBeast::TVOLM_FeedStBeast() {
  SetBorderWidth(0);
  FButtonPic = UiPicIndex("lote01");
  FBarFrame = UiPicIndex("gstove1");
  FBarFill = UiPicIndex("gstove2");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->OnPress = [this] { CloseBeast(); };
  FCloseButton->SetVisible(true);
  // Level 0 until the server's answer to the window's own question.
  FLevel = 0;
  ApplyLevelLayout();
  FBarLength = BeastBarLength(FLevel, FFeedPoints);
}

TVOLM_FeedStBeast::~TVOLM_FeedStBeast() {
  if (qel_FeedStBeast == this) qel_FeedStBeast = nullptr;
}

void TVOLM_FeedStBeast::ApplyLevelLayout() {
  if (FLevel > 5) return;
  const TBeastLayout& l = BeastLayoutOf(FLevel);
  SetBounds(l.Left, l.Top, l.Width, l.Height);
  FBackground = UiPicIndex(l.Background);
  FCloseButton->SetBounds(l.CloseLeft, l.CloseTop, l.CloseSize, l.CloseSize);
  FCloseButton->Picture = UiPicIndex(l.Close);
}

bool TVOLM_FeedStBeast::Update(const std::string& body) {
  if (body.size() < 9) return false;
  const auto* p = lebytes::Bytes(body);
  const uint8_t level = p[0];
  if (level > 5) return false;
  FLevel = level;
  FFeedPoints = lebytes::I32(p, 1);
  SeaBeastState().Level = level;
  SeaBeastState().Second = lebytes::I32(p, 5);
  ApplyLevelLayout();
  FBarLength = BeastBarLength(FLevel, FFeedPoints);
  return true;
}

void TVOLM_FeedStBeast::ShowBeast() {
  ShowSeaWindowModal(this);
}

void TVOLM_FeedStBeast::CloseBeast() {
  if (qel_FeedStBeast == this) qel_FeedStBeast = nullptr;
  DropWindow(this, TCloseModal::Always);
}

bool TVOLM_FeedStBeast::FeedButtonArea(int32_t& l, int32_t& t, int32_t& r, int32_t& b) const {
  if (FLevel >= 5) return false;
  const TBeastParts& p = BeastPartsOf(FLevel);
  l = p.ClickL;
  t = p.ClickT;
  r = p.ClickR;
  b = p.ClickB;
  return true;
}

void TVOLM_FeedStBeast::MouseDown(TShiftState, int32_t x, int32_t y) {
  int32_t l = 0, t = 0, r = 0, b = 0;
  if (!FeedButtonArea(l, t, r, b) || !BeastInside(x, y, l, t, r, b)) return;
  OpenFeedingWindow();
  CloseBeast();
}

void TVOLM_FeedStBeast::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
}

void TVOLM_FeedStBeast::DrawTexts(int32_t mouseX, int32_t mouseY) {
  const bool top = FLevel == 5;
  const int32_t x = Left + (top ? 390 : BeastPartsOf(FLevel).TextX);
  const int32_t y = Top + (top ? 130 : BeastPartsOf(FLevel).TextY);
  BeastText(x, y, 0, kBeastRed, 200, 16, plat::Utf8ToGbk("海上总坛"), true);
  BeastText(x, y + 30, 0, kBeastRed, 200, 16, plat::Utf8ToGbk("蛟龙圣兽"), true);
  BeastText(x, y + 60, 0, kBeastRed, 200, 16,
       plat::Utf8ToGbk("等级") + plat::Utf8ToGbk("：") + std::to_string(FLevel) + plat::Utf8ToGbk("级"),
       true);
  if (top) return;
  const TBeastParts& p = BeastPartsOf(FLevel);
  DrawUiPicRect(FButtonPic, Left + p.ButtonX, Top + p.ButtonY, plat::TRect{86, 0, 172, 30}, true);
  BeastText(Left + p.LabelX, Top + p.LabelY, 1, kBeastFeedLabel, 150, 16, plat::Utf8ToGbk("喂 养"), true);
  char scale[64];
  std::snprintf(scale, sizeof scale, "%-2s%27d", "0", kBeastThresholds[FLevel]);
  BeastText(Left + p.ScaleX, Top + p.ScaleY, 0, kBeastScale, 232, 12, scale, false);
  DrawUiPic(FBarFrame, Left + p.FrameX, Top + p.FrameY, true);
  if (FBarLength > 0)
    DrawUiPicRect(FBarFill, Left + p.FillX, Top + p.FillY, plat::TRect{0, 0, FBarLength, 26}, true);
  if (BeastInside(mouseX, mouseY, Left + p.HoverL, Top + p.HoverT, Left + p.HoverR, Top + p.HoverB))
    BeastText(Left + p.HoverL + 105, Top + p.HoverT + p.PointsDy, 0, kBeastScale, 200, 12,
         std::to_string(FFeedPoints), false);
}

void TVOLM_FeedStBeast::DrawBeast() {
  const uint32_t now = qel_NowTime;
  if (now - FLastFrameTime > kBeastFrameMs) {
    FFrame = static_cast<uint8_t>(FFrame >= 9 ? 0 : FFrame + 1);
    FLastFrameTime = now;
  }
  if (FLevel > 5 || !qel_MainRole || !qel_BackSurface) return;
  const TBeastLook& look = kBeastLooks[FLevel];
  qel_MainRole->DrawNpcOnSurface(look.X, look.Y, this, look.Sprite, 3, 4, FFrame, *qel_BackSurface,
                                 plat::TRect{0, 0, 0, 0}, 0);
}

void TVOLM_FeedStBeast::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawTexts(handler.MouseX, handler.MouseY);
  DrawBeast();
  if (BeastInside(handler.MouseX, handler.MouseY, Left, Top, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

TVOLM_FeedStBeast& OpenBeastWindow() {
  if (!qel_FeedStBeast) {
    qel_FeedStBeast = new TVOLM_FeedStBeast();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_FeedStBeast);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode166(kAskBeast, std::string());
  return *qel_FeedStBeast;
}

void TakeBeastData(const std::string& body) {
  if (qel_FeedStBeast) {
    if (qel_FeedStBeast->Update(body)) qel_FeedStBeast->ShowBeast();
    return;
  }
  if (body.size() < 9 || static_cast<uint8_t>(body[0]) > 5) return;
  SeaBeastState().Level = static_cast<uint8_t>(body[0]);
  SeaBeastState().Second = lebytes::I32(lebytes::Bytes(body), 5);
}

void ShowFeedValue(const std::string& body) {
  if (body.size() < 4) return;
  const int32_t value = lebytes::I32(lebytes::Bytes(body), 0);
  TellPlayer(plat::Utf8ToGbk("此次贡献喂养值:") + std::to_string(value), 2);
}

// --- the amount paid per feed unit

TVOLM_RewardFeedForm* qel_RewardFeedForm = nullptr;

namespace {

constexpr int32_t kRewardMaximum = 10000;

Tqel_Button* RewardButton(Tqel_Form* parent, const char* picture, int32_t x, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, 102, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

}  // namespace

TVOLM_RewardFeedForm::TVOLM_RewardFeedForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  FEditor->SetMaxLength(5);
  FEditor->SetFontColor(0xFFE0);
  FEditor->Picture = UiPicIndex("yes003");
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { Submit(); };
  FOkButton = RewardButton(this, "flw002", 30, [this] { Submit(); });
  FCancelButton = RewardButton(this, "flw003", 112, [this] { CloseReward(); });
}

TVOLM_RewardFeedForm::~TVOLM_RewardFeedForm() {
  if (qel_RewardFeedForm == this) qel_RewardFeedForm = nullptr;
}

bool TVOLM_RewardFeedForm::IsDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void TVOLM_RewardFeedForm::Submit() {
  const std::string text = FEditor->Text;
  if (text.empty() || !IsDigits(text)) {
    TellPlayerUtf8("别闹了！");
    return CloseReward();
  }
  // Five digits at most: the value fits.
  const int32_t value = std::stoi(text);
  if (value == 0) return;
  if (value > kRewardMaximum) {
    TellPlayerUtf8("喂养单位值不可大于 1 万", 2);
    FEditor->SetText(std::string());
    return ShowReward();
  }
  std::string body;
  lebytes::PutI32(body, value);
  if (qel_MsgSender) qel_MsgSender->SendCode166(7, body);
  CloseReward();
}

void TVOLM_RewardFeedForm::ShowReward() {
  ShowSeaWindowModal(this);
}

void TVOLM_RewardFeedForm::CloseReward() {
  if (qel_RewardFeedForm == this) qel_RewardFeedForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TVOLM_RewardFeedForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  BeastText(Left + 20, Top + 20, 0, 31, 240, 12, plat::Utf8ToGbk("请输入一单位喂养金额"), false);
}

void TVOLM_RewardFeedForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (BeastInside(handler.MouseX, handler.MouseY, Left, Top, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenRewardFeedForm() {
  if (qel_RewardFeedForm) return;
  qel_RewardFeedForm = new TVOLM_RewardFeedForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_RewardFeedForm);
  qel_RewardFeedForm->ShowReward();
}

// --- feeding

TVOLM_FeedStBeastForm* qel_FeedStBeastForm = nullptr;

namespace {

constexpr uint8_t kFeedColumns = 8;

bool FeedRange(uint16_t code, uint16_t first, uint16_t last) {
  return code >= first && code <= last;
}

}  // namespace

TVOLM_FeedStBeastForm::TVOLM_FeedStBeastForm() {
  SetBounds(232, 38, 335, 436);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf01");
  FWell = UiPicIndex("market03");
  const auto closer = [this](const char* pic, int32_t l, int32_t t, int32_t w, int32_t h) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(l, t, w, h);
    b->Picture = UiPicIndex(pic);
    b->OnPress = [this] { CloseFeeding(); };
    b->SetVisible(true);
    return b;
  };
  FCloseButton = closer("seaf08", 304, 9, 23, 23);
  FDoneButton = closer("seaf12", 221, 338, 64, 28);
  FGrid = new TMorv_Grid(this);
  FGrid->SetBounds(64, 131, 272, 50);
  FGrid->Setup(1, kFeedColumns, 0, 2);
  FGrid->Locked = true;
  FGrid->OnClick = [this](uint16_t code, uint16_t, int32_t, int32_t, uint8_t, uint8_t) {
    if (code != 0) ChooseItem(code);
  };
  FGrid->SetVisible(true);
}

TVOLM_FeedStBeastForm::~TVOLM_FeedStBeastForm() {
  if (qel_FeedStBeastForm == this) qel_FeedStBeastForm = nullptr;
}

bool TVOLM_FeedStBeastForm::IsFeedable(uint16_t code) {
  if (FeedRange(code, 59001, 59096) || FeedRange(code, 59301, 59396) || FeedRange(code, 59501, 59530) ||
      FeedRange(code, 61101, 61130))
    return true;
  if (code >= qel_ItemCodeIndex.size() || qel_ItemCodeIndex[code] == 0) return false;
  uint16_t index = 0;
  const int32_t effect = GetItemRecord(code, index).EffectCode1;
  return effect >= 8001 && effect <= 8004;
}

void TVOLM_FeedStBeastForm::FillGrid() {
  if (FGrid->TabLists.empty()) return;
  // The list is made afresh from the bag as it is now, one empty record per
  // bag entry (at least one row), each feedable entry with its own state.
  const int32_t n = qel_Role1 ? std::min<int32_t>(qel_Role1->FBagLength[4], static_cast<int32_t>(kBagSize)) : 0;
  FGrid->TabLists[0].assign(static_cast<size_t>(std::max<int32_t>(n, kFeedColumns)), TGridItem{});
  if (!qel_Role1) return;
  const BagEntry* bag = qel_Role1->Bag(4);
  for (int32_t i = 0; i < n; ++i)
    if (bag[i].ItemCode != 0 && IsFeedable(bag[i].ItemCode))
      FGrid->PutItem(1, bag[i].ItemCode, bag[i].Value, bag[i].Grade, bag[i].State);
}

void TVOLM_FeedStBeastForm::ChooseItem(uint16_t code) {
  SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  FChosen = code;
  FChosenCount = qel_Role1 ? qel_Role1->CountItemEntries(code) : 0;
  std::string name;
  if (code < qel_ItemCodeIndex.size() && qel_ItemCodeIndex[code] != 0) {
    uint16_t index = 0;
    name = GetItemRecord(code, index).Name.Text();
  }
  if (!qel_TextInputForm) return;
  // An amount of at most five digits, typed into an empty editor.
  if (Tqel_Editor* editor = qel_TextInputForm->FEditor) {
    editor->SetMaxLength(kFeedAmountChars);
    editor->SetText(std::string());
  }
  qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入要喂养「") + name + plat::Utf8ToGbk("」") +
                                   plat::Utf8ToGbk("物品的数量") + "(1.." + std::to_string(FChosenCount) + ")",
                               0, [](bool ok, int32_t amount) {
                                 if (qel_FeedStBeastForm) qel_FeedStBeastForm->AmountEntered(ok, amount);
                               });
}

void TVOLM_FeedStBeastForm::AmountEntered(bool ok, int32_t amount) {
  // The shared dialog takes its usual 16 characters again.
  if (qel_TextInputForm && qel_TextInputForm->FEditor)
    qel_TextInputForm->FEditor->SetMaxLength(kDialogEditorChars);
  if (amount < 1 || amount > FChosenCount) {
    TellPlayerUtf8("请输入正确数量");
    return ShowFeeding();
  }
  if (!ok) return;
  std::string body;
  lebytes::PutU16(body, FChosen);
  lebytes::PutU16(body, static_cast<uint16_t>(amount));
  if (qel_MsgSender) qel_MsgSender->SendCode166(5, body);
  CloseFeeding();
}

void TVOLM_FeedStBeastForm::ShowFeeding() {
  FillGrid();
  ShowSeaWindowModal(this);
}

void TVOLM_FeedStBeastForm::CloseFeeding() {
  if (qel_FeedStBeastForm == this) qel_FeedStBeastForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TVOLM_FeedStBeastForm::Paint() {
  // The bag can change while the window is open: the grid follows it at
  // every paint.
  FillGrid();
  DrawUiPic(FBackground, Left, Top, true);
  BeastText(Left + 119, Top + 48, 0, 21, 180, 18, plat::Utf8ToGbk("圣兽喂养"), true);
  DrawUiPic(FWell, Left + 64, Top + 132, true);
  FGrid->Paint();
}

void TVOLM_FeedStBeastForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetModal(true, this);
  if (BeastInside(handler.MouseX, handler.MouseY, Left, Top, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenFeedingWindow() {
  if (!qel_FeedStBeastForm) {
    qel_FeedStBeastForm = new TVOLM_FeedStBeastForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_FeedStBeastForm);
  }
  qel_FeedStBeastForm->ShowFeeding();
}
