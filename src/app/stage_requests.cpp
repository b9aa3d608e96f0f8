// The stage controller's thin request operations (chat channels, nearby
// chat, help call, nickname, logout, stand position, scene change), the
// movement throttle of the walk requests and the name-character tests.
#include <string>

#include "app/name_chars.h"
#include "app/stage_ctrl.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "gui/text/editor_text_ops.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/hud/control_form.h"
#include "world/lists/world_helpers.h"
#include "world/man/man_manager.h"

namespace {

// At most one walk request leaves in this time; targets in between are held.
constexpr uint32_t kWalkIntervalMs = 600;

// Request 4, the nearby chat, queued directly on the link.
constexpr uint8_t kNearbyChatCode = 4;

enum : uint8_t {
  kChannelWorld = 1,
  kChannelImmortal = 2,
  kChannelSect = 4,
  kChannelOrg = 5,
  kChannelTeam = 6,
  kChannelFlower = 11,
  kChannelLantern = 13,
};

// Coordinates go out as 16-bit values.
void CheckWord(int32_t v) {
  if (v < 0 || v > 0xFFFF) throw ERangeError();
}

// The link block of the control bar's chat editor: a count byte and 5 bytes
// per link; a bar without its editor has no links.
std::string ChatEditorLinkBlock() {
  if (qel_ControlForm && qel_ControlForm->FChatEditor)
    return GetEditorItemLinks(*qel_ControlForm->FChatEditor);
  return std::string(1, '\0');
}

// The same links without their count byte, as the chat builders take them.
std::string ChatEditorLinks() {
  return ChatEditorLinkBlock().substr(1);
}

void ChannelChat(uint8_t channel, const std::string& text) {
  if (qel_MsgSender) qel_MsgSender->SendChannelChat(channel, ChatEditorLinks(), text);
}

}  // namespace

// --- chat

void Tqel_StageCtrl::SendWorldChat(const std::string& text) {
  ChannelChat(kChannelWorld, text);
}
void Tqel_StageCtrl::SendImmortalChat(const std::string& text) {
  ChannelChat(kChannelImmortal, text);
}
void Tqel_StageCtrl::SendSectChat(const std::string& text) {
  ChannelChat(kChannelSect, text);
}
void Tqel_StageCtrl::SendOrgChat(const std::string& text) {
  ChannelChat(kChannelOrg, text);
}
void Tqel_StageCtrl::SendTeamChat(const std::string& text) {
  ChannelChat(kChannelTeam, text);
}
void Tqel_StageCtrl::SendFlowerChat(const std::string& text) {
  ChannelChat(kChannelFlower, text);
}
void Tqel_StageCtrl::SendLanternChat(const std::string& text) {
  ChannelChat(kChannelLantern, text);
}

void Tqel_StageCtrl::SendWhisper(uint32_t playerId, const std::string& text) {
  if (qel_MsgSender) qel_MsgSender->SendWhisper(playerId, ChatEditorLinks(), text);
}

void Tqel_StageCtrl::SendGuestChat(const std::string& text) {
  if (qel_MsgSender) qel_MsgSender->SendCode199Sub4(text);
}

void Tqel_StageCtrl::SendCartChat(const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendCartChat(ChatEditorLinks(), payload);
}

void Tqel_StageCtrl::SendNearbyChat(uint8_t count, const uint32_t* ids, const std::string& text) {
  std::string body{static_cast<char>(kNearbyChatCode), static_cast<char>(count)};
  for (uint8_t i = 0; i < count; ++i) body += ::PackInt32(static_cast<int32_t>(ids[i]));
  body += ChatEditorLinkBlock();
  body += text;
  FCommute->Send(body);
}

// --- other requests

void Tqel_StageCtrl::SendHelpCall(uint8_t count, const uint32_t* ids) {
  if (qel_MsgSender) qel_MsgSender->SendCode109(count, ids);
}

void Tqel_StageCtrl::SendNicknameChange(const std::string& text) {
  if (qel_MsgSender) qel_MsgSender->SendCode19(text);
}

void Tqel_StageCtrl::SendLogoutRequest() {
  if (qel_MsgSender) qel_MsgSender->SendLogout();
}

