#include "features/tablegames/lotto/lotto_texts.h"

#include "platform/codepage.h"
#include "windows/chat/note_form.h"

std::string LottoGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string LottoBig5(const char* utf8) {
  return plat::ConvertEncoding(utf8, "UTF-8", "BIG5");
}

void LottoChatLine(const std::string& gbk) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(gbk, 12, 1, -1);
}

std::string TwoDigits(uint8_t n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::vector<std::string> LottoNumberLines(const std::vector<uint8_t>& numbers, size_t first,
                                          size_t later, TCutComma comma) {
  std::vector<std::string> lines;
  std::string line;
  size_t inLine = 0, cut = first;
  for (uint8_t n : numbers) {
    line += TwoDigits(n) + ",";
    if (++inLine == cut) {
      if (comma == TCutComma::Drop) line.pop_back();
      lines.push_back(line);
      line.clear();
      inLine = 0;
      cut = later;
    }
  }
  if (!line.empty()) line.pop_back();
  lines.push_back(line);
  return lines;
}
