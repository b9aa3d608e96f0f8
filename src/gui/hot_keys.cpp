#include "gui/hot_keys.h"

#include <cerrno>
#include <cstdlib>

#include "net/request_body.h"
#include "platform/codepage.h"

namespace {
const char* const kGmCommandNames[22] = {
    "",         "禁言",         "解言",         "跳到玩家身边",     "断线",           "锁帐号",
    "查玩家IP", "抓某人到身边", "帮玩家改名字", "查询玩家被锁状况", "关人",           "放人",
    "要物品",   "删组织",       "查玩家ID",     "查玩家属性",       "查玩家被关状况", "观战",
    "解锁",     "地表透明",     "战斗插槽",     "查询实战经验",
};

bool ParseInt(const std::string& text, int32_t& out) {
  if (text.empty() || text.size() > 9) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  out = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
  return true;
}
}  // namespace

std::string GmCommandName(int command) {
  if (command < 1 || command > 21) return std::string();
  return plat::Utf8ToGbk(kGmCommandNames[command]);
}

std::string GmRepeatBody(uint8_t c, uint32_t t, uint32_t v, uint8_t b, const std::string& s,
                         bool itemsAllowed) {
  TRequestBody body(115);
  switch (c) {
    case 5:
      return body.u32(t).u8(5).u16(v).u8(1).s;
    case 8:
      return body.u32(t).u8(8).raw(s).s;
    case 9:
      return body.u32(8).u8(9).s;
    case 12:
      if (!itemsAllowed) return std::string();
      return body.u32(t).u8(12).u16(v).u8(b).s;
    case 13:
      if (!itemsAllowed) return std::string();
      return body.u32(t).u8(13).raw(s).s;
    case 14:
      return body.u32(0).u8(14).raw(s).s;
    case 16:
      return body.u32(15).u8(16).s;
    case 18:
    case 21:
      return body.u32(t).u8(c - 1).s;
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 15:
    case 20:
      return body.u32(t).u8(c).s;
    default:
      return std::string();
  }
}

bool ParseSceneSeconds(const std::string& text, int32_t& scene, int32_t& seconds) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  int32_t a = 0, b = 0;
  if (!ParseInt(text.substr(0, dash), a) || !ParseInt(text.substr(dash + 1), b)) return false;
  scene = a;
  seconds = b;
  return true;
}
