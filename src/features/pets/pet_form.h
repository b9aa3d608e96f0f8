#pragma once
// The Q-pet status window: the active pet's name, animated figure and
// values, the pet food the player carries, and the care actions (feed,
// scold, punish, rename, abandon, play) with the doors to the pet's skills,
// growth points and pet bank. The server owns every value: the window reads
// the role's active pet record afresh each frame, sends requests and never
// changes a value itself.
#include <array>
#include <cstdint>
#include <string>

#include "features/pets/pet_item_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;
class Tzuvy_PetPointForm;

// A food entry taken from bag 3; the last four bytes of the bag entry go to
// the description pop-up.
struct TPetFoodEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Extra = 0;
};

// The copy of the active pet record the window draws.
struct TPetValues {
  std::string Name;
  int32_t Kind = 0;
  uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0, Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0, Fatigue = 0, MoodValue = 0, Mood = 0, Sickness = 0, GrowthPoints = 0;
  // 1: the job skill's proficiency; 2..7 the six life skills'.
  std::array<int32_t, 8> Skills{};
};

class Tzuvy_PetForm : public Tqel_Form, public TPetSlotOwner {
 public:
  static constexpr int kFoodRoom = 350;
  static constexpr int kFoodColumns = 4;
  static constexpr int kNameBytes = 10;

  Tzuvy_PetForm();
  ~Tzuvy_PetForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;
  bool PetSlotRightPressed(const Tzuvy_PetItemImage& slot) override;

  // Reads the pet, collects the food, shows the window modal; a pet in a
  // bad mood says so.
  void Open();
  void RefreshFoodList();
  void ReadPetValues();
  void Feed(int32_t foodIndex);

  void ScoldClick();
  void PunishClick();
  void AbandonClick();
  void RenameClick();
  void SkillsClick();
  void GrowthPointsClick();
  void PetBankClick();
  void PlayClick();
  void FoodUpClick();
  void FoodDownClick();
  void PageLeftClick();
  void PageRightClick();

  // Hidden and kept for the next opening.
  void CloseWindow();
  // Removed; the next opening builds a new window.
  void Discard();

  TPetPortrait FPortrait;
  TPetValues FValues;
  std::array<TPetFoodEntry, kFoodRoom> FFood{};
  int32_t FFoodCount = 0;
  TPetGridScroll FFoodScroll;
  uint8_t FPage = 1, FPageCount = 1;
  std::array<Tzuvy_PetItemImage*, 12> FSlots{};
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_ScrollButton* FFoodThumb = nullptr;
  Tqel_ScrollButton* FPageThumb = nullptr;
  // scold, punish, abandon, rename, skills, growth points, pet bank, play
  std::array<Tqel_Button*, 8> FButtons{};
  // The growth-point window, made on first use and kept.
  Tzuvy_PetPointForm* FPointForm = nullptr;

 private:
  void AskName(const char* prompt);
  void NameAnswered(const std::string& name);
  void DrawValues();
  void PlaceFoodThumb();
  void PlacePageThumb();
};

extern Tzuvy_PetForm* zuvy_PetForm1;

// The command panel's pet command: refuses while the pet is out or
// training, otherwise asks the server for the pet's data and opens the
// window (built on first use).
void OpenPetFormCommand();
// The window goes with the game stage.
void FreePetForm();
