#include "testserver/chat_lines.h"

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::string ChatBody(uint8_t kind, int32_t sender, const std::string& links,
                     const std::string& text) {
  return std::string(1, static_cast<char>(kind)) + PackInt32(sender) + links + text;
}

}  // namespace

std::vector<std::string> GreetingChatBodies() {
  // One link: item code, a word and a byte; the text carries the same link
  // after its 0 byte where the name is to stand.
  std::string link = PackInt16(static_cast<int16_t>(kChatLinkItem));
  link += std::string("\x01\x00\x00", 3);
  const std::string block = std::string(1, '\x01') + link;
  return {
      ChatBody(1, kChatGmId, block,
               plat::Utf8ToGbk("欢迎来到江湖，送你") + std::string(1, '\0') + link),
      ChatBody(2, kChatImmortalSender, std::string(1, '\0'), plat::Utf8ToGbk("仙界传音：一路顺风")),
  };
}

std::string MailNoticeBody(int32_t sender, uint8_t state) {
  return PackInt32(sender) + std::string(1, static_cast<char>(state));
}

}  // namespace testserver
