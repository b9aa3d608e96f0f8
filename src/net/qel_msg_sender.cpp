#include "net/qel_msg_sender.h"

#include <cmath>

#include "foundation/files/program_logs.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"

Tqel_MsgSender* qel_MsgSender = nullptr;

Tqel_MsgSender::Tqel_MsgSender(Tqel_Commute& link) : FLink(link) {
  FTrailerTime = LinkServices().NowTime();
}

int32_t Tqel_MsgSender::NextSerial() {
  if (FLink.FUseReconnectSocket) {
    FSerial = 1;
    return 1;
  }
  FSerial += 1 + static_cast<int32_t>(wire::Random(5));
  return FSerial;
}

void Tqel_MsgSender::ResetLastTarget() {
  FLastTargetX = 0xFFFFFFFFu;
  FLastTargetY = 0xFFFFFFFFu;
}

std::string Tqel_MsgSender::PackInt16(int32_t v) {
  return ::PackInt16(v);
}
std::string Tqel_MsgSender::PackInt32(int32_t v) {
  return ::PackInt32(v);
}

uint8_t Tqel_MsgSender::Check(uint8_t code, uint64_t sum) const {
  return FLink.KeySchedule().CheckByte(code, sum);
}

uint8_t Tqel_MsgSender::CheckOf(uint8_t code, std::initializer_list<uint64_t> fields) const {
  uint64_t sum = 0;
  for (uint64_t f : fields) sum += f;
  return Check(code, sum);
}

void Tqel_MsgSender::Queue(const std::string& body) {
  // An empty body (a sub-code outside a builder's set) is refused here, as
  // the link would refuse it.
  if (!body.empty()) FLink.Send(body);
}

void Tqel_MsgSender::QueueSecret(std::string& body) {
  Queue(body);
  // The queue's copy leaves with the next pump; this one goes now.
  volatile char* p = body.data();
  for (size_t i = 0; i < body.size(); ++i) p[i] = 0;
  body.clear();
}

bool Tqel_MsgSender::Str8Fits(uint8_t code, const std::string& text) const {
  if (text.size() <= 255) return true;
  // A longer text would wrap its length byte and the server would misread
  // the rest of the body. The text itself may be a secret: only its size.
  WriteLogLine("request " + std::to_string(code) + " not sent: a text of " +
               std::to_string(text.size()) + " bytes does not fit its length byte");
  return false;
}

const wire::TWireKeySchedule& Tqel_MsgSender::KeySchedule() const {
  return FLink.KeySchedule();
}

void Tqel_MsgSender::SendCodeWithData(uint8_t code, const std::string& payload) {
  TNetCommon_Write w;
  w.WriteByte(code);
  w.WriteRaw(payload);
  Queue(w.Data());
}

void Tqel_MsgSender::SendPrebuilt(const std::string& message) {
  Queue(message);
}

void Tqel_MsgSender::SendLogin(const std::string& account, const std::string& password) {
  std::string normalized;
  NormalizeAccount(account, LinkServices().AccountPrefix(), normalized);
  std::string version;
  GetFileVersionText("", version);
  TNetCommon_Write w;
  w.WriteByte(1);
  w.WriteByte(0);
  w.WriteString(StripSpacesLower(normalized));
  w.WriteString(StripSpacesLower(password));
  w.WriteString(StripSpacesLower(version));
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode2Sub255() {
  std::string address;
  FLink.GetRemoteAddress(address);
  Queue(std::string("\x02\xFF", 2) + address);
}

namespace {
// The item-link block of a chat request: a count byte, then 5 bytes each.
std::string LinkBlock(const std::string& links) {
  size_t k = links.size() / 5;
  if (k > 255) k = 255;
  std::string s(1, static_cast<char>(k));
  s += links.substr(0, k * 5);
  return s;
}
}  // namespace

void Tqel_MsgSender::SendChannelChat(uint8_t channel, const std::string& links,
                                     const std::string& text) {
  std::string b{char(2), static_cast<char>(channel)};
  Queue(b + LinkBlock(links) + text);
}

void Tqel_MsgSender::SendWhisper(uint32_t targetId, const std::string& links,
                                 const std::string& text) {
  Queue(std::string(1, char(3)) + ::PackInt32(static_cast<int32_t>(targetId)) + LinkBlock(links) +
        text);
}

void Tqel_MsgSender::SendFriendChat(const std::string& prefix, const std::string& text) {
  std::vector<uint32_t> ids = LinkServices().MarkedOnlineFriends();
  if (ids.empty()) return;
  if (ids.size() > 255) ids.resize(255);
  std::string b{char(4), char(0xFF), static_cast<char>(ids.size())};
  for (uint32_t id : ids) b += ::PackInt32(static_cast<int32_t>(id));
  Queue(b + prefix + text);
}

void Tqel_MsgSender::SendCartChat(const std::string& links, const std::string& payload) {
  Queue(std::string(1, char(4)) + LinkBlock(links) + payload);
}

void Tqel_MsgSender::SendLogout() {
  Queue(std::string(1, char(5)));
}

void Tqel_MsgSender::SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (static_cast<uint32_t>(toX) == FLastTargetX && static_cast<uint32_t>(toY) == FLastTargetY)
    return;
  TLinkServices& svc = LinkServices();
  const int32_t px = svc.OwnPixelX(), py = svc.OwnPixelY();
  uint32_t d = 0;
  if (FLastTargetX != 0xFFFFFFFFu) {
    const double dx = static_cast<double>(FLastPixelX) - px;
    const double dy = static_cast<double>(FLastPixelY) - py;
    const double r = std::sqrt(dx * dx + dy * dy);
    d = (!std::isfinite(r) || r > 65535.0) ? 20000u : static_cast<uint32_t>(r);
  }
  FLastPixelX = px;
  FLastPixelY = py;
  FLastTargetX = static_cast<uint32_t>(toX);
  FLastTargetY = static_cast<uint32_t>(toY);
  TNetCommon_Write w;
  w.WriteByte(6);
  w.WriteWord(fromX);
  w.WriteWord(fromY);
  w.WriteWord(toX);
  w.WriteWord(toY);
  w.WriteWord(static_cast<int32_t>(d));
  // Check index: the target coordinates.
  w.WriteByte(
      Check(6, static_cast<uint16_t>(toX) + static_cast<uint64_t>(static_cast<uint16_t>(toY))));
  if (++FWalkCount >= 4) {
    FWalkCount = 0;
    w.WriteByte(2);
  }
  if (svc.MapNumber() == 6457) {
    SendRaceWalk(fromX, fromY, toX, toY, px, py);
    return;
  }
  Queue(w.Data());
}

