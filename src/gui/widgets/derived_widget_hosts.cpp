#include "gui/widgets/derived_widget_hosts.h"

#include <string>

#include "gui/client_registry.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/scroll_list_box.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/widgets/special_list_boxes.h"
#include "gui/widgets/widget_host_form.h"

void RegisterDerivedWidgetHosts(TClientRegistry& registry) {
  registry.AddWindowClass("TWidgetHostForm", [] { return new TWidgetHostForm(0, 0, 100, 100); });
  registry.AddWindowClass("TMorv_ScrollBar", [] {
    // The window's middle lies on the track below the thumb.
    auto* w = new TWidgetHostForm(100, 100, 200, 200);
    auto* bar = new TMorv_ScrollBar(w);
    bar->SetBounds(92, 10, 15, 180);
    bar->SetItemCount(30);
    return w;
  });
  registry.AddWindowClass("TScrollListBox", [] {
    // The middle falls on the text of a line.
    auto* w = new TWidgetHostForm(100, 100, 240, 200);
    auto* box = new TScrollListBox(w);
    box->AutoSize = false;
    box->SetBounds(0, 0, 240, 200);
    for (int i = 0; i < 30; ++i)
      box->AddItem("[[[FontColor=Yellow]]]line " + std::to_string(i) + " of the list");
    return w;
  });
  registry.AddWindowClass("TMorv_Grid", [] {
    // A standard grid (empty without bags) above a custom one whose cell in
    // the window's middle holds an item.
    auto* w = new TWidgetHostForm(100, 60, 250, 440);
    auto* bags = new TMorv_Grid(w);
    bags->SetBounds(5, 25, 240, 170);
    bags->Setup(0, 0, 0, 0);
    auto* shop = new TMorv_Grid(w);
    shop->SetBounds(5, 200, 240, 240);
    shop->Setup(6, 5, 0, 2);
    for (int i = 0; i < 30; ++i) shop->SetItemAt(static_cast<uint16_t>(1 + i), 0, 0, 0, 1, i, true);
    w->OnPaintLayer = [bags, shop] {
      bags->Paint();
      shop->Paint();
    };
    return w;
  });
  registry.AddWindowClass("TPelk_Memo", [] {
    // Two memos, the middle on the lower one.
    auto* w = new TWidgetHostForm(100, 100, 300, 200);
    auto* mail = new TPelk_Memo(w);
    mail->SetBounds(0, 0, 300, 90);
    mail->SetText(std::string(60, 'm') + "\r");
    auto* lantern = new Tzuvy_GeneralMemo(w);
    lantern->SetBounds(0, 90, 300, 110);
    lantern->SetText("first\r" + std::string(80, 'l') + "\rlast\r");
    return w;
  });
  registry.AddWindowClass("TMorv_Memo", [] {
    auto* w = new TWidgetHostForm(100, 100, 260, 110);
    auto* memo = new TMorv_Memo(w);
    memo->SetCaption("memo");
    memo->SetBounds(0, 0, 260, 110);
    memo->SetMaxLength(100);
    memo->LoadText(std::string(70, 'n'));
    return w;
  });
  registry.AddWindowClass("TB_Image", [] {
    // A mail editor, a mail picture and a captioned picture in the middle.
    auto* w = new TWidgetHostForm(100, 100, 200, 120);
    auto* editor = new TPelk_Editor(w);
    editor->SetBounds(10, 5, 180, 20);
    auto* picture = new TPelk_Image(w);
    picture->SetBounds(10, 90, 30, 20);
    auto* captioned = new TB_Image(w);
    captioned->SetBounds(50, 40, 100, 40);
    captioned->Picture = 0;
    captioned->SetCaption("caption");
    return w;
  });
  registry.AddWindowClass("Tquov_FloatForm", [] {
    auto* w = new Tquov_FloatForm(1);
    w->SetBounds(200, 150, 300, 200);
    return w;
  });
  registry.AddWindowClass("TPelk_ListBox", [] {
    // The mailbox page, the middle on a letter's text.
    auto* w = new TWidgetHostForm(100, 100, 300, 160);
    auto* box = new TPelk_ListBox(w);
    box->SetAutoSize(false);
    box->SetBounds(0, 0, 300, 160);
    box->PageLines = 8;
    for (int i = 0; i < 10; ++i) {
      box->AddItem("a letter with its subject " + std::to_string(i));
      box->CheckMarks.push_back(i % 2 ? "1" : "0");
    }
    return w;
  });
  registry.AddWindowClass("TPelk_ListBox3", [] {
    // Every window-bound box without its window, side by side.
    auto* w = new TWidgetHostForm(20, 100, 760, 200);
    auto fill = [](TWindowListBox* box, int32_t left) {
      box->SetAutoSize(false);
      box->SetBounds(left, 0, 105, 200);
      for (int i = 0; i < 12; ++i) box->AddItem("line " + std::to_string(i));
    };
    fill(new TPelk_ListBox3(w), 0);
    fill(new TPelk_ListBox4(w), 108);
    fill(new TPelk_ListBox5(w), 216);
    fill(new TPelk_ListBox6(w), 324);
    fill(new TPelk_ListBox7(w), 432);
    fill(new TDOSK_ListBox5(w), 540);
    fill(new TDOSK_ListBox6(w), 648);
    return w;
  });
}
