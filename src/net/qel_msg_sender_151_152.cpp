// Request builders of codes 151 and 152: mercenaries, Q-pets and the little
// ghost; sky lanterns, table games, special items and the catching game.
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "net/wire_constants.h"

namespace {
std::string Sub(uint8_t code, uint8_t sub) {
  return TRequestBody(code, sub).s;
}
}  // namespace

void Tqel_MsgSender::SendCode151Sub1(uint8_t kind, const std::string& name) {
  if (kind < 1 || kind > 10) return;
  Queue(TRequestBody(151, 1).u8(kind).raw(name).s);
}

void Tqel_MsgSender::SendCode151Sub2() {
  Queue(Sub(151, 2));
}
void Tqel_MsgSender::SendCode151Sub3() {
  Queue(Sub(151, 3));
}

void Tqel_MsgSender::SendCode151Sub4(uint8_t position) {
  Queue(TRequestBody(151, 4).u8(position).s);
}

void Tqel_MsgSender::SendMercenaryListChoice(uint8_t mode, uint16_t value,
                                             const std::string& text) {
  if (mode == 0)
    Queue(TRequestBody(151, 4).u8(2).u16(value).raw(text).s);
  else if (mode == 1)
    Queue(TRequestBody(151, 6).u8(value).s);
}

void Tqel_MsgSender::SendCode151Sub5(uint8_t mercenarySlot) {
  Queue(TRequestBody(151, 5).u8(mercenarySlot).s);
}

void Tqel_MsgSender::SendPetStoreRequest(uint8_t mode, uint8_t kind) {
  if (mode == 1)
    Queue(TRequestBody(151, 7).u8(1).u8(kind).s);
  else if (mode == 2)
    Queue(TRequestBody(151, 7).u8(2).s);
}

void Tqel_MsgSender::SendPetRename(const std::string& name) {
  Queue(TRequestBody(151, 8).raw(name).s);
}
void Tqel_MsgSender::SendPetClaim() {
  Queue(Sub(151, 9));
}
void Tqel_MsgSender::SendPetDeposit() {
  Queue(Sub(151, 10));
}
void Tqel_MsgSender::SendCode151Sub11(uint8_t row) {
  Queue(TRequestBody(151, 11).u8(row).s);
}
void Tqel_MsgSender::SendCode151Sub12(uint8_t state) {
  Queue(TRequestBody(151, 12).u8(state).s);
}
void Tqel_MsgSender::SendCode151Sub13(uint16_t fodder) {
  Queue(TRequestBody(151, 13).u16(fodder).s);
}
void Tqel_MsgSender::SendCode151Sub14() {
  Queue(Sub(151, 14));
}
void Tqel_MsgSender::SendCode151Sub15(uint16_t item) {
  Queue(TRequestBody(151, 15).u16(item).s);
}
void Tqel_MsgSender::SendCode151Sub16() {
  Queue(Sub(151, 16));
}
void Tqel_MsgSender::SendCode151Sub17() {
  Queue(Sub(151, 17));
}
void Tqel_MsgSender::SendCode151Sub18(const std::string& points) {
  Queue(TRequestBody(151, 18).raw(points).s);
}
void Tqel_MsgSender::SendPetHeal() {
  Queue(Sub(151, 19));
}
void Tqel_MsgSender::SendPetRest() {
  Queue(Sub(151, 20));
}
void Tqel_MsgSender::SendCode151Sub21(uint32_t roleId) {
  Queue(TRequestBody(151, 21).u32(roleId).s);
}
void Tqel_MsgSender::SendCode151Sub22(uint8_t answer) {
  if (answer > 2) return;
  Queue(TRequestBody(151, 22).u8(answer).s);
}
void Tqel_MsgSender::SendCode151Sub23(uint8_t kind, const std::string& offer) {
  if (kind != 1 && kind != 2) return;
  Queue(TRequestBody(151, 23).u8(kind).raw(offer).s);
}
void Tqel_MsgSender::SendCode151Sub24(uint32_t amount) {
  Queue(TRequestBody(151, 24).u32(amount).s);
}
void Tqel_MsgSender::SendCode151Sub25() {
  Queue(Sub(151, 25));
}
void Tqel_MsgSender::SendMercenaryInfoQuery() {
  Queue(Sub(151, 26));
}
void Tqel_MsgSender::SendPetTrainSkill(const std::string& choice) {
  Queue(TRequestBody(151, 27).raw(choice).s);
}

