#include "features/crafting/stone_maker.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "windows/chat/note_form.h"
#include "gui/window_drop.h"

Tquov_StoneMaker* qel_StoneMaker = nullptr;

namespace {

constexpr char kCrystalArchive[] = "pic\\ItemNpc5.mrg";
constexpr char kCrystalCursorFile[] = "cursor\\cur40_02.ani";
constexpr uint8_t kBagGridMode = 1, kSlotGridMode = 2;
constexpr int32_t kSlotX[3] = {281, 354, 429};

struct TCodeRange {
  uint16_t First, Last;
};
constexpr TCodeRange kSlot1[] = {{36031, 36040}};
constexpr TCodeRange kSlot2[] = {{36051, 36060}};
constexpr TCodeRange kSlot3[] = {{36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041},
                                 {44068, 44068}, {44070, 44070}, {44157, 44161}, {44168, 44168},
                                 {44170, 44170}, {59201, 59230}, {59234, 59264}, {59267, 59297},
                                 {59401, 59430}, {59434, 59463}, {59467, 59496}};

template <size_t N>
bool InRanges(const TCodeRange (&ranges)[N], uint16_t item) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [item](const TCodeRange& r) { return item >= r.First && item <= r.Last; });
}

}  // namespace

bool CrystalSlotAccepts(int32_t slot, uint16_t item) {
  switch (slot) {
    case 1:
      return InRanges(kSlot1, item);
    case 2:
      return InRanges(kSlot2, item);
    case 3:
      return InRanges(kSlot3, item);
    default:
      return false;
  }
}

void DrawStripFrame(plat::Surface& target, const Tqel_MemSur& strip, int32_t frame,
                    int32_t frameWidth, int32_t frameHeight, int32_t x, int32_t y,
                    const TKeyedRuns* runs) {
  if (!strip.FPixels || frame < 0) return;
  // The frame's rectangle in the strip, cut to what the strip holds (a
  // short strip from the archive draws what it has).
  plat::TRect source{0, frame * frameHeight, frameWidth, (frame + 1) * frameHeight};
  if (!plat::IntersectRect(source, source, strip.Bounds())) return;
  // Then to the target: the part that lands outside is left out.
  const plat::TRect place{x, y, x + (source.Right - source.Left), y + (source.Bottom - source.Top)};
  plat::TRect visible;
  if (!plat::IntersectRect(visible, place, plat::TRect{0, 0, target.Width(), target.Height()}))
    return;
  const plat::TRect clipped{source.Left + visible.Left - x, source.Top + visible.Top - y,
                            source.Left + visible.Right - x, source.Top + visible.Bottom - y};
  const plat::SurfaceLock lock = target.Lock();
  if (runs && runs->Width() == strip.FWidth && runs->Height() == strip.FHeight)
    runs->Draw(lock.Bits, lock.Pitch, clipped, visible.Left, visible.Top);
  else
    BlitKeyed565(strip.FPixels, lock.Bits, clipped, visible.Left, visible.Top, 0, strip.FPitch,
                 lock.Pitch);
  target.Unlock();
}

