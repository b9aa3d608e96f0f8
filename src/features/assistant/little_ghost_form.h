#pragma once
// The little ghost's window: the pet of item 45030 that the player names,
// feeds and watches grow. The server owns the ghost; the window shows what
// its little-ghost messages tell (growth, hit points, hunger, special
// skill, experience, name) and sends the player's naming, feeding and
// discarding. One window exists at a time, held in Devil_Form1; the close
// button only hides it, and it is freed when the ghost is gone.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TB_ItemGrid;
class TMorv_ScrollBar;
class Tqel_Button;
class Tqel_Label;

class TB_DevilForm : public Tqel_Form {
 public:
  static constexpr uint8_t kMaxHunger = 24;
  static constexpr int32_t kBarWidth = 167;
  static constexpr size_t kMaxNameBytes = 10;

  TB_DevilForm();
  ~TB_DevilForm() override;

  // The window, made hidden and handed to the window manager when absent.
  static TB_DevilForm* Open();
  // Focus and modality: the window shows.
  void ShowWindow();
  // Out of the window manager and freed once the frame's input is done;
  // the global is cleared at once.
  void CloseWindow();
  // The bag's food of the current stage, in bag order.
  void FillFoodGrid();

  // The server's little-ghost fields.
  void SetGrowth(uint16_t growth);
  void SetHp(int32_t hp);
  void SetMaxHp(int32_t maxHp);
  void SetHunger(uint8_t hunger);
  void SetSpecialSkill(uint8_t skill);
  void SetExperience(int32_t experience);
  void SetName(const std::string& text);

  // The answer of the name dialog.
  void OnNameEntered(bool ok, const std::string& text);
  void AskName();
  void DiscardClick();
  void RenameClick() { AskName(); }
  // A right click on a food cell (the item's index in the grid).
  void FeedItem(int32_t index);

  // The hunger bar's width for a hunger value, halves to even.
  static int32_t HungerBarWidth(uint8_t hunger);
  // The food item of a growth stage.
  static uint16_t FoodOfStage(uint8_t stage);
  // The name label's left edge for a name of that many bytes.
  static int32_t NameLabelLeft(size_t bytes);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint8_t FUnnamed = 1;
  uint8_t FNamingPending = 0;
  std::string FName;  // at most 10 bytes
  int32_t FMaxHp = 0, FHp = 0, FExperience = 0;
  uint8_t FHunger = 0;
  uint8_t FStage = 0;
  uint16_t FSprite = 0;
  uint8_t FSpecialSkill = 0;
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  int32_t FBarRight = 0;

  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FDiscardButton = nullptr;
  Tqel_Button* FRenameButton = nullptr;
  TB_ItemGrid* FGrid = nullptr;
  TMorv_ScrollBar* FScrollBar = nullptr;
  Tqel_Label* FNameLabel = nullptr;
  Tqel_Label* FHungerLabel = nullptr;
  Tqel_Label* FStageLabel = nullptr;
  Tqel_Label* FAttackLabel = nullptr;
  Tqel_Label* FSkillLabel = nullptr;
  Tqel_Label* FHpLabel = nullptr;
  Tqel_Label* FExperienceLabel = nullptr;

 private:
  void ShowHp();
  void SyncScrollRange();
  int32_t FBackPic = -1, FFramePic = -1, FBandPic = -1, FBarPic = -1, FGridPic = -1;
  bool FClosing = false;
};

extern TB_DevilForm* Devil_Form1;

// Frees the window with the game stage.
void FreeLittleGhostWindow();
