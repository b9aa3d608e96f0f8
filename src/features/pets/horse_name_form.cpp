#include "features/pets/horse_name_form.h"

#include <string>

#include "features/pets/pet_texts.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/shared_dialogs.h"

Tqel_HorseNameForm* qel_HorseNameForm = nullptr;

namespace {

constexpr uint16_t kMenuInk = 0x0841, kMenuHoverInk = 0x001F, kMenuHoverBack = 0x07E0,
                   kMenuChosenInk = 0xF800;
constexpr const char* kHorseOptions[Tqel_HorseNameForm::kOptions] = {"更改马匹姓名", "丢弃马匹"};

void MenuText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 300, 16, gbk, *qel_BackSurface, back == 0);
}

}  // namespace

Tqel_HorseNameForm::Tqel_HorseNameForm() {
  SetBounds(290, 180, 238, 210);
  Picture = UiPicIndex("add005");
  FOkButton = new Tqel_ModalButton(this);
  FOkButton->SetBounds(50, 165, 48, 20);
  FOkButton->Picture = UiPicIndex("yes001");
  FOkButton->SetVisible(true);
  FOkButton->OnPress = [this] { OkClick(); };
  FCancelButton = new Tqel_ModalButton(this);
  FCancelButton->SetBounds(135, 165, 48, 20);
  FCancelButton->Picture = UiPicIndex("yes002");
  FCancelButton->SetVisible(true);
  SetVisible(false);
}

Tqel_HorseNameForm::~Tqel_HorseNameForm() {
  if (qel_HorseNameForm == this) qel_HorseNameForm = nullptr;
}

void Tqel_HorseNameForm::ShowMenu() {
  SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FOkButton);
}

int32_t Tqel_HorseNameForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kOptions; ++i) {
    const int32_t left = Left + 40, top = Top + 45 + 20 * i;
    const auto width = static_cast<int32_t>(PetGbk(kHorseOptions[i]).size()) * 16;
    if (x >= left && x < left + width && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tqel_HorseNameForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option >= 0) FChosen = option;
}

void Tqel_HorseNameForm::OkClick() {
  if (FChosen == 0) {
    // The name goes out as typed.
    if (qel_TextInputForm)
      qel_TextInputForm->AskText(PetGbk("请输入新名字"), [](bool ok, const std::string& text) {
        if (ok && qel_MsgSender) qel_MsgSender->SendCode159Sub1(text);
      });
  } else if (qel_OKCancelForm) {
    qel_OKCancelForm->Ask(0, PetGbk("确定要丢弃马匹吗？"), [](bool yes, int32_t) {
      if (yes && qel_MsgSender) qel_MsgSender->SendCode159Sub5();
    });
  }
}

void Tqel_HorseNameForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  MenuText(Left + 20, Top + 20, kMenuInk, 0, PetGbk("请选择项目"));
}

void Tqel_HorseNameForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = OptionAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < kOptions; ++i) {
    uint16_t ink = i == FChosen ? kMenuChosenInk : kMenuInk;
    uint16_t back = 0;
    if (i == hovered) {
      ink = kMenuHoverInk;
      back = kMenuHoverBack;
    }
    MenuText(Left + 40, Top + 45 + 20 * i, ink, back, PetGbk(kHorseOptions[i]));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenHorseMenu() {
  if (!qel_HorseNameForm) {
    qel_HorseNameForm = new Tqel_HorseNameForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HorseNameForm);
  }
  qel_HorseNameForm->ShowMenu();
}

void FreeHorseNameForm() {
  Tqel_HorseNameForm* w = qel_HorseNameForm;
  if (!w) return;
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueShow(w);
    qel_MenuHandler->UnqueueHide(w);
    qel_MenuHandler->RemoveWindow(w);
  }
  qel_HorseNameForm = nullptr;
  delete w;
}
