// The test server's side of the map events: the verdict on an event the
// client asks about (request 107 answered with message 125 from the
// server's copy of the sample script), the event reports (request 111,
// logged like every request) and the item source it adds to the town
// (message 185, sub-code 41).
#include <string>
#include <vector>

#include "net/net_common.h"
#include "sampledata/event_pack_writer.h"
#include "scene/events/pelk_event_class.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {
namespace {

uint16_t EventWord(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

uint32_t EventLong(const std::string& s, size_t at) {
  return EventWord(s, at) | static_cast<uint32_t>(EventWord(s, at + 2)) << 16;
}

std::string EventU16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

}  // namespace

bool ParseEventRun(const std::string& body, EventRunRequest& out) {
  // code, u32 sum, u16 map, u32 serial, u16 event, u8 check, u8 sign,
  // i32 value, u8 n, n x u16 conditions, u16 effects to the end.
  if (body.size() < 20) return false;
  out.Map = EventWord(body, 5);
  out.Event = EventWord(body, 11);
  out.Value = static_cast<int32_t>(EventLong(body, 15));
  const size_t n = static_cast<uint8_t>(body[19]);
  if (body.size() < 20 + 2 * n || (body.size() - 20 - 2 * n) % 2 != 0) return false;
  out.Conditions.clear();
  out.Effects.clear();
  for (size_t i = 0; i < n; ++i) out.Conditions.push_back(EventWord(body, 20 + 2 * i));
  for (size_t at = 20 + 2 * n; at < body.size(); at += 2)
    out.Effects.push_back(EventWord(body, at));
  return true;
}

std::vector<uint16_t> TestServer::VerdictFor(const EventRunRequest& r) const {
  if (r.Map != kTownMap || r.Event != sampledata::kSampleAskedEvent) return {};
  // The server's own reading of the script it shares with the client.
  TPelk_EventPack pack;
  std::string error;
  if (!pack.ReadScript(sampledata::EncodeEventScript(sampledata::SampleTownScript()), error))
    return {};
  if (static_cast<uint32_t>(r.Value) != pack.CheckValueOf(r.Event)) return {};
  const TPelk_Event& e = pack.EventTable.Items[r.Event];
  if (std::vector<uint16_t>(e.FConditions.begin(), e.FConditions.end()) != r.Conditions) return {};
  return RefuseEvents ? std::vector<uint16_t>{} : sampledata::SampleGrantedEffects();
}

void TestServer::AnswerEventRun(const LoggedRequest& r) {
  EventRunRequest run;
  if (!ParseEventRun(r.body, run)) return;
  ++EventRuns;
  std::string body = PackInt32(run.Event);
  for (uint16_t id : VerdictFor(run)) body += EventU16(id);
  SendToClient(125, body);
}

std::string TownItemSourceBody() {
  // Sub-code 41, three spare bytes, id, cell x, cell y, shown, slot, name,
  // and the events (the well's event of the sample script).
  const std::string name = "\xb1\xa6\xcf\xe4";  // GBK "宝箱"
  std::string body(1, char(41));
  body += std::string(3, '\0');
  body += EventU16(6) + EventU16(58) + EventU16(36) + std::string(1, char(1)) + EventU16(0);
  body += static_cast<char>(name.size());
  body += name;
  body += char(1);
  body += EventU16(8);
  return body;
}

}  // namespace testserver
