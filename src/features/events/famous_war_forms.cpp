#include "features/events/famous_war_forms.h"

#include "app/activity_tables.h"
#include "foundation/tables/game_tables.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

Tdosk_SelFamousFight_Num* dosk_SelFamousFight_Num1 = nullptr;
Tdosk_RankPop* dosk_RankPop1 = nullptr;
Tdosk_FamousFight* dosk_FamousFight1 = nullptr;

namespace {

constexpr uint8_t kWarOutlined = 1;
constexpr uint8_t kWarRequest = 0x31;
constexpr size_t kWarNameBytes = 30;
constexpr size_t kMatchEntryBytes = 9;

const char* const kFieldNames[2] = {"三叉林", "冰 原"};

std::string FamousGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

void SendFamousWar(std::string body) {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(body);
}

int32_t DrawFamousText(int32_t x, int32_t y, uint8_t style, int32_t text, int32_t back, int32_t wrap,
                    int32_t line, const std::string& s, bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return y;
  return qel_Chinese->DrawText(x, y, style, text, back, wrap, line, s, *qel_BackSurface,
                               transparent);
}

int32_t DrawFamousLargeText(int32_t x, int32_t y, uint8_t style, int32_t text, int32_t back,
                         int32_t wrap, int32_t line, const std::string& s, bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return y;
  return qel_Chinese->DrawLargeText(x, y, style, text, back, wrap, line, s, *qel_BackSurface,
                                    transparent);
}

std::string FamousNameInView(int32_t id) {
  if (!qel_Mans) return {};
  const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
  if (!man) return {};
  std::string name = man->GetName();
  if (name.size() > kWarNameBytes) name.resize(kWarNameBytes);
  return name;
}

template <class TButton>
TButton* FamousButton(Tqel_GrBasic* parent, TButton* b, int32_t x, int32_t y, int32_t w,
                       int32_t h, const char* pic, TNotifyEvent press) {
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  (void)parent;
  return b;
}

// The windows close themselves on their close buttons, and the camp buttons
// (close buttons by their look) must not hide the war window at all.
Tqel_CloseButton* FamousCloseButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w,
                                    int32_t h, const char* pic, TNotifyEvent press) {
  Tqel_CloseButton* b = FamousButton(parent, new Tqel_CloseButton(parent), x, y, w, h, pic,
                                     std::move(press));
  b->FLeavesWindowOpen = true;
  return b;
}

void HideFamousControl(Tqel_GrBasic* c) {
  if (!c) return;
  c->SetVisible(false);
  c->SetBounds(0, 0, 0, 0);
}

// The drop-down goes with the frame (it may be the one being clicked), or
// at once when the stage ends.
void FreeFamousRankPop(bool now = false) {
  if (!dosk_RankPop1) return;
  Tdosk_RankPop* pop = dosk_RankPop1;
  dosk_RankPop1 = nullptr;
  if (now)
    FreeWindowNow(pop);
  else
    DropWindow(pop, TCloseModal::IfHeld, TUnmanaged::Free);
}

}  // namespace

// ------------------------------------------------------------- match choice

