// Request builders of codes 147 to 150: organisation headquarters and item
// windows, the actions of request 148, GM headquarters and battle queries.
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"

void Tqel_MsgSender::SendCode147(uint8_t type, uint16_t value, const std::string& payload) {
  TRequestBody b(147);
  switch (type) {
    case 1:
    case 7:
      b.u8(type);
      break;
    case 2:
    case 9:
    case 10:
    case 13:
    case 14:
    case 15:
      b.u8(type).raw(payload);
      break;
    case 3: {
      const uint32_t serial = static_cast<uint32_t>(NextSerial());
      b.u8(type).u16(value).u32(serial).u8(CheckOf(147, {value, serial}));
      break;
    }
    case 4:
      b.u8(type).u16(LinkServices().MapNumber());
      break;
    case 5:
      b.u8(type).u16(LinkServices().MapNumber()).raw(payload);
      break;
    case 6:
      b.u8(type).u16(value);
      break;
    case 8:
      b.u8(type).u16(value).raw(payload);
      break;
    case 11:
    case 12:
      b.u8(type).u8(LinkServices().MapSpecialFlag() ? 0 : 1).raw(payload);
      break;
    default:  // 0 and 16..255: the code byte alone
      break;
  }
  Queue(b.s);
}

void Tqel_MsgSender::SendCode148(uint8_t kind, uint32_t value, uint8_t byte,
                                 const std::string& payload) {
  TRequestBody b(148, kind);
  switch (kind) {
    case 1:
    case 3:
    case 12:
    case 23:
      b.u32(value);
      break;
    case 2:
      b.u32(value).u8(byte);
      break;
    case 10:
    case 15:
      b.u8(byte);
      break;
    case 14:
    case 17:
    case 18:
      b.raw(payload);
      break;
    case 16:
      b.u8(byte).raw(payload);
      break;
    default:
      if (kind == 0 || kind > 23) return;
      break;  // the kinds without data
  }
  Queue(b.s);
}

void Tqel_MsgSender::SendCode149(int32_t& gmHqScene, int32_t& gmHqSeconds) {
  if (gmHqScene < 9601 || gmHqScene > 9613) gmHqScene = 9602;
  if (gmHqSeconds <= 0) gmHqSeconds = 300;
  Queue(TRequestBody(149, static_cast<uint8_t>(gmHqScene % 10))
            .u16(static_cast<uint32_t>(gmHqSeconds))
            .s);
  LinkServices().MarkGmHqRequest();
}

void Tqel_MsgSender::SendBattleWatchRequest(uint8_t sub, uint32_t value) {
  if (sub > 3) return;
  LinkServices().ClearBattleQueryFlag(sub);
  TRequestBody b(150, sub);
  if (sub == 2) b.u32(value);
  if (sub == 3) b.u16(value);
  Queue(b.s);
}

void Tqel_MsgSender::SendSelfMadeArtsRequest(uint8_t sub, const std::string& text) {
  if (sub < 4 || sub > 13) return;
  Queue(TRequestBody(150, sub).raw(text).s);
}
