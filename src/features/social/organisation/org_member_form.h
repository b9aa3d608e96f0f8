#pragma once
// The organisation's member list: the answer to the all-members query
// (message 173 sub-code 16) shown as a scrolling list of rank and name,
// highest rank first, under a spaced title. It only shows; a click on a
// row picks nothing. Made once, kept, and opened again by each answer.
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/friends/lantern_form.h"

class Tqel_Button;

// One member of the list: the rank byte and the name.
struct TOrgMemberLine {
  uint8_t Rank = 0;
  std::string Name;
};

// The records of rank byte, name length byte and name; a record cut short
// (its name running past the body) ends the list.
std::vector<TOrgMemberLine> ParseOrgMemberList(const std::string& list);

class Tzuvy_OrgMemberForm : public Tzuvy_AirLightList {
 public:
  static constexpr int32_t kLeft = 90, kTop = 60;
  static constexpr int32_t kRows = 14;
  static constexpr int kKind = 4;

  Tzuvy_OrgMemberForm();
  ~Tzuvy_OrgMemberForm() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills the rows from the server's list, sorted by rank, and opens.
  void ShowMembers(const std::string& list);

  Tqel_Button* FCloseButton = nullptr;
};

extern Tzuvy_OrgMemberForm* qel_OrgMemberForm;

// The answer of the all-members query: the list made once and shown.
void ShowOrgMemberList(const std::string& list);
void FreeOrgMemberForm();
