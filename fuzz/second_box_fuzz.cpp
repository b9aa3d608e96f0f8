// The second message box on arbitrary input: its stream record (the
// height) read first, then any texts of any kind added as history rows or
// ticker entries (the server's announcements reach it unchecked), with
// frames painted on a running clock, scrolling, clearing and resizing in
// between. The box keeps at most 100 rows, none wider than its columns, a
// bounded ticker queue, a height of 4 to 9 rows and a first row within the
// history.
//
// Input: the height record (4 bytes), then entries of a kind byte, a length
// byte and that many text bytes (cut at the end of the input). Kinds below
// 64 add a history row of that kind; 64 and above queue a ticker entry of
// kind - 64.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"
#include "platform/surface.h"
#include "windows/chat/note_form2.h"

namespace {

void Check(const Tqel_NoteForm2& box) {
  const bool rows = box.FRowCount >= 0 && box.FRowCount <= Tqel_NoteForm2::kCapacity &&
                    static_cast<int32_t>(box.FHistory.size()) == box.FRowCount;
  const bool height = box.Height >= Tqel_NoteForm2::kMinHeight &&
                      box.Height <= Tqel_NoteForm2::kMaxHeight && box.Top + box.Height == 600;
  // A taller box keeps its first row until the next line or scroll, so the
  // view may end early, but it never starts past the history.
  const bool view =
      box.FFirstRow >= 0 && (box.FRowCount == 0 ? box.FFirstRow == 0 : box.FFirstRow < box.FRowCount);
  bool narrow = true;
  for (const std::string& row : box.FHistory)
    narrow = narrow && static_cast<int32_t>(row.size()) <= box.FColumns;
  if (!rows || !height || !view || !narrow ||
      box.FTickerQueue.size() > Tqel_NoteForm2::kMaxTickerEntries)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  auto* box = new Tqel_NoteForm2();
  manager.AddWindow(box);
  box->SetVisible(true);
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    Tqel_WidgetStream record(input.substr(0, 4));
    box->LoadFromStream(record);
  } catch (const EReadError&) {
    // A short record leaves the box at its first height.
  }
  Check(*box);
  size_t at = std::min<size_t>(4, size);
  int32_t entry = 0;
  while (at + 2 <= size) {
    const uint8_t kind = data[at];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    const std::string text = input.substr(at + 2, length);
    at += 2 + length;
    if (kind < 64)
      box->AddLine(text, kind, entry);
    else
      box->AddTicker(text, static_cast<uint8_t>(kind - 64));
    ++entry;
    qel_NowTime += 20 + kind;
    manager.SetMousePos(548 + kind * 4, 492 + static_cast<int32_t>(length));
    manager.PaintAll();
    switch (entry % 7) {
      case 1:
        box->ScrollUp();
        break;
      case 2:
        box->ScrollDown();
        break;
      case 3:
        box->ResizeTo(400 + kind);
        break;
      case 5:
        if (kind % 16 == 0) box->ClearClick();
        break;
      default:
        break;
    }
    Check(*box);
  }
  for (int frame = 0; frame < 20; ++frame) {
    qel_NowTime += 300;
    manager.PaintAll();
  }
  Check(*box);
  manager.RemoveWindow(box);
  delete box;
  qel_MenuHandler = nullptr;
  qel_BackSurface = nullptr;
  return 0;
}
