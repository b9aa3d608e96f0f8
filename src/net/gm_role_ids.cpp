#include "net/gm_role_ids.h"

#include "foundation/files/resource_paths.h"
#include "platform/ini.h"

TRoleIdRange GmRoleIdRange() {
  const plat::IniFile ini(qel_VevivPath + "GameSetting.ini");
  return {ini.ReadInteger("GM", "FirstRoleId", static_cast<int32_t>(kRoleIdRanges.Staff.First)),
          ini.ReadInteger("GM", "LastRoleId", static_cast<int32_t>(kRoleIdRanges.Staff.Last))};
}
