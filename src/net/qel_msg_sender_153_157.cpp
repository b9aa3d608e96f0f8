// Request builders of codes 153 to 157: master and apprentice, study, place
// memory, the safe box, competitions, ships and the home layout.
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"

namespace {
std::string Sub(uint8_t code, uint8_t sub) {
  return TRequestBody(code, sub).s;
}
}  // namespace

void Tqel_MsgSender::SendCode153Sub6(int32_t roleId) {
  Queue(TRequestBody(153, 6).i32(roleId).s);
}
void Tqel_MsgSender::SendCode153Sub7(int32_t roleId) {
  Queue(TRequestBody(153, 7).i32(roleId).s);
}
void Tqel_MsgSender::SendCode153Sub8(int32_t roleId) {
  Queue(TRequestBody(153, 8).i32(roleId).s);
}
void Tqel_MsgSender::SendCode153Sub9(int32_t roleId) {
  Queue(TRequestBody(153, 9).i32(roleId).s);
}
void Tqel_MsgSender::SendCode153Sub10(const std::string& name) {
  Queue(TRequestBody(153, 10).raw(name).s);
}
void Tqel_MsgSender::SendCode153Sub11(const std::string& name) {
  Queue(TRequestBody(153, 11).raw(name).s);
}
void Tqel_MsgSender::SendCode153Sub12(const std::vector<uint16_t>& values) {
  TRequestBody b(153, 12);
  for (uint16_t v : values) b.u16(v);
  Queue(b.s);
}
void Tqel_MsgSender::SendCode153Sub13(const std::string& data) {
  Queue(TRequestBody(153, 13).raw(data).s);
}
void Tqel_MsgSender::SendCode153Sub14(uint16_t art, uint8_t level, int32_t experience) {
  Queue(TRequestBody(153, 14).u16(art).u8(level).i32(experience).s);
}
void Tqel_MsgSender::SendCode153Sub15() {
  Queue(Sub(153, 15));
}
void Tqel_MsgSender::SendCode153Sub16(int32_t roleId, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(153, 16).i32(roleId).u8(answer).s);
}
void Tqel_MsgSender::SendCode153Sub17(int32_t value, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(153, 17).i32(value).u8(answer).s);
}

void Tqel_MsgSender::SendStudyMartialArt(int32_t art, uint16_t second, uint16_t count) {
  if (!LinkServices().StudyWindowExists()) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(153, 18)
            .i32(art)
            .u16(second)
            .u16(count)
            .u32(serial)
            .u8(CheckOf(153, {static_cast<uint32_t>(art), second, count, serial}))
            .s);
}

