#include "world/world_services.h"

#include "platform/codepage.h"

TNoticeLogService* qel_NoticeLogService = nullptr;
TShortcutPageService* qel_ShortcutPageService = nullptr;
TStageValueService* qel_StageValueService = nullptr;
TRoleSkillService* qel_RoleSkillService = nullptr;
TSceneService* qel_SceneService = nullptr;
TControlBarState* qel_ControlBarState = nullptr;
TItemWindowService* qel_ItemWindowService = nullptr;
TPartnerEmoteService* qel_PartnerEmoteService = nullptr;
TUnionRankingService* qel_UnionRankingService = nullptr;
TCashGiftShowService* qel_CashGiftShowService = nullptr;
TSeaZoneEditService* qel_SeaZoneEditService = nullptr;
TWorkSpotService* qel_WorkSpotService = nullptr;
TArtWindowService* qel_ArtWindowService = nullptr;
TArtTableService* qel_ArtTableService = nullptr;

void PostNotice(const std::string& gbk, uint8_t kind) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(gbk, kind);
}

void PostNoticeUtf8(const std::string& utf8, uint8_t kind) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(plat::Utf8ToGbk(utf8), kind);
}

void PostNoticeOnce(const std::string& gbk) {
  if (qel_NoticeLogService && !qel_NoticeLogService->NoticeWaiting(gbk))
    qel_NoticeLogService->AddNotice(gbk, 0);
}

void PostNoticeOnceUtf8(const std::string& utf8) { PostNoticeOnce(plat::Utf8ToGbk(utf8)); }
