#include "windows/lists/member_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"

namespace {

constexpr size_t kMemberNameBytes = 16;
constexpr size_t kListNameBytes = 20;
// Bytes 41..46 (1-based) of a blacklist line hold its vote count.
constexpr size_t kVoteAt = 40, kVoteWidth = 6;
constexpr uint8_t kPardonSub = 15, kExpelVoteSub = 35, kPunishAcceptSub = 5;
constexpr uint8_t kShipRepairSub = 27, kShipBuySub = 66;
constexpr int32_t kShipMenuTag = 156;
// "上线中" beside an online member's row: white on near-black, left of the
// list.
constexpr int32_t kOnlineMarkLeft = -23, kOnlineMarkWrap = 150, kOnlineMarkLineHeight = 18;
constexpr uint16_t kOnlineMarkText = 0xFFFF, kOnlineMarkBack = 0x0841;

bool HasLine(const TMorv_Form& form, int32_t line) {
  return line >= 1 && static_cast<size_t>(line) <= form.FLines.size();
}

int32_t LineTag(const TMorv_Form& form, int32_t line) {
  const size_t i = static_cast<size_t>(line - 1);
  return line >= 1 && i < form.FLineTags.size() ? form.FLineTags[i] : 0;
}

void WhisperToName(const std::string& name) {
  const int i = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (p && qel_ControlForm) qel_ControlForm->SetWhisperTarget(p->FRoleId);
}

// The line and its tag leave the list; the view stays on its place.
void RemoveLine(TMorv_Form& form, int32_t line) {
  const auto i = static_cast<std::ptrdiff_t>(line - 1);
  form.FLines.erase(form.FLines.begin() + i);
  if (static_cast<size_t>(i) < form.FLineTags.size())
    form.FLineTags.erase(form.FLineTags.begin() + i);
  if (form.FScrollBar) {
    if (form.FScrollBar->Position > 0) --form.FScrollBar->Position;
    form.FScrollBar->SetItemCount(static_cast<int32_t>(form.FLines.size()));
  }
}

void ModalAgain(TMorv_Form& form) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &form);
}

void Ask(const std::string& prompt, std::function<void(bool)> answer) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, prompt, [answer](bool ok, int32_t) { answer(ok); });
}

}  // namespace

std::string LineName(const std::string& line, size_t width) {
  const std::string head = line.substr(0, width);
  std::string out;
  for (size_t i = 0; i < head.size(); ++i) {
    if (static_cast<uint8_t>(head[i]) >= 0x80 && i + 1 < head.size()) {
      out += head.substr(i, 2);  // a double-byte character, whatever its trail byte
      ++i;
    } else if (head[i] != ' ') {
      out += head[i];
    }
  }
  return out;
}

void WhisperToLinePlayer(TMorv_Form& form, int32_t line) {
  if (HasLine(form, line)) WhisperToName(form.FLines[static_cast<size_t>(line - 1)]);
}

void WhisperToLineName(TMorv_Form& form, int32_t line) {
  if (!HasLine(form, line)) return;
  std::string& text = form.FLines[static_cast<size_t>(line - 1)];
  text = LineName(text, kMemberNameBytes);
  WhisperToName(text);
}

void AskPardon(TMorv_Form& form, int32_t line) {
  if (!HasLine(form, line)) return;
  // The pardon list has no hover handler, so the hover index keeps the line
  // while the question is open.
  form.FHoverIndex = static_cast<int16_t>(line);
  TMorv_Form* list = &form;
  const std::string name = LineName(form.FLines[static_cast<size_t>(line - 1)], kListNameBytes);
  Ask(plat::Utf8ToGbk("确定要特赦") + name, [list](bool ok) { PardonConfirmed(*list, ok); });
}

void PardonConfirmed(TMorv_Form& form, bool ok) {
  const int32_t line = form.FHoverIndex;
  if (ok && HasLine(form, line)) {
    if (qel_MsgSender)
      qel_MsgSender->SendFactionRequest(kPardonSub, PackInt32(LineTag(form, line)));
    RemoveLine(form, line);
  }
  ModalAgain(form);
}

void AskExpelVote(TMorv_Form& form, int32_t line) {
  if (!HasLine(form, line)) return;
  const size_t i = static_cast<size_t>(line - 1);
  if (i >= form.FLineData.size() || form.FLineData[i] != "1") {
    TellPlayerUtf8("此人已投过或无权投票");
    return;
  }
  TMorv_Form* list = &form;
  Ask(plat::Utf8ToGbk("确定要投同意开除") + LineName(form.FLines[i], kListNameBytes),
      [list](bool ok) { ExpelVoteConfirmed(*list, ok); });
}

