// The chat line's forbidden-word pass on arbitrary GBK text and word lists:
// the input's lines before the first empty line are the words, the rest is
// the chat line. The filtered line is never longer than the line, and the
// pass stops on its own however the words overlap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/files/dgl_dirty_word.h"
#include "sampledata/scrambled_text_writer.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"

namespace {
// Every line counts as holding a forbidden word, so the filtered text is
// what comes back.
class TFilterFuzzHost : public TControlBarHost {
 public:
  bool HasForbiddenWord(const std::string&) const override { return true; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n\n");
  const std::string list = split == std::string::npos ? std::string() : input.substr(0, split);
  const std::string line = split == std::string::npos ? input : input.substr(split + 2);
  std::string file;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    file += sampledata::ScrambleLine(list.substr(start, end - start)) + "\r\n";
    start = end + 1;
  }
  DGL_DirtyWord words;
  words.LoadFromText(file, "fuzz");
  DGL_DirtyWord* saved = qel_DirtyWord;
  qel_DirtyWord = &words;
  TFilterFuzzHost host;
  TControlBarHost* savedHost = qel_ControlBarHost;
  qel_ControlBarHost = &host;
  const std::string out = Tqel_ControlForm::FilterChatText(line, line);
  qel_ControlBarHost = savedHost;
  qel_DirtyWord = saved;
  if (out.size() > line.size()) std::abort();
  return 0;
}