Tdosk_SelFamousFight_Num::Tdosk_SelFamousFight_Num() {
  SetBounds(300, 160, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  FDropButton = FamousButton(this, new Tqel_Button(this), 210, 65, 18, 20, "new010",
                          [this] { OpenRankPop(); });
  FCloseButton = FamousCloseButton(this, 223, 5, 16, 16, "cls002",
                           [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_SelFamousFight_Num::~Tdosk_SelFamousFight_Num() {
  if (dosk_SelFamousFight_Num1 == this) dosk_SelFamousFight_Num1 = nullptr;
}

void Tdosk_SelFamousFight_Num::LoadMatches(TNetMsgReader& body) {
  FMatches = {};
  while (body.Remaining() >= kMatchEntryBytes) {
    const uint8_t match = body.ReadByte();
    const int32_t opener = body.ReadInt32();
    if (match < 1 || match > kMatches || opener < 0) return;
    const int sum = body.ReadByte() + body.ReadByte() + body.ReadByte();
    const uint8_t started = body.ReadByte();
    if (sum >= 256) return;
    FMatches[match] =
        FamousMatchRecord{opener, FamousNameInView(opener), static_cast<uint8_t>(sum), started};
  }
}

bool Tdosk_SelFamousFight_Num::Opened(int match) const {
  return match >= 1 && match <= kMatches && !FMatches[static_cast<size_t>(match)].OpenerName.empty();
}

bool Tdosk_SelFamousFight_Num::OverOption(int i, int32_t x, int32_t y) const {
  const int32_t len = static_cast<int32_t>(FamousWarOpenChoices.At(i + 1).size());
  return x >= Left + 18 && x < Left + 10 * len && y >= Top + 40 + 18 * i && y < Top + 56 + 18 * i;
}

void Tdosk_SelFamousFight_Num::Paint() {
  // Only the top of the picture and its bottom edge show: a short window
  // on a tall frame.
  DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, 254, 100}, true);
  DrawUiPicRect(Picture, Left, Top + 100, plat::TRect{0, Height - 10, 254, Height}, true);
}

void Tdosk_SelFamousFight_Num::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(true, this);
  DrawFamousLargeText(Left + 60, Top + 10, kWarOutlined, 0xFC00, 0, 220, 24, FamousGbk("名 门 之 战"));
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  for (int i = 0; i < 2; ++i) {
    const std::string text = FamousWarOpenChoices.At(i + 1);
    const bool over = OverOption(i, mx, my);
    DrawFamousText(Left + 18, Top + 40 + 18 * i, 0, over ? 31 : 2113, over ? 2016 : 0,
                12 * static_cast<int32_t>(text.size()), 16, text, !over);
  }
  if (OverOption(1, mx, my) && Opened(FMatch))
    DrawFamousText(Left + 30, Top + 80, 0, 0xF800, 0, 250, 16,
                FamousGbk("开启人:") + FMatches[static_cast<size_t>(FMatch)].OpenerName);
  DrawFamousText(Left + 195, Top + 60, 0, 31, 0, 80, 15, FamousGbk("场次:") + std::to_string(FMatch));
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_SelFamousFight_Num::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (OverOption(0, x, y)) {
    SendFamousWar(std::string{kWarRequest, 0x16});
    CloseWindow();
  } else if (OverOption(1, x, y)) {
    if (!Opened(FMatch)) return TellPlayer(FamousGbk("尚未有人开启名门之战！"));
    SendFamousWar(std::string{kWarRequest, 0x17, static_cast<char>(FMatch)});
    CloseWindow();
  }
}

void Tdosk_SelFamousFight_Num::OpenRankPop() {
  if (!dosk_RankPop1) {
    dosk_RankPop1 = new Tdosk_RankPop();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_RankPop1);
  }
  ShowPopupAt(dosk_RankPop1, 0, 0);
}

void Tdosk_SelFamousFight_Num::CloseWindow() {
  FreeFamousRankPop();
  if (dosk_SelFamousFight_Num1 == this) dosk_SelFamousFight_Num1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

// ------------------------------------------------------------- drop-down

Tdosk_RankPop::Tdosk_RankPop() {
  SetBounds(310, 266, 40, 220);
  Picture = UiPicIndex("new011");
  SetEnabled(true);
  SetVisible(false);
}

int Tdosk_RankPop::RowAt(int32_t x, int32_t y) const {
  for (int n = 1; n <= Tdosk_SelFamousFight_Num::kMatches; ++n) {
    const int32_t top = Top + 4 + 20 * (n - 1);
    if (x >= Left + 12 && x < Left + 28 && y >= top && y < Top + 19 + 20 * (n - 1)) return n;
  }
  return 0;
}

void Tdosk_RankPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, false);
  const Tdosk_SelFamousFight_Num* owner = dosk_SelFamousFight_Num1;
  const int hovered = RowAt(handler.MouseX, handler.MouseY);
  auto number = [](int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); };
  for (int n = 1; n <= Tdosk_SelFamousFight_Num::kMatches; ++n) {
    const int32_t y = Top + 4 + 20 * (n - 1);
    const bool over = n == hovered;
    DrawFamousText(Left + 12, y, 0, over ? 2016 : 2113, over ? 0xF800 : 0, 20, 15, number(n), !over);
    if (!owner || !owner->Opened(n)) continue;
    const FamousMatchRecord& m = owner->FMatches[static_cast<size_t>(n)];
    const std::string text = m.Started ? FamousGbk("《该场次已开战》")
                                       : FamousGbk("《人数：") + std::to_string(m.Members) + FamousGbk("》") +
                                             m.OpenerName;
    DrawFamousText(Left + 43, y, 0, 0xFFE0, 0xF800, 300, 20, text, false);
  }
  if (hovered == 0 && owner)
    DrawFamousText(Left + 12, Top + 4 + 20 * (owner->FMatch - 1), 0, 2016, 0xF800, 20, 15,
                number(owner->FMatch), false);
  HitTestSelf(handler);
  Tqel_PopForm::PaintAndHitTest(handler);
}

void Tdosk_RankPop::MouseDown(TShiftState, int32_t, int32_t) {
  if (!qel_MenuHandler || !dosk_SelFamousFight_Num1) return;
  const int n = RowAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  if (n == 0) return;
  Tdosk_SelFamousFight_Num& owner = *dosk_SelFamousFight_Num1;
  if (owner.FMatches[static_cast<size_t>(n)].Started) return TellPlayer(FamousGbk("该场次已开战"));
  owner.FMatch = n;
  FreeFamousRankPop();
}

