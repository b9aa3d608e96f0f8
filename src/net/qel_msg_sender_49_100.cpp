// Request builders of codes 49 to 100: challenges, mail, auction, escort
// agency, organisations, events, work spots, study and training.
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"

void Tqel_MsgSender::SendCode49(uint8_t answer, uint32_t challengerId) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(49, answer).u32(challengerId).s);
}

void Tqel_MsgSender::SendPickedMan(uint32_t manId) {
  Queue(TRequestBody(49, 0xB3).u8(1).u32(manId).s);
}

void Tqel_MsgSender::SendConfessionAnswer(uint8_t answer, int32_t askerId) {
  if (answer != 1 && answer != 2) return;
  Queue(TRequestBody(49, 0xB3).u8(2).u8(answer).i32(askerId).s);
}

void Tqel_MsgSender::SendCode49Sub170Sub2() {
  TLinkServices& svc = LinkServices();
  const bool fetch = svc.CarriedItemCount(37280) == 0 && svc.OwnMoney() >= 100000;
  Queue(TRequestBody(49, 170).u8(fetch ? 1 : 2).s);
}

void Tqel_MsgSender::SendMailBoxRequest(uint8_t kind) {
  if (kind != 1 && kind != 3) return;
  Queue(TRequestBody(49, 170).u8(kind).s);
}

void Tqel_MsgSender::SendConfessionMail(uint8_t kind) {
  if (kind != 1 && kind != 2) return;
  Queue(TRequestBody(49, 170).u8(2).u8(kind).s);
}

void Tqel_MsgSender::SendCode50(const std::string& itemList) {
  Queue(TRequestBody(50).raw(itemList).s);
}

void Tqel_MsgSender::SendCode51Sub1(const std::string& first, const std::string& second) {
  if (!Str8Fits(51, first)) return;
  std::string body = TRequestBody(51, 1).str8(first).raw(second).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendCode52() {
  Queue(TRequestBody(52).s);
}

void Tqel_MsgSender::SendCode53(uint8_t sub, uint16_t item, uint16_t second, uint8_t itemByte,
                                uint8_t cells, uint32_t amount) {
  Queue(TRequestBody(53, sub)
            .u16(item)
            .u16(second)
            .u8(itemByte)
            .u8(cells)
            .u32(amount)
            .u8(CheckOf(53, {item, second, itemByte, cells, amount}))
            .s);
}

void Tqel_MsgSender::SendCode54(uint8_t sub, uint32_t price) {
  Queue(TRequestBody(54, sub).u32(price).u8(CheckOf(54, {price})).s);
}

void Tqel_MsgSender::SendCode55Sub255(const std::string& header, const std::string& mailBody) {
  Queue(TRequestBody(55, 255).raw(header).raw(mailBody).s);
}

void Tqel_MsgSender::SendCode56() {
  Queue(TRequestBody(56).s);
}

void Tqel_MsgSender::SendCode58(uint8_t index) {
  Queue(TRequestBody(58).u8(index).s);
}

void Tqel_MsgSender::SendCode59() {
  Queue(TRequestBody(59).s);
}

void Tqel_MsgSender::SendItemSerialRequest(uint8_t code, uint16_t item, uint16_t second,
                                           uint8_t itemByte) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(code)
            .u16(item)
            .u16(second)
            .u8(itemByte)
            .u32(serial)
            .u8(CheckOf(code, {item, second, itemByte, serial}))
            .s);
}

void Tqel_MsgSender::SendCode60(uint16_t item, uint16_t second, uint8_t itemByte) {
  SendItemSerialRequest(60, item, second, itemByte);
}

void Tqel_MsgSender::SendCode61(const std::string& name, uint16_t item, uint16_t second,
                                uint8_t itemByte, uint8_t count) {
  if (!Str8Fits(61, name)) return;
  Queue(TRequestBody(61).str8(name).u16(item).u16(second).u8(itemByte).u8(count).s);
}

void Tqel_MsgSender::SendCode62() {
  Queue(TRequestBody(62).s);
}

void Tqel_MsgSender::SendCode63(const std::string& data) {
  Queue(TRequestBody(63).u8(CheckOf(63, {data.size()})).raw(data).s);
}

void Tqel_MsgSender::SendCode64(uint8_t kind) {
  if (kind < 2 || kind > 6) return;
  Queue(TRequestBody(64, kind).s);
}

