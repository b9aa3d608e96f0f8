#include "features/events/treasure_prompt.h"

#include <cstdlib>

#include "foundation/files/program_logs.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/command/command_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_Treasure* Morv_Treasure1 = nullptr;

namespace {

constexpr uint16_t kPromptInk = 0x001F;
constexpr uint8_t kDigRequest = 9;

Tqel_Button* PromptButton(Tqel_Form* parent, const char* picture, int32_t x) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, 170, 48, 20);
  b->Picture = UiPicIndex(picture);
  return b;
}

}  // namespace

TMorv_Treasure::TMorv_Treasure() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("ash002");
  FOkButton = PromptButton(this, "yes001", 50);
  FOkButton->OnPress = [this] { OKClick(); };
  FCancelButton = PromptButton(this, "yes002", 140);
  FCancelButton->OnPress = [this] { CancelClick(); };
}

TMorv_Treasure::~TMorv_Treasure() {
  if (Morv_Treasure1 == this) Morv_Treasure1 = nullptr;
}

void TMorv_Treasure::ShowTreasureSpot(const std::string& data, TTreasureMode mode) {
  TNetMsgReader in(data);
  const int32_t map = in.ReadWord();
  FX = in.ReadWord();
  FY = in.ReadWord();
  const Tqel_Man* own = OwnMan();
  FNear = own && own->NowMap == map && std::abs(own->GetX() - FX) <= kReach &&
          std::abs(own->GetY() - FY) <= kReach;
  if (map < kFirstSeaMap)
    throw ERangeError("treasure spot: map " + std::to_string(map) + " is not a sea area");
  FMap = map - kFirstSeaMap;
  FPrompt = plat::Utf8ToGbk("宝藏深藏于「第" + std::to_string(FMap) + "海域」，座标：(" +
                            std::to_string(FX) + "_" + std::to_string(FY) + ") ");
  if (FNear)
    FPrompt += plat::Utf8ToGbk(qel_CommandForm && qel_CommandForm->FFestivalWorship
                                   ? "，你现在要祭拜岚公吗？"
                                   : "，你现在要挖宝吗？");
  FMode = mode;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_Treasure::OpenWith(const int32_t* values, size_t count) {
  Morv_Treasure1 = this;
  if (count < 4) return;
  std::string data;
  for (size_t i = 0; i < 3; ++i) data += Tqel_MsgSender::PackInt16(values[i]);
  try {
    ShowTreasureSpot(data, values[3] == 1 ? TTreasureMode::FromItem : TTreasureMode::FromServer);
  } catch (const EQelError& e) {
    // No prompt to build: the window shows empty and OK only closes it.
    WriteErrorLogLine(e.what());
  }
}

void TMorv_Treasure::OKClick() {
  if (FClosed) return;
  if (FNear && qel_CommandForm) {
    const Tqel_CommandForm& panel = *qel_CommandForm;
    if (FMode == TTreasureMode::FromItem) {
      // The map's bag-3 index, which its use left in the code's place.
      if (qel_Role1) qel_Role1->UseBagItem(3, panel.FUsedItemCode, 0);
    } else if (qel_MsgSender) {
      // The server's spot answers the item last used: dig with it.
      qel_MsgSender->SendCode152(kDigRequest,
                                 Tqel_MsgSender::PackInt16(panel.FUsedItemCode) +
                                     Tqel_MsgSender::PackInt16(panel.FUsedItemValue) +
                                     std::string(1, static_cast<char>(panel.FUsedItemGrade)));
    }
  }
  CloseTreasure();
}

void TMorv_Treasure::CancelClick() {
  CloseTreasure();
}

void TMorv_Treasure::CloseTreasure() {
  if (FClosed) return;
  FClosed = true;
  SetVisible(false);
  if (Morv_Treasure1 == this) Morv_Treasure1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_Treasure::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface && !FPrompt.empty())
    qel_Chinese->DrawText(Left + 30, Top + 35, 0, kPromptInk, 0, 192, 30, FPrompt, *qel_BackSurface,
                          true);
}

void TMorv_Treasure::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenTreasurePrompt(const std::string& data) {
  TNetMsgReader in(data);
  const int32_t map = in.ReadWord(), x = in.ReadWord(), y = in.ReadWord();
  if (map < TMorv_Treasure::kFirstSeaMap)
    throw ERangeError("treasure spot: map " + std::to_string(map) + " is not a sea area");
  if (Morv_Treasure1 || OpenFeatureWindowOf("TMorv_Treasure")) return;
  OpenFeatureWindow("TMorv_Treasure", {map, x, y, static_cast<int32_t>(TTreasureMode::FromServer)});
}

void RegisterTreasurePrompt(TClientRegistry& registry) {
  registry.AddWindowClass("TMorv_Treasure", [] { return new TMorv_Treasure(); });
}
