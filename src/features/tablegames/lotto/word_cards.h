#pragma once
// Lottery word cards: an account of 22 counted words that the server keeps
// for each player. The gift window allots words and exchanges sets of them
// for gifts; the choose-word dialog turns a wildcard into any word; the
// trade window swaps words and money with another player.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_AddButton;
class Tqel_Button;
class Tqel_Label;
class TB_ComboBox;
class TB_Image;
class TB_Label;
class TB_ListBox;
class TNetMsgReader;

constexpr int kWordCount = 22;
constexpr int kGiftCount = 19;
constexpr int kWordRowsAPage = 7;

// The character of word w (1..22), GBK.
std::string WordCharacter(int word);
// A gift's name and the code its exchange sends (gift 3: the tools' base).
std::string GiftName(int gift);

class TB_ChangeGiftForm : public Tqel_Form {
 public:
  TB_ChangeGiftForm();
  ~TB_ChangeGiftForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static void Open();
  void ShowWindow();
  void Hide();
  void LoadCounts(TNetMsgReader& body);
  void AddStoredWord(int index);
  void TakeOwnedWord(int index);
  void Allocate(int index);
  void Unallocate(int index);
  void ResetAllocation();
  void ShowPage(int page);
  void PreviousPage() { ShowPage(FPage - 1); }
  void NextPage() { ShowPage(FPage + 1); }
  bool CanExchange(int gift) const;
  void ChooseGift(int gift);
  void ToolChosen(bool ok, const std::string& text);
  void Exchange(bool ok, int32_t tag);
  // The gift entry under a screen point, -1 for none.
  int GiftAt(int32_t x, int32_t y) const;
  // The words a gift spends from allotted counts a, as (word, count)
  // entries taken in the gift's order; false when the rule does not hold.
  static bool SpentEntries(int gift, std::array<int32_t, kWordCount>& a,
                           std::vector<std::pair<uint8_t, uint16_t>>& out);

  std::array<int32_t, kWordCount> FOwned{};
  std::array<int32_t, kWordCount> FAllotted{};
  std::array<TB_Label*, kWordCount> FWordLabels{};
  std::array<Tqel_Label*, kWordCount> FOwnedLabels{}, FAllottedLabels{};
  std::array<Tqel_AddButton*, kWordCount> FPlus{}, FMinus{};
  Tqel_Button* FResetButton = nullptr;
  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int FPage = 0;

 private:
  void ShowCounts();
};

class TB_ChooseWordForm : public Tqel_Form {
 public:
  TB_ChooseWordForm();
  ~TB_ChooseWordForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  static void Open();
  void Confirm();
  static void Close();

  TB_ComboBox* FBox = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

class TB_ChangeWordForm : public Tqel_Form {
 public:
  TB_ChangeWordForm();
  ~TB_ChangeWordForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  static void Open();
  void ShowWindow();
  static void Close();
  void LoadCounts(TNetMsgReader& body);
  void AskWordCount(int index);
  void SetWordCount(bool ok, int32_t number);
  void AskMoney();
  void SetMoney(bool ok, int32_t number);
  void Confirm(int side);
  void Trade(int side);
  void Cancel();
  void MarkConfirmed(int side);
  void MarkTraded(int side);
  void ClearList(int side);
  void SetPartnerWord(int index, uint16_t count);
  void SetPartnerMoney(int side, uint32_t amount);
  void SetPartnerName(int32_t roleId);
  // Any change of an offer after a confirmation takes both back.

  std::array<uint16_t, kWordCount> FOwned{};
  std::array<uint16_t, kWordCount> FOffer{};
  std::array<Tqel_Label*, 2> FNames{}, FMoneyAmounts{};
  std::array<TB_ListBox*, 2> FLists{};
  std::array<TB_Label*, 2> FMoneyCaptions{};
  std::array<TB_Image*, 2> FConfirmButtons{}, FTradeButtons{};
  Tqel_Button* FCloseButton = nullptr;
  int32_t FMoneyBox = -1;
  int FAskedWord = -1;
};

extern TB_ChangeGiftForm* qel_ChangeGiftForm;
extern TB_ChooseWordForm* qel_ChooseWordForm;
extern TB_ChangeWordForm* qel_ChangeWordForm;

// Command 8018: the word-card gift window through the server's counts.
void OpenWordCards();
void FreeWordCardWindows();
