#include "features/sea/clear_learn_points.h"

#include <algorithm>
#include <string>

#include "features/sea/sea_world.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TClrLearnPt* qel_ClrLearnPt = nullptr;

void TClrLearnPt::Start() {
  if (qel_ClrLearnPt) return;
  qel_ClrLearnPt = new TClrLearnPt();
  qel_ClrLearnPt->Check();
}

void TClrLearnPt::Free() {
  delete qel_ClrLearnPt;
  qel_ClrLearnPt = nullptr;
}

void TClrLearnPt::Check() {
  FCounts.fill(0);
  if (qel_Role1) {
    const BagEntry* bag = qel_Role1->Bag(3);
    const int32_t n = std::min<int32_t>(qel_Role1->FBagLength[3], static_cast<int32_t>(kBagSize));
    for (int32_t i = 0; i < n; ++i)
      for (size_t k = 0; k < kConversionItems.size(); ++k)
        if (bag[i].ItemCode == kConversionItems[k]) ++FCounts[k];
  }
  const bool carried = FCounts[0] > 0 || FCounts[1] > 0 || FCounts[2] > 0;
  if (!carried || !qel_OKCancelForm) {
    if (!carried) TellPlayerUtf8("未持有该道具");
    return;
  }
  qel_OKCancelForm->AskWithText(std::string(), plat::Utf8ToGbk("确定要转换?"),
                                [](bool ok, const std::string&) { OnAnswer(ok); });
}

void TClrLearnPt::OnAnswer(bool ok) {
  if (!ok) return TellPlayerUtf8("取消转换");
  if (qel_MsgSender) qel_MsgSender->SendCode165(1);
  TellPlayerUtf8("开始转换");
}
