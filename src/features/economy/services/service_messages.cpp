// The service answers that open this area's dialogs: the safe box's rent
// renewal (185/39), the prompt list the server builds (185/48) and the
// express authorisation listing the portable express asked for (188/53).
// The other sub-codes of 185/12..40 are the logistics area's.
#include "features/economy/services/service_messages.h"

#include <array>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/services/service_kiosks.h"
#include "features/lifeskills/storage_dialogs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"

void HandleSafeBoxRent(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const int32_t rent = body.ReadInt32();
  if (!qel_OKCancelForm) return;
  Tqel_StageCtrl* owner = &stage;
  qel_OKCancelForm->Ask(rent,
                        plat::Utf8ToGbk("保险箱的月租费将到期 你是否要续缴月租费") +
                            std::to_string(rent) + plat::Utf8ToGbk("元"),
                        [owner](bool yes, int32_t tag) {
                          if (qel_StageCtrl == owner) owner->OnSafeBoxRentAnswer(yes, tag);
                        });
}

void HandleServicePromptList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  FillChoiceListByPrompt(0, 8, body.ReadRest());
}

std::array<std::string, kExpressAuthorised>& ExpressAuthorised() {
  static std::array<std::string, kExpressAuthorised> names;
  return names;
}

void HandleExpressListing(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  // The names: all five cleared, then as many as came; a name cut short
  // drops the rest of the message, the names before it kept.
  auto& names = ExpressAuthorised();
  names = {};
  size_t count = 0;
  while (count < names.size() && body.Remaining() >= 1) {
    const uint8_t length = body.ReadByte();
    if (body.Remaining() < length) return;
    names[count++] = body.ReadBytes(length);
  }
  const uint8_t mode = qel_ExpressViewMode;
  if (mode == 1 || mode == 2) {
    if (mode == 1 && count >= names.size()) {
      TellPlayerUtf8("授权人数已达上限");
      return;
    }
    AskDropDownText(
        TDropDownKind::Authorised,
        plat::Utf8ToGbk(mode == 1 ? "请输入对方姓名(授权)" : "请输入对方姓名(取消授权)"),
        [mode](bool ok, const std::string& name) {
          if (mode == 1)
            GrantCollectorCallback(nullptr, ok, name);
          else
            RevokeCollectorCallback(nullptr, ok, name);
        });
    return;
  }
  if (!qel_MorvForm) return;
  TMorv_Form& list = *qel_MorvForm;
  list.SetBounds(300, 200, 195, 194);
  list.FPicName = "add001";
  list.FTitle = plat::Utf8ToGbk("授权名单");
  list.FTitleColor = 1397;
  list.FLargeTitle = true;
  list.FTitleY = 22;
  list.FLineColor = 31;
  for (const std::string& name : names) list.AddLine(name);
  // The plain list takes its text top only once shown in that mode.
  list.ShowForm(1);
  list.FLineIndent = 15;
  list.SetPageLines(26);
  list.SetTextTop(58);
}

void RegisterServiceMessages(TClientRegistry& registry) {
  registry.AddSubRoute(188, 53, 53, &HandleExpressListing, "HandleExpressListing");
  registry.AddSubRoute(185, 39, 39, &HandleSafeBoxRent, "HandleSafeBoxRent");
  registry.AddSubRoute(185, 48, 48, &HandleServicePromptList, "HandleServicePromptList");
}