Tquov_StoneMaker::Tquov_StoneMaker() {
  SetBounds(140, 100, 516, 326);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("MDan1");
  FFire = LoadPalettePicture(kCrystalArchive, "DanFire");
  FSmoke = LoadPalettePicture(kCrystalArchive, "DanSmoke");
  for (auto [strip, runs] :
       {std::pair{FFire.get(), &FFireRuns}, std::pair{FSmoke.get(), &FSmokeRuns}})
    if (strip && strip->FPixels)
      runs->Encode(strip->FPixels, strip->FWidth, strip->FHeight, strip->FPitch, 0);
  FClose = new Tqel_Button(this);
  FClose->SetBounds(490, 10, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->SetVisible(true);
  FClose->OnPress = [this] { Close(); };
  FStart = new Tqel_Button(this);
  FStart->SetBounds(320, 254, 112, 36);
  FStart->Picture = ScriptPicIndex("MDanB", "MDanB_s");
  FStart->SetVisible(true);
  FStart->OnPress = [this] { Start(); };

  FBag = new TMorv_Grid(this);
  FBag->SetBounds(24, 48, 232, 168);
  FBag->SetBackgroundPic("market03");
  FBag->Setup(0, 0, 0, kBagGridMode);
  // Only a right-click takes an item out of a slot.
  FBag->OnDropIn = &Tquov_StoneMaker::RefuseDrop;
  using namespace std::placeholders;
  const TMorv_Grid::TDropEvent accepts[3] = {
      std::bind(&Tquov_StoneMaker::AcceptSlot1, this, _1, _2, _3, _4, _5, _6),
      std::bind(&Tquov_StoneMaker::AcceptSlot2, this, _1, _2, _3, _4, _5, _6),
      std::bind(&Tquov_StoneMaker::AcceptSlot3, this, _1, _2, _3, _4, _5, _6)};
  const TMorv_Grid::TClickEvent takeBacks[3] = {
      [this](uint16_t item, uint16_t value, int32_t, int32_t index, uint8_t, uint8_t grade) {
        TakeBackSlot1(item, value, index, grade);
      },
      [this](uint16_t item, uint16_t value, int32_t, int32_t index, uint8_t, uint8_t grade) {
        TakeBackSlot2(item, value, index, grade);
      },
      [this](uint16_t item, uint16_t value, int32_t, int32_t index, uint8_t, uint8_t grade) {
        TakeBackSlot3(item, value, index, grade);
      }};
  for (int32_t i = 0; i < 3; ++i) {
    auto* slot = new TMorv_Grid(this);
    slot->SetBounds(kSlotX[i], 135, 44, 44);
    slot->SetBackgroundPic("itmcell");
    slot->Setup(1, 1, 0, kSlotGridMode);
    slot->SetCaption(std::to_string(i + 1));
    slot->OnDropIn = accepts[i];
    slot->OnRightClick = takeBacks[i];
    FSlots[static_cast<size_t>(i)] = slot;
  }
}

bool Tquov_StoneMaker::AcceptSlot1(uint16_t item, uint16_t, const std::string&, int32_t, uint8_t,
                                   uint8_t grade) {
  return AcceptSlot(1, item, grade);
}
bool Tquov_StoneMaker::AcceptSlot2(uint16_t item, uint16_t, const std::string&, int32_t, uint8_t,
                                   uint8_t grade) {
  return AcceptSlot(2, item, grade);
}
bool Tquov_StoneMaker::AcceptSlot3(uint16_t item, uint16_t, const std::string&, int32_t, uint8_t,
                                   uint8_t grade) {
  return AcceptSlot(3, item, grade);
}
void Tquov_StoneMaker::TakeBackSlot1(uint16_t item, uint16_t value, int32_t index, uint8_t grade) {
  TakeBackSlot(1, item, value, index, grade);
}
void Tquov_StoneMaker::TakeBackSlot2(uint16_t item, uint16_t value, int32_t index, uint8_t grade) {
  TakeBackSlot(2, item, value, index, grade);
}
void Tquov_StoneMaker::TakeBackSlot3(uint16_t item, uint16_t value, int32_t index, uint8_t grade) {
  TakeBackSlot(3, item, value, index, grade);
}
bool Tquov_StoneMaker::RefuseDrop(uint16_t, uint16_t, const std::string&, int32_t, uint8_t,
                                  uint8_t) {
  return false;
}

Tquov_StoneMaker::~Tquov_StoneMaker() {
  if (qel_StoneMaker == this) qel_StoneMaker = nullptr;
}

void Tquov_StoneMaker::OpenWith(const int32_t*, size_t) {
  qel_StoneMaker = this;
  Show();
}

void Tquov_StoneMaker::Show() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_StoneMaker::Close() {
  if (qel_StoneMaker == this) qel_StoneMaker = nullptr;
  // A run closed half-way reports nothing and leaves the work cursor as it
  // is, the way the server's restart arms it with no furnace open: the
  // player's next press cancels it as it cancels any armed action.
  FRunStart = 0;
  DropWindow(this);
}

bool Tquov_StoneMaker::AcceptSlot(int32_t slot, uint16_t item, uint8_t grade) {
  if (!CrystalSlotAccepts(slot, item)) {
    TellPlayerUtf8("该栏位无法放置此物品");
    return false;
  }
  FSlotItem[static_cast<size_t>(slot - 1)] = item;
  FSlotGrade[static_cast<size_t>(slot - 1)] = grade;
  return true;
}

void Tquov_StoneMaker::TakeBackSlot(int32_t slot, uint16_t item, uint16_t value, int32_t index,
                                    uint8_t grade) {
  const auto at = static_cast<size_t>(slot - 1);
  FSlots[at]->RemoveItem(item, value, index, 1, grade);
  FBag->AddItemByKind(item, value, grade, 0, 1);
  FSlotItem[at] = 0;
  FSlotGrade[at] = 0;
}

void Tquov_StoneMaker::ArmCursor() {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kCursorKind, kCrystalCursorFile);
  qel_Cursor->SetKind(kCursorKind);
  qel_Cursor->SetActionMode(true);
}

