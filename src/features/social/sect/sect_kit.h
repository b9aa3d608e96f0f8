#pragma once
// What the sect windows share: texts in the small and large fonts with an
// optional back colour, the command panel's values kept for them (the last
// tab of the sect command window, the guide's follow-up), and the own
// role's sect as the faction table knows it.
#include <cstdint>
#include <string>
#include <vector>

struct Tqel_Faction;

namespace sectkit {

constexpr uint16_t kDark = 0x0841;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kCyan = 0x07FF;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kMagenta = 0xF81F;

// back 0: no back colour. Outlined, 20-pixel lines.
void Text(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text,
          uint16_t back = 0);
void LargeText(int32_t x, int32_t y, uint16_t colour, const std::string& text);
std::string Gbk(const char* utf8);
// The window manager's mouse position (-1 without one).
int32_t MouseX();
int32_t MouseY();
bool MouseIn(int32_t x, int32_t y, int32_t w, int32_t h);

int32_t SelfId();
uint16_t SelfSectId();
// The own sect's record, null when the table does not hold it.
Tqel_Faction* SelfSect();
bool SelfIsLeader();
// Every space removed.
std::string StripBlanks(const std::string& s);
// The bytes of text from `from` (0-based) on, at most n, empty past the end.
std::string Slice(const std::string& text, size_t from, size_t n);
// The bytes of the whole characters of text (a byte of 0x80 or more starts
// a two-byte one) taken while the position stays below limit: limit - 1
// or limit bytes of a longer text.
size_t WholeCharsBelow(const std::string& text, size_t limit);

// The command panel's values for the sect windows: the sect command
// window's last tab (1..3) and the guide's follow-up kind (1..3).
extern uint8_t RememberedTab;
extern uint8_t GuideFollowUp;

}  // namespace sectkit

class TMorv_ScrollBar;
class TPelk_Memo;
class Tqel_GrBasic;

namespace sectkit {
// A vertical bar of the sect windows: up and down buttons at (x + 4, upY)
// and (x + 4, downY), rows of 20 pixels, rows shown.
TMorv_ScrollBar* MakeBar(Tqel_GrBasic* window, int32_t x, int32_t y, int32_t h, int32_t upY, int32_t downY,
                         int32_t rows);
// The memo's stored lines without their end markers, each trimmed.
std::vector<std::string> TrimmedMemoLines(const TPelk_Memo& memo);
// A short string field of the record at `at`: its length byte cut to max.
std::string ShortField(const std::string& record, size_t at, size_t max);
}  // namespace sectkit
