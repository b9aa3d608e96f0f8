#pragma once
// The light stage of a self-created art. TMorv_BuildLight draws the
// full-screen composing scene while the scene kind is 11: a gallery of
// animated light pieces (1..144, two rows of eight at a time) and the four
// slots the player drags pieces into; it works out how large a gallery and
// how many sounds the player's levels earn. TMorv_LightForm is the strip
// along the bottom of the screen with the sound list and the buttons to
// listen, preview, finish and cancel. The stage is entered from the
// creation window (modes 1 general, 2 combination) or, to change an
// existing art's light, from the server's answer (mode 3); it ends with a
// request of family 150 and frees both.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Mem8bit;
class Tqel_MrgFile;
class Tqel_PlainPic;
class TMorv_WugonPop;

// What the offer of a light level is: gallery rows, pieces and sounds.
struct TLightOffer {
  int32_t Rows = 8;
  int32_t Pieces = 64;
  int32_t Sounds = 30;
};
TLightOffer LightOfferFor(int32_t lightLevel);
// round(0.025 base + 0.025 inner + 0.45 reference), halves to even.
int32_t CreationLightLevel(int32_t baseLevel, int32_t innerLevel, int32_t refLevel);

class TMorv_BuildLight {
 public:
  TMorv_BuildLight();
  ~TMorv_BuildLight();
  TMorv_BuildLight(const TMorv_BuildLight&) = delete;
  TMorv_BuildLight& operator=(const TMorv_BuildLight&) = delete;

  void SetupChange(uint16_t art);
  void ComputeOffer();
  void MouseDown(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  void Draw();
  void Tick();
  void RowUp();
  void RowDown();
  bool LoadLightPicture(Tqel_Mem8bit& target, const std::string& entry);
  static std::string LightEntryName(int32_t light);
  // The gallery cell 1..16 or slot 1..4 under a screen point; 0 none.
  static int32_t GalleryCellAt(int32_t x, int32_t y);
  static int32_t SlotAt(int32_t x, int32_t y);

  std::unique_ptr<Tqel_Mem8bit> FTitle, FBackground;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FSlotPics;
  std::array<int32_t, 4> FSlots{};
  std::array<std::unique_ptr<Tqel_Mem8bit>, 16> FGallery;
  std::unique_ptr<Tqel_Mem8bit> FDragged;
  std::unique_ptr<Tqel_MrgFile> FArchive;
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  int32_t FFirstLight = 1;
  int32_t FDragX = 0, FDragY = 0;
  uint16_t FRefArt = 0, FRefLevel = 0, FBaseLevel = 0;
  std::string FArtName;
  uint16_t FLightLevel = 0;
  int32_t FRow = 1;
  int32_t FRows = 8;
  int32_t FSoundCount = 30;
  uint8_t FWeaponClass = 0;
  uint8_t FMode = 1;
  uint16_t FPartnerArt = 0;

 private:
  void LoadGallery();
};

class TMorv_LightForm : public Tqel_Form {
 public:
  TMorv_LightForm();
  ~TMorv_LightForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}
  void MouseUp(TShiftState, int32_t, int32_t) override {}

  // Draws the offered sounds (random, distinct, listed in the text order
  // of their numbers) into the sound list.
  void FillSoundList();
  void SelectSound(int32_t index);
  void ShowSoundList();
  void Listen();
  void Preview();
  void Finish();
  void Cancel();
  void RowUp();
  void RowDown();
  void CloseChooser();

  Tqel_Button* FFinish = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FArrow = nullptr;
  Tqel_Button* FListen = nullptr;
  Tqel_Button* FPreview = nullptr;
  Tqel_Button* FRowUp = nullptr;
  Tqel_Button* FRowDown = nullptr;
  uint8_t FSavedSceneKind = 0;
  int32_t FListFrame = -1, FGalleryFrame = -1;
  TMorv_WugonPop* FSoundList = nullptr;
  std::string FSoundText;
  int32_t FSelected = 0;
  std::vector<std::string> FOffered;
  std::string FSoundFile;
  uint8_t FSoundNumber = 0;

 private:
  void FinishAnswered(bool ok);
};

extern TMorv_BuildLight* Morv_BuildLight1;
extern TMorv_LightForm* Morv_LightForm1;

// The hand-over from the creation window or the server's light change:
// the chooser and the builder made and filled, the scene kind 11.
struct TLightStageStart {
  uint8_t Mode = 1;
  uint16_t RefArt = 0;
  uint16_t RefLevel = 0;
  uint16_t BaseLevel = 0;
  std::string ArtName;
  uint8_t WeaponClass = 0;
  uint16_t PartnerArt = 0;
};
void OpenLightStage(const TLightStageStart& start);
// The light change of one of the role's arts (mode 3).
void OpenLightChange(uint16_t art);
// Frees the builder (nothing when none).
void FreeLightBuilder();
