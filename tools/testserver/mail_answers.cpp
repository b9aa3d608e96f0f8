#include "testserver/mail_answers.h"

#include <algorithm>

#include "platform/codepage.h"

namespace testserver {

namespace {

std::string MailPadded(const std::string& gbk) {
  std::string s = gbk.substr(0, 30);
  s.resize(30, ' ');
  return s;
}

std::string MailStr8(const std::string& s) {
  return std::string(1, static_cast<char>(std::min<size_t>(s.size(), 255))) + s.substr(0, 255);
}

std::string MailResult(uint8_t result, const std::string& names) {
  return std::string(1, static_cast<char>(result)) + names;
}

std::string MailU32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
  return s;
}

// The recipient names of request 55's block; empty when it is cut short.
std::vector<std::string> MailRecipients(const std::string& body, size_t& at) {
  std::vector<std::string> names;
  if (at >= body.size()) return names;
  const size_t count = static_cast<uint8_t>(body[at++]);
  for (size_t i = 0; i < count && at < body.size(); ++i) {
    const size_t n = static_cast<uint8_t>(body[at++]);
    names.push_back(body.substr(at, n));
    at += n;
  }
  return names;
}

}  // namespace

std::vector<TMailLetter> SampleMailbox() {
  auto g = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  return {
      {g("铁匠王五"), MailPadded(g("新刀出炉")), g("少侠，新打的刀剑便宜卖了，有空来铺子看看。"), false},
      {g("系统"), MailPadded(g("欢迎来到江湖")), g("祝你一路顺风，早日成为一代大侠。"), false},
      {g("客服中心"), MailPadded(g("客服回复")), g("您的问题已经处理完毕，谢谢。"), true},
  };
}

std::string MailListBody(const std::vector<TMailLetter>& letters) {
  std::string body;
  for (const TMailLetter& l : letters)
    body += MailStr8(l.Sender) + static_cast<char>(l.Read ? 1 : 0) + MailPadded(l.Subject);
  return body;
}

std::string LetterBody(const TMailLetter& l) {
  const std::string text = l.Text.substr(0, 225);
  return MailStr8(l.Sender) + static_cast<char>(30 + text.size()) + MailPadded(l.Subject) + text;
}

bool IsMailRequest(const std::string& body) {
  if (body.empty()) return false;
  const auto code = static_cast<uint8_t>(body[0]);
  if (code == 55) return body.size() > 1 && static_cast<uint8_t>(body[1]) == 255;
  if (code == 199) return body.size() > 1 && body[1] == 3;
  return code == 56 || code == 58 || code == 66 || code == 84 || code == 85;
}

TMailMessages MailAnswer(const std::string& body, TMailboxState& state) {
  if (!IsMailRequest(body)) return {};
  if (!state.Seeded) {
    state.Seeded = true;
    state.Letters = SampleMailbox();
  }
  auto& letters = state.Letters;
  switch (static_cast<uint8_t>(body[0])) {
    case 56:
      return {{62, MailListBody(letters)}};
    case 58: {
      if (body.size() < 2) return {};
      const size_t n = static_cast<uint8_t>(body[1]);
      if (n >= letters.size()) return {};
      letters[n].Read = true;
      return {{70, LetterBody(letters[n])}};
    }
    case 66: {
      std::vector<size_t> numbers;
      for (size_t i = 1; i < body.size(); ++i) numbers.push_back(static_cast<uint8_t>(body[i]));
      std::sort(numbers.rbegin(), numbers.rend());
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
      for (size_t n : numbers)
        if (n < letters.size()) letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(n));
      return {};
    }
    case 55: {
      size_t at = 2;
      std::string sent, unknown;
      for (const std::string& name : MailRecipients(body, at))
        (name == kUnknownRecipient ? unknown : sent) += name + " ";
      TMailMessages out;
      if (!sent.empty()) out.push_back({26, MailResult(3, sent)});
      if (!unknown.empty()) out.push_back({26, MailResult(8, unknown)});
      return out;
    }
    case 199:
      return {{26, MailResult(3, plat::Utf8ToGbk("客服中心"))}};
    case 84:
      return {{152, std::string(1, '\x01') + MailU32(kOrgMassMailCost)}};
    case 85:
      return {{152, std::string(1, '\x03') + MailU32(kOrgMembers)}};
    default:
      return {};
  }
}

}  // namespace testserver
