#pragma once
// The life skills' notices go to the notice log.
#include <string>

#include "platform/codepage.h"
#include "world/world_services.h"

inline void LifeNoticeGbk(const std::string& gbk) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(gbk, 0);
}

inline void LifeNotice(const char* utf8) { LifeNoticeGbk(plat::Utf8ToGbk(utf8)); }