void Tqel_MsgSender::SendCode65(uint16_t item, uint16_t second, uint8_t itemByte) {
  SendItemSerialRequest(65, item, second, itemByte);
}

void Tqel_MsgSender::SendCode66(const std::string& letterIndexes) {
  Queue(TRequestBody(66).raw(letterIndexes).s);
}

void Tqel_MsgSender::SendTakeJob(uint8_t kind, uint32_t jobId) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(67, kind).u32(jobId).u32(serial).u8(CheckOf(67, {jobId, serial})).s);
}

void Tqel_MsgSender::SendCode68(uint32_t playerId) {
  Queue(TRequestBody(68).u32(playerId).s);
}

void Tqel_MsgSender::SendCode69(const std::string& orgName) {
  Queue(TRequestBody(69).raw(orgName).s);
}

void Tqel_MsgSender::SendCode70(const std::string& rules) {
  Queue(TRequestBody(70).raw(rules).s);
}

void Tqel_MsgSender::SendCode71(uint32_t playerId) {
  Queue(TRequestBody(71).u32(playerId).s);
}

void Tqel_MsgSender::SendCode72(uint32_t memberId, uint8_t rank, const std::string& name) {
  if (rank < 2 || rank > 5) return;
  TRequestBody b(72);
  b.u32(memberId).u8(rank);
  if (memberId == 0) b.raw(name);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode73Sub1(uint32_t amount) {
  Queue(TRequestBody(73, 1).u32(amount).s);
}

void Tqel_MsgSender::SendCode73Sub2(uint32_t amount) {
  Queue(TRequestBody(73, 2).u32(amount).s);
}

void Tqel_MsgSender::SendCode77(uint32_t memberId, const std::string& title) {
  Queue(TRequestBody(77).u32(memberId).raw(title).s);
}

void Tqel_MsgSender::SendCode78(uint32_t playerId) {
  Queue(TRequestBody(78).u32(playerId).s);
}

void Tqel_MsgSender::SendCode79(uint8_t answer, uint32_t inviterId) {
  if (answer > 1) return;
  Queue(TRequestBody(79, answer).u32(inviterId).s);
}

void Tqel_MsgSender::SendCode79Sub2(const std::string& password) {
  std::string body = TRequestBody(79, 2).raw(password).s;
  QueueSecret(body);
}

void Tqel_MsgSender::SendOrgMergeRequest(uint8_t step, int32_t value, const std::string& text) {
  if (step == 4) {
    Queue(TRequestBody(79, 4).raw(text).s);
  } else if (step == 5) {
    std::string body = TRequestBody(79, 5).i32(value).raw(text).s;
    QueueSecret(body);
  } else if (step == 6) {
    Queue(TRequestBody(79, 6).i32(value).s);
  }
}

void Tqel_MsgSender::SendOrgMemberListQuery() {
  Queue(TRequestBody(79, 7).s);
}

void Tqel_MsgSender::SendExpelGangMember(uint32_t memberId, const std::string& name) {
  TRequestBody b(80);
  b.u32(memberId);
  if (memberId == 0) b.raw(name);
  Queue(b.s);
}

void Tqel_MsgSender::SendOrgRankRuleQuery(uint8_t list) {
  if (list < 1 || list > 4) return;
  Queue(TRequestBody(81, list).s);
}

void Tqel_MsgSender::SendCode82(uint8_t command) {
  if (command != 1 && command != 2) return;
  Queue(TRequestBody(82, command).s);
}

void Tqel_MsgSender::SendCode83(uint8_t level) {
  Queue(TRequestBody(83, level).s);
}

void Tqel_MsgSender::SendCode84() {
  Queue(TRequestBody(84).s);
}

void Tqel_MsgSender::SendCode85(const std::string& mailText) {
  Queue(TRequestBody(85).raw(mailText).s);
}

void Tqel_MsgSender::SendCode86Sub1() {
  Queue(TRequestBody(86, 1).s);
}

void Tqel_MsgSender::SendBillboardQuery(uint8_t board) {
  Queue(TRequestBody(86, board).s);
}

void Tqel_MsgSender::SendEventReport(uint8_t sub) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(87, sub).u32(serial).u8(CheckOf(87, {serial})).s);
}

void Tqel_MsgSender::SendCode87Sub1() {
  SendEventReport(1);
}
void Tqel_MsgSender::SendCode87Sub2() {
  SendEventReport(2);
}
void Tqel_MsgSender::SendEventAccept() {
  SendEventReport(3);
}
void Tqel_MsgSender::SendCode87Sub4() {
  SendEventReport(4);
}
void Tqel_MsgSender::SendCode87Sub5() {
  SendEventReport(5);
}
void Tqel_MsgSender::SendCode87Sub6() {
  SendEventReport(6);
}