void Tqel_StageCtrl::SendStandPosition(int32_t x, int32_t y, uint8_t direction) {
  CheckWord(x);
  CheckWord(y);
  // The builder drops the held walk target through its link hook.
  if (qel_MsgSender) qel_MsgSender->SendStandPosition(x, y, direction);
}

void Tqel_StageCtrl::SendSdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t direction) {
  CheckWord(x);
  CheckWord(y);
  if (qel_MsgSender)
    qel_MsgSender->SendSdChangeScene(map, static_cast<uint16_t>(x), static_cast<uint16_t>(y),
                                     direction);
}

// --- movement throttle

void Tqel_StageCtrl::RequestMove(int32_t x, int32_t y) {
  const Tqel_Man* own = OwnMan();
  if (own == nullptr) return;  // no own man, nothing walks
  CheckWord(own->GetX());
  CheckWord(own->GetY());
  // The target may be held, and a held target is two 16-bit values.
  CheckWord(x);
  CheckWord(y);
  if (qel_MsgSender == nullptr) return;
  const uint32_t now = qel_NowTime;
  if (now - FLastWalkTime <= kWalkIntervalMs) {
    FMoveHeldX = x;
    FMoveHeldY = y;
    FMoveFlushX = static_cast<uint16_t>(x);
    FMoveFlushY = static_cast<uint16_t>(y);
    FMovePending = 1;
    return;
  }
  // A held target is where the server last saw the man head for, so the
  // new leg starts there.
  const bool held = FMoveHeldX != -1;
  const int32_t fromX = held ? FMoveHeldX : own->GetX();
  const int32_t fromY = held ? FMoveHeldY : own->GetY();
  qel_MsgSender->SendWalk(fromX, fromY, x, y);
  FMovePending = 0;
  FMoveHeldX = -1;
  FLastWalkTime = now;
}

void Tqel_StageCtrl::FlushPendingMove() {
  if (!FMovePending) return;
  const uint32_t now = qel_NowTime;
  if (now - FLastWalkTime <= kWalkIntervalMs) return;
  const Tqel_Man* own = OwnMan();
  if (own == nullptr || qel_MsgSender == nullptr) return;
  CheckWord(own->GetX());
  CheckWord(own->GetY());
  qel_MsgSender->SendWalk(own->GetX(), own->GetY(), FMoveFlushX, FMoveFlushY);
  FMovePending = 0;
  FMoveHeldX = -1;
  FLastWalkTime = now;
}

void Tqel_StageCtrl::ClearPendingMove() {
  // The flush target stays; it is only read while a target is pending.
  FMovePending = 0;
  FMoveHeldX = -1;
}

// --- name characters

std::string Tqel_StageCtrl::MaskNameChars(const std::string& text) const {
  std::string out;
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b >= 0x80) {
      if (i + 1 >= n) return std::string();  // a lone lead byte ends the walk
      const uint8_t t = static_cast<uint8_t>(text[i + 1]);
      if (IsForbiddenNameChar(2, b, t) || !IsBig5Char(text.substr(i, 2))) {
        const TEscapedChar e = EscapeDoubleByteChar(b, t);
        out += e.First;
        out += e.Second;
      } else {
        out.append(text, i, 2);
      }
      i += 2;
    } else {
      out += IsForbiddenNameChar(1, b, 0) ? EscapeDoubleByteChar(0, b).Second : text[i];
      ++i;
    }
  }
  return out;
}

bool Tqel_StageCtrl::IsNameTextAllowed(const std::string& text) const {
  return IsAllowedNameText(text);
}

bool Tqel_StageCtrl::IsAcceptableName(const std::string& typed) const {
  const std::string text = IsSimplifiedChinese(false) ? typed : Big5ToGB(typed);
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0x80)
      ++i;  // the second byte of a double-byte character
    else if (b <= 32)
      return false;
  }
  static const std::string kSystem = plat::Utf8ToGbk("系统");
  if (TrimBlankBytes(text) == kSystem) return false;
  return IsNameTextAllowed(text) && !HasForbiddenWord(text);
}
