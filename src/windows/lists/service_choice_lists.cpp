#include "windows/lists/service_choice_lists.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "scene/effects/npc_service_world.h"
#include "windows/lists/confession_lists.h"
#include "windows/lists/event_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/org_lists.h"

namespace {

constexpr const char kListPrefix[] = "TMorv_Form:";
// The conversion list names the carried elixir by its item code; the list
// handler wants its number 1..5.
constexpr int32_t kElixirBase = 37308, kElixirCount = 5;

using TChoice = void (*)(TMorv_Form&, int32_t);

TChoice ChoiceOf(const std::string& handler) {
  if (handler == "heaven-weapon") return &OnWorkshopChosen;
  if (handler == "five-element-pill") return &OnElixirChosen;
  if (handler == "pill-conversion") return &OnElixirConvertChosen;
  if (handler == "token-query") return &OnTokenQueryChosen;
  if (handler == "sea-headquarters") return &OnSeaHqMenuChoice;
  return nullptr;
}

}  // namespace

bool OpenServiceChoiceList(const TServiceWindowAsk& ask) {
  if (ask.Window.rfind(kListPrefix, 0) != 0) return false;
  const std::string handler = ask.Window.substr(sizeof(kListPrefix) - 1);
  if (!qel_MorvForm) return false;
  if (handler == "confession-board") {
    // The service has asked for both tables already.
    OpenConfessionMenu();
    return true;
  }
  const TChoice choice = ChoiceOf(handler);
  if (!choice || ask.Values.size() < 7 || ask.Texts.size() < 2) return false;
  std::vector<std::string> lines(ask.Texts.begin() + 2, ask.Texts.end());
  int32_t carried = 0;
  if (handler == "pill-conversion" && !lines.empty()) {
    const int32_t code = std::atoi(lines.back().c_str());
    lines.pop_back();
    if (code > kElixirBase && code <= kElixirBase + kElixirCount) carried = code - kElixirBase;
  }
  TMorv_Form& f = *qel_MorvForm;
  // The services give the two sizes in either order ("add004" comes as
  // 144, 196 and "cwugon2" as 326, 295); every one of these menus is wider
  // than high, as its picture is.
  f.SetBounds(ask.Values[0], ask.Values[1], std::max(ask.Values[2], ask.Values[3]),
              std::min(ask.Values[2], ask.Values[3]));
  f.FPicName = ask.Texts[0];
  f.FTitle = ask.Texts[1];
  f.FContext = carried;
  for (const std::string& line : lines) f.AddLine(line);
  TMorv_Form* list = &f;
  f.OnLineClick = [list, choice](int32_t line) { choice(*list, line); };
  f.ShowForm(static_cast<uint8_t>(ask.Values[4]));
  if (ask.Values[5] > 0) f.SetPageLines(ask.Values[5]);
  if (ask.Values[6] > 0) f.SetTextTop(ask.Values[6]);
  return true;
}