void Tqel_MsgSender::SendCode88(const std::string& password, const std::string& second) {
  TNetCommon_Write w;
  w.WriteByte(88);
  w.WriteString(StripSpacesLower(password));
  w.WriteString(StripSpacesLower(second));
  std::string body = w.Data();
  QueueSecret(body);
  w.Clear();
}

void Tqel_MsgSender::SendCode90(uint8_t step, uint8_t kind, uint8_t value, uint16_t first,
                                uint16_t second, uint8_t spot) {
  if (step < 1 || step > 3) return;
  // Stopping the work carries zeros after the step.
  if (step == 3) kind = value = spot = 0, first = second = 0;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(90)
            .u32(serial)
            .u8(step)
            .u8(kind)
            .u8(value)
            .u16(first)
            .u16(second)
            .u8(spot)
            .u8(CheckOf(90, {serial, step, kind, value, first, second, spot}))
            .s);
}

void Tqel_MsgSender::SendCode91(uint8_t plot, uint16_t seed) {
  if (plot < 1 || plot > 20) return;
  Queue(TRequestBody(91, plot).u16(seed).s);
}

void Tqel_MsgSender::SendCode92(uint8_t plot, uint8_t step, uint16_t item, uint16_t second,
                                uint8_t itemByte) {
  if (plot < 1 || plot > 20 || step < 1 || step > 2) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(92)
            .u32(serial)
            .u8(plot)
            .u8(step)
            .u16(item)
            .u16(second)
            .u8(itemByte)
            .u8(CheckOf(92, {serial, plot, step, item, second, itemByte}))
            .s);
}

void Tqel_MsgSender::SendChangeScene(uint16_t map, uint16_t x, uint16_t y, uint8_t direction) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(93)
            .u16(map)
            .u16(x)
            .u16(y)
            .u8(direction)
            .u32(serial)
            .u8(CheckOf(93, {map, x, y, direction, serial}))
            .s);
}

void Tqel_MsgSender::SendCode94(uint16_t art, uint16_t first, uint16_t second) {
  if (!LinkServices().StudyWindowExists()) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(94)
            .u16(art)
            .u16(first)
            .u16(second)
            .u32(serial)
            .u8(CheckOf(94, {art, first, second, serial}))
            .s);
}

void Tqel_MsgSender::SendCode95(uint16_t item, uint16_t second, uint8_t itemByte) {
  LinkServices().RecordUsedItemKind(item);
  Queue(TRequestBody(95).u16(item).u16(second).u8(itemByte).s);
}

void Tqel_MsgSender::SendCode96(uint16_t item, uint16_t second, uint8_t itemByte) {
  Queue(TRequestBody(96).u16(item).u16(second).u8(itemByte).s);
}

void Tqel_MsgSender::SendSelectMartialArt(uint8_t slot, uint16_t art) {
  slot = LinkServices().SpecialArtSlot(slot, static_cast<int16_t>(art));
  Queue(TRequestBody(97, slot).u16(art).s);
}

void Tqel_MsgSender::SendInnerForceAction(uint8_t command, uint32_t value) {
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  TRequestBody b(98, command);
  b.u32(serial).u8(CheckOf(98, {serial}));
  if (value != 0) b.u32(value);
  Queue(b.s);
}

void Tqel_MsgSender::SendCode99(uint16_t art, uint8_t value, uint16_t windowValue) {
  TLinkServices& svc = LinkServices();
  if (svc.TrainingWindowOffline()) {
    // The character trains on while the client leaves: the coming
    // disconnection ends the game instead of reconnecting.
    Queue(TRequestBody(49, 131).u16(art).s);
    svc.MarkGameEndOnDisconnect();
    SendLogout();
    svc.CloseLink();
    return;
  }
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(TRequestBody(99)
            .u16(art)
            .u8(value)
            .u32(serial)
            .u8(CheckOf(99, {art, value, serial}))
            .u16(windowValue)
            .s);
  if (windowValue != 0) svc.FreeTrainingWindow();
}

void Tqel_MsgSender::SendCode100(const std::string& name, uint32_t amount) {
  if (!Str8Fits(100, name)) return;
  Queue(TRequestBody(100).str8(name).u32(amount).s);
}
