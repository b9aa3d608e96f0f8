// Request builders of code 158: houses, lots and stalls, porters and the
// express kiosk, servants, wishes, jewels, the sea and the siege war.
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"

namespace {
TRequestBody S(uint8_t sub) {
  return TRequestBody(158, sub);
}
// Names and signboards travel in Big5 while the simplified script is in use.
std::string Big5IfSimplified(const std::string& text) {
  return GBToBig5(text, IsSimplifiedChinese(false));
}
}  // namespace

void Tqel_MsgSender::SendCode158Sub1(uint16_t lot, uint8_t lotByte) {
  Queue(S(1).u16(lot).u8(lotByte).s);
}
void Tqel_MsgSender::SendCode158Sub2(uint16_t house, uint8_t lotByte, uint8_t style) {
  Queue(S(2).u16(house).u8(lotByte).u8(style).s);
}
void Tqel_MsgSender::SendCode158Sub3() {
  Queue(S(3).s);
}
void Tqel_MsgSender::SendCode158Sub4(const std::string& name) {
  Queue(S(4).raw(Big5IfSimplified(name)).s);
}
void Tqel_MsgSender::SendCode158Sub5(const std::string& name) {
  Queue(S(5).raw(Big5IfSimplified(name)).s);
}
void Tqel_MsgSender::SendCode158Sub6() {
  Queue(S(6).s);
}
void Tqel_MsgSender::SendCode158Sub7() {
  Queue(S(7).s);
}
void Tqel_MsgSender::SendCode158Sub8Auth() {
  Queue(S(8).u8(1).s);
}
void Tqel_MsgSender::SendCode158Sub8Revoke() {
  Queue(S(8).u8(2).s);
}

void Tqel_MsgSender::SendCode158Sub9(uint8_t kind, const std::string& name) {
  if (kind > 6) return;
  TRequestBody b = S(9);
  b.u8(kind);
  if (kind != 0) b.raw(Big5IfSimplified(name));
  Queue(b.s);
}

