// Request builders of codes 159 to 199: horses, advanced skills and
// resources, repair, alchemy, stalls, factions, word cards and lotto, item
// windows, children, the sea and the guest channel.
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"

namespace {
TRequestBody S(uint8_t code, uint8_t sub) {
  return TRequestBody(code, sub);
}

// The first resource code (less one) that each prospecting tool finds.
struct TProspectBase {
  uint16_t tools[3];
  uint16_t base;
};
constexpr TProspectBase kProspectBases[] = {
    {{45201, 45256, 45308}, 59000}, {{45202, 45257, 45309}, 59033}, {{45203, 45258, 45310}, 59066},
    {{45206, 45261, 45313}, 59300}, {{45207, 45262, 45314}, 59333}, {{45208, 45263, 45315}, 59366},
    {{45210, 45265, 45317}, 59500}, {{45221, 45276, 45328}, 59600}, {{45222, 45277, 45329}, 59633},
    {{45223, 45278, 45330}, 59666},
};

std::string Padded(const std::vector<uint8_t>& numbers, size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < numbers.size() && i < size; ++i) s[i] = static_cast<char>(numbers[i]);
  return s;
}
}  // namespace

void Tqel_MsgSender::SendCode159Sub1(const std::string& name) {
  Queue(S(159, 1).raw(name).s);
}
void Tqel_MsgSender::SendHorseRide(uint8_t mode) {
  if (mode != 1 && mode != 2) return;
  Queue(S(159, 2).u8(mode).s);
}
void Tqel_MsgSender::SendCode159Sub3() {
  Queue(S(159, 3).s);
}
void Tqel_MsgSender::SendCode159Sub4() {
  Queue(S(159, 4).s);
}
void Tqel_MsgSender::SendCode159Sub5() {
  Queue(S(159, 5).s);
}
void Tqel_MsgSender::SendCode159Sub6(uint8_t row) {
  Queue(S(159, 6).u8(row).s);
}
void Tqel_MsgSender::SendCode159Sub7(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  Queue(S(159, 7).u16(x1).u16(y1).u16(x2).u16(y2).s);
}
void Tqel_MsgSender::SendCode159(const std::string& payload) {
  if (payload.empty()) return;  // the payload opens with its sub-code
  Queue(TRequestBody(159).raw(payload).s);
}

uint16_t Tqel_MsgSender::ProspectBase(uint16_t tool) {
  for (const TProspectBase& p : kProspectBases)
    for (uint16_t t : p.tools)
      if (t == tool) return p.base;
  return 0;
}

void Tqel_MsgSender::SendCode160Sub1(uint16_t tool, uint16_t second, uint8_t slot, uint16_t row) {
  if (const uint16_t base = ProspectBase(tool); base != 0)
    Queue(S(160, 1).u16(tool).u16(second).u8(slot).u16(base + row).s);
}

void Tqel_MsgSender::SendCode160Sub2(uint16_t target, uint8_t search) {
  if (search != 1 && search != 2) return;
  Queue(S(160, 2).u16(target).u8(search).s);
}
void Tqel_MsgSender::SendCode160Sub3(uint16_t area, int32_t roleId) {
  Queue(S(160, 3).u16(area).i32(roleId).s);
}

void Tqel_MsgSender::SendSkillWork(uint8_t sub, uint8_t kind, uint8_t step, uint16_t first,
                                   uint16_t second, uint16_t third, uint8_t slot) {
  if (sub != 4 && sub != 32) return;
  const uint32_t serial = static_cast<uint32_t>(NextSerial());
  Queue(S(160, sub)
            .u32(serial)
            .u8(kind)
            .u8(step)
            .u16(first)
            .u16(second)
            .u16(third)
            .u8(slot)
            .u8(CheckOf(160, {serial, kind, step, first, second, third, slot}))
            .s);
}

void Tqel_MsgSender::SendCode160Sub6(uint8_t skill) {
  Queue(S(160, 6).u8(skill).s);
}
void Tqel_MsgSender::SendCode160Sub7(uint16_t area) {
  Queue(S(160, 7).u16(area).s);
}
void Tqel_MsgSender::SendCode160Sub8(uint16_t a, uint16_t b, uint8_t slot, uint16_t c) {
  Queue(S(160, 8).u16(a).u16(b).u8(slot).u16(c).s);
}
void Tqel_MsgSender::SendCode160Sub11(int32_t roleId, uint16_t item, uint16_t second,
                                      uint8_t slot) {
  Queue(S(160, 11).i32(roleId).u16(item).u16(second).u8(slot).s);
}
void Tqel_MsgSender::SendCode160Sub12(uint16_t a, uint16_t b, uint8_t slot, uint16_t c) {
  Queue(S(160, 12).u16(a).u16(b).u8(slot).u16(c).s);
}
void Tqel_MsgSender::SendCode160Sub13(uint16_t item, uint16_t value, uint8_t slot) {
  Queue(S(160, 13).u16(item).u16(value).u8(slot).s);
}
void Tqel_MsgSender::SendCode160Sub14(uint16_t item, uint16_t value, uint8_t slot) {
  Queue(S(160, 14).u16(item).u16(value).u8(slot).s);
}
void Tqel_MsgSender::SendCode160Sub15(uint8_t kind, uint16_t item, uint16_t value, uint8_t slot) {
  if (kind != 1 && kind != 2) return;
  Queue(S(160, 15).u8(kind).u16(item).u16(value).u8(slot).s);
}
void Tqel_MsgSender::SendCode160Sub16(int32_t amount) {
  Queue(S(160, 16).i32(amount).s);
}
void Tqel_MsgSender::SendCode160Sub17(uint8_t action) {
  if (action != 1 && action != 2) return;
  Queue(S(160, 17).u8(action).s);
}
void Tqel_MsgSender::SendCode160Sub28() {
  // The skill window's cursor mode builds this body and never sends it.
  const std::string built = S(160, 28).s;
  (void)built;
}
void Tqel_MsgSender::SendAlchemyStart(uint16_t recipe) {
  Queue(S(160, 29).u16(recipe).s);
}
void Tqel_MsgSender::SendCode160Sub30() {
  Queue(S(160, 30).s);
}
void Tqel_MsgSender::SendCode160Sub31() {
  Queue(S(160, 31).s);
}
void Tqel_MsgSender::SendCode160(uint8_t sub, const std::string& payload) {
  if (sub == 0 || sub > 50) return;
  Queue(S(160, sub).raw(payload).s);
}

