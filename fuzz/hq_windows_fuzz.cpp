// The headquarters windows' fills from arbitrary bodies: the siege times
// (181/9), the bookings (181/11), the ranking (181/34), the war news
// record (173/10), the bids (180/1), and the talks of an event chapter
// (169/46) and a roadside encounter (188/61) played to their end. A fill may not read past its
// body, and the filled window takes scrolling and clicks on every row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/headquarters/hq_news_windows.h"
#include "features/social/headquarters/hq_siege_windows.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "platform/errors.h"

namespace {

void ClickRows(TMorv_TwoColumnList& w) {
  for (int i = 0; i < 40; ++i) w.ScrollDown();
  for (int32_t i = 0; i < TMorv_TwoColumnList::kShownRows; ++i)
    w.MouseDown(0, w.Left + 100, w.Top + 110 + 20 * i + 4);
  if (w.FSelected >= w.RowCount()) std::abort();
  if (w.FColumn1.size() != w.FColumn2.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (data[0] % 7) {
      case 5: {
        // The chapter body: stage, event; the talk stepped past its end.
        const int kind = body.size() >= 2 ? ChapterKind(static_cast<uint8_t>(body[0]),
                                                        static_cast<uint8_t>(body[1]))
                                          : 0;
        if (kind == 0) break;
        if (kind < kFirstChapterKind || kind > kLastChapterKind) std::abort();
        TMorv_NpcTalk talk;
        const int32_t values[2] = {kind, 0};
        talk.OpenWith(values, 2);
        for (int i = 0; i < 16; ++i) talk.ArrowClick();
        break;
      }
      case 6: {
        // The encounter body: encounter, outcome; every line answered.
        if (body.size() < 2) break;
        const uint8_t e = static_cast<uint8_t>(body[0]), outcome = static_cast<uint8_t>(body[1]);
        if (e < 1 || e > 11 || outcome < 1 || outcome > 4) break;
        TMorv_NpcTalk talk;
        const int32_t values[3] = {e + kFirstEncounterKind - 1, 0, outcome};
        talk.OpenWith(values, 3);
        for (int i = 0; i < 4; ++i)
          talk.MouseDown(0, talk.Left + 210, talk.Top + TMorv_NpcTalk::kFirstLineY + 18 * i + 5);
        if (talk.FLines.size() != 1) std::abort();
        break;
      }
      case 0: {
        TMorv_ViewOrgFightDay w;
        w.ShowDays(body);
        break;
      }
      case 1: {
        TMorv_SetOrgFightDay w;
        w.ShowBookings(body);
        for (int32_t r = 0; r < 5; ++r) {
          w.IsSlotBooked(r);
          w.BookedByText(r);
        }
        for (int32_t code = 0; code < 12; ++code) w.BookingText(code);
        break;
      }
      case 2: {
        TMorv_IntegrationRankOrg w;
        w.ShowRanking(body);
        for (int32_t y = 90; y < 330; y += 7) w.MouseDown(0, w.Left + 525, w.Top + y);
        w.Paint();
        break;
      }
      case 3: {
        TMorv_OrgsNews w;
        w.ShowNews(body);
        if (w.FRecord.size() != TMorv_OrgsNews::kRecordBytes) std::abort();
        ClickRows(w);
        break;
      }
      default: {
        TMorv_OrgCompetePrice w;
        w.ShowBids(body.empty() ? 0 : static_cast<uint8_t>(body[0]), body);
        ClickRows(w);
        break;
      }
    }
  } catch (const EQelError&) {
  }
  return 0;
}
