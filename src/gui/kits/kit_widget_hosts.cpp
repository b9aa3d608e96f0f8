#include "gui/kits/kit_widget_hosts.h"

#include <string>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_common.h"
#include "gui/client_registry.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/kits/kit_animation.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_game_widgets.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/kits/kit_item_grid.h"
#include "gui/kits/kit_list_box.h"

void TKitObjectHostForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  TWidgetHostForm::PaintAndHitTest(handler);
  if (OnPaintObjects) OnPaintObjects(handler);
}

void TKitObjectHostForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (OnPress) OnPress(x, y);
}

void RegisterKitWidgetHosts(TClientRegistry& registry) {
  registry.AddWindowClass("TB_SelectForm", [] {
    auto* list = new TB_SelectForm();
    list->SetBounds(300, 200, 140, 199);
    for (int i = 0; i < 12; ++i) list->AddEntry("entry " + std::to_string(i));
    return list;
  });
  registry.AddWindowClass("TB_ChooseForm", [] {
    auto* dialog = new TB_ChooseForm();
    dialog->Ask("choose", {});
    for (int i = 0; i < 3; ++i) dialog->AddChoice("choice " + std::to_string(i));
    return dialog;
  });
  registry.AddWindowClass("THobb_ShowHint", [] {
    auto* hint = new THobb_ShowHint();
    hint->Shown = true;
    hint->LastLine = 3;
    for (int i = 0; i < 3; ++i)
      hint->Lines[static_cast<size_t>(i)] = "hint line " + std::to_string(i);
    return hint;
  });
  registry.AddWindowClass("TB_ListBox", [] {
    // A list box whose middle falls on a row, and a pressable label.
    auto* w = new TWidgetHostForm(100, 60, 300, 360);
    auto* box = new TB_ListBox(w);
    box->MoveTo(0, 20);
    box->Visible = true;
    box->HotTrack = true;
    for (int i = 0; i < 30; ++i) box->AddItem("row " + std::to_string(i));
    auto* label = new TB_Label(w);
    label->SetPos(5, 0);
    label->SetCaption("label");
    label->Visible = true;
    return w;
  });
  registry.AddWindowClass("TB_ComboBox", [] {
    // A combo box in the middle, an item grid and an animation beside it.
    auto* w = new TWidgetHostForm(200, 150, 300, 200);
    auto* combo = new TB_ComboBox(w);
    combo->MoveBy(70, 84);
    combo->AddEntry("first");
    combo->AddEntry("second");
    auto* grid = new TB_ItemGrid(w);
    grid->SetLayout(3, 2);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        grid->CellRects[r][c] = TB_CellRect{5 + 40 * c, 5 + 40 * r, 36, 36};
    for (uint16_t i = 1; i <= 5; ++i) grid->AddItem(TB_ItemEntry{i, 0, 1});
    auto* animation = new TB_Animation(w);
    animation->SetBounds(0, 0, 20, 20);
    animation->Setup(1, 4, 150, {KitPic("cwugon22")});
    animation->Loop = true;
    animation->StartAnimating();
    animation->SetPath({TPoint{250, 10}, TPoint{250, 150}});
    animation->StartMoving();
    return w;
  });
  registry.AddWindowClass("THobb_StrBtn", [] {
    // The second kit's controls and its scroll control on one window.
    auto* w = new TKitObjectHostForm(100, 100, 320, 200);
    auto* text = new THobb_StrBtn(w);
    text->SetBounds(w->Left + 110, w->Top + 90, 100, 20);
    text->SetText("text button", 0, 0);
    auto* bar = new THobb_ShowBar(w, KitPic("add014"));
    bar->SetBounds(w->Left + 10, w->Top + 10, 90, 40);
    bar->SetText("bar");
    auto* item = new THobb_ItemImage(w);
    item->SetBounds(10, 140, 36, 36);
    item->SetItem(1, 0, 0, 0, 0);
    item->Visible = true;
    auto* add = new THobb_AddButton(w);
    add->SetBounds(60, 140, 12, 12);
    add->Visible = true;
    auto* tab = new THobb_TabButton(w);
    tab->SetBounds(80, 140, 56, 20);
    tab->Visible = true;
    auto* scroll = w->Own(std::make_unique<THobb_Scroll2>(w, 1));
    scroll->Layout(300, 0, 10, 200);
    scroll->SetPageSize(5);
    scroll->SetMax(10);
    w->OnPaintLayer = [scroll] { scroll->Draw(); };
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddWindowClass("TKitObjectHostForm", [] {
    // The game widgets and a sheet animation, pressed as a game presses
    // them.
    auto* w = new TKitObjectHostForm(100, 100, 600, 400);
    auto* button = w->Own(std::make_unique<TB_SGameBtn>(nullptr, "cwugon22"));
    button->SetBounds(390, 290, 15, 15);
    auto* image = w->Own(std::make_unique<TB_SGameImage>(nullptr, "none"));
    image->SetBounds(10, 10, 20, 20);
    auto* label = w->Own(std::make_unique<TB_SGameLabel>());
    label->SetBounds(120, 120, 200, 20);
    label->Text = "label";
    label->SetBlinking(true);
    auto* box = w->Own(std::make_unique<TB_SGameMsgForm>());
    box->Show("a message for the box", TSGameMsgButtons::None, 7, {});
    auto* timer = w->Own(std::make_unique<TB_Timer>());
    timer->SetTime(0, 0, 1, 0);
    timer->SetRunning(true);
    auto* sheet = w->Own(std::make_unique<THobb_Ani>(KitPic("cwugon21"), 5, 20, 3, 10));
    sheet->Start(500, 150, 50, 0);
    w->OnPaintObjects = [button, image, label, box, timer, sheet](Tqel_MenuHandler& h) {
      button->PaintAndHitTest(h);
      image->Draw();
      label->Draw();
      box->PaintAndHitTest(h);
      timer->Tick();
      sheet->Animate();
    };
    w->OnPress = [button, box](int32_t x, int32_t y) {
      box->PressAnywhere();
      button->Press(x, y);
    };
    return static_cast<Tqel_Form*>(w);
  });
}
