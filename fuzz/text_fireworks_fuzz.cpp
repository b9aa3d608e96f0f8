// Arbitrary bodies of message 177's text shows (sub-codes 2 and 3) through
// the stage's dispatcher, with glyphs in the fonts, each followed by frames
// of the shows: a bad body may only end with the client's range error; at
// most ten shows run, each of at most 96 bytes in 1..12 pages whose dot
// columns fit its dot rows, with one spark a dot; and every show ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "gui/text/qel_chinese_fonts.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "sampledata/font_writer.h"
#include "world/map_view/text_fireworks.h"

namespace {

void CheckShows() {
  int n = 0;
  for (size_t i = 0; i < TextFireworkSlots.Show.size(); ++i) {
    const TMorv_LetCharFire* show = TextFireworkSlots.Show[i].get();
    if (!show) continue;
    ++n;
    if (show->FSlot != i + 1) std::abort();
    if (TextFireworkSlots.TextLength[i] < 0 ||
        TextFireworkSlots.TextLength[i] > static_cast<int32_t>(kTextFireworkMaxBytes))
      std::abort();
    if (show->FPageCount < 1 || show->FPageCount > kTextFireworkMaxPages) std::abort();
    if (show->FColourKind < 1 || show->FColourKind > 6) std::abort();
    if (!show->FDotRows.empty() &&
        static_cast<size_t>(show->SumOfPageWidths()) > show->FDotRows[0].size())
      std::abort();
  }
  if (n > kTextFireworkSlots) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_text_fireworks_fuzz");
  static const bool fonts = [] {
    sampledata::WriteFontFiles(qel_SharePath, 0, sampledata::FixtureFontImages());
    qel_ChineseType = 0;
    LoadFonts();
    return true;
  }();
  (void)fonts;
  // Input: repeated (selector, length, body bytes); the selector's low bit
  // picks sub-code 2 or 3, the rest how many 20 ms frames follow.
  fuzzsupport::ForEachSelectedBody(data, size, [&](uint8_t selector, std::string body) {
    body.insert(body.begin(), static_cast<char>(2 + (selector & 1)));
    try {
      stage.DispatchMessage(177, body);
    } catch (const EQelError&) {
    }
    CheckShows();
    for (int f = 0; f < (selector >> 1); ++f) {
      qel_NowTime += 20;
      TickTextFireworks(0, 0);
    }
    CheckShows();
  });
  // Every show ends within its time limit.
  for (int f = 0; f < 7000 && TextFireworkSlots.Running; ++f) {
    qel_NowTime += 20;
    TickTextFireworks(0, 0);
  }
  if (TextFireworkSlots.Running) std::abort();
  FreeTextFireworks();
  return 0;
}
