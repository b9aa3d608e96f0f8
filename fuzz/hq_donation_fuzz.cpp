// The item put-on window from arbitrary input: the first byte picks the
// mode, the second how many 7-byte entries (item, value, grade, bag state,
// window state) fill the first tab's list, the rest are the headquarters'
// stock body (180/4) and then actions (put on, drop on a slot, take back,
// count answers, OK, cancel, tabs, scrolling). Whatever happens, no slot
// holds an entry its list does not show as on a slot, and once everything
// is taken back the donation totals are exactly the worth of what was
// given (nothing outside the donation mode).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string>

#include "features/social/headquarters/hq_donation_form.h"
#include "foundation/util/frame_clock.h"
#include "platform/errors.h"

namespace {

std::array<int64_t, 4> WorthOfSent(TMorv_ItemForm& w) {
  std::array<int64_t, 4> sum{};
  for (int32_t i = 0; i < w.FCounts[3]; ++i) {
    const ItemFormEntry& e = w.FLists[3][static_cast<size_t>(i)];
    if (e.State != ItemFormEntry::kSent) continue;
    int32_t material = -1;
    const int32_t value = TMorv_ItemForm::DonationValue(e.Item, material);
    if (material >= 0) sum[static_cast<size_t>(material)] += value;
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  try {
    TMorv_ItemForm w(static_cast<uint8_t>(data[0] % 4 + 1));
    const size_t list = static_cast<size_t>(w.FTab - 1);
    size_t at = 2;
    const int32_t entries = std::min<int32_t>(data[1], TMorv_ItemForm::kListMax);
    int32_t count = 0;
    for (; count < entries && at + 7 <= size; ++count, at += 7) {
      ItemFormEntry& e = w.FLists[list][static_cast<size_t>(count)];
      e.Item = static_cast<uint16_t>(44001 + ((data[at] | data[at + 1] << 8) % 200));
      e.Value = static_cast<uint16_t>(data[at + 2] % 3);
      e.Grade = static_cast<uint8_t>(data[at + 3] % 2);
      e.BagState = data[at + 4];
      e.State = data[at + 5] % 2 ? ItemFormEntry::kFree : ItemFormEntry::kBusy;
    }
    w.FCounts[list] = static_cast<int16_t>(count);
    const size_t stock = at < size ? std::min<size_t>(data[at] % 24, size - at - 1) : 0;
    if (at < size) w.SetHQTotals(std::string(reinterpret_cast<const char*>(data + at + 1), stock));
    at += 1 + stock;
    w.UpdateScrollRanges();
    for (; at + 1 < size; at += 2) {
      const int32_t arg = data[at + 1];
      switch (data[at] % 8) {
        case 0:
          w.PutOn(arg % 30 - 3, arg);
          break;
        case 1:
          w.SlotDropped(nullptr, w.FSlotImages[static_cast<size_t>(arg % TMorv_ItemForm::kSlots)]);
          w.ListImageReleased(arg / 4 - 1);
          break;
        case 2:
          w.ReturnSlot(arg % 30 - 3);
          break;
        case 3:
          w.AskCount(arg % 40);
          w.DonateCountAnswer(arg % 2 == 0, arg * 2);
          break;
        case 4:
          qel_NowTime += static_cast<uint32_t>(arg) * 10;
          w.OkClick();
          break;
        case 5:
          w.CancelClick();
          break;
        case 6:
          w.ClickTag = arg % 6;
          w.TabClick();
          break;
        default:
          w.FFirstRow[static_cast<size_t>(w.FTab - 1)] = arg;
          w.OnScroll();
          break;
      }
      for (const TPutOnSlot& s : w.FSlots) {
        if (!s.Occupied) continue;
        bool found = false;
        const size_t t = static_cast<size_t>(s.Tab - 1);
        if (s.Tab < 1 || s.Tab > 4) std::abort();
        for (int32_t i = 0; i < w.FCounts[t] && !found; ++i) {
          const ItemFormEntry& e = w.FLists[t][static_cast<size_t>(i)];
          found = e.State == ItemFormEntry::kOnSlot && e.Item == s.Item && e.Value == s.Value &&
                  e.Grade == s.Grade;
        }
        if (!found) std::abort();
      }
    }
    w.CancelClick();
    const std::array<int64_t, 4> none{};
    if (w.FDonated != (w.FMode == TMorv_ItemForm::kDonationMode ? WorthOfSent(w) : none))
      std::abort();
  } catch (const EQelError&) {
  }
  return 0;
}
