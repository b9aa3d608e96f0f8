// The list prompts that read received data (the treasure rewards, the
// memory points, the Q-pet scroll's uses, the exchange tabs, the expel
// list, the top prizes, the item records, the team) and the begging,
// good-mentor and name-list messages through the stage's dispatcher, from
// arbitrary bytes: a bad body may only end with the client's range error,
// the per-line tables never run past the lines and no list holds more
// lines than its data could give.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "login_stage.h"
#include "platform/errors.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"

namespace {

constexpr uint8_t kDataKinds[] = {1, 4, 8, 9, 11, 13, 14, 15, 16, 17, 19, 20, 25, 46};
constexpr int kListCodes[] = {178, 145, 115, 121, 144};

void CheckPromptList(const TMorv_Form& f, size_t dataSize) {
  if (f.FLineTags.size() > f.FLines.size() + 1 || f.FLineData.size() > f.FLines.size() + 1)
    std::abort();
  // Every kind gives at most a line a data byte, or its fixed handful.
  if (f.FLines.size() > dataSize + 12) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_event_prompts_fuzz");
  if (data[0] & 0x80) {
    fuzzsupport::DispatchCodedInput(stage, data + 1, size - 1, kListCodes, [] {});
    return 0;
  }
  TMorv_Form form;
  TMorv_Form* const saved = qel_MorvForm;
  qel_MorvForm = &form;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    FillChoiceListByPrompt(0, kDataKinds[data[0] % sizeof kDataKinds], body);
  } catch (const EQelError&) {
  }
  CheckPromptList(form, body.size());
  form.CloseForm();
  qel_MorvForm = saved;
  return 0;
}
