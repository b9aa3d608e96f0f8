#include "handlers/notices/short_notices.h"

#include <string>

#include "app/chat_permissions.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint8_t kShortMessageCode = 151;
constexpr uint8_t kChatBanCode = 140;
constexpr uint8_t kAddressNoticeCode = 141;

enum : uint8_t {
  kShortMessageSent = 1,
  kShortMessageFailed = 2,
  kShortMessageLastSub = 10,
};

enum : uint8_t {
  kBanAll = 1,
  kBanLifted = 2,
  kBanPublic = 3,
};

std::string ShortGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

}  // namespace

void HandleShortMessageResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub != kShortMessageSent && sub != kShortMessageFailed) return;
  const int32_t points = body.ReadInt32();
  if (points < 0) return;
  const char* head = sub == kShortMessageSent ? "简讯发送成功  剩余点数:" : "简讯发送失败  剩余点数:";
  TellPlayer(ShortGbk(head) + std::to_string(points) + ShortGbk("点"));
}

void HandleChatBan(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  switch (body.ReadByte()) {
    case kBanAll:
      TellPlayer(ShortGbk("您已经被禁言了"));
      ChatPermissions().Chat = 0;
      return;
    case kBanLifted:
      TellPlayer(ShortGbk("您已经被解言了"));
      ChatPermissions().Public = 1;
      ChatPermissions().Chat = 1;
      return;
    case kBanPublic:
      TellPlayer(ShortGbk("您已经被禁言了"));
      ChatPermissions().Public = 0;
      return;
    default:
      return;
  }
}

void HandleAddressNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t number = body.ReadInt32();
  TellPlayer(std::to_string(number) + " IP: " + body.ReadRest());
}

void RegisterShortNotices(TClientRegistry& registry) {
  registry.AddSubRoute(kShortMessageCode, kShortMessageSent, kShortMessageLastSub,
                       &HandleShortMessageResult, "HandleShortMessageResult");
  // Sub-code 5 (a player's combat-experience summary) belongs to the GM tools.
  registry.AddSubRoute(kChatBanCode, kBanAll, kBanPublic, &HandleChatBan, "HandleChatBan");
  registry.AddRoute(kAddressNoticeCode, &HandleAddressNotice, "HandleAddressNotice");
}
