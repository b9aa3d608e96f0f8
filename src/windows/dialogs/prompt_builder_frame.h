#pragma once
// What the prompt builder's files share: the dialog's six places, the
// common start of every prompt and the small line helpers. Internal to
// prompt_builder*.cpp.
#include <cstdint>
#include <string>

class TMorv_Form;

namespace promptfill {

// The dialog's places and backgrounds; every prompt uses one of them.
struct TPromptLayout {
  int32_t Left, Top, Width, Height;
  const char* Picture;
};
inline constexpr TPromptLayout kLayoutA{280, 150, 353, 217, "amuse21"};
inline constexpr TPromptLayout kLayoutB{285, 85, 295, 326, "cwugon2"};
inline constexpr TPromptLayout kLayoutC{290, 115, 274, 184, "cwugon1"};
inline constexpr TPromptLayout kLayoutD{280, 120, 290, 340, "child02"};
inline constexpr TPromptLayout kLayoutE{282, 100, 464, 325, "maze"};
inline constexpr TPromptLayout kLayoutF{150, 50, 570, 449, "lote06"};

inline constexpr uint16_t kNearBlack = 2113, kBlue = 31, kRed = 0xF800;
inline constexpr uint8_t kPlainMode = 1, kScrollMode = 2;

using TLineHandler = void (*)(TMorv_Form&, int32_t);

std::string ItemName(uint16_t code);
// The text padded on the right with spaces to `width` bytes.
std::string Padded(const std::string& text, int width);
// The data as a whole decimal number; -1 when it is not one.
int32_t DecimalData(const std::string& data);
// The common start of every prompt: the dialog placed (which resets it),
// its background, title, colours and line margin, and its choice handler
// (none for a list that only shows).
TMorv_Form* Frame(const TPromptLayout& l, const char* title, int32_t lineLeft, bool largeTitle,
                  TLineHandler choose);
void AddListed(TMorv_Form& f, const std::string& line, const std::string& name, int32_t id,
               int32_t value, int32_t grade);

// The kinds whose lines come from fixed texts or received data; false for
// a kind this part does not build.
bool FillEventPrompt(uint8_t kind, const std::string& data);

}  // namespace promptfill
