// Request builders of codes 101 to 146: bounty, sect, map event reports,
// mini-game results, GM commands, dice, flowers, diplomacy, marriage,
// prisoners, rebirth, partners and appearance.
#include "net/gm_prison_log.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"

void Tqel_MsgSender::SendCode101() {
  Queue(TRequestBody(101).s);
}

void Tqel_MsgSender::SendCode102(uint32_t target) {
  Queue(TRequestBody(102).u32(target).s);
}

void Tqel_MsgSender::SendCode103(const std::string& password, const std::string& second) {
  if (!Str8Fits(103, password) || !Str8Fits(103, second)) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  std::string body = TRequestBody(103).u32(serial).str8(password).str8(second).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendCode104(uint32_t npc) {
  Queue(TRequestBody(104).u32(npc).s);
}

void Tqel_MsgSender::SendCode106(uint8_t sub, const std::string& first, const std::string& second,
                                 const std::string& tail) {
  if (!Str8Fits(106, first) || !Str8Fits(106, second)) return;
  std::string body = TRequestBody(106, sub).str8(first).str8(second).raw(tail).s;
  QueueSecret(body);
}

// The map event reports open with the byte sum of everything after it (each
// byte unsigned, summed as a 32-bit integer).
void Tqel_MsgSender::SendEventValueReport(uint8_t code, uint16_t event, const std::string& tail) {
  const uint16_t map = LinkServices().MapNumber();
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  TRequestBody rest(0);
  rest.s.clear();
  rest.u16(map).u32(serial).u16(event).u8(CheckOf(code, {map, serial, event})).raw(tail);
  uint32_t sum = 0;
  for (char c : rest.s) sum += static_cast<uint8_t>(c);
  Queue(TRequestBody(code).u32(sum).raw(rest.s).s);
}

void Tqel_MsgSender::SendCode107(uint16_t event, int32_t value, const std::vector<uint16_t>& first,
                                 const std::vector<uint16_t>& second) {
  if (first.size() > 255) return;
  TRequestBody tail(0);
  tail.s.clear();
  tail.u8(value >= 0 ? 1 : 0).i32(value).u8(static_cast<uint32_t>(first.size()));
  for (uint16_t v : first) tail.u16(v);
  for (uint16_t v : second) tail.u16(v);
  SendEventValueReport(107, event, tail.s);
}

void Tqel_MsgSender::SendCode109(uint8_t count, const uint32_t* ids) {
  TRequestBody b(109);
  b.u8(count);
  for (uint8_t i = 0; i < count; ++i) b.u32(ids[i]);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode110(uint8_t game, uint8_t result) {
  // Every result kind the game end reports goes out; the server judges
  // the kind. Nothing goes while the scene shows a battle or one runs.
  TLinkServices& svc = LinkServices();
  if (svc.GameModeFlag() || svc.SceneKind() == 2 || svc.BattleRunning()) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(110)
            .u32(serial)
            .u8(game)
            .u8(result)
            .u8(CheckOf(110, {serial, game, result}))
            .s);
}

void Tqel_MsgSender::SendCode111(uint16_t event, uint16_t value) {
  SendEventValueReport(111, event, TRequestBody().u16(value).s);
}

void Tqel_MsgSender::SendStatusReport() {
  Queue(TRequestBody(112, 1).u32(static_cast<uint32_t>(NextSerial())).s);
}

void Tqel_MsgSender::SendCode113(uint16_t item, uint16_t second, uint8_t slot) {
  Queue(TRequestBody(113).u16(item).u16(second).u8(slot).s);
}

void Tqel_MsgSender::SendCode114() {
  Queue(TRequestBody(114).s);
}

void Tqel_MsgSender::SendGm(const std::string& fields, const TGmMemo& memo) {
  Queue(TRequestBody(115).u32(memo.Target).u8(memo.Command).raw(fields).s);
  LinkServices().RememberGmCommand(memo);
}

void Tqel_MsgSender::SendGMCommandWithDays(uint32_t target, uint8_t command, uint8_t days) {
  TGmMemo m{target, command, days, 0, {}};
  SendGm(TRequestBody().u8(days).s, m);
  if (KeepsPrisonLog(LinkServices().OwnRoleId())) {
    std::string address;
    FLink.GetRemoteAddress(address);
    AppendPrisonLogLine(address, target, days);
  }
}

void Tqel_MsgSender::SendGMCommandWithValueAndByte(uint32_t target, uint8_t command, uint16_t value,
                                                   uint8_t byte) {
  SendGm(TRequestBody().u16(value).u8(byte).s, TGmMemo{target, command, value, byte, {}});
}

void Tqel_MsgSender::SendGMCommand(uint32_t target, uint8_t command,
                                   const std::string& windowText) {
  SendGm(windowText, TGmMemo{target, command, 0, 0, windowText});
}

void Tqel_MsgSender::SendGMCommandWithText(uint32_t target, uint8_t command,
                                           const std::string& text) {
  SendGm(text, TGmMemo{target, command, 0, 0, text});
}

void Tqel_MsgSender::SendGMCommandWithValue(uint32_t target, uint8_t command, uint16_t value) {
  SendGm(TRequestBody().u16(value).u8(1).s, TGmMemo{target, command, value, 1, {}});
}

void Tqel_MsgSender::SendCode117(uint32_t playerId) {
  Queue(TRequestBody(117).u32(playerId).s);
}

void Tqel_MsgSender::SendCode118(uint8_t value) {
  Queue(TRequestBody(118, value).s);
}

void Tqel_MsgSender::SendCode119() {
  Queue(TRequestBody(119).s);
}

void Tqel_MsgSender::SendCode121(uint32_t id, uint32_t answer) {
  Queue(TRequestBody(121).u32(id).u32(answer).s);
}

void Tqel_MsgSender::SendCode122() {
  Queue(TRequestBody(122).s);
}

void Tqel_MsgSender::SendDiceGameRequest(uint8_t sub) {
  if (sub > 2) return;
  Queue(TRequestBody(125, sub).s);
}

void Tqel_MsgSender::SendCode126(const std::string& payload) {
  Queue(TRequestBody(126).raw(payload).s);
}

void Tqel_MsgSender::SendGiveFlowers(uint16_t flower, uint32_t receiverId) {
  Queue(TRequestBody(128).u16(flower).u16(0).u8(200).u32(receiverId).s);
}

void Tqel_MsgSender::SendCode130(const std::vector<uint16_t>& values) {
  TRequestBody b(130);
  for (uint16_t v : values) b.u16(v);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode131(const std::vector<uint16_t>& values) {
  TRequestBody b(131);
  for (uint16_t v : values) b.u16(v);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode132(uint8_t first, uint8_t second, uint8_t third) {
  Queue(TRequestBody(132).u8(first).u8(second).u8(third).s);
}

void Tqel_MsgSender::SendCode133() {
  Queue(TRequestBody(133).s);
}

void Tqel_MsgSender::SendMultiDiceBet(uint8_t sub, uint32_t amount) {
  if (sub != 1 && sub != 5) return;
  Queue(TRequestBody(135, sub).u32(amount).s);
}

void Tqel_MsgSender::SendMultiDiceStep(uint8_t step) {
  if (step < 2 || step > 4) return;
  Queue(TRequestBody(135, step).s);
}

void Tqel_MsgSender::SendCode136(uint8_t sub, const std::string& orgName) {
  if (sub < 1 || sub > 5) return;
  Queue(TRequestBody(136, sub).raw(orgName).s);
}

void Tqel_MsgSender::SendCode137(uint8_t sub, uint8_t answer, const std::string& orgName) {
  if (sub < 1 || sub > 4 || answer < 1 || answer > 2) return;
  Queue(TRequestBody(137, sub).u8(answer).raw(orgName).s);
}

void Tqel_MsgSender::SendCode138Sub6(uint32_t playerId) {
  Queue(TRequestBody(138, 6).u32(playerId).s);
}

void Tqel_MsgSender::SendCode138Sub10(uint16_t item, uint16_t second, uint8_t itemByte) {
  Queue(TRequestBody(138, 10).u16(item).u16(second).u8(itemByte).s);
}

void Tqel_MsgSender::SendCode138Sub11(uint32_t spouseId) {
  Queue(TRequestBody(138, 11).u32(spouseId).s);
}

void Tqel_MsgSender::SendCode138Sub12(uint32_t spouseId, uint8_t answer) {
  if (answer < 1 || answer > 2) return;
  Queue(TRequestBody(138, 12).u32(spouseId).u8(answer).s);
}

void Tqel_MsgSender::SendCode138Sub14(uint32_t playerId) {
  Queue(TRequestBody(138, 14).u32(playerId).s);
}

void Tqel_MsgSender::SendCode138WithSub(const std::string& payload) {
  Queue(TRequestBody(138, 18).raw(payload).s);
}

void Tqel_MsgSender::SendCode138(uint8_t sub, const std::string& payload) {
  Queue(TRequestBody(138, sub).raw(payload).s);
}

void Tqel_MsgSender::SendRescuePrisoner(uint16_t entry) {
  Queue(TRequestBody(139, 1).u16(entry).s);
}

void Tqel_MsgSender::SendCode139Sub2(uint16_t rowValue, uint32_t entryValue) {
  Queue(TRequestBody(139, 2).u16(rowValue).u32(entryValue).s);
}

void Tqel_MsgSender::SendCatchEnemy(uint32_t roleId) {
  Queue(TRequestBody(139, 3).u32(roleId).s);
}

void Tqel_MsgSender::SendCode140() {
  Queue(TRequestBody(140).s);
}

void Tqel_MsgSender::SendCode141(const uint8_t (&values)[7], uint8_t choice) {
  // The window's path choices 2..12 travel under the server's own numbers.
  static constexpr uint8_t kPath[13] = {0, 0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11};
  TRequestBody b(141);
  for (uint8_t v : values) b.u8(v);
  if (choice >= 2 && choice <= 12)
    b.u8(kPath[choice]);
  else if (choice != 1)
    b.u8(choice);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode142(uint8_t sub, uint16_t w1, uint16_t w2, uint8_t b1, uint32_t d1,
                                 uint32_t d2, uint8_t b2, uint8_t b3,
                                 const std::vector<uint32_t>& ids, const std::string& text) {
  if ((sub != 1 && sub != 2 && sub != 5) || ids.size() > 255) return;
  TRequestBody b(142, sub);
  b.u16(w1).u16(w2).u8(b1).u32(d1).u32(d2).u8(b2).u8(b3);
  b.u8(CheckOf(142, {w1, w2, b1, d1, d2, b2, b3}));
  b.u8(static_cast<uint32_t>(ids.size()));
  for (uint32_t id : ids) b.u32(id);
  Queue(b.raw(text).s);
}

void Tqel_MsgSender::SendCode143(uint32_t target) {
  Queue(TRequestBody(143).u32(target).s);
}

void Tqel_MsgSender::SendCode144Sub2(uint32_t inviterId, uint8_t answer) {
  if (answer < 1 || answer > 2) return;
  Queue(TRequestBody(144, 2).u32(inviterId).u8(answer).s);
}

void Tqel_MsgSender::SendPartnerInvite(uint8_t sub, uint32_t playerId) {
  Queue(TRequestBody(144, sub).u32(playerId).s);
}

void Tqel_MsgSender::SendCode144(uint8_t sub) {
  if (sub != 3 && sub != 4) return;
  Queue(TRequestBody(144, sub).s);
}

void Tqel_MsgSender::SendFaceChange(uint8_t first, uint8_t second, uint8_t mode) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  TRequestBody b(145);
  b.u8(first).u8(second).u32(serial).u8(CheckOf(145, {first, second, serial}));
  if (mode >= 1 && mode <= 3) b.u8(mode);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode146(uint8_t sub, uint8_t value, int64_t wide) {
  if (sub == 1)
    Queue(TRequestBody(146, 1).u8(value).s);
  else if (sub == 2)
    Queue(TRequestBody(146, 2).u8(value).i64(wide).s);
}
