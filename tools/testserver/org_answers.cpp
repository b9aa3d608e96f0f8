#include "testserver/org_answers.h"

#include <algorithm>

#include "platform/codepage.h"

namespace testserver {

namespace {

std::string OrgProfileField(const std::string& gbk, size_t field) {
  const size_t n = std::min(gbk.size(), field - 1);
  std::string f(1, static_cast<char>(n));
  f += gbk.substr(0, n);
  f.resize(field, '\0');
  return f;
}

std::string OrgU32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
  return s;
}

std::string OrgGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

std::string OrgInvitationBody() {
  static const char* const kHolders[] = {"铁匠王五", "李掌柜", "赵大", "钱二",  "孙三",
                                         "周四",     "吴六",   "郑七", "冯八",  "陈九",
                                         "褚十",     "卫一",   "蒋二", "沈三",  "韩四"};
  static const char* const kRules[] = {"不得欺压百姓", "同门互助", "按时缴纳会费", "不得私斗",
                                       "尊师重道",     "守望相助", "不得泄露机密", "服从帮主",
                                       "勤练武艺",     "行侠仗义", "不得赌博",     "爱护兵器",
                                       "按时集会",     "礼待宾客", "同心协力"};
  std::string p = OrgProfileField(OrgGbk("铁匠铺"), 21);
  for (const char* h : kHolders) p += OrgProfileField(OrgGbk(h), 17);
  p += OrgU32(15) + OrgU32(3) + OrgU32(250000) + OrgU32(0);  // members, rank, money (i64)
  for (const char* r : kRules) p += OrgProfileField(OrgGbk(r), 101);
  return OrgU32(static_cast<uint32_t>(kOrgInviterId)) + p;
}

std::string OrgMembersOnlineBody() {
  const struct {
    const char* name;
    uint8_t rank;
    const char* title;
  } members[] = {{"铁匠王五", 1, "帮主"}, {"李掌柜", 2, "长老"}, {"赵大", 3, "护法"}};
  std::string b;
  for (const auto& m : members) {
    const std::string name = OrgGbk(m.name), title = OrgGbk(m.title);
    b += static_cast<char>(name.size()) + name + static_cast<char>(m.rank) +
         static_cast<char>(title.size()) + title;
  }
  return b;
}

bool IsOrgRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == 81 && body[1] == 4;
}

std::vector<std::pair<uint8_t, std::string>> OrgAnswer(const std::string& body) {
  if (!IsOrgRequest(body)) return {};
  return {{92, OrgMembersOnlineBody()}};
}

}  // namespace testserver