void Tqel_MsgSender::SendPetBankRequest(uint8_t sub, const std::string& text, int32_t amount) {
  if (sub == 28 || sub == 29) {
    Queue(TRequestBody(151, sub).raw(text).s);
    LinkServices().SetPetBankText(sub == 28 ? 1 : 2, text);
  } else if (sub == 31 || sub == 32) {
    Queue(TRequestBody(151, sub).i32(amount).s);
  }
}

void Tqel_MsgSender::SendPetLifeSkillRequest(uint8_t action, int32_t roleId,
                                             const std::string& text) {
  TRequestBody b(151, 30);
  b.u8(action);
  if (action >= 1 && action <= 4)
    b.raw(text);
  else if (action == 5)
    b.i32(roleId).raw(text);
  else if (action == 6)
    b.i32(roleId);
  else
    return;
  Queue(b.s);
  if (action <= 5) LinkServices().SetPetLifeSkillText(text);
}

void Tqel_MsgSender::SendCode151Sub33() {
  Queue(Sub(151, 33));
}
void Tqel_MsgSender::SendCode151Sub34() {
  Queue(Sub(151, 34));
}
void Tqel_MsgSender::SendCode151Sub35() {
  Queue(Sub(151, 35));
}

void Tqel_MsgSender::SendCode151(uint8_t sub, const std::string& ghostData, uint8_t first,
                                 uint8_t second) {
  if (sub == 44 || sub == 46)
    Queue(Sub(151, sub));
  else if (sub == 45)
    Queue(TRequestBody(151, 45).raw(ghostData).u8(first).u8(second).s);
}

void Tqel_MsgSender::SendLittleGhostText(uint8_t sub, const std::string& text) {
  if (sub != 40 && sub != 42) return;
  Queue(TRequestBody(151, sub).raw(text).s);
}

void Tqel_MsgSender::SendLittleGhostGone() {
  Queue(Sub(151, 41));
}

void Tqel_MsgSender::SendLittleGhostFeed(uint16_t item, uint16_t second, uint8_t slot) {
  Queue(TRequestBody(151, 43).u16(item).u16(second).u8(slot).s);
}

void Tqel_MsgSender::SendSkyLantern(uint32_t receiverId, uint16_t kind, const std::string& theme) {
  std::string t = GBToBig5(theme, IsSimplifiedChinese(false));
  if (t.size() > 8) return;
  if (t.size() <= 6) t.resize(8, ' ');
  Queue(TRequestBody(152, 1).u32(receiverId).u16(kind).raw(t).s);
}

void Tqel_MsgSender::SendCode152Sub13(const std::string& password, const std::string& second) {
  if (!Str8Fits(152, password) || !Str8Fits(152, second)) return;
  std::string body = TRequestBody(152, 13).str8(password).str8(second).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendMahjongMove(uint8_t sub, uint8_t table, const std::string& move) {
  if (sub == 41)
    Queue(TRequestBody(152, 41).u8(3).u8(table).s);
  else if (sub >= 43 && sub <= 53)
    Queue(TRequestBody(152, sub).u8(3).u8(table).raw(move).s);
}

void Tqel_MsgSender::SendCode152Sub60(uint8_t seat, uint8_t piece, uint8_t from, uint8_t to,
                                      uint8_t captured) {
  Queue(TRequestBody(152, 60).u8(seat).u8(piece).u8(from).u8(to).u8(captured).s);
}
void Tqel_MsgSender::SendCode152Sub61(uint8_t seat) {
  Queue(TRequestBody(152, 61).u8(seat).s);
}
void Tqel_MsgSender::SendCode152Sub62(uint8_t seat, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(152, 62).u8(seat).u8(answer).s);
}
void Tqel_MsgSender::SendCode152Sub63(uint8_t seat, uint8_t kind) {
  if (kind != 1 && kind != 2) return;
  Queue(TRequestBody(152, 63).u8(seat).u8(kind).s);
}
void Tqel_MsgSender::SendCode152Sub65(uint8_t seat, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(152, 65).u8(seat).u8(answer).s);
}
void Tqel_MsgSender::SendCode152Sub66(uint8_t seat, uint8_t piece, uint8_t attacker,
                                      uint8_t general) {
  Queue(TRequestBody(152, 66).u8(seat).u8(piece).u8(attacker).u8(general).s);
}

