#pragma once
// The full-screen world map. Ctrl+M opens it and any key or a click closes
// it (the window manager keeps that rule); while it is open it covers the
// game view with one page of the world map, the place names, the four
// headquarters icons, and blinking markers for the player, the party and
// the person a find-person service found. Four arrow buttons page across
// the map; until one is used the page follows the player's map.
//
// The window draws nothing of its own size: it claims the whole screen in
// its hit test, so any press outside its arrows lands on it.
#include <array>
#include <cstdint>
#include <optional>

#include "gui/widgets/qel_form.h"
#include "windows/map/world_map_places.h"

class Tqel_Button;
class Tqel_StageCtrl;
class TNetMsgReader;

// A party member's place: map number and pixel position on that map.
struct PartyPlace {
  uint16_t Map = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
};

class TPelk_MapForm : public Tqel_Form {
 public:
  static constexpr uint8_t kMaxPartyPlaces = 10;

  TPelk_MapForm();

  // Every frame, shown or not: a hidden window resets its paging and city
  // state; an open one draws its page and markers.
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The window manager paints shown windows only, so hiding is where the
  // paging and the city map test go back to their start.
  void SetVisible(bool value) override;

  // The arrow buttons.
  void PageLeft();
  void PageRight();
  void PageUp();
  void PageDown();

  // The page of the own map.
  void ChoosePage();
  // The own marker's screen point for the current page, if it has one.
  std::optional<TMapPoint> OwnMarkerPoint();
  void DrawBackground();
  void DrawPlaceNames(int32_t h, int32_t c);
  void DrawPartyMarkers(int32_t h, int32_t c);
  void DrawFoundMarker(int32_t h, int32_t c);

  // The party's places from the server's answer (at most ten used).
  void SetPartyPlaces(const PartyPlace* places, size_t count);

  int32_t FOwnMarkerPic = -1;    // "inf005", right frame
  int32_t FPartyMarkerPic = -1;  // "inf006", right frame
  int32_t FFoundMarkerPic = -1;  // "fpoint"
  int32_t FCol = 0;              // -1..3
  int32_t FRow = 0;              // -2..1
  int32_t FPageWidth = 400;
  int32_t FPageHeight = 300;
  uint8_t FColCount = 4;
  uint8_t FRowCount = 2;
  bool FPaged = false;
  bool FBlink = false;
  std::array<PartyPlace, kMaxPartyPlaces> FPartyPlaces{};
  uint8_t FPartyPlaceCount = 0;
  // 0 the city map test has not run since the window opened, 1 it ran and
  // the world map draws, 2 the city map window took over.
  uint8_t FCityState = 0;
  Tqel_Button* FLeftButton = nullptr;
  Tqel_Button* FRightButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;

 private:
  // Each opening starts by following the own map and testing for a city map.
  void ResetOpening();
  void DrawMapPic(const char* name, int32_t x, int32_t y, bool keyed);
  void DrawMarker(int32_t pic, const plat::TRect& frame, TMapPoint at);
};

// The game stage's world map; null outside the game stage.
extern TPelk_MapForm* qel_MapForm;
// Made hidden with the game stage's windows and handed to the window
// manager as the window its map key opens; freed with the stage.
void BuildMapForm();
void FreeMapForm();

// What the world map asks of the area map window, which a feature area
// installs; with nothing installed the world map always draws itself.
class TCityMapService {
 public:
  virtual ~TCityMapService() = default;
  // The world map is first drawn on a map of an area group: true when the
  // area map (made and registered on first use) took over and shows.
  virtual bool OpenHere(uint16_t /*map*/) { return false; }
  // The world map was hidden: the area map, when it shows, goes too.
  virtual void HideCityMap() {}
  // The party's places changed (message 149).
  virtual void RefreshPartyMarkers(const PartyPlace* /*places*/, size_t /*count*/) {}
};
extern TCityMapService* qel_CityMapService;

// The city map window takes over on the cities it has pictures for.
void TryOpenCityMap(TPelk_MapForm& form);

// Server message 149, the answer to the party-place request: entries of
// six bytes (map, x, y; little-endian 16-bit), at most ten used; a trailing
// part shorter than an entry is ignored.
void HandleAreaMarkers(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
