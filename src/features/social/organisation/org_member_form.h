#pragma once
// The organisation's member list: the answer to the all-members query
// (message 173 sub-code 16) shown as a scrolling list of rank and name,
// ordered by the rank's first digit, under a spaced title. It only shows;
// a click on a row picks nothing. Made once, kept, and opened again by
// each answer.
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/friends/lantern_form.h"

class Tqel_Button;

class Tzuvy_OrgMemberForm : public Tzuvy_AirLightList {
 public:
  static constexpr int32_t kLeft = 90, kTop = 60;
  static constexpr int32_t kRows = 14;
  static constexpr int kKind = 4;

  Tzuvy_OrgMemberForm();
  ~Tzuvy_OrgMemberForm() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills the rows from the server's rank records and opens.
  void ShowMembers(const std::string& ranks);

  Tqel_Button* FCloseButton = nullptr;
};

extern Tzuvy_OrgMemberForm* qel_OrgMemberForm;

// The answer of the all-members query: the list made once and shown.
void ShowOrgMemberRanks(const std::string& ranks);
void FreeOrgMemberForm();
