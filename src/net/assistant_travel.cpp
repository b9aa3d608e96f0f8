#include "net/assistant_travel.h"

#include "foundation/files/program_logs.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"

bool BuildAssistantTravel(int32_t index, int32_t scene, int32_t x, int32_t y, std::string& out) {
  if (scene < 0 || scene > 0xFFFF) return false;
  TNetCommon_Write w;
  w.Clear();
  w.WriteByte(193);
  w.WriteByte(3);
  w.WriteByte(2);
  w.WriteUInt32(wire::kAssistantTravelTag);
  w.WriteInt32(index);
  w.WriteWord(scene);
  w.WriteInt32(x);
  w.WriteInt32(y);
  out = w.GetData();
  return true;
}

void SendAssistantTravel(int32_t index, int32_t scene, int32_t x, int32_t y) {
  std::string body;
  if (!BuildAssistantTravel(index, scene, x, y, body)) {
    WriteErrorLogLine("SendAssistantTravel: scene " + std::to_string(scene) + " out of range");
    return;
  }
  if (qel_Commute) qel_Commute->Send(body);
}