void Tqel_MsgSender::SendFactionRequest(uint8_t sub, const std::string& payload) {
  if (sub == 0 || sub > 40) return;
  Queue(S(161, sub).raw(payload).s);
}

void Tqel_MsgSender::SendWordCardQuery() {
  Queue(S(162, 1).s);
}
void Tqel_MsgSender::SendCode162Sub2(const std::string& data) {
  Queue(S(162, 2).raw(data).s);
}
void Tqel_MsgSender::SendCode162Sub3(uint8_t word) {
  Queue(S(162, 3).u8(word).s);
}
void Tqel_MsgSender::SendCode162Sub5(int32_t roleId, uint8_t answer) {
  if (answer != 1 && answer != 2) return;
  Queue(S(162, 5).i32(roleId).u8(answer).s);
}
void Tqel_MsgSender::SendCode162Sub6(const std::string& words, uint16_t count) {
  Queue(S(162, 6).raw(words).u16(count).s);
}
void Tqel_MsgSender::SendCode162Sub11(int32_t number) {
  Queue(S(162, 11).i32(number).s);
}
void Tqel_MsgSender::SendCode162Sub21(const uint8_t (&numbers)[6]) {
  TRequestBody b = S(162, 21);
  for (uint8_t n : numbers) b.u8(n);
  Queue(b.s);
}
void Tqel_MsgSender::SendCode162Sub22(uint16_t tickets) {
  Queue(S(162, 22).u16(tickets).s);
}
void Tqel_MsgSender::SendCode162Sub23(const std::vector<uint8_t>& numbers) {
  Queue(S(162, 23).raw(Padded(numbers, 49)).s);
}
void Tqel_MsgSender::SendCode162Sub24(const std::vector<uint8_t>& preferred,
                                      const std::vector<uint8_t>& pool) {
  Queue(S(162, 24).raw(Padded(preferred, 5)).raw(Padded(pool, 48)).s);
}
void Tqel_MsgSender::SendCode162Sub25(uint8_t k, const std::vector<uint8_t>& first,
                                      const std::vector<uint8_t>& second) {
  if (k > first.size()) k = static_cast<uint8_t>(first.size());
  if (k < 1 || k > 6) return;
  Queue(S(162, 25).u8(k).raw(Padded(first, 48)).u8(6 - k).raw(Padded(second, 48)).s);
}
void Tqel_MsgSender::SendCode162Sub26(uint16_t draw, uint16_t page) {
  Queue(S(162, 26).u16(draw).u16(page).s);
}
void Tqel_MsgSender::SendLottoPrizeQuery(uint16_t draw) {
  Queue(S(162, 27).u16(draw).s);
}
void Tqel_MsgSender::SendCode162Sub29(uint16_t draw) {
  Queue(S(162, 29).u16(draw).s);
  LinkServices().SetLottoDrawNumber(draw);
}
void Tqel_MsgSender::SendCode162Byte(uint8_t sub) {
  if (sub < 7 || sub > 9) return;
  Queue(S(162, sub).s);
}

void Tqel_MsgSender::SendCode163(uint8_t sub, const std::string& payload) {
  // Sub-codes 1 to 20 go out; the callers use 1 to 19 so far.
  if (sub == 0 || sub > 20) return;
  Queue(S(163, sub).raw(payload).s);
}

void Tqel_MsgSender::SendChildRequest(uint8_t sub, const std::string& payload) {
  Queue(S(164, sub).raw(payload).s);
}

void Tqel_MsgSender::SendCode165(uint8_t sub, const std::string& payload) {
  Queue(S(165, sub).raw(payload).s);
}

void Tqel_MsgSender::SendCode166(uint8_t sub, const std::string& payload) {
  Queue(S(166, sub).raw(payload).s);
}

void Tqel_MsgSender::SendCode199Sub3(const std::string& mail) {
  Queue(S(199, 3).raw(mail).s);
}

void Tqel_MsgSender::SendCode199Sub4(const std::string& text) {
  Queue(S(199, 4).raw(text).s);
}