// ------------------------------------------------------------- war window

Tdosk_FamousFight::Tdosk_FamousFight(TFamousWar* war, int32_t ownRoleId)
    : FStandIn(war ? nullptr : std::make_unique<TFamousWar>()),
      FWar(war ? *war : *FStandIn),
      FOwnRoleId(ownRoleId) {
  SetBounds(0, 0, 500, 400);
  Picture = UiPicIndex("ash005");
  FSlotPic = UiPicIndex("market06");
  const bool simplified = IsSimplifiedChinese(false);
  for (int i = 0; i < 4; ++i) {
    FCornerPics[static_cast<size_t>(i)] = UiPicIndex("bullet0" + std::to_string(i + 1));
    FTitlePics[static_cast<size_t>(i)] =
        UiPicIndex("Famous" + std::to_string(i + 1) + (simplified ? "s" : ""));
  }
  for (int i = 0; i < 3; ++i)
    FEmblemPics[static_cast<size_t>(i)] = UiPicIndex("god00" + std::to_string(i + 1));
  FFieldPics = {UiPicIndex("Scene1750"), UiPicIndex("Scene1751")};
  FHintTime = qel_NowTime;

  FMarker = FamousButton(this, new Tqel_Button(this), 0, 0, 0, 0, "seaf75", [] {});
  FMarker->SetVisible(false);
  FCloseButton = FamousCloseButton(this, 765, 10, 16, 16, "cls002",
                           [this] { CloseWindow(); });
  FJoinButton = FamousButton(this, new Tqel_Button(this), 300, 450, 48, 20, "amuse04",
                          [this] { JoinCamp(); });
  FCancelButton = FamousButton(this, new Tqel_Button(this), 480, 450, 48, 20, "amuse06",
                            [this] { CancelClick(); });
  FStartButton = FamousButton(this, new Tqel_Button(this), 300, 450, 48, 20, "amuse07",
                           [this] { StartWar(); });
  FFieldArrows[0] = FamousButton(this, new Tqel_Button(this), 137, 428, 10, 11, "seaf25",
                              [this] { ChooseBattlefield(1); });
  FFieldArrows[1] = FamousButton(this, new Tqel_Button(this), 137, 465, 10, 11, "seaf26",
                              [this] { ChooseBattlefield(2); });
  for (int k = 1; k <= 3; ++k) {
    Tqel_Button* b = FamousCloseButton(this, 15, 107 * k + 23, 29, 29,
                               "seaf74", [this, k] { ChooseCamp(k); });
    b->SetTag(8);
    FCampButtons[static_cast<size_t>(k - 1)] = b;
  }
  SetEnabled(true);
  SetVisible(true);
}

bool Tdosk_FamousFight::IsOpener() const {
  return FWar.FOpenerId != 0 && FWar.FOpenerId == FOwnRoleId;
}

void Tdosk_FamousFight::ShowModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_FamousFight::ChooseCamp(int camp) {
  if (camp >= 1 && camp <= 3) FCamp = static_cast<uint8_t>(camp);
}

void Tdosk_FamousFight::JoinCamp() {
  SendFamousWar(std::string{kWarRequest, 0x18, static_cast<char>(FWar.FMatch), static_cast<char>(FCamp)});
}

void Tdosk_FamousFight::ChooseBattlefield(int field) {
  if (!IsOpener() || FWar.FBattlefield == field) return;
  const uint16_t scene = field == 1 ? 1750 : 1751;
  SendFamousWar(std::string{kWarRequest, 0x1A, static_cast<char>(FWar.FMatch),
                      static_cast<char>(scene & 0xFF), static_cast<char>(scene >> 8)});
}

void Tdosk_FamousFight::StartWar() {
  if (!IsOpener()) return;
  bool others = false;
  for (size_t k = 1; k < 3; ++k)
    for (const FamousCampSlot& slot : FWar.FCamps[k]) others = others || slot.PlayerId != 0;
  if (!others) return TellPlayer(FamousGbk("其他阵营人数不足"));
  SendFamousWar(std::string{kWarRequest, 0x1B, static_cast<char>(FWar.FMatch), 0x02});
  Release();
}

void Tdosk_FamousFight::CloseWindow() {
  if (IsOpener())
    SendFamousWar(std::string{kWarRequest, 0x1B, static_cast<char>(FWar.FMatch), 0x01});
  else if (FCamp != 0 || FWar.Joined)
    SendFamousWar(std::string{kWarRequest, 0x19, static_cast<char>(FWar.FMatch)});
  Release();
}

