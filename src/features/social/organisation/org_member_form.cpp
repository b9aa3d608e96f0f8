#include "features/social/organisation/org_member_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_kit.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"

Tzuvy_OrgMemberForm* qel_OrgMemberForm = nullptr;

namespace orgmembers {

constexpr size_t kNameBytes = 16;
constexpr int32_t kTitleX = 184, kTitleY = 40;

// "组织成员名单" with a space after each character but the last.
std::string SpacedTitle() {
  const std::string title = sectkit::Gbk("组织成员名单");
  std::string out;
  for (size_t i = 0; i + 1 < title.size(); i += 2) {
    if (!out.empty()) out += ' ';
    out += title.substr(i, 2);
  }
  return out;
}

}  // namespace orgmembers

std::vector<TOrgMemberLine> ParseOrgMemberList(const std::string& list) {
  std::vector<TOrgMemberLine> out;
  size_t at = 0;
  while (at + 2 <= list.size()) {
    const auto rank = static_cast<uint8_t>(list[at]);
    const size_t length = static_cast<uint8_t>(list[at + 1]);
    if (at + 2 + length > list.size()) break;
    // A name is at most 16 bytes wherever the client keeps one.
    out.push_back({rank, list.substr(at + 2, std::min(length, orgmembers::kNameBytes))});
    at += 2 + length;
  }
  return out;
}

Tzuvy_OrgMemberForm::Tzuvy_OrgMemberForm() : Tzuvy_AirLightList("alf001") {
  SetBounds(kLeft, kTop, FLayout.Width, FLayout.Height);
  FPageSize = kRows;
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 555, 28, 16, 16, [this] { Close(); });
}

Tzuvy_OrgMemberForm::~Tzuvy_OrgMemberForm() {
  if (qel_OrgMemberForm == this) qel_OrgMemberForm = nullptr;
}

void Tzuvy_OrgMemberForm::ShowMembers(const std::string& list) {
  std::vector<TOrgMemberLine> members = ParseOrgMemberList(list);
  std::stable_sort(members.begin(), members.end(),
                   [](const TOrgMemberLine& a, const TOrgMemberLine& b) { return a.Rank < b.Rank; });
  FItems.clear();
  // The same line as the pick-a-member list of the expulsion shows.
  for (const TOrgMemberLine& m : members)
    FItems.push_back(sectkit::Gbk("材") + std::to_string(m.Rank) + sectkit::Gbk("位阶") + "  " + m.Name);
  SetBounds(kLeft, kTop, FLayout.Width, FLayout.Height);
  FPageSize = kRows;
  FFirst = 0;
  FChosen = 0;
  Open(kKind);
}

void Tzuvy_OrgMemberForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Tzuvy_AirLightList::PaintAndHitTest(handler);
  // Drawn over the background so that it shows whatever the picture holds
  // at that place.
  sectkit::LargeText(Left + orgmembers::kTitleX, Top + orgmembers::kTitleY, sectkit::kYellow,
                     orgmembers::SpacedTitle());
}

void ShowOrgMemberList(const std::string& list) {
  if (!qel_OrgMemberForm) {
    qel_OrgMemberForm = new Tzuvy_OrgMemberForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_OrgMemberForm);
  }
  qel_OrgMemberForm->ShowMembers(list);
}

void FreeOrgMemberForm() {
  FreeMailWindowNow(std::exchange(qel_OrgMemberForm, nullptr));
}
