#pragma once
// The map view: which 800 x 600 window of the current map is on screen and
// how it follows the own man, and the depth-sorted draw list that every
// world manager fills each frame and that is drawn in (y, x) order.
#include <array>
#include <cstdint>
#include <vector>

#include "gui/map_object.h"
#include "gui/qel_hover_target.h"
#include "world/element_scene_view.h"
#include "world/map_view/map_drawer.h"

class Tqel_MapObject;

// One entry of the draw list: an object, or a map element of the scene's
// drawer (object nil, tag its index).
struct DrawItem {
  int32_t x = 0;
  int32_t y = 0;
  Tqel_MapObject* object = nullptr;
  int32_t tag = 0;
  // For men: the role id, so that the list can be read after the frame
  // without touching a man freed since.
  int32_t roleId = 0;
};

// What the view reads of the player's options and the keyboard. The stage
// installs the answers; with none, every option is off.
class TMapViewOptions {
 public:
  virtual ~TMapViewOptions() = default;
  virtual uint8_t OptionByte(int /*n*/) const { return 0; }
  virtual bool CtrlHeld() const { return false; }
};
extern TMapViewOptions* qel_MapViewOptions;

// Option bytes the view reads.
constexpr int kOptionNameLabels = 69;
constexpr int kOptionCorpsesLast = 70;
constexpr int kOptionSkyLanterns = 77;
constexpr int kOptionFreeView = 94;
// Emotes over the men are shown (message 19).
constexpr int kOptionEmotes = 66;
// The life-skill title in a man's label stack.
constexpr int kOptionLifeSkillTitles = 73;

constexpr int kMaxDrawItems = 2000;
// The size given to a map whose drawer is not loaded: the view then has no
// edges and simply centres on the own man.
constexpr int32_t kUnknownMapSize = 1 << 20;
// Map elements sort after every object on their line.
constexpr int32_t kElementX = 65535;

class Tqel_MapCtrl : public Tqel_HoverWatcher {
 public:
  Tqel_MapCtrl() = default;
  virtual ~Tqel_MapCtrl() = default;
  Tqel_MapCtrl(const Tqel_MapCtrl&) = delete;
  Tqel_MapCtrl& operator=(const Tqel_MapCtrl&) = delete;

  void SetMapSize(int32_t width, int32_t height);
  void CenterViewOn(int32_t x, int32_t y);
  // The scene tick's camera step with the own man's point.
  void FollowPoint(int32_t x, int32_t y);
  void SetViewCentre(int32_t x, int32_t y);
  // Inserts one entry, keeping the list in (y, x) order; a full list takes
  // no more.
  void AddDrawItem(Tqel_MapObject* object, int32_t tag, int32_t x, int32_t y);
  void ClearDrawList() { FDrawCount = 0; }

  // Fills the draw list for the scene kind and draws it into the frame.
  virtual void DrawWorld();
  // Labels, bubbles and marks over everything DrawWorld drew.
  void DrawOverlays();
  void DrawFightMarks();

  int32_t FMinViewX = 0, FMinViewY = 0;
  int32_t FViewX = 0, FViewY = 0;
  int32_t FMapWidth = 0, FMapHeight = 0;
  int32_t FMaxViewX = 0, FMaxViewY = 0;
  std::array<int32_t, 2> FViewCentre{};
  int32_t FScrollKey = 0;  // 0 none, 1 down, 2 right, 3 up, 4 left
  int32_t FDrawCount = 0;
  std::array<DrawItem, kMaxDrawItems> FDrawItems{};
  Tqel_MapObject* FHoverItem = nullptr;

 private:
  // A ground item freed while its label was under the mouse is forgotten.
  void HoverTargetDestroyed(Tqel_HoverTarget* target) override;
  void DrawWorldMap();
  void DrawElementScene();
  void DrawFloorPlan();
  // One object's draw; the object under the mouse becomes the hovered one.
  void DrawObject(Tqel_MapObject& object);
  // The post-pass: every entry of one class once more, in list order.
  void DrawAllOf(TMapObjectClass objectClass);
  // Kept between frames: no allocation per frame.
  std::vector<TMapElement> FElements;
  TPTarray FSceneElements;
};

// The map view of the game stage, nil outside it.
extern Tqel_MapCtrl* qel_MapCtrl;
