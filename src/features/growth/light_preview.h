#pragma once
// The preview of a self-created art's light: the creator (and, for a
// combination art, the partner) stands on a sample battle ground before
// three target figures while the four light pieces play one after the
// other and the art's sound plays. A click on the ground moves the effect
// there and plays it again. TDOSK_EditLight steps and draws it in scene
// kind 10; TDOSK_KFDemo is its strip of buttons (replay, close). One of
// each, in DOSK_EditLight1 and DOSK_KFDemo1.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/dosk_time.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Mem8bit;

class TDOSK_EditLight {
 public:
  static constexpr uint8_t kNoPiece = 5;

  TDOSK_EditLight();
  ~TDOSK_EditLight();
  TDOSK_EditLight(const TDOSK_EditLight&) = delete;
  TDOSK_EditLight& operator=(const TDOSK_EditLight&) = delete;

  void Start(int32_t creatorId, int32_t partnerId, bool again, const std::string& sound,
             const std::array<int32_t, 4>& lights);
  void Draw();
  void Step();
  // The step interval: 50 ms for 24 frames in all, else 10 ms.
  int32_t StepInterval() const;
  // The width (30..66) of the own figure's qi bar.
  static int32_t QiBarWidth(int32_t qi, int32_t maxQi);

  Tqel_PlainPic FGround;
  std::array<uint8_t, 4> FPieceEnd{};
  std::unique_ptr<Tqel_Mem8bit> FBar;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FPieces;
  std::unique_ptr<DOSKTime> FTimer;
  int32_t FAction = 5, FFigureFrame = 0, FDirection = 2;
  int32_t FGroundX = -300;
  int32_t FBarCounter = 0;
  int32_t FEffectX = 200, FEffectY = 50;
  int32_t FCreatorId = 0, FPartnerId = 0;
  std::string FSound;
  TRect FRectA{}, FRectB{};
  uint8_t FPieceA = kNoPiece, FPieceB = kNoPiece;
  uint8_t FCellA = 0, FCellB = 0;
  int32_t FStepCount = 0;
  uint8_t FSavedSceneKind = 0;

 private:
  void DrawFigure(int32_t roleId, int32_t x, int32_t y, int32_t barX, int32_t barY, bool own);
};

class TDOSK_KFDemo : public Tqel_Form {
 public:
  TDOSK_KFDemo();
  ~TDOSK_KFDemo() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void GroundClicked(int32_t x, int32_t y, int button);
  void Replay();
  void CloseButton();

  Tqel_Button* FReplay = nullptr;
  Tqel_Button* FClose = nullptr;
};

extern TDOSK_EditLight* DOSK_EditLight1;
extern TDOSK_KFDemo* DOSK_KFDemo1;

enum class TPreviewStart { First, Again };
// Creates the preview when none exists, without starting it.
void CreateLightPreview();
// Creates the preview when none exists and starts it.
void StartLightPreview(int32_t creatorId, int32_t partnerId, const std::string& sound,
                       const std::array<int32_t, 4>& lights, TPreviewStart how);
// Ends the preview: the control strip and the preview go, the scene kind
// goes back (to the light chooser for its creator), the HUD comes back.
void ClosePreview();
