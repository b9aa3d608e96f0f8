#include "sampledata/chance_items_writer.h"

#include <algorithm>
#include <string>

namespace sampledata {

namespace {

// Items other sample lists already hold.
constexpr uint16_t kKnownElsewhere[] = {58181, 28202, 28285, 58118};

bool KnownElsewhere(uint16_t code) {
  return std::find(std::begin(kKnownElsewhere), std::end(kKnownElsewhere), code) !=
         std::end(kKnownElsewhere);
}

ItemSpec Prize(const std::string& name, uint16_t code) {
  // Kind 20 keeps a prize in bag 3.
  return SampleItemSpec(name.c_str(), code, 20, 100, 1, 200, "游乐场的奖品", "g3712");
}

}  // namespace

std::vector<uint16_t> RingPrizeCodes() {
  std::vector<uint16_t> codes = {34130, 34150, 34190, 34110, 34210, 34170, 34350, 34310,
                                 34330, 34230, 34270, 34290, 34250, 28292, 28286, 28296,
                                 28303, 28308, 28307, 28301, 58181, 28170, 28205, 28168,
                                 58383, 31081, 28202, 28291, 28172, 44015, 28285, 28173};
  for (uint16_t c = 45421; c <= 45440; ++c) codes.push_back(c);
  // The ring items that share another item's picture need none of their own.
  codes.erase(std::remove_if(codes.begin(), codes.end(),
                             [](uint16_t c) { return c == 28301 || c == 28307 || c == 28308; }),
              codes.end());
  codes.push_back(28282);
  codes.push_back(28202);
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

std::vector<ItemSpec> ChanceSampleItems() {
  std::vector<ItemSpec> v;
  const char* treasures[] = {"青龙秘笈", "白虎令", "朱雀羽", "玄武甲", "麒麟角", "凤凰翎"};
  int n = 0;
  const auto add = [&](uint16_t code) {
    if (KnownElsewhere(code)) return;
    for (const ItemSpec& s : v)
      if (s.Code == code) return;
    v.push_back(Prize(std::string(treasures[n % 6]) + std::to_string(code % 1000), code));
    ++n;
  };
  // The ring machine's three groups (the shared-picture items 34361..34463
  // of group A as well).
  for (uint16_t c : RingPrizeCodes()) add(c);
  for (uint16_t base : {34361, 34381, 34401, 34421, 34441, 34461})
    for (uint16_t k = 0; k < 3; ++k) add(static_cast<uint16_t>(base + k));
  for (uint16_t c : {28301, 28307, 28308}) add(c);
  // The wheels' prizes and the coupon's prizes.
  for (uint16_t c : kSampleWheelItems) add(c);
  for (uint16_t c : kSampleBoxItems) add(c);
  for (uint16_t c : kSampleSlotPrizes) add(c);
  add(kSampleSlotNoLine);
  // The slot coupon: item class 1 with the value 3 brings its own machine.
  ItemSpec coupon =
      SampleItemSpec("欢乐拉霸券", kSampleSlotCoupon, 20, 100, 1, 200, "拉一次拉霸", "g3712");
  coupon.ItemClass = 1;
  coupon.ClassParam = 3;
  std::copy(std::begin(kSampleSlotPrizes), std::end(kSampleSlotPrizes), coupon.SlotPrizes.begin());
  coupon.SlotNoLine = kSampleSlotNoLine;
  v.push_back(coupon);
  v.push_back(SampleItemSpec("究极宝盒", 37197, 20, 100, 1, 200, "用钥匙开启", "g3712"));
  v.push_back(SampleItemSpec("究极金钥", 37198, 20, 100, 1, 200, "开启究极宝盒", "g3712"));
  v.push_back(SampleItemSpec("究极银钥", 37199, 20, 100, 1, 200, "开启究极宝盒", "g3712"));
  return v;
}

}  // namespace sampledata
