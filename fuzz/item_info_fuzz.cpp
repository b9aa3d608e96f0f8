// The item description pop-up with any item triple, price and point, an
// item record of any kind, attributes, requirements and poison level, and
// attribute-weapon records of any content: every index taken from the value
// word stays inside its table, and the pop-up stays on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/tables/item_table.h"
#include "windows/items/item_info_form.h"
#include "world/role/role.h"

namespace {

class FuzzReader {
 public:
  FuzzReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t Take(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
      v |= static_cast<uint32_t>(pos_ < size_ ? data_[pos_++] : 0) << (8 * i);
    return v;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class FuzzWeaponHost : public TItemInfoHost {
 public:
  bool SlotMachineOpen() const override { return slot; }
  bool MallVisible() const override { return mall; }
  TItemTimer ItemTimer(int) const override { return timer; }
  THolyBeast HolyBeast() const override { return beast; }
  bool FindAttributeWeapon(bool named, uint16_t id, TAttributeWeapon& out) const override {
    if (id != weapon.Id || named != namedWeapon) return false;
    out = weapon;
    return true;
  }
  bool CustodyRecord(int, uint8_t& kind, double& end) const override {
    kind = custodyKind;
    end = custodyEnd;
    return true;
  }
  bool slot = false, mall = false, namedWeapon = false;
  TItemTimer timer;
  THolyBeast beast;
  TAttributeWeapon weapon;
  uint8_t custodyKind = 0;
  double custodyEnd = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqel_ItemInfoForm* form = new Tqel_ItemInfoForm();
  static Tqel_Role* role = new Tqel_Role();
  qel_Role1 = role;
  FuzzReader in(data, size);
  const auto code = static_cast<uint16_t>(in.Take(2));
  const auto value = static_cast<uint16_t>(in.Take(2));
  const auto grade = static_cast<uint8_t>(in.Take(1));
  const auto price = static_cast<int32_t>(in.Take(4));
  const auto x = static_cast<int32_t>(in.Take(4));
  const auto y = static_cast<int32_t>(in.Take(4));

  ItemRecord& rec = qel_ItemTable[1];
  rec = ItemRecord{};
  rec.Code = code;
  rec.Kind = static_cast<uint8_t>(in.Take(1));
  rec.EffectCode1 = static_cast<int32_t>(in.Take(4));
  rec.EffectValue1 = static_cast<int32_t>(in.Take(4));
  rec.EffectCode2 = static_cast<int32_t>(in.Take(4));
  rec.EffectValue2 = static_cast<int32_t>(in.Take(4));
  rec.ReqKongfuId = static_cast<uint16_t>(in.Take(2));
  rec.ReqKongfuLevel = static_cast<uint16_t>(in.Take(2));
  rec.ReqCode = static_cast<int32_t>(in.Take(4));
  rec.ReqValue = static_cast<uint16_t>(in.Take(2));
  rec.StandardGrade = static_cast<uint8_t>(in.Take(1));
  rec.LinkedKongfuId = static_cast<uint16_t>(in.Take(2));
  rec.DropClass = static_cast<uint8_t>(in.Take(1));
  rec.Price = static_cast<int32_t>(in.Take(4));
  rec.SectNumber = static_cast<int32_t>(in.Take(4));
  qel_ItemCodeIndex[code] = 1;

  FuzzWeaponHost host;
  host.slot = in.Take(1) & 1;
  host.mall = in.Take(1) & 1;
  host.namedWeapon = in.Take(1) & 1;
  host.timer.Seconds = static_cast<int32_t>(in.Take(4));
  host.timer.Start = in.Take(4);
  host.timer.Frozen = in.Take(1) & 1;
  host.beast.State = static_cast<int32_t>(in.Take(4));
  host.weapon.Id = value;
  host.weapon.NameIndex = static_cast<uint8_t>(in.Take(1));
  host.weapon.Flags = static_cast<uint8_t>(in.Take(1));
  host.weapon.Attr1Kind = static_cast<uint8_t>(in.Take(1));
  host.weapon.Attr1Level = static_cast<uint8_t>(in.Take(1));
  host.weapon.Attr2Kind = static_cast<uint8_t>(in.Take(1));
  host.weapon.Attr2Level = static_cast<uint8_t>(in.Take(1));
  host.weapon.BaseStrength = static_cast<uint16_t>(in.Take(2));
  host.custodyKind = static_cast<uint8_t>(in.Take(1));
  const uint64_t bits = static_cast<uint64_t>(in.Take(4)) | static_cast<uint64_t>(in.Take(4)) << 32;
  std::memcpy(&host.custodyEnd, &bits, sizeof bits);
  qel_ItemInfoHost = &host;

  form->ShowItemInfo(code, value, grade, x, y, price);
  qel_ItemInfoHost = nullptr;
  qel_ItemCodeIndex[code] = 0;
  qel_Role1 = nullptr;
  if (form->Left < 20 || form->Left > 464 || form->Top < 20 || form->Top > 292) std::abort();
  if (form->Height != Tqel_ItemInfoForm::kHeight) std::abort();
  return 0;
}