void Tqel_MsgSender::SendGoMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a, uint8_t b) {
  if (colour != 1 && colour != 2) return;
  Queue(TRequestBody(152, 80).u8(table).u8(seat).u8(colour).u8(a).u8(b).s);
}
void Tqel_MsgSender::SendGoRequest81(uint8_t table, uint8_t seat) {
  Queue(TRequestBody(152, 81).u8(table).u8(seat).s);
}
void Tqel_MsgSender::SendGoRequest82(uint8_t table, uint8_t seat, uint8_t command, uint8_t answer) {
  if (command > 4 || answer > 2) return;
  Queue(TRequestBody(152, 82).u8(table).u8(seat).u8(command).u8(answer).s);
}
void Tqel_MsgSender::SendGoRequest83(uint8_t table, uint8_t choice) {
  if (choice != 1 && choice != 2) return;
  Queue(TRequestBody(152, 83).u8(table).u8(choice).s);
}

void Tqel_MsgSender::SendGobangMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a,
                                    uint8_t b) {
  if (colour != 1 && colour != 2) return;
  Queue(TRequestBody(152, 110).u8(table).u8(seat).u8(colour).u8(a).u8(b).s);
}
void Tqel_MsgSender::SendGobangRequest111(uint8_t table, uint8_t seat) {
  Queue(TRequestBody(152, 111).u8(table).u8(seat).u8(3).u8(0).s);
}
void Tqel_MsgSender::SendGobangRequest112(uint8_t table, uint8_t choice) {
  if (choice != 1 && choice != 2) return;
  Queue(TRequestBody(152, 112).u8(table).u8(choice).s);
}
void Tqel_MsgSender::SendGobangRequest113(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a,
                                          uint8_t b, uint8_t direction) {
  if (colour != 1 && colour != 2) return;
  if (direction > 3) return;
  Queue(TRequestBody(152, 113).u8(table).u8(seat).u8(colour).u8(a).u8(b).u8(direction).s);
}

void Tqel_MsgSender::SendSpecialItemUse(const std::string& payload) {
  Queue(TRequestBody(152, 150).raw(payload).s);
}

void Tqel_MsgSender::SendCatchResult(uint16_t count) {
  TLinkServices& svc = LinkServices();
  const uint8_t mask = wire::CatchMask(svc.OwnRoleId(), svc.OwnMoney());
  Queue(TRequestBody(152, 163).u8(mask).u16(wire::EncodeCatchCount(count, mask)).s);
}

void Tqel_MsgSender::SendCode152Sub170() {
  Queue(Sub(152, 170));
}

void Tqel_MsgSender::SendChildItemUse(const std::string& payload) {
  Queue(TRequestBody(152, 176).raw(payload).s);
}

void Tqel_MsgSender::SendCode152(uint8_t sub, const std::string& payload) {
  // The subs of the builders above and the unused ranges go nowhere here.
  if (sub == 0 || sub == 1 || sub == 7 || sub == 13 || (sub >= 30 && sub <= 89) ||
      (sub >= 164 && sub <= 170) || sub == 176 || sub >= 194)
    return;
  if (sub >= 4 && sub <= 6)
    Queue(Sub(152, sub));
  else
    Queue(TRequestBody(152, sub).raw(payload).s);
}
