// Chat message bodies as the chat log takes them: the first byte is the
// line kind, the second the link check flag, the rest the text whose link
// block the log takes first. A block the text cannot hold raises (as the
// dispatcher sees it) and changes nothing; otherwise the text left is the
// input less exactly the declared block. Whatever comes, the history keeps at most 200
// lines, a line at most 4 link slots, the attached links at most 5, and the
// message indexes stay inside the store. The log lives across inputs, as it
// does across messages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"

namespace {

Tqel_NoteForm& Log() {
  static std::unique_ptr<Tqel_NoteForm> log = [] {
    // Items with short, long and empty names: codes 1..40 (code 7 nameless).
    for (int i = 1; i <= 40; ++i) {
      ItemRecord& r = qel_ItemTable[i];
      r.Code = static_cast<uint16_t>(i);
      if (i != 7) r.Name.Assign(std::string(static_cast<size_t>(i % 20 + 1), 'a'));
    }
    qel_ItemCount = 40;
    BuildItemCodeIndex();
    return std::make_unique<Tqel_NoteForm>();
  }();
  return *log;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Tqel_NoteForm& log = Log();
  std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t declared = text.empty() ? 0 : 1 + 5 * static_cast<size_t>(data[2]);
  try {
    log.ReadAttachedItemLinks(text);
  } catch (const EQelError&) {
    Check(declared > size - 2 && log.FAttachedCount == 0);
    return 0;
  }
  Check(log.FAttachedCount <= 5);
  Check(text.size() == size - 2 - declared);
  log.AddChatLine(text, data[0], data[1] & 1, 1);
  if (data[1] & 2) log.AddNotice(text, data[0]);
  if (data[1] & 4) log.SetFontType(data[1] >> 4);
  Check(log.FLineCount <= Tqel_NoteForm::kMaxLines);
  Check(log.FLines.size() == static_cast<size_t>(log.FLineCount));
  Check(log.FMessages.size() == static_cast<size_t>(log.FMessageCount));
  Check(log.FMessageCount <= Tqel_NoteForm::kMaxLines);
  Check(log.FFirstLine >= 0 && log.FFirstLine <= std::max(0, log.FLineCount));
  for (int32_t i = 0; i < log.FLineCount; ++i) {
    const TNoteLineInfo& info = log.FLineInfo[static_cast<size_t>(i)];
    Check(info.Kind <= 16);
    Check(info.Message >= 0 && info.Message < log.FMessageCount);
  }
  log.RunTicker();
  return 0;
}
