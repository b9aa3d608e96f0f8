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
#include "platform/errors.h"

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

Tzuvy_OrgMemberForm::Tzuvy_OrgMemberForm() : Tzuvy_AirLightList("alf001") {
  SetBounds(kLeft, kTop, FLayout.Width, FLayout.Height);
  FPageSize = kRows;
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 555, 28, 16, 16, [this] { Close(); });
}

Tzuvy_OrgMemberForm::~Tzuvy_OrgMemberForm() {
  if (qel_OrgMemberForm == this) qel_OrgMemberForm = nullptr;
}

void Tzuvy_OrgMemberForm::ShowMembers(const std::string& ranks) {
  FItems.clear();
  // Records of a rank byte, a name length byte and the name. A rank byte
  // without its length ends the message with the lines read so far and no
  // window; a name running past the body is as much of it as came.
  for (size_t at = 0; at < ranks.size();) {
    if (at + 1 >= ranks.size()) throw ERangeError("member record without its name length");
    const auto rank = static_cast<uint8_t>(ranks[at]);
    const size_t length = static_cast<uint8_t>(ranks[at + 1]);
    // A name is at most 16 bytes wherever the client keeps one.
    const std::string name = ranks.substr(at + 2, std::min(length, orgmembers::kNameBytes));
    FItems.push_back(sectkit::Gbk("第") + std::to_string(rank) + sectkit::Gbk("位阶") + "  " + name);
    at += 2 + length;
  }
  // Only the first digit of the rank orders the lines (so rank 12 comes
  // before rank 3), by exchanging each line with any later one whose digit
  // is smaller.
  constexpr size_t kFirstDigit = 2;  // after the two bytes of the leading character
  for (size_t i = 0; i < FItems.size(); ++i)
    for (size_t j = i + 1; j < FItems.size(); ++j)
      if (static_cast<uint8_t>(FItems[j][kFirstDigit]) < static_cast<uint8_t>(FItems[i][kFirstDigit]))
        std::swap(FItems[i], FItems[j]);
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

void ShowOrgMemberRanks(const std::string& ranks) {
  if (!qel_OrgMemberForm) {
    qel_OrgMemberForm = new Tzuvy_OrgMemberForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_OrgMemberForm);
  }
  qel_OrgMemberForm->ShowMembers(ranks);
}

void FreeOrgMemberForm() {
  FreeMailWindowNow(std::exchange(qel_OrgMemberForm, nullptr));
}
