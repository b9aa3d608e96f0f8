#include "testserver/notices.h"

#include "net/net_common.h"

namespace testserver {

namespace {

std::string NoticeByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string NoticeWord(uint16_t v) { return PackInt16(v); }
std::string NoticeLong(int32_t v) { return PackInt32(v); }

}  // namespace

std::vector<std::pair<uint8_t, std::string>> NoticeMessages(int32_t ownRoleId) {
  return {
      {93, NoticeByte(5) + NoticeWord(kNoticeNumber) + NoticeByte(0)},
      // The system save's end, as a system message with one parameter.
      {93, NoticeByte(7) + NoticeByte(3) + NoticeWord(28) + NoticeByte(1) + NoticeLong(0) + NoticeWord(0)},
      {93, NoticeByte(2) + NoticeByte(1) + NoticeByte(2) + NoticeLong(0)},
      {93, NoticeByte(3) + NoticeByte(2) + NoticeByte(3)},
      {50, NoticeByte(95) + NoticeByte(1)},
      {50, NoticeByte(125) + NoticeByte(0)},
      {50, NoticeByte(90) + NoticeWord(kAnnouncedMonster) + NoticeWord(4000) + NoticeWord(100) + NoticeWord(200)},
      {151, NoticeByte(1) + NoticeLong(120)},
      {140, NoticeByte(3)},
      {140, NoticeByte(2)},
      {141, NoticeLong(7) + "127.0.0.1"},
      // (The quiz asks in its own window, with the event quiz,
      // event_prompts.h; the famous-clan war's matches open their window,
      // so they come with the war's own step, event_wars.h.)
      // A lasting light gained by the own character (0: it never runs out).
      {50, NoticeByte(130) + NoticeByte(2) + NoticeLong(ownRoleId) + NoticeWord(kNoticeLight) + NoticeLong(0)},
  };
}

std::pair<uint8_t, std::string> BattleKillListMessage(int32_t ownRoleId) {
  return {50, NoticeByte(38) + NoticeLong(ownRoleId) + NoticeWord(2) + NoticeLong(20999) + NoticeWord(1)};
}

std::pair<uint8_t, std::string> DuelCountdownMessage(int answeredOrders) {
  const int32_t left = kDuelCountdownSeconds - kDuelCountdownStep * answeredOrders;
  return {93, NoticeByte(11) + NoticeByte(1) + NoticeByte(1) + NoticeLong(left < 1 ? 1 : left)};
}

}  // namespace testserver