void Tdosk_FamousFight::Release() {
  FWar = TFamousWar{};
  if (dosk_FamousFight1 == this) dosk_FamousFight1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void Tdosk_FamousFight::HideJoinControls(int camp) {
  for (int k = 1; k <= 3; ++k)
    if (k != camp) HideFamousControl(FCampButtons[static_cast<size_t>(k - 1)]);
  HideFamousControl(FJoinButton);
}

std::string Tdosk_FamousFight::FormatCountdown(int32_t seconds) {
  return FamousGbk("离开战时间剩余:") + std::to_string(seconds / 60) + FamousGbk("分") +
         std::to_string(seconds % 60) + FamousGbk("秒");
}

void Tdosk_FamousFight::Paint() {
  if (IsOpener()) {
    FCamp = 1;
    HideFamousControl(FJoinButton);
    HideFamousControl(FCampButtons[1]);
    HideFamousControl(FCampButtons[2]);
  } else {
    HideFamousControl(FStartButton);
    HideFamousControl(FFieldArrows[0]);
    HideFamousControl(FFieldArrows[1]);
  }
  // The 500 x 400 picture spread over 800 x 500.
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(Picture, Left + 400, Top, plat::TRect{100, 0, 500, 400}, true);
  DrawUiPicRect(Picture, Left, Top + 300, plat::TRect{0, 200, 500, 400}, true);
  DrawUiPicRect(Picture, Left + 400, Top + 300, plat::TRect{100, 200, 500, 400}, true);
  const int32_t corners[4][2] = {{0, 0}, {767, 0}, {0, 464}, {767, 464}};
  for (size_t i = 0; i < 4; ++i) DrawUiPic(FCornerPics[i], corners[i][0], corners[i][1], true);
  const int32_t emblemY[3] = {130, 230, 336};
  for (size_t i = 0; i < 3; ++i) DrawUiPic(FEmblemPics[i], 45, emblemY[i], true);
  for (size_t i = 0; i < 4; ++i) DrawUiPic(FTitlePics[i], 160 + 130 * static_cast<int32_t>(i), 30, true);
  for (int k = 1; k <= 3; ++k)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 4; ++c)
        DrawUiPic(FSlotPic, Left + 80 + 180 * c, Top + 135 + 40 * r + 105 * (k - 1), true);
  for (int k = 1; k <= 3; ++k)
    for (int n = 1; n <= 8; ++n) {
      const FamousCampSlot& slot = FWar.FCamps[static_cast<size_t>(k - 1)][static_cast<size_t>(n - 1)];
      const int32_t x = n <= 4 ? Left + 180 * n - 90 : Left + 180 * n - 810;
      const int32_t y = n <= 4 ? Top + 106 * k + 37 : Top + 106 * k + 77;
      DrawFamousText(x, y, kWarOutlined, 0xF800, 0, 200, 24, slot.Name);
    }
  if (FCamp != 0) {
    FMarker->SetBounds(20, 107 * FCamp + 29, 18, 18);
    FMarker->SetVisible(true);
  } else {
    DrawFamousLargeText(80, 106, 0, 0xFFFF, 0xF800, 260, 16, FamousGbk("请选择欲加入阵营"), false);
    if (qel_NowTime <= FHintTime + 2000) {
      for (int k = 1; k <= 3; ++k)
        DrawFamousText(5, 105 * k + 60, 0, 31, 2016, 300, 16, CampNames.At(k), false);
    } else if (qel_NowTime > FHintTime + 3000) {
      FHintTime = qel_NowTime;
    }
  }
  if (FWar.FCountdown > 0 && qel_NowTime - FWar.FLastTick > 1000) {
    --FWar.FCountdown;
    FWar.FLastTick = qel_NowTime;
  }
  const bool last = FWar.FCountdown < 60;
  DrawFamousText(550, 450, 0, last ? 0xFFFF : 31, last ? 0xF800 : 2016, 360, 16,
              FormatCountdown(FWar.FCountdown), false);
  if (FWar.FBattlefield == 1 || FWar.FBattlefield == 2) {
    const size_t f = FWar.FBattlefield - 1u;
    DrawFamousText(Left + 150, Top + 435, 0, 31, 0, 200, 16, FamousGbk("战场名称:"));
    DrawFamousText(Left + 170, Top + 455, kWarOutlined, 0xFC00, 0, 200, 16, FamousGbk(kFieldNames[f]));
    DrawUiPic(FFieldPics[f], Left + 40, Top + 418, true);
  }
}

void Tdosk_FamousFight::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

Tdosk_FamousFight::~Tdosk_FamousFight() {
  if (dosk_FamousFight1 == this) dosk_FamousFight1 = nullptr;
}

void FreeFamousWarForms() {
  FreeFamousRankPop(true);
  Tqel_Form* const forms[] = {dosk_SelFamousFight_Num1, dosk_FamousFight1};
  for (Tqel_Form* form : forms) {
    if (!form) continue;
    FreeWindowNow(form, TCloseModal::Always);
  }
}
