#include "testserver/world_notices.h"

#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A players-list entry: role id, name and nickname (length bytes first),
// figure kind, body figure, sect, organisation and party.
std::string PlayerEntry(int32_t id, const char* name, uint8_t figure) {
  const std::string n = Gbk(name);
  std::string out = PackInt32(id);
  out += static_cast<char>(n.size());
  out += n;
  out += char(0);
  out += char(1);
  out += static_cast<char>(figure);
  out += PackInt16(0) + PackInt16(0) + PackInt16(0);
  return out;
}

std::string Word(uint16_t v) {
  return PackInt16(static_cast<int16_t>(v));
}

}  // namespace

std::string DailyNoticeText() {
  return Gbk("今日客栈酒水半价");
}

std::string KillNoteText() {
  return Gbk("你杀死了山贼");
}

std::string ServerClockNoticeText() {
  // The clock's text begins at byte 19, its first "/" at byte 23.
  return Gbk("目前伺服器的时间为2026/12/15 08:00:00");
}

std::vector<std::pair<uint8_t, std::string>> AnnouncementMessages() {
  // Types 5..12, each in the second message box's colour of its kind
  // (21..28).
  const char* announcements[] = {"城外山贼横行", "今晚子时开放比武场", "药王庄收购灵芝",
                                 "京城彩票开奖: 七号", "码头船只延误",      "扬州城灯会开幕",
                                 "少林寺广收门徒",     "燕子坞渡船恢复"};
  std::vector<std::pair<uint8_t, std::string>> out;
  for (int type = 5; type <= 12; ++type)
    out.emplace_back(20, std::string(1, static_cast<char>(type)) + Gbk(announcements[type - 5]));
  return out;
}

std::vector<std::pair<uint8_t, std::string>> WorldNoticeMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  out.emplace_back(20, std::string(1, char(1)) + DailyNoticeText());
  out.emplace_back(20, std::string(1, char(2)) + KillNoteText());
  out.emplace_back(20, std::string(1, char(3)) + ServerClockNoticeText());
  out.emplace_back(120, Gbk("张铁嘴 精钢刀 一百两"));
  out.emplace_back(64, PlayerEntry(kListedPlayerId, "赵六", 1));
  out.emplace_back(96, PlayerEntry(kFriendOnlineId, "钱七", 128));
  for (auto& m : AnnouncementMessages()) out.push_back(std::move(m));
  // Whispers from the two listed players, who become whisper partners.
  for (const auto& [id, text] : {std::pair{kListedPlayerId, "明日午时城门见"},
                                 std::pair{kFriendOnlineId, "客栈二楼等你"}})
    out.emplace_back(4, std::string(1, static_cast<char>(wire::kChatWhisperKind)) + PackInt32(id) +
                            std::string(1, char(0)) + Gbk(text));
  // A flower the first listed player sends the second, with a word.
  out.emplace_back(4, std::string(1, char(kChatFlowerKind)) + PackInt32(kListedPlayerId) +
                          std::string(1, char(0)) + PackInt32(kFriendOnlineId) + Gbk(kFlowerWords));
  // The probes: a whisper from the server's own id, a step from the probe
  // point and a man placed with the probe direction.
  out.emplace_back(4, std::string(1, static_cast<char>(wire::kChatWhisperKind)) +
                          PackInt32(wire::kServerRoleId) + wire::ChatProbeText());
  out.emplace_back(6, PackInt32(wire::kServerRoleId) + Word(wire::kStepProbeX) +
                          Word(wire::kStepProbeY) + Word(0) + Word(0));
  out.emplace_back(7, PackInt32(wire::kServerRoleId) + Word(0) + Word(0) +
                          std::string(1, static_cast<char>(wire::kPlaceProbeDirection)));
  return out;
}

}  // namespace testserver
