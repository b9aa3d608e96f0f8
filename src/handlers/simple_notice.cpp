#include "handlers/simple_notice.h"

#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "handlers/handler_seams.h"
#include "net/net_common.h"
#include "net/role_sync_info.h"
#include "windows/lists/exchange_lists.h"
#include "world/role/role.h"

namespace {
constexpr uint8_t kSimpleNoticeCode = 93;
constexpr uint8_t kSyncListCategory = 9;
}  // namespace

void HandleSyncListNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the category
  const uint8_t sub = body.ReadByte();
  const std::string rest = body.ReadRest();
  TRole_SyncInfo* sync = qel_Role1 ? qel_Role1->FSyncInfo.get() : nullptr;
  if (!sync) {
    WriteErrorLogLine("message 93/9/" + std::to_string(sub) + " without an own role");
    return;
  }
  // SEAM: the mall window opens here once it exists.
  if (sub == kSyncExchangeList) {
    sync->DecodeExchangeList(rest);
    // The player asked for the list with the panel's command: it shows now.
    if (sync->ExchangeListReceived) ShowCoinExchangeList();
  } else if (sub == kSyncMallCatalogue)
    sync->DecodeMallCatalogue(rest);
}

void RegisterSimpleNotice(TClientRegistry& registry) {
  // SEAM: the other categories come with their areas' notices.
  registry.AddSubRoute(kSimpleNoticeCode, 0, kSyncListCategory - 1, &HandlerSeam,
                       "HandleSimpleNotice");
  registry.AddSubRoute(kSimpleNoticeCode, kSyncListCategory, kSyncListCategory,
                       &HandleSyncListNotice, "HandleSyncListNotice");
  registry.AddSubRoute(kSimpleNoticeCode, kSyncListCategory + 1, 255, &HandlerSeam,
                       "HandleSimpleNotice");
}
