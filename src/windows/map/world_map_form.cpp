#include "windows/map/world_map_form.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/vehicles/carts.h"

TPelk_MapForm* qel_MapForm = nullptr;

namespace {

// The found-person marker shows for a minute after the answer.
constexpr uint32_t kFoundMarkerMs = 60000;
// Both marker strips have two frames; the right one is drawn.
const plat::TRect kRightFrame = plat::Rect(12, 0, 24, 12);
const plat::TRect kFoundFrame = plat::Rect(0, 0, 12, 12);

// Place names wrap at 100 pixels in rows of 15.
constexpr int32_t kNameWrap = 100, kNameRow = 15;
constexpr uint16_t kNameWhite = 0xFFFF, kNameBlue = 0x001F, kNameYellow = 0xFFE0,
                   kNameOrange = 0xFC00;

struct TPlaceName {
  const char* Utf8;
  int32_t X;
  int32_t Y;
  uint16_t Colour;
};

// In drawing order, at world-map points.
constexpr TPlaceName kPlaceNames[] = {
    {"高昌", 34, 27, kNameWhite},         {"计老人居", 16, 129, kNameWhite},
    {"光明顶", 8, 254, kNameWhite},       {"昆仑山", 82, 282, kNameWhite},
    {"天鹰教", 153, 270, kNameWhite},     {"星宿海", 80, 177, kNameWhite},
    {"西夏", 206, 91, kNameWhite},        {"灵鹫宫", 229, 24, kNameWhite},
    {"摩天崖", 338, 122, kNameWhite},     {"蝴蝶谷", 509, 133, kNameWhite},
    {"绿柳庄", 691, 429, kNameWhite},     {"青城", 650, 340, kNameWhite},
    {"雪山", 525, 465, kNameWhite},       {"大理", 611, 754, kNameWhite},
    {"崆峒", 795, 565, kNameWhite},       {"峨嵋", 835, 435, kNameWhite},
    {"恒山", 890, 185, kNameWhite},       {"雁门关", 1060, 60, kNameWhite},
    {"少林寺", 1501, 201, kNameWhite},    {"武当", 1322, 264, kNameWhite},
    {"华山", 1137, 205, kNameWhite},      {"终南山", 970, 355, kNameWhite},
    {"衡山", 1160, 500, kNameWhite},      {"血刀门", 452, 404, kNameWhite},
    {"京城", 1542, 57, kNameWhite},       {"丐帮", 1304, 19, kNameWhite},
    {"破军城", 463, 240, kNameWhite},     {"贪狼城", 1038, 251, kNameWhite},
    {"天魁城", 562, 362, kNameWhite},     {"艮山城", 1102, 469, kNameWhite},
    {"巽风城", 1535, 246, kNameWhite},    {"燕子坞", 1378, 451, kNameWhite},
    {"药王庄", 1545, 419, kNameWhite},    {"梅庄", 1372, 517, kNameWhite},
    {"扬州城", 1463, 780, kNameWhite},    {"百花村", 618, 86, kNameWhite},
    {"雁阳村", 977, 76, kNameWhite},      {"绿柳村", 731, 454, kNameWhite},
    {"剑芫村", 1033, 411, kNameWhite},    {"怀湘村", 1370, 215, kNameWhite},
    {"天禄村", 296, 255, kNameWhite},     {"梅村", 1472, 532, kNameWhite},
    {"欣合村", 1237, 701, kNameWhite},    {"大理镇", 600, 734, kNameWhite},
    {"京城小镇", 1531, 122, kNameWhite},  {"西夏镇", 103, 60, kNameWhite},
    {"扬州小镇", 1505, 708, kNameWhite},  {"沁扬村", 1545, 333, kNameWhite},
    {"码头", 1623, 767, kNameWhite},      {"黑木崖", 410, 866, kNameWhite},
    {"五毒教", 748, 800, kNameWhite},     {"毒龙洞", 752, 850, kNameWhite},
    {"嵩山", 1556, 174, kNameWhite},      {"泰山", 1448, 393, kNameWhite},
    {"辽国", 424, -300, kNameWhite},      {"平一指居", 866, 90, kNameWhite},
    {"青郎村", 631, -35, kNameWhite},     {"莞香镇", 1380, -190, kNameBlue},
    {"外国市集", 1400, -532, kNameBlue},  {"洋人行馆", 1221, -451, kNameBlue},
    {"回族市集", -365, 42, kNameWhite},   {"苗族市集", 570, 854, kNameWhite},
    {"大理洞", 500, 552, kNameYellow},    {"马洞", 948, 42, kNameYellow},
    {"天禄洞", 305, 278, kNameYellow},    {"丐帮洞", 1308, 91, kNameYellow},
    {"大兴安岭", 1506, -37, kNameYellow}, {"扬州洞", 1343, 729, kNameYellow},
    {"梅庄洞", 1306, 496, kNameYellow},   {"逍遥洞", 939, 466, kNameYellow},
    {"血刀洞", 506, 253, kNameYellow},    {"云南洞", 498, 760, kNameYellow},
    {"新疆洞", -218, 38, kNameYellow},    {"西伯利亚洞", 1497, -494, kNameOrange},
    {"远古遗址", -330, 55, kNameYellow},  {"娱乐市集", 1423, 802, kNameWhite},
};

// The headquarters icon stands on the points of the four headquarters maps.
constexpr TMapPoint kHeadquartersIcons[] = {{438, 240}, {1033, 231}, {557, 342}, {1097, 449}};

const std::vector<std::string>& PlaceNamesGbk() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const TPlaceName& n : kPlaceNames) out.push_back(plat::Utf8ToGbk(n.Utf8));
    return out;
  }();
  return names;
}

