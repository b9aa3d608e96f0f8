#include "testserver/coaches.h"

#include "platform/le_bytes.h"
#include "sampledata/cart_files_writer.h"

namespace testserver {

namespace {

std::string Body(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

// A ticket bought (line, boarding, alighting, kind): the ticket item into
// the bag with its valid stops and kind in its value word, then the
// purchase's result.
TCoachMessages TicketAnswer(const std::string& body) {
  if (body.size() < 6) return {};
  const auto route = static_cast<uint8_t>(body[2]), from = static_cast<uint8_t>(body[3]);
  const auto to = static_cast<uint8_t>(body[4]), kind = static_cast<uint8_t>(body[5]);
  std::string result = Body(11);
  if (route < 1 || route > 6 || from == 0 || to <= from || to > 31 || (kind != 1 && kind != 7)) {
    lebytes::PutU8(result, 2);
    return {{185, result}};
  }
  std::string item;
  lebytes::PutU16(item, static_cast<uint16_t>(kCoachTicketBase + route));
  lebytes::PutU16(item, static_cast<uint16_t>(from << 3 | kind << 8 | to << 11));
  lebytes::PutU8(item, 0);
  lebytes::PutU8(item, 1);
  lebytes::PutU8(result, 1);
  return {{119, item}, {185, result}};
}

}  // namespace

CoachStand CoachOwnStand() {
  const sampledata::CoachPoint stop = sampledata::CoachStandPoint(1);
  return {static_cast<uint16_t>(stop.X + 110), static_cast<uint16_t>(stop.Y + 40), 0};
}

TCoachMessages CoachArrivalMessages() {
  std::string list = Body(1);
  lebytes::PutU16(list, kCoachStandingCart);
  lebytes::PutU8(list, kCoachStandingPosition);
  lebytes::PutU8(list, 0);
  std::string arrive = Body(2);
  lebytes::PutU16(arrive, kCoachStandingCart);
  lebytes::PutU8(arrive, sampledata::kCoachStation);
  std::string driving = Body(6);
  lebytes::PutU16(driving, kCoachDrivingCart);
  lebytes::PutU8(driving, kCoachDrivingPosition);
  return {{185, list}, {185, arrive}, {185, driving}};
}

TCoachMessages CoachDepartureMessages() {
  std::string depart = Body(3);
  lebytes::PutU16(depart, kCoachStandingCart);
  lebytes::PutU8(depart, sampledata::kCoachStation);
  std::string arrive = Body(2);
  lebytes::PutU16(arrive, kCoachDrivingCart);
  lebytes::PutU8(arrive, sampledata::kCoachStation);
  return {{185, depart}, {185, arrive}};
}

TCoachMessages CoachGoneMessages() {
  std::string gone = Body(7);
  lebytes::PutU16(gone, kCoachStandingCart);
  return {{185, gone}};
}

TCoachMessages StopLightnessMessages() {
  std::string art;
  lebytes::PutU16(art, kStopLightnessArt);
  lebytes::PutU16(art, kStopLightnessLevel);
  lebytes::PutI32(art, 0);
  return {{128, art}};
}

StopFirework StopFireworkShow(int n) {
  // Over the road, left and right of the own man and well above his head.
  static constexpr int32_t kDx[kStopFireworks] = {-150, 120, -40, 200, -220, 40};
  const CoachStand own = CoachOwnStand();
  return {static_cast<uint8_t>(n % 5 + 1), static_cast<uint8_t>(n % 2 ? 3 : 1),
          own.X + kDx[n % kStopFireworks], own.Y - 150 + 20 * (n % 3)};
}

TCoachMessages StopFireworkMessages(int n) {
  const StopFirework show = StopFireworkShow(n);
  std::string body = Body(1);
  lebytes::PutI32(body, show.X);
  lebytes::PutI32(body, show.Y);
  lebytes::PutU8(body, show.Kind);
  lebytes::PutU8(body, show.Pattern);
  return {{177, body}};
}

TCoachMessages CoachAnswer(const std::string& body, int32_t ownRoleId) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != 153) return {};
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  if (sub == 5) return TicketAnswer(body);
  // Code, sub-code, cart id, station: the fields the other requests begin
  // with.
  if (body.size() < 5) return {};
  const uint16_t cart = lebytes::U16(lebytes::Bytes(body), 2);
  const uint8_t station = static_cast<uint8_t>(body[4]);
  std::string answer;
  if (sub == 1 || sub == 3) {
    answer = Body(4);
    lebytes::PutU16(answer, cart);
    lebytes::PutU8(answer, 0);
  } else if (sub == 2) {
    answer = Body(2);
    lebytes::PutU16(answer, cart);
    lebytes::PutU8(answer, station);
  } else {
    return {};
  }
  lebytes::PutI32(answer, ownRoleId);
  lebytes::PutU8(answer, 1);
  return {{185, answer}};
}

}  // namespace testserver
