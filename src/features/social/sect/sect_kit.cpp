#include "features/social/sect/sect_kit.h"

#include <algorithm>

#include "foundation/util/string_utils.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace sectkit {

uint8_t RememberedTab = 1;
// The notice's guide topic is the sect-founding simulator: until a command
// says otherwise, its answer leads to the sect command window.
uint8_t GuideFollowUp = 3;

void Text(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text, uint16_t back) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 20, text, *qel_BackSurface, back == 0);
}

void LargeText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, colour, 0, 400, 24, text, *qel_BackSurface, true);
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int32_t MouseX() {
  return qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
}

int32_t MouseY() {
  return qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
}

bool MouseIn(int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t mx = MouseX(), my = MouseY();
  return mx >= x && mx < x + w && my >= y && my < y + h;
}

int32_t SelfId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

uint16_t SelfSectId() {
  return qel_Role1 ? qel_Role1->GetFactionId() : 0;
}

Tqel_Faction* SelfSect() {
  const int at = qel_Factions ? qel_Factions->IndexOfFaction(static_cast<int16_t>(SelfSectId())) : -1;
  return at >= 0 ? qel_Factions->GetFaction(at) : nullptr;
}

bool SelfIsLeader() {
  return qel_Factions && SelfSectId() != 0 &&
         qel_Factions->IsFactionLeader(static_cast<int16_t>(SelfSectId()), SelfId());
}

std::string StripBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

std::string Slice(const std::string& text, size_t from, size_t n) {
  return from >= text.size() ? std::string() : text.substr(from, n);
}

size_t WholeCharsBelow(const std::string& text, size_t limit) {
  // Counted from 1, a character is taken while its first byte lies below
  // the limit: single bytes give limit - 1, a double-byte character across
  // the limit gives limit.
  size_t n = 0;
  while (n + 1 < limit && n < text.size()) n += static_cast<uint8_t>(text[n]) >= 0x80 ? 2 : 1;
  return n < text.size() ? n : text.size();
}

}  // namespace sectkit

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/pelk_memo.h"

namespace sectkit {

TMorv_ScrollBar* MakeBar(Tqel_GrBasic* window, int32_t x, int32_t y, int32_t h, int32_t upY, int32_t downY,
                         int32_t rows) {
  auto* bar = new TMorv_ScrollBar(window);
  bar->ItemHeight = 20;
  bar->SetBounds(x, y, 25, h);
  bar->SetUpButtonBounds(static_cast<int16_t>(x + 4), static_cast<int16_t>(upY), 17, 17);
  bar->SetDownButtonBounds(static_cast<int16_t>(x + 4), static_cast<int16_t>(downY), 17, 17);
  bar->SetUpButtonPic("scr001");
  bar->SetDownButtonPic("scr002");
  bar->SetThumbPic("scr003");
  bar->SetTrackPic("vscrBG1");
  bar->VisibleRows = rows;
  bar->SetItemCount(0);
  return bar;
}

std::vector<std::string> TrimmedMemoLines(const TPelk_Memo& memo) {
  std::vector<std::string> out;
  for (std::string line : memo.Lines) {
    if (!line.empty() && (line.back() == TPelk_Memo::kHardEnd || line.back() == TPelk_Memo::kSoftEnd))
      line.pop_back();
    out.push_back(TrimSpaces(line));
  }
  return out;
}

std::string ShortField(const std::string& record, size_t at, size_t max) {
  if (at >= record.size()) return std::string();
  const size_t n = std::min<size_t>(static_cast<uint8_t>(record[at]), max);
  return Slice(record, at + 1, n);
}

}  // namespace sectkit
