#include "world/world_services.h"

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