void ExpelVoteConfirmed(TMorv_Form& form, bool ok) {
  const int32_t line = form.FClickedLine;
  if (ok && HasLine(form, line) && static_cast<size_t>(line) <= form.FLineData.size()) {
    const size_t i = static_cast<size_t>(line - 1);
    if (qel_MsgSender)
      qel_MsgSender->SendFactionRequest(kExpelVoteSub, PackInt32(LineTag(form, line)));
    form.FLineData[i] = "0";
    std::string& text = form.FLines[i];
    if (text.size() < kVoteAt + kVoteWidth) text.resize(kVoteAt + kVoteWidth, ' ');
    const long votes = std::strtol(text.substr(kVoteAt, kVoteWidth).c_str(), nullptr, 10) + 1;
    char field[24];  // room for any long, so the vote never truncates
    std::snprintf(field, sizeof field, "%6ld", votes);
    text.replace(kVoteAt, kVoteWidth, std::string(field).substr(0, kVoteWidth));
  }
  ModalAgain(form);
}

void ClosePunishList(TMorv_Form& form) {
  form.CloseForm();
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(kPunishAcceptSub, {});
}

void AskExpelTrainee(TMorv_Form& form, int32_t line) {
  if (!HasLine(form, line)) return;
  TMorv_Form* list = &form;
  Ask(plat::Utf8ToGbk("确定要开除") +
          LineName(form.FLines[static_cast<size_t>(line - 1)], kListNameBytes),
      [list](bool ok) { ExpelTraineeConfirmed(*list, ok); });
}

void ExpelTraineeConfirmed(TMorv_Form& form, bool ok) {
  const int32_t line = form.FClickedLine;
  if (ok && HasLine(form, line)) {
    if (qel_MsgSender) qel_MsgSender->SendCode153("*" + PackInt32(LineTag(form, line)));
    RemoveLine(form, line);
  }
  ModalAgain(form);
}

void ShipMenuChoice(TMorv_Form& form, int32_t line) {
  if (!qel_MsgSender) return;
  if (line == 1) {
    form.FLineTags.push_back(kShipMenuTag);
    qel_MsgSender->SendShipRequest(kShipRepairSub, {});
  } else if (line == 2) {
    qel_MsgSender->SendShipRequest(kShipBuySub, {});
  }
}

void MarkOnlineMember(TMorv_Form& form, int32_t index) {
  const int32_t number = index + 1;
  if (std::find(form.FLineTags.begin(), form.FLineTags.end(), number) == form.FLineTags.end())
    return;
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t position = form.FMode == 2 && form.FScrollBar ? form.FScrollBar->Position : 0;
  // The row is taken from the line's 1-based number.
  const int32_t y = form.Top + form.FTextTop + (index + 1 - position) * form.FLineHeight;
  qel_Chinese->DrawText(form.Left + kOnlineMarkLeft, y, 0, kOnlineMarkText, kOnlineMarkBack,
                        kOnlineMarkWrap, kOnlineMarkLineHeight, plat::Utf8ToGbk("上线中"),
                        *qel_BackSurface, false);
}

TShipPurchaseHooks& ShipPurchaseHooks() {
  static TShipPurchaseHooks hooks;
  return hooks;
}

void NameBoughtShip(TMorv_Form& form) {
  // The market's selected row must still hold the chosen ship and its name;
  // the details list's own lines are the ship's parts and say nothing of it.
  const TShipPurchaseHooks& h = ShipPurchaseHooks();
  std::string remembered;
  const bool onSale = h.ChosenStillForSale && h.ChosenStillForSale(remembered);
  if (!onSale) {
    TellPlayerUtf8("船已售出");
    CloseToShipList(form);
    return;
  }
  if (qel_TextInputForm)
    qel_TextInputForm->AskText(plat::Utf8ToGbk("请为你买下的船取名"),
                               [](bool ok, const std::string& name) {
                                 const TShipPurchaseHooks& hooks = ShipPurchaseHooks();
                                 if (hooks.NameEntered) hooks.NameEntered(ok, name);
                               });
}

void CloseToShipList(TMorv_Form& form) {
  form.CloseForm();
  if (ShipPurchaseHooks().BackToWindow) ShipPurchaseHooks().BackToWindow();
}
