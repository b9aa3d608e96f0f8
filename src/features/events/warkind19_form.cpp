#include "features/events/warkind19_form.h"

#include "battle/zarn.h"
#include "foundation/tables/game_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "world/man/man_manager.h"

Tdosk_Warkind_19_Form* dosk_Warkind_19_Form1 = nullptr;

namespace {

// Entries of the picture table, 1-based as the table is.
constexpr int kPicMiniMapFrame = 16;  // "war19_05"
constexpr int kPicMiniMap = 17;       // "Dota112"

constexpr int32_t kWhite = 0xFFFF;
constexpr int32_t kImeBack = 0x0841;
constexpr uint8_t kHeroBattleKind = 19;

uint16_t OwnMap() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

// The first maps of the battle show the mini-map with the team markers.
bool IsMiniMapMap(uint16_t map) {
  return map >= 17001 && map <= 17003;
}

// The zone map's piece and its place for each map of the camp battle.
struct TZonePiece {
  uint16_t Map;
  int Piece;  // 1..11, "Dota_J" + piece
  int32_t X, Y;
};
constexpr TZonePiece kZonePieces[] = {
    {17164, 1, 630, 9},  {17165, 2, 669, 9},   {17166, 3, 708, 9},   {17167, 4, 747, 9},
    {17129, 5, 615, 47}, {17168, 6, 688, 47},  {17128, 7, 763, 47},  {17169, 8, 630, 86},
    {17170, 9, 669, 86}, {17171, 10, 708, 86}, {17172, 11, 747, 86},
};

bool HeroBattleRunning() {
  return qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle &&
         Zarn().FBattleKind == kHeroBattleKind;
}

}  // namespace

Tdosk_Warkind_19_Form::Tdosk_Warkind_19_Form() {
  SetBounds(0, 444, 800, 156);
  SetBorderWidth(0);
  FLastChatTime = qel_NowTime;
  FBackground = UiPicIndex("war19_01");
  for (int i = 0; i < static_cast<int>(FPics.size()); ++i)
    FPics[static_cast<size_t>(i)] = UiPicIndex(Mode19PictureNames.At(i + 1));
  for (int i = 0; i < static_cast<int>(FMapPics.size()); ++i)
    FMapPics[static_cast<size_t>(i)] = UiPicIndex(Mode19StartPictureNames.At(i + 1));
  FMarkerSheet = UiPicIndex("DotaGroup");
  Picture = FBackground;
}

Tdosk_Warkind_19_Form::~Tdosk_Warkind_19_Form() {
  if (dosk_Warkind_19_Form1 == this) dosk_Warkind_19_Form1 = nullptr;
}

bool Tdosk_Warkind_19_Form::IsListed(int32_t roleId) const {
  if (roleId == 0) return false;
  // SEAM: the team markers are filled by the hero-battle message's handler,
  // not registered yet.
  for (const TWarkind19Marker& m : FTeamMarkers)
    if (m.FPlayerId == roleId) return true;
  return false;
}

void Tdosk_Warkind_19_Form::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  // SEAM: the shown slot is set by the hero-battle message's handler when
  // the battle (re)starts and by the battle view's click on a unit in battle
  // kind 19; the team markers by that handler. Neither is built yet.
  if (FShownSlot == 0) return;
  const uint16_t map = OwnMap();
  if (IsMiniMapMap(map)) {
    DrawUiPic(FPics[kPicMiniMapFrame - 1], 718, 0, true);
    DrawUiPic(FPics[kPicMiniMap - 1], 729, 19, true);
    for (int k = 1; k <= static_cast<int>(FTeamMarkers.size()); ++k) {
      const TWarkind19Marker& m = FTeamMarkers[static_cast<size_t>(k - 1)];
      if (m.FPlayerId <= 0) continue;
      DrawUiPicRect(FMarkerSheet, m.FMarkerX, m.FMarkerY, {12 * (k - 1), 0, 12 * k, 12}, true);
    }
  }
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(170, 484, 0, kWhite, kImeBack, 200, 20,
                          ControlBarHost().InputMethodName(), *qel_BackSurface, false);
  if (HeroBattleRunning()) {
    for (const TZonePiece& z : kZonePieces) {
      if (z.Map != map) continue;
      DrawUiPic(FMapPics[0], 607, 0, true);
      DrawUiPic(FMapPics[static_cast<size_t>(z.Piece)], z.X, z.Y, true);
    }
  }
  // SEAM: the shown participant's hero, bars, items, command and skill
  // buttons come with the hero battle's participant and hero tables.
}

void Tdosk_Warkind_19_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (UiPicOpaqueAt(FBackground, handler.MouseX - Left, handler.MouseY - Top))
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

// SEAM: FHeroTable and FHeroSlot are written by the hero battle's messages
// once they are handled; until then no hero has gold or items.
int32_t Tdosk_Warkind_19_Form::HeroGold() const {
  if (FHeroSlot < 1 || FHeroSlot > kHeroCount) return 0;
  const uint8_t* r = FHeroTable.data() + (FHeroSlot - 1) * kHeroRecordBytes;
  return static_cast<int32_t>(r[170] | r[171] << 8 | r[172] << 16 |
                              static_cast<uint32_t>(r[173]) << 24);
}

THeroItemSlot Tdosk_Warkind_19_Form::HeroSlot(int k) const {
  THeroItemSlot s;
  if (FHeroSlot < 1 || FHeroSlot > kHeroCount || k < 0 || k > 5) return s;
  const uint8_t* r = FHeroTable.data() + (FHeroSlot - 1) * kHeroRecordBytes + 276 + 3 * k;
  s.Code = static_cast<uint16_t>(r[0] | r[1] << 8);
  s.Grade = r[2];
  return s;
}
