#include "testserver/gm_tools.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/reward_travel_writer.h"

#include <algorithm>

#include <ctime>

namespace testserver {

namespace {

constexpr uint8_t kGmCommand = 115, kLockQuery = 9, kDumpQuery = 15, kCombatQuery = 20;
constexpr uint8_t kDailyClaim = 0xC1;
constexpr char kCardAlbumCode = 12, kCardPut = 5;
constexpr size_t kDumpSize = 5678;

void Put(std::string& b, size_t at, uint32_t v, int width) {
  for (int k = 0; k < width; ++k) b[at + static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k));
}

std::string LockRecords() {
  std::string b;
  const struct {
    int32_t id;
    uint8_t reason;
    uint16_t left;
  } locks[] = {{1201, 2, 30}, {1202, 9, 1440}, {1203, 11, 0}};
  for (const auto& l : locks) {
    lebytes::PutI32(b, l.id);
    lebytes::PutU8(b, l.reason);
    lebytes::PutU16(b, l.left);
  }
  return b;
}

std::string LocksWithTexts() {
  std::string b(1, static_cast<char>(4));
  const char* texts[] = {"外挂封锁", "交易纠纷"};
  lebytes::PutU8(b, 2);
  for (const char* t : texts) {
    const std::string g = plat::Utf8ToGbk(t);
    lebytes::PutU8(b, static_cast<uint8_t>(g.size()));
    b += g;
  }
  const struct {
    int32_t id;
    uint8_t reason;
    uint16_t left;
  } locks[] = {{1301, 1, 60}, {1302, 2, 120}};
  for (const auto& l : locks) {
    lebytes::PutI32(b, l.id);
    lebytes::PutU8(b, l.reason);
    lebytes::PutU16(b, l.left);
    lebytes::PutU16(b, 0);
  }
  return b;
}

}  // namespace

std::string SamplePlayerDump(int32_t roleId) {
  std::string b(kDumpSize, '\0');
  Put(b, 0, static_cast<uint32_t>(roleId), 4);
  const std::string name = plat::Utf8ToGbk("受查玩家");
  b[4] = static_cast<char>(name.size());
  b.replace(5, name.size(), name);
  Put(b, 38, 1001, 4);
  Put(b, 42, 960, 4);
  Put(b, 46, 1160, 4);
  for (size_t a = 0; a < 7; ++a) b[74 + a] = static_cast<char>(10 + a);
  Put(b, 82, 5, 2);
  Put(b, 92, 12345, 4);
  Put(b, 116, 40, 2);
  Put(b, 121, 300, 2);
  Put(b, 137, 8800, 4);
  Put(b, 141, 66, 4);
  Put(b, 187, 96, 4);
  Put(b, 206, 777, 4);
  // Two arts in the first table, one item.
  Put(b, 368, 3, 2);
  Put(b, 368 + 6, 1001, 2);
  Put(b, 368 + 9, 5, 2);
  Put(b, 368 + 9 + 6, 1002, 2);
  Put(b, 645, 32101, 2);
  b[649] = static_cast<char>(90);
  return b;
}

bool IsDailyLoginClaim(const std::string& body) {
  return body.size() == 3 && static_cast<uint8_t>(body[0]) == kDailyClaim && body[1] == 4 &&
         body[2] == 2;
}

bool IsCardPutRequest(const std::string& body) {
  return body.size() == 5 && body[0] == kCardAlbumCode && body[1] == kCardPut;
}

bool IsGmToolsRequest(const std::string& body) {
  if (IsCardPutRequest(body)) return true;
  if (body.size() >= 6 && static_cast<uint8_t>(body[0]) == kGmCommand) {
    const uint8_t command = static_cast<uint8_t>(body[5]);
    return command == kLockQuery || command == kDumpQuery || command == kCombatQuery;
  }
  return IsDailyLoginClaim(body);
}

int32_t DailyLoginMaxDay() {
  int32_t maxDay = 0;
  for (const sampledata::DayLoginSpec& d : sampledata::SampleDayLoginItems())
    maxDay = std::max(maxDay, d.Day);
  return maxDay;
}

