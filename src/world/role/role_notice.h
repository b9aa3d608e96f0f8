#pragma once
// A notice line of the own role's actions (kind 0), from a UTF-8 text of
// this source; nowhere when no notice log lives.
#include "platform/codepage.h"
#include "world/world_services.h"

inline void RoleActionNotice(const char* utf8) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(plat::Utf8ToGbk(utf8), 0);
}
