#pragma once
// The area map: a full-screen map of one of four large areas, shown in
// place of the world map when the player stands on a map of such an area.
// It scrolls over the area picture and marks the own place (blinking), the
// party members' places and the scene's target point.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"
#include "windows/map/world_map_form.h"

class TClientRegistry;
class THobb_AddButton;

// A map's place on its area picture: the area (1..4, 0 for none) and the
// point on the area's picture.
struct TAreaPoint {
  uint8_t Area = 0;
  int32_t X = 0, Y = 0;
};

class THobb_MapForm : public Tqel_Form {
 public:
  static constexpr int32_t kWidth = 800, kHeight = 600;

  THobb_MapForm();
  ~THobb_MapForm() override;

  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Show();
  // 1 left, 2 right, 3 up, 4 down, 0 none; then the view is kept on the
  // picture.
  void Scroll(int32_t direction);
  void PlaceMembers();
  static bool IsOnAreaMap(uint16_t map);
  // Mode 1 also takes the area's picture and centres the view on the point.
  TAreaPoint MapToArea(int32_t mode, uint16_t map, uint16_t x, uint16_t y);

  int32_t FScrollX = 0, FScrollY = 0;
  int32_t FAreaPic = -1, FAreaWidth = kWidth, FAreaHeight = kHeight;
  uint8_t FOwnArea = 0;
  TAreaPoint FOwnMark, FTargetMark;
  std::array<TAreaPoint, TPelk_MapForm::kMaxPartyPlaces> FPartyMarks{};
  // The party's places as the server last sent them.
  std::array<PartyPlace, TPelk_MapForm::kMaxPartyPlaces> FPartyPlaces{};
  size_t FPartyPlaceCount = 0;
  int32_t FFramePic = -1, FOwnPic = -1, FPartyPic = -1, FTargetPic = -1;
  std::array<THobb_AddButton*, 4> FArrows{};
  bool FBlink = false;
};

extern THobb_MapForm* qel_AreaMapForm;

// The area and point of a map's position without touching any window.
TAreaPoint AreaPointOf(uint16_t map, uint16_t x, uint16_t y);

void RegisterAreaMap(TClientRegistry& registry);
