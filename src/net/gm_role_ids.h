#pragma once
// The role ids whose players the online-GM list shows. Servers number their
// GM characters apart, so the range is a setting of "GameSetting.ini"
// ([GM] FirstRoleId, LastRoleId); without it the staff range of the
// reserved id table holds (link_services.h), which the test server's GM
// characters use too.
#include "net/link_services.h"

TRoleIdRange GmRoleIdRange();