std::vector<std::pair<uint8_t, std::string>> GmToolsAnswer(const std::string& body, bool gm) {
  std::vector<std::pair<uint8_t, std::string>> out;
  if (static_cast<uint8_t>(body[0]) == kDailyClaim) {
    out.emplace_back(93, std::string{4, 2, 0});
    return out;
  }
  if (IsCardPutRequest(body)) {
    // The card goes into its slot: message 169/151, kind 53, sets the
    // slot's flag (set number - 1) x 16 + slot.
    const uint16_t set = lebytes::U16(lebytes::Bytes(body), 2);
    const uint8_t slot = static_cast<uint8_t>(body[4]);
    if (set < 1 || slot < 1 || slot > 14) return out;
    std::string flag{static_cast<char>(151), 53};
    lebytes::PutU16(flag, static_cast<uint16_t>((set - 1) * 16 + slot));
    out.emplace_back(169, flag);
    return out;
  }
  if (!gm) return out;
  const int32_t target = lebytes::I32(lebytes::Bytes(body), 1);
  switch (static_cast<uint8_t>(body[5])) {
    case kLockQuery:
      out.emplace_back(156, LockRecords());
      out.emplace_back(154, LocksWithTexts());
      break;
    case kDumpQuery:
      out.emplace_back(172, std::string(1, '\x01') + SamplePlayerDump(target));
      break;
    case kCombatQuery: {
      std::string b(1, '\x05');
      for (uint16_t k = 1; k <= 3; ++k) {
        lebytes::PutU16(b, static_cast<uint16_t>(100 * k));
        lebytes::PutU8(b, static_cast<uint8_t>(k));
      }
      out.emplace_back(140, b);
      break;
    }
    default:
      break;
  }
  return out;
}

int32_t TodayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // 25569 days lie between 30 December 1899 and 1 January 1970.
  return static_cast<int32_t>((now + local.tm_gmtoff) / 86400 + 25569);
}

std::vector<std::pair<uint8_t, std::string>> RewardWindowMessages(int32_t today) {
  std::vector<std::pair<uint8_t, std::string>> out;
  // Message 123: the purse (attribute 60) set.
  std::string purse{60, 1};
  lebytes::PutU32(purse, kRewardPurse);
  out.emplace_back(123, purse);
  out.push_back(DailyLoginState(YesterdaysDailyRun(today)));
  // Message 119, one a kind: the bag's new items (code, value, grade,
  // count), each in its standard grade, which the exchange counts; the
  // album last, so that it ends its bag.
  const struct {
    uint16_t code;
    uint8_t grade, count;
  } gifts[] = {{kRewardSilk, 200, 10},
               {kRewardCake, 30, 5},
               {kRewardCards[0], 200, 1},
               {kRewardCards[1], 200, 1},
               {kRewardAlbum, 200, 1}};
  for (const auto& g : gifts) {
    std::string item;
    lebytes::PutU16(item, g.code);
    lebytes::PutU16(item, 0);
    lebytes::PutU8(item, g.grade);
    lebytes::PutU8(item, g.count);
    out.emplace_back(119, item);
  }
  return out;
}

std::pair<uint8_t, std::string> DailyLoginState(const TDailyRun& run) {
  std::string state{4, 1};
  lebytes::PutU16(state, static_cast<uint16_t>(run.Day | (run.Claimed ? 0x100 : 0)));
  // The date travels in 16 bits (it wraps in 2079, as the client knows).
  lebytes::PutU16(state, static_cast<uint16_t>(run.LastLogin));
  return {93, state};
}

TDailyRun EntryDailyRun(int32_t today) {
  return {kRewardRunDay, true, today};
}

TDailyRun YesterdaysDailyRun(int32_t today) {
  return {kRewardRunDay, true, today - 1};
}

namespace {

uint8_t NextDay(uint8_t day, int32_t maxDay) {
  return day >= maxDay ? 1 : static_cast<uint8_t>(day + 1);
}

}  // namespace

void CreditDailyClaim(TDailyRun& run, int32_t today, int32_t maxDay) {
  const int32_t gap = today - run.LastLogin;
  if (gap == 1) run.Day = run.Claimed ? NextDay(run.Day, maxDay) : 1;
  if (gap != 0 && gap != 1) run.Day = 1;
  run.Claimed = true;
  run.LastLogin = today;
}

void StartNewDay(TDailyRun& run, int32_t today, int32_t maxDay) {
  run.Day = run.Claimed ? NextDay(run.Day, maxDay) : 1;
  run.Claimed = false;
  run.LastLogin = today;
}

std::vector<std::pair<uint8_t, std::string>> NewDayMessages(const TDailyRun& run) {
  std::string counter{static_cast<char>(151), 49, 1, 5};
  lebytes::PutU16(counter, run.Day);
  std::string notice{4};
  for (uint32_t v : {1u, 0u, 0u}) lebytes::PutU32(notice, v);
  return {{169, counter}, {20, notice}, DailyLoginState(run)};
}

}  // namespace testserver
