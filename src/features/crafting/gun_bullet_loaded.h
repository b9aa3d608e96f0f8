#pragma once
// The gun loading window: the bullets in the bag on the left, the chosen
// gun's magazine on the right, one cell a shot of what the gun can still
// hold. Dragging or right-clicking a bullet loads or unloads one shot, and
// each move is one request; the server's answer (message 190 sub-codes 9
// and 10) replaces the gun in the bag and in the panel's gun list.
#include <cstdint>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class TMorv_Grid;
struct Rquov_GunInfo;

class Tquov_GunBulletLoaded : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr uint16_t kBullet = 58214;
  // Right-clicks closer together than this move nothing.
  static constexpr uint32_t kRightClickMs = 500;

  Tquov_GunBulletLoaded();
  ~Tquov_GunBulletLoaded() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // values[0]: the gun's 1-based number in the panel's gun list.
  void OpenWith(const int32_t* values, size_t count) override;

  void Show();
  void Close();

  // The moves; each answers whether the grid moves the record itself.
  bool LoadByDrop();
  bool UnloadByDisplace();
  bool UnloadByDrop();
  bool LoadByDisplace();
  void LoadOne(uint16_t item, uint16_t value, int32_t index, uint8_t grade);
  void UnloadOne(uint16_t item, uint16_t value, int32_t index, uint8_t grade);

  // The chosen gun's list record, null when the number is not in the list.
  const Rquov_GunInfo* Gun() const;

  int32_t PicIndex = -1, FCellPic = -1, FTrackPic = -1;
  int32_t FCornerPics[5] = {-1, -1, -1, -1, -1};
  Tqel_Button* FClose = nullptr;
  TMorv_Grid* FBag = nullptr;
  TMorv_Grid* FMagazine = nullptr;
  int32_t FBulletCount = 0;  // bullet entries in the bag
  uint8_t FCapacity = 0;     // cells of the magazine
  uint32_t FLastRightClick = 0;

 private:
  void Send(uint8_t sub) const;
  bool GunFull() const;
};

extern Tquov_GunBulletLoaded* qel_GunBulletLoaded;

void RegisterGunBulletLoaded(TClientRegistry& registry);