uint8_t WorldMapSceneKind() {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : uint8_t{kSceneKindWorld};
}

uint16_t WorldMapOwnMap() {
  const Tqel_Man* own = OwnMan();
  return own ? own->NowMap : 0;
}

std::unique_ptr<TPelk_MapForm>& StageWorldMapForm() {
  static std::unique_ptr<TPelk_MapForm> form;
  return form;
}

Tqel_Button* WorldMapArrow(TPelk_MapForm* form, int32_t x, int32_t y, const char* picture,
                         void (TPelk_MapForm::*page)()) {
  auto* b = new Tqel_Button(form);
  b->SetBounds(x, y, 25, 25);
  b->Picture = UiPicIndex(picture);
  b->OnPress = [form, page] { (form->*page)(); };
  return b;
}

}  // namespace

TPelk_MapForm::TPelk_MapForm() {
  Left = 0;
  Top = 0;
  BorderWidth = 0;
  FLeftButton = WorldMapArrow(this, 25, 270, "map011", &TPelk_MapForm::PageLeft);
  FRightButton = WorldMapArrow(this, 750, 270, "map012", &TPelk_MapForm::PageRight);
  FUpButton = WorldMapArrow(this, 750, 240, "map013", &TPelk_MapForm::PageUp);
  FDownButton = WorldMapArrow(this, 750, 300, "map014", &TPelk_MapForm::PageDown);
  FOwnMarkerPic = UiPicIndex("inf005");
  FPartyMarkerPic = UiPicIndex("inf006");
  FFoundMarkerPic = UiPicIndex("fpoint");
}

void TPelk_MapForm::SetVisible(bool value) {
  Tqel_Form::SetVisible(value);
  if (!value) ResetOpening();
}

void TPelk_MapForm::ResetOpening() {
  FPaged = false;
  FCityState = 0;
  if (qel_CityMapService) qel_CityMapService->HideCityMap();
}

void TPelk_MapForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) {
    ResetOpening();
    return;
  }
  if (WorldMapSceneKind() == kSceneKindBattle) {
    FPaged = false;
    return;
  }
  if (FCityState == 0) TryOpenCityMap(*this);
  // The city map window covers the screen; the world map stays open behind.
  if (FCityState == 2) return;
  const bool rows = FCol == 0 || FCol == 2 || FCol == 3;
  FUpButton->SetEnabled(rows);
  FDownButton->SetEnabled(rows);
  if (!FPaged) ChoosePage();
  DrawBackground();
  const TMapPoint view = PageViewOffset(FCol, FRow);
  DrawPlaceNames(view.X, view.Y);
  for (const TMapPoint& p : kHeadquartersIcons)
    DrawMapPic("Map018", p.X - view.X, p.Y - view.Y, true);
  FBlink = !FBlink;
  if (FBlink) {
    const std::optional<TMapPoint> own = OwnMarkerPoint();
    if (qel_SceneCtrl) {
      // A found time of 0 means nobody was found: the program's clock starts
      // near 0, so the minute alone would show a marker for nobody.
      if (qel_SceneCtrl->FFoundTime != 0 &&
          qel_NowTime - qel_SceneCtrl->FFoundTime < kFoundMarkerMs)
        DrawFoundMarker(view.X, view.Y);
      else
        qel_SceneCtrl->FFoundTime = 0;
    }
    if (own) DrawMarker(FOwnMarkerPic, kRightFrame, *own);
    DrawPartyMarkers(view.X, view.Y);
  }
  // The map covers the whole screen for input; the arrows claim their own.
  handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TPelk_MapForm::PageLeft() {
  if (FCol == 2 && (FRow == -2 || FRow == 1 || FRow == -1)) return;
  FPaged = true;
  if (FCol >= 2 && FRow <= -2) FRow = 0;
  FCol = std::max(FCol - 1, -1);
}