void Tqel_MsgSender::SendRaceWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                                  int32_t px, int32_t py) {
  TLinkServices& svc = LinkServices();
  auto raceMove = [&](int32_t ax, int32_t ay) {
    TNetCommon_Write w;
    w.WriteByte(155);
    w.WriteByte(45);
    w.WriteWord(ax);
    w.WriteWord(ay);
    w.WriteWord(toX);
    w.WriteWord(toY);
    Queue(w.Data());
  };
  raceMove(fromX, fromY);
  const int course = svc.RaceCourse(), checkpoint = svc.RaceCheckpoint();
  if (course < 1 || course > 4 || checkpoint < 1 || checkpoint > 75) return;
  int32_t x = 0, y = 0;
  uint8_t kind = 255;
  if (!svc.RaceRecord(course, checkpoint, x, y, kind)) return;
  if (kind == 0) {
    if (IsInRect(x - 80, y - 60, x + 242, y + 155, px, py) && svc.RaceFinishFlag()) {
      raceMove(px, py);
      Queue(std::string{char(155), char(43)});
      svc.ClearRaceFinishFlag();
      svc.AddNotice(plat::Utf8ToGbk("已到达终点"), 0);
    }
  } else if (kind <= 12) {
    if (IsInRect(x - 80, y - 60, x + 182, y + 128, px, py)) {
      raceMove(px, py);
      Queue(std::string{char(155), char(44)} + ::PackInt16(checkpoint));
      svc.AddNotice(plat::Utf8ToGbk("请前往下一点"), 0);
      svc.SetRaceCheckpoint(checkpoint + 1);
    }
  }
}

void Tqel_MsgSender::SendStandPosition(int32_t x, int32_t y, uint8_t direction) {
  if (static_cast<uint32_t>(x) == FLastTargetX && static_cast<uint32_t>(y) == FLastTargetY) return;
  LinkServices().DropPendingWalk();
  FLastTargetX = static_cast<uint32_t>(x);
  FLastTargetY = static_cast<uint32_t>(y);
  FLastPixelX = x;
  FLastPixelY = y;
  TNetCommon_Write w;
  w.WriteByte(7);
  w.WriteByte(1);
  w.WriteWord(x);
  w.WriteWord(y);
  w.WriteByte(direction);
  // Check index: x and y.
  w.WriteByte(Check(7, static_cast<uint16_t>(x) + static_cast<uint64_t>(static_cast<uint16_t>(y))));
  Queue(w.Data());
}

namespace {
void WriteFormation(TNetCommon_Write& w, const std::vector<TFormationEntry>& members,
                    size_t limit) {
  for (size_t i = 0; i < members.size() && i < limit; ++i) {
    w.WriteUInt32(members[i].roleId);
    w.WriteWord(members[i].x);
    w.WriteWord(members[i].y);
  }
}
}  // namespace

void Tqel_MsgSender::SendCode7Sub2(uint16_t x, uint16_t y, uint8_t direction,
                                   const std::vector<TFormationEntry>& members) {
  TNetCommon_Write w;
  w.WriteByte(7);
  w.WriteByte(2);
  w.WriteWord(x);
  w.WriteWord(y);
  w.WriteByte(direction);
  WriteFormation(w, members, 6);
  Queue(w.Data());
}

void Tqel_MsgSender::SendSdChangeScene(uint16_t map, uint16_t x, uint16_t y, uint8_t direction) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(8);
  w.WriteInt32(serial);
  w.WriteWord(map);
  w.WriteWord(x);
  w.WriteWord(y);
  w.WriteByte(direction);
  // Check index: x, y and the serial.
  w.WriteByte(Check(8, uint64_t{x} + y + static_cast<uint32_t>(serial)));
  const uint32_t now = LinkServices().NowTime();
  if (now - FTrailerTime > 1800000u) {
    w.WriteByte(1);
    FTrailerTime = now;
  }
  Queue(w.Data());
}