void Tqel_MsgSender::SendCode158Sub10(uint8_t button) {
  if (button != 1 && button != 2) return;
  Queue(S(10).u8(button).s);
}
void Tqel_MsgSender::SendCode158Sub11(int32_t renterId, int32_t rent) {
  Queue(S(11).i32(renterId).i32(rent).s);
}
void Tqel_MsgSender::SendCode158Sub12(uint16_t lot, int32_t offer, int32_t price, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(S(12).u16(lot).i32(offer).i32(price).u8(answer).s);
}
void Tqel_MsgSender::SendCode158Sub13() {
  Queue(S(13).s);
}
void Tqel_MsgSender::SendCode158Sub15(const std::string& tax) {
  Queue(S(15).raw(tax).s);
}
void Tqel_MsgSender::SendCode158Sub16() {
  Queue(S(16).s);
}
void Tqel_MsgSender::SendCode158Sub17(const std::string& rows) {
  Queue(S(17).raw(rows).s);
}
void Tqel_MsgSender::SendCode158Sub18(uint8_t row) {
  Queue(S(18).u8(row).s);
}
void Tqel_MsgSender::SendCode158Sub19(uint8_t row) {
  Queue(S(19).u8(row).s);
}
void Tqel_MsgSender::SendCode158Sub20() {
  Queue(S(20).s);
}
void Tqel_MsgSender::SendCode158Sub21(uint8_t row, uint16_t item, uint16_t value, uint8_t slot,
                                      int32_t price) {
  Queue(S(21).u8(row).u16(item).u16(value).u8(slot).i32(price).s);
}
void Tqel_MsgSender::SendCode158Sub22(uint8_t stallByte) {
  Queue(S(22).u8(stallByte).s);
}
void Tqel_MsgSender::SendCode158Sub23(uint8_t row, uint16_t item, uint16_t value, uint8_t count) {
  Queue(S(23).u8(row).u16(item).u16(value).u8(count).s);
}
void Tqel_MsgSender::SendCode158Sub23List(const std::string& entries) {
  Queue(S(23).raw(entries).s);
}
void Tqel_MsgSender::SendHouseInfoQuery() {
  Queue(S(24).s);
}
void Tqel_MsgSender::SendCode158Sub25(uint16_t lot, uint8_t lotByte) {
  Queue(S(25).u16(lot).u8(lotByte).s);
}
void Tqel_MsgSender::SendCode158Sub26(uint16_t lot, uint8_t lotByte, int32_t buyerId,
                                      int32_t price) {
  Queue(S(26).u16(lot).u8(lotByte).i32(buyerId).i32(price).s);
}
void Tqel_MsgSender::SendCode158Sub27(uint16_t lot, uint8_t house, int32_t offer, int32_t price,
                                      uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(S(27).u16(lot).u8(house).i32(offer).i32(price).u8(answer).s);
}
void Tqel_MsgSender::SendCode158Sub28() {
  Queue(S(28).s);
}
void Tqel_MsgSender::SendCode158Sub29() {
  Queue(S(29).s);
}
void Tqel_MsgSender::SendCode158Sub30(uint16_t lot, uint8_t lotByte) {
  Queue(S(30).u16(lot).u8(lotByte).s);
}
void Tqel_MsgSender::SendCode158Sub31(int32_t price) {
  Queue(S(31).i32(price).s);
}
void Tqel_MsgSender::SendCode158Sub32(int32_t price) {
  Queue(S(32).i32(price).s);
}
void Tqel_MsgSender::SendCode158Sub33() {
  Queue(S(33).s);
}
void Tqel_MsgSender::SendCode158Sub34() {
  Queue(S(34).s);
}
void Tqel_MsgSender::SendCode158Sub35() {
  Queue(S(35).s);
}
void Tqel_MsgSender::SendCode158Sub36() {
  Queue(S(36).s);
}
void Tqel_MsgSender::SendPorterQuery() {
  Queue(S(37).s);
}
void Tqel_MsgSender::SendCancelPorter() {
  Queue(S(38).s);
  LinkServices().AddNotice(plat::Utf8ToGbk("脚夫功能已取消"), 0);
}
void Tqel_MsgSender::SendCode158Sub39(uint8_t state) {
  if (state != 3 && state != 4) return;
  Queue(S(39).u8(state).s);
}
void Tqel_MsgSender::SendExpressDepositedQuery() {
  Queue(S(40).s);
}
void Tqel_MsgSender::SendCode158Sub41(uint32_t key, uint16_t count) {
  Queue(S(41).u32(key).u16(count).s);
}
void Tqel_MsgSender::SendExpressStoreRequest() {
  Queue(S(42).s);
}
void Tqel_MsgSender::SendResourceAuthorize(uint8_t kind, const std::string& name) {
  if (kind != 1 && kind != 2) return;
  Queue(S(43).u8(kind).raw(name).s);
}
void Tqel_MsgSender::SendExpressCollectRequest() {
  Queue(S(44).s);
}
void Tqel_MsgSender::SendCode158Sub45(const std::string& text) {
  Queue(S(45).raw(text).s);
}
void Tqel_MsgSender::SendCode158Sub46(int32_t value, uint32_t key, uint16_t count) {
  Queue(S(46).i32(value).u32(key).u16(count).s);
}
void Tqel_MsgSender::SendExpressListQuery() {
  Queue(S(47).s);
}
void Tqel_MsgSender::SendCode158Sub48(uint8_t workByte) {
  Queue(S(48).u8(workByte).s);
}
void Tqel_MsgSender::SendSkillPractice(uint8_t skill, uint8_t level) {
  Queue(S(49).u8(skill).u8(level).s);
}
void Tqel_MsgSender::SendCode158Sub50() {
  Queue(S(50).s);
}
void Tqel_MsgSender::SendOwlMessenger(uint8_t action) {
  if (action != 1 && action != 2) return;
  Queue(S(51).u8(action).s);
}
void Tqel_MsgSender::SendHireServant() {
  if (FServantHired) return;
  FServantHired = true;
  Queue(S(52).s);
}
void Tqel_MsgSender::SendCode158Sub53() {
  FServantHired = false;
  Queue(S(53).s);
}
void Tqel_MsgSender::SendCode158Sub54(uint8_t answer) {
  Queue(S(54).u8(answer).s);
}
void Tqel_MsgSender::SendBookBoyRequest(uint8_t action) {
  if (action != 1 && action != 2) return;
  Queue(S(55).u8(action).s);
}
void Tqel_MsgSender::SendCode158Sub56() {
  Queue(S(56).s);
}
void Tqel_MsgSender::SendCode158Sub57() {
  Queue(S(57).s);
}
void Tqel_MsgSender::SendCode158Sub58(int32_t roleId) {
  Queue(S(58).i32(roleId).s);
}
void Tqel_MsgSender::SendCode158Sub59(uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(S(59).u8(answer).s);
}
void Tqel_MsgSender::SendCode158Sub60(uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(S(60).u8(answer).s);
}
void Tqel_MsgSender::SendCode158Sub61() {
  Queue(S(61).s);
}
void Tqel_MsgSender::SendCode158Sub62(uint8_t slot, const std::string& wish) {
  Queue(S(62).u8(slot).raw(wish).s);
}
void Tqel_MsgSender::SendCode158Sub63(uint8_t treeByte) {
  Queue(S(63).u8(treeByte).s);
}
void Tqel_MsgSender::SendCode158Sub64() {
  Queue(S(64).s);
}
void Tqel_MsgSender::SendCode158Sub65(uint16_t jewel, uint8_t count) {
  Queue(S(65).u16(jewel).u8(count).s);
}
void Tqel_MsgSender::SendCode158Sub66(uint16_t jewel, uint8_t count) {
  Queue(S(66).u16(jewel).u8(count).s);
}
void Tqel_MsgSender::SendCode158Sub67(int32_t ownManId, uint16_t object) {
  Queue(S(67).i32(ownManId).u16(object).s);
}
void Tqel_MsgSender::SendCode158Sub68(int32_t boatId, uint16_t value) {
  Queue(S(68).i32(boatId).u16(value).s);
}
void Tqel_MsgSender::SendCode158Sub69(uint16_t x, uint16_t y) {
  Queue(S(69).u16(x).u16(y).s);
}

