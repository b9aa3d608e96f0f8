#pragma once
// The status window of a character in a merchant figure: a reduced status
// window of four pages (identity and bars; attributes with the organisation
// and jianghu values; training points; the trade skills with one status
// line), with the same portrait, body and wandering creature. It shows a
// snapshot taken when it opens and sends nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/hud/info_form_parts.h"
#include "windows/hud/random_path.h"

class Tqel_FixedLabel;

class Tqel_InfoForm2 : public Tqel_Form {
 public:
  static constexpr int32_t kPageCount = 4;

  Tqel_InfoForm2();
  ~Tqel_InfoForm2() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Refresh();
  void PrevPage();
  void NextPage();
  void ShowPage();
  void CloseClick();

  TInfoPictures FPics;
  Tqel_RandomPath FPath;
  int32_t FPage = 0;
  int32_t FMaxPage = 3;
  std::vector<int32_t> FStatusIds;

  TInfoChrome FChrome;
  std::vector<std::vector<Tqel_FixedLabel*>> FPages;
  TInfoIdentityPage FIdentity;
  // Page 1, in the order of its rows.
  std::array<Tqel_FixedLabel*, 16> FValues{};
  Tqel_FixedLabel* FTrainingPoints = nullptr;
  // Page 3: (level, proficiency) of trading, business and alchemy.
  std::array<std::array<Tqel_FixedLabel*, 2>, 3> FTrade{};
  Tqel_FixedLabel* FStatusLine = nullptr;
};

// The window of the game stage, nil outside it.
extern Tqel_InfoForm2* qel_InfoForm21;

// The one status line: every entry joined with a blank, cut at a character
// boundary to what the line's width holds (GBK).
std::string MerchantStatusLine(const std::vector<std::string>& entries, size_t widthBytes);

void BuildInfoForm2();
void FreeInfoForm2();
