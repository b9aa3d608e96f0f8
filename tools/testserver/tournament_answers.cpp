#include "testserver/tournament_answers.h"

#include <cstring>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/wedding_answers.h"

namespace testserver {

namespace {

constexpr uint8_t kCompetitionRequest = 155, kCompetitionMessage = 169;

std::string TourName(const char* utf8) {
  const std::string gbk = plat::Utf8ToGbk(utf8);
  return std::string(1, static_cast<char>(gbk.size())) + gbk;
}

std::string TourU16(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

// A date as the replies carry it: whole days since 1899-12-30.
std::string TourDate(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  std::string s;
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>(bits >> (8 * i)));
  return s;
}

constexpr double kTourDay = 46800.75;  // a spring evening of 2028

std::string TourSub(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

}  // namespace

std::string SectHeroBoardBody() {
  std::string b = TourSub(9, TourU16(kTournamentSect) + TourU16(kTournamentContests) + TourU16(3));
  for (const char* n : {"游侠吴八", "镖师孙七", "过客赵六", "卖花周姑", "郑九", "铁匠王五",
                        "李掌柜", "赵大", "钱二", "孙三"})
    b += TourName(n);
  return b;
}

std::string RolePickBody(int32_t ownRoleId) {
  std::string b(1, '\x15');
  lebytes::PutI32(b, kWeddingSuitorId);
  b.push_back(12);
  lebytes::PutI32(b, ownRoleId);
  b.push_back(0);
  return b;
}

bool IsTournamentRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kCompetitionRequest) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub == 3 || sub == 4 || sub == 6 || sub == 7 || sub == 13 || sub == 15 || sub == 19;
}

TTournamentMessages TournamentAnswer(const std::string& body, int32_t ownRoleId) {
  TTournamentMessages out;
  if (!IsTournamentRequest(body)) return out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  switch (sub) {
    case 3: {
      if (rest.size() < 2) break;
      const uint8_t op = static_cast<uint8_t>(rest[1]);
      std::string reply = std::string(1, rest[0]) + static_cast<char>(op);
      if (op == 1) reply += TourName("游侠吴八") + TourDate(kTourDay) + TourDate(0);
      if (op == 2) reply += TourName("游侠吴八") + TourDate(kTourDay) + plat::Utf8ToGbk("镖师孙七");
      if (op == 3)
        for (const char* n : {"游侠吴八", "镖师孙七", "过客赵六", "卖花周姑"}) reply += TourName(n);
      if (op == 4) reply += TourName("游侠吴八") + std::string("\x03\x01\x02\x00", 4);
      out.emplace_back(kCompetitionMessage, TourSub(5, reply));
      break;
    }
    case 4:
      out.emplace_back(kCompetitionMessage,
                       TourSub(6, TourU16(kTournamentContests) + TourU16(2) + TourName("游侠吴八") +
                                      TourName("镖师孙七")));
      break;
    case 7: {
      if (rest.size() < 3) break;
      const uint8_t op = static_cast<uint8_t>(rest[2]);
      std::string reply = rest.substr(0, 2) + static_cast<char>(op);
      if (op == 1) reply += TourName("游侠吴八") + TourDate(kTourDay);
      if (op == 2) reply += TourName("游侠吴八") + TourDate(kTourDay) + plat::Utf8ToGbk("镖师孙七");
      if (op == 3) reply += TourName("游侠吴八") + std::string("\x03\x01\x02\x00", 4);
      out.emplace_back(kCompetitionMessage, TourSub(8, reply));
      out.emplace_back(kCompetitionMessage, SectHeroBoardBody());
      break;
    }
    case 13:
      out.emplace_back(kCompetitionMessage,
                       TourSub(18, TourName("游侠吴八") + TourName("镖师孙七") + TourName("郑九")));
      break;
    case 15: {
      if (rest.empty()) break;
      std::string update(1, '\x16');
      lebytes::PutI32(update, ownRoleId);
      update.push_back(rest[0]);
      out.emplace_back(kCompetitionMessage, update);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace testserver