void Tquov_StoneMaker::Start() {
  if (FSlotItem[0] == 0 || FSlotItem[1] == 0) return TellPlayerUtf8("晶炼资料不足喔");
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub77();
  FStart->SetVisible(false);
  FFrameClock = FRunStart = std::max<uint32_t>(qel_NowTime, 1);
  ArmCursor();
}

void Tquov_StoneMaker::Restart() {
  FFrameClock = FRunStart = std::max<uint32_t>(qel_NowTime, 1);
  ArmCursor();
}

void Tquov_StoneMaker::Animate() {
  if (qel_NowTime - FRunStart >= kRunMs) {
    if (qel_MsgSender) qel_MsgSender->SendCode158Sub78(FSlotItem[0], FSlotItem[1], FSlotItem[2]);
    if (qel_Cursor) qel_Cursor->SetActionMode(false);
    FRunStart = 0;
    FStart->SetVisible(true);
    // The reported materials leave their slots whatever value their
    // entries carry: matched by value 0 alone, a material with a value
    // would stay shown in a slot the run has already emptied.
    for (size_t i = 0; i < FSlots.size(); ++i) {
      TMorv_Grid& slot = *FSlots[i];
      if (FSlotItem[i] != 0 && slot.TabListCount() > 0)
        for (size_t k = 0; k < slot.TabLists[0].size(); ++k)
          if (slot.TabLists[0][k].ItemCode == FSlotItem[i])
            slot.RemoveItem(FSlotItem[i], slot.TabLists[0][k].Value, static_cast<int32_t>(k), 1,
                            FSlotGrade[i]);
      FSlotItem[i] = 0;
      FSlotGrade[i] = 0;
    }
    return;
  }
  if (qel_NowTime - FFrameClock > kFrameMs) {
    FFrameClock = qel_NowTime;
    FFireFrame = (FFireFrame + 1) % kFireFrames;
    FSmokeFrame = (FSmokeFrame + 1) % kSmokeFrames;
  }
  if (!qel_BackSurface) return;
  if (FFire)
    DrawStripFrame(*qel_BackSurface, *FFire, FFireFrame, kFireWidth, kFireHeight, kFireX, kFireY,
                   &FFireRuns);
  if (FSmoke)
    DrawStripFrame(*qel_BackSurface, *FSmoke, FSmokeFrame, kSmokeWidth, kSmokeHeight, kSmokeX,
                   kSmokeY, &FSmokeRuns);
}

void Tquov_StoneMaker::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  FBag->Paint();
  for (TMorv_Grid* slot : FSlots) slot->Paint();
  if (Running()) Animate();
}

void Tquov_StoneMaker::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

namespace {

// Message 188 sub-code 94: the server runs the furnace again.
void HandleCrystalRestart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_StoneMaker)
    qel_StoneMaker->Restart();
  else
    Tquov_StoneMaker::ArmCursor();
}

void FreeStoneMaker() {
  Tquov_StoneMaker* w = qel_StoneMaker;
  if (!w) return;
  qel_StoneMaker = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterStoneMaker(TClientRegistry& registry) {
  registry.AddSubRoute(188, 94, 94, &HandleCrystalRestart, "HandleCrystalRestart");
  registry.AddWindowClass("Tquov_StoneMaker", [] {
    auto* w = new Tquov_StoneMaker();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeStoneMaker);
}