void Tqel_MsgSender::SendCode153Sub19(const std::string& password, const std::string& second) {
  if (!Str8Fits(153, password) || !Str8Fits(153, second)) return;
  std::string body = TRequestBody(153, 19).str8(password).str8(second).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendCode153Sub20(int32_t roleId) {
  Queue(TRequestBody(153, 20).i32(roleId).s);
}

void Tqel_MsgSender::SendPlaceMemoryRequest(uint8_t sub, uint8_t value, uint8_t slot) {
  TLinkServices& svc = LinkServices();
  const uint8_t pending = svc.PendingMemorySlot();
  TRequestBody b(153, sub);
  if (pending != 0) {
    // A remembered place waits for its slot: only storing it or recalling
    // it from that slot may go out.
    if (sub == 33) {
      Queue(b.u8(pending).s);
      svc.ClearPendingMemorySlot();
    } else if (sub == 34) {
      Queue(b.u8(0).u8(pending).s);
    }
    return;
  }
  if (sub == 30)
    b.u8(value).u8(slot);
  else if (sub >= 31 && sub <= 33)
    b.u8(0);
  else if (sub == 34)
    b.u8(value);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode153Sub36(const std::string& code) {
  if (!Str8Fits(153, code)) return;
  std::string body = TRequestBody(153, 36).str8(code).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendPorterStore(const std::string& rows) {
  Queue(TRequestBody(153, 37).raw(rows).s);
}

void Tqel_MsgSender::SendCode153Sub38(const std::string& code, uint16_t item, uint16_t value,
                                      uint8_t entry, uint8_t count) {
  if (!Str8Fits(153, code)) return;
  std::string body = TRequestBody(153, 38).str8(code).u16(item).u16(value).u8(entry).u8(count).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendCode153Sub39(uint16_t item, uint16_t second, uint8_t slot) {
  Queue(TRequestBody(153, 39).u16(item).u16(second).u8(slot).s);
}

void Tqel_MsgSender::SendCode153Sub40() {
  Queue(TRequestBody(153, 40).u8(1).s);
}

void Tqel_MsgSender::SendCode153Sub44(const std::string& code) {
  if (!Str8Fits(153, code)) return;
  std::string body = TRequestBody(153, 44).str8(code).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendCode153(const std::string& payload) {
  // The caller's payload opens with its sub-code: without one there is no request.
  if (payload.empty()) return;
  Queue(TRequestBody(153).raw(payload).s);
}

void Tqel_MsgSender::SendCode154(uint32_t target) {
  Queue(TRequestBody(154).u32(target).s);
}

void Tqel_MsgSender::SendHqBeastQuery(uint8_t sub) {
  if (sub != 33) return;
  Queue(TRequestBody(155, sub).s);
}

void Tqel_MsgSender::SendCompetitionRequest(uint8_t sub, const std::string& payload) {
  if (sub < 1 || sub > 25) return;
  Queue(TRequestBody(155, sub).raw(payload).s);
}

void Tqel_MsgSender::SendShipRequest(uint8_t sub, const std::string& payload) {
  if (sub != 0 && sub <= 70) Queue(TRequestBody(156, sub).raw(payload).s);
  // The pending effect that led here is over whether or not a request left.
  LinkServices().DropCurrentEffect();
}

void Tqel_MsgSender::SendHomeLayoutStart(uint8_t sub) {
  if (sub != 1 && sub != 4) return;
  Queue(Sub(157, sub));
}

void Tqel_MsgSender::SendFurnitureGrantList(uint8_t house) {
  Queue(TRequestBody(157, 10).u8(house).s);
}

void Tqel_MsgSender::SendFurnitureGrantNames(uint8_t house, const std::string& names) {
  Queue(TRequestBody(157, 11).u8(house).raw(GBToBig5(names, IsSimplifiedChinese(false))).s);
}

void Tqel_MsgSender::SendFurnitureRevokeNames(uint8_t house, const std::string& names) {
  Queue(TRequestBody(157, 12).u8(house).raw(GBToBig5(names, IsSimplifiedChinese(false))).s);
}

void Tqel_MsgSender::SendFurnitureRevokeAll(uint8_t house) {
  Queue(TRequestBody(157, 13).u8(house).s);
}

void Tqel_MsgSender::SendHomeBoxClose(uint8_t box) {
  Queue(TRequestBody(157, 14).u8(box).s);
}

void Tqel_MsgSender::SendCode157(const std::string& layout) {
  Queue(TRequestBody(157, 2).raw(layout).s);
}

void Tqel_MsgSender::SendHomeWorkLeave() {
  Queue(Sub(157, 3));
}

void Tqel_MsgSender::SendHomeBoxOpen(uint8_t sub, uint8_t value) {
  if (sub != 5 && sub != 6) return;
  Queue(TRequestBody(157, sub).u8(value).s);
}

void Tqel_MsgSender::SendHomeBoxMove(uint8_t sub, uint8_t box, uint16_t item, uint16_t second,
                                     uint8_t slot) {
  if (sub != 7 && sub != 8) return;
  Queue(TRequestBody(157, sub).u8(box).u16(item).u16(second).u8(slot).s);
}

void Tqel_MsgSender::SendFurnitureOrgRevoke(uint8_t house) {
  Queue(TRequestBody(157, 9).u8(house).u8(2).s);
}

void Tqel_MsgSender::SendFurnitureOrgGrant(uint8_t house) {
  Queue(TRequestBody(157, 9).u8(house).u8(1).s);
}