void TPelk_MapForm::PageRight() {
  if ((FCol == 2 && (FRow == -2 || FRow == -1)) || (FCol == 0 && FRow == 1)) return;
  FPaged = true;
  FCol = std::min(FCol + 1, FColCount - 1);
  if (!(FCol == 3 && FRow == 1) && FCol != 0) FRow = 0;
}

void TPelk_MapForm::PageUp() {
  FPaged = true;
  FRow -= 1;
  if (FCol != 0 && FCol != 2 && FRow < 0) FRow = 0;
  if (FCol == 2) FRow = std::max(FRow, -2);
  if (FCol == 0) FRow = std::max(FRow, -1);
}

void TPelk_MapForm::PageDown() {
  FPaged = true;
  FRow = std::min(FRow + 1, FRowCount - 1);
}

void TPelk_MapForm::ChoosePage() {
  ChoosePageFor(WorldMapSceneKind(), WorldMapOwnMap(), FCol, FRow);
}

std::optional<TMapPoint> TPelk_MapForm::OwnMarkerPoint() {
  const Tqel_Man* own = OwnMan();
  int32_t x = own ? own->GetX() : 0;
  int32_t y = own ? own->GetY() : 0;
  // A rider of a scheduled coach or ferry is where his vehicle is.
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0 && qel_CartManager)
    if (const TMorv_Cart* cart =
            qel_CartManager->GetCart(qel_CartManager->IndexOfCart(qel_Role1->FGetOnCartID))) {
      x = cart->FX;
      y = cart->FY;
    }
  const TMapPoint view = PageViewOffset(FCol, FRow);
  return OwnMarkerScreenPoint(WorldMapSceneKind(), WorldMapOwnMap(), x, y, view.X, view.Y);
}

void TPelk_MapForm::DrawBackground() {
  const int32_t L = Left, T = Top, W = FPageWidth, H = FPageHeight;
  switch (FCol) {
    case -1:
      DrawMapPic("Map027", L, T, false);
      DrawMapPic("Map031", L + W, T, false);
      break;
    case 0:
      if (FRow == -1) {
        DrawMapPic("Map025", L, T, false);
        DrawMapPic("Map031", L, T + H, false);
      } else if (FRow == 0) {
        DrawMapPic("Map031", L, T, false);
      } else {
        DrawMapPic("Map031", L, T - H, false);
        DrawMapPic("Map028", L, T + H, false);
      }
      break;
    case 1:
      DrawMapPic("Map031", L - W, T, false);
      DrawMapPic("Map030", L + W, T, false);
      break;
    case 2:
      if (FRow == -2) {
        DrawMapPic("Map029", L, T, false);
        DrawMapPic("Map026", L, T + H, false);
      } else if (FRow == -1) {
        DrawMapPic("Map026", L, T, false);
      } else if (FRow == 0) {
        DrawMapPic("Map030", L, T, false);
      } else if (FRow == 1) {
        DrawMapPic("Map030", L, T - H, false);
        DrawMapPic("Map032", L, T + H, false);
      }
      break;
    case 3:
      if (FRow == 0) {
        DrawMapPic("Map030", L - W, T, false);
        DrawMapPic("Map024", L + W, T, false);
      } else if (FRow == 1) {
        DrawMapPic("Map030", L - W, T - H, false);
        DrawMapPic("Map032", L - W, T + H, false);
        DrawMapPic("Map024", L + W, T - H, false);
      }
      break;
    default:
      break;
  }
}