void Tqel_MsgSender::SendSiegeRequest(uint8_t sub, uint8_t side) {
  TLinkServices& svc = LinkServices();
  if (sub == 70) {
    if (svc.SiegeFlag()) {
      svc.AddNotice(plat::Utf8ToGbk("不是总坛组织人员或开战时间无法进入"), 0);
      return;
    }
    Queue(S(70).s);
  } else if (sub == 71) {
    if (side != 1 && side != 2) return;
    Queue(S(71).u8(side).s);
  }
}

void Tqel_MsgSender::SendCode158Sub72() {
  Queue(S(72).s);
}
void Tqel_MsgSender::SendCode158Sub73(const std::string& text) {
  Queue(S(73).raw(text).s);
}
void Tqel_MsgSender::SendCode158Sub74(const std::string& data) {
  Queue(S(74).raw(data).s);
}
void Tqel_MsgSender::SendCode158Sub75(uint8_t kind, uint16_t amount) {
  Queue(S(75).u8(kind).u16(amount).s);
}
void Tqel_MsgSender::SendCode158Sub77() {
  Queue(S(77).s);
}
void Tqel_MsgSender::SendCode158Sub78(uint16_t a, uint16_t b, uint16_t c) {
  Queue(S(78).u16(a).u16(b).u16(c).s);
}
void Tqel_MsgSender::SendCode158Sub79(uint16_t rowValue) {
  Queue(S(79).u16(rowValue).s);
}
void Tqel_MsgSender::SendCode158Sub80(const std::string& data) {
  Queue(S(80).raw(data).s);
}
void Tqel_MsgSender::SendCode158Sub81(uint16_t item, uint16_t value, uint8_t slot) {
  Queue(S(81).u16(item).u16(value).u8(slot).s);
}
void Tqel_MsgSender::SendCode158Sub82(uint16_t item, uint16_t second, uint8_t slot) {
  Queue(S(82).u16(item).u16(second).u8(slot).s);
}
void Tqel_MsgSender::SendCode158Sub83(uint16_t entry, uint16_t item, uint16_t second,
                                      uint8_t slot) {
  Queue(S(83).u16(entry).u16(item).u16(second).u8(slot).s);
}
void Tqel_MsgSender::SendCode158Sub84(uint16_t entry, uint16_t item, uint16_t second,
                                      uint8_t slot) {
  Queue(S(84).u16(entry).u16(item).u16(second).u8(slot).s);
}
void Tqel_MsgSender::SendCode158Sub85(uint8_t choice) {
  if (choice < 1 || choice > 7) return;
  Queue(S(85).u8(choice).s);
}
void Tqel_MsgSender::SendCode158Sub88(uint16_t toolItem) {
  Queue(S(88).u8(toolItem & 0xFF).s);
}
void Tqel_MsgSender::SendCode158Sub89(const std::string& data) {
  Queue(S(89).raw(data).s);
}
void Tqel_MsgSender::SendCode158(uint8_t sub, const std::string& payload) {
  if (sub != 86 && sub != 87) return;
  Queue(S(sub).raw(payload).s);
}