void TPelk_MapForm::DrawPlaceNames(int32_t h, int32_t c) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const std::vector<std::string>& names = PlaceNamesGbk();
  for (size_t i = 0; i < names.size(); ++i) {
    const TPlaceName& n = kPlaceNames[i];
    const int32_t x = n.X - h, y = n.Y - c;
    // Most names lie on other pages; a name's text stays within its wrap
    // width and two rows, so one wholly off the screen is not drawn.
    if (x >= 800 || x + kNameWrap <= 0 || y >= 600 || y + 2 * kNameRow <= 0) continue;
    qel_Chinese->DrawText(x, y, 0, n.Colour, 0, kNameWrap, kNameRow, names[i], *qel_BackSurface,
                          true);
  }
}

void TPelk_MapForm::DrawPartyMarkers(int32_t h, int32_t c) {
  const uint8_t count = std::min(FPartyPlaceCount, kMaxPartyPlaces);
  for (uint8_t i = 0; i < count; ++i) {
    const PartyPlace& p = FPartyPlaces[i];
    if (auto at = PartyMarkerScreenPoint(p.Map, p.X, p.Y, h, c))
      DrawMarker(FPartyMarkerPic, kRightFrame, *at);
  }
}

void TPelk_MapForm::DrawFoundMarker(int32_t h, int32_t c) {
  // The found marker blinks once more on the clock's own parity.
  if (!qel_SceneCtrl || qel_NowTime % 2 != 0) return;
  const Tqel_SceneCtrl& s = *qel_SceneCtrl;
  if (auto at = FoundMarkerScreenPoint(s.FFoundMap, s.FFoundX, s.FFoundY, h, c))
    DrawMarker(FFoundMarkerPic, kFoundFrame, *at);
}

void TPelk_MapForm::SetPartyPlaces(const PartyPlace* places, size_t count) {
  FPartyPlaceCount = static_cast<uint8_t>(std::min<size_t>(count, kMaxPartyPlaces));
  std::copy(places, places + FPartyPlaceCount, FPartyPlaces.begin());
}

void TPelk_MapForm::DrawMapPic(const char* name, int32_t x, int32_t y, bool keyed) {
  DrawUiPic(UiPicIndex(name), x, y, keyed);
}

void TPelk_MapForm::DrawMarker(int32_t pic, const plat::TRect& frame, TMapPoint at) {
  DrawUiPicRect(pic, at.X, at.Y, frame, true);
}

// ------------------------------------------------------------ the city map

TCityMapService* qel_CityMapService = nullptr;

void TryOpenCityMap(TPelk_MapForm& form) {
  form.FCityState = 1;
  // On the normal map scene (the element scene of the towns and the land)
  // of a map of the area groups, the area map takes over when it covers the
  // map.
  if (WorldMapSceneKind() != kSceneKindElement || !qel_CityMapService) return;
  const uint16_t map = WorldMapOwnMap();
  switch (map / 100) {
    case 0:
    case 13:
    case 28:
    case 33:
    case 81:
    case 82:
      if (qel_CityMapService->OpenHere(map)) form.FCityState = 2;
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------ stage life

void BuildMapForm() {
  BuildStageForm(StageWorldMapForm(), qel_MapForm);
  if (qel_MenuHandler) qel_MenuHandler->WorldMapWindow = qel_MapForm;
}

void FreeMapForm() {
  if (qel_MenuHandler && qel_MenuHandler->WorldMapWindow == qel_MapForm)
    qel_MenuHandler->WorldMapWindow = nullptr;
  FreeStageForm(StageWorldMapForm(), qel_MapForm);
}

// ------------------------------------------------------------ message 149

void HandleAreaMarkers(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  constexpr size_t kEntryBytes = 6;
  std::array<PartyPlace, TPelk_MapForm::kMaxPartyPlaces> places{};
  const size_t count = std::min<size_t>(body.Remaining() / kEntryBytes, places.size());
  for (size_t i = 0; i < count; ++i) {
    places[i].Map = body.ReadWord();
    places[i].X = body.ReadWord();
    places[i].Y = body.ReadWord();
  }
  body.ReadRest();  // entries past ten and a short tail are not used
  if (qel_MapForm) qel_MapForm->SetPartyPlaces(places.data(), count);
  if (qel_CityMapService) qel_CityMapService->RefreshPartyMarkers(places.data(), count);
}
