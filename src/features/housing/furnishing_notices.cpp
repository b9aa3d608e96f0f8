#include "features/housing/furnishing_notices.h"

#include <string>

#include "foundation/tables/home_tables.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kFurnishingFamily = 187;
// A rights answer names at most this many players.
constexpr int kRightsNamesMost = 101;

std::string FG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

std::string GetPlotPlaceName(int32_t map) {
  const int index = HomeLotIndex(map, 1);
  if (index == 0) return {};
  // The table's address is the place, the lot number and "号".
  const std::string& address = HomeLotTable()[static_cast<size_t>(index - 1)].Address;
  const std::string tail = "1" + FG("号");
  return address.substr(0, address.size() - tail.size());
}

namespace {

// The rights answers of one piece (10-13), by the sub-code at the body's head.
void FurnitureRightsNotice(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (body.Remaining() < 1) return;
  body.ReadByte();  // the entry number
  if (sub == 13) return PostNotice(FG("取消授权给组织使用此家俱成功"));
  if (body.Remaining() < 1) return;
  const uint8_t second = body.ReadByte();
  if (sub == 12) {
    if (second == 1) return PostNotice(FG("授权给组织使用此家俱成功"));
    if (second == 2) return PostNotice(FG("授权给组织使用此家俱失败"));
    return PostNotice(std::string());
  }
  std::string names;
  int count = 0;
  while (body.Remaining() >= 1) {
    const uint8_t n = body.ReadByte();
    if (body.Remaining() < n) return;
    if (++count > kRightsNamesMost) return;
    names += body.ReadBytes(n);
  }
  PostNotice(FG(sub == 10 ? "授权给" : "取消授权给") + names + FG("成功"));
}

// The tax reminders and confiscations (14-19), by the sub-code at the
// body's head.
void HomeTaxNotice(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (body.Remaining() < 3) return;
  const uint16_t map = body.ReadWord();
  const uint8_t lot = body.ReadByte();
  const std::string plot = GetPlotPlaceName(map) + std::to_string(lot);
  if (sub <= 16) {
    if (body.Remaining() < 1) return;
    const uint8_t days = body.ReadByte();
    const char* what = sub == 14   ? "  此地请赶快缴交地税,"
                       : sub == 15 ? "  此屋请赶快缴交房税,"
                                   : "  此屋请赶快缴交房贷,";
    return PostNotice(plot + FG(" 號") + FG(what) + FG(" 还剩") + std::to_string(days) +
                            FG(" 天到期"));
  }
  if (sub == 17) return PostNotice(plot + FG(" 號") + FG("  因为地税没缴,地被没收"));
  PostNotice(
      plot + FG(sub == 18 ? "  因为房税没缴,地和房子被没收" : "  因为房贷没缴,地和房子被没收"));
}

}  // namespace

void HandleFurnitureGranted(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureRightsNotice(body);
}
void HandleFurnitureGrantWithdrawn(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureRightsNotice(body);
}
void HandleFurnitureOrgGrant(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureRightsNotice(body);
}
void HandleFurnitureOrgGrantWithdrawn(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureRightsNotice(body);
}
void LandTaxReminder(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}
void HouseTaxReminder(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}
void LoanReminder(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}
void LandConfiscated(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}
void HouseConfiscatedForTax(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}
void HouseConfiscatedForLoan(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HomeTaxNotice(body);
}

void RegisterFurnishingNotices(TClientRegistry& registry) {
  registry.AddSubRoute(kFurnishingFamily, 10, &HandleFurnitureGranted, "HandleFurnitureGranted");
  registry.AddSubRoute(kFurnishingFamily, 11, &HandleFurnitureGrantWithdrawn,
                       "HandleFurnitureGrantWithdrawn");
  registry.AddSubRoute(kFurnishingFamily, 12, &HandleFurnitureOrgGrant, "HandleFurnitureOrgGrant");
  registry.AddSubRoute(kFurnishingFamily, 13, &HandleFurnitureOrgGrantWithdrawn,
                       "HandleFurnitureOrgGrantWithdrawn");
  registry.AddSubRoute(kFurnishingFamily, 14, &LandTaxReminder, "LandTaxReminder");
  registry.AddSubRoute(kFurnishingFamily, 15, &HouseTaxReminder, "HouseTaxReminder");
  registry.AddSubRoute(kFurnishingFamily, 16, &LoanReminder, "LoanReminder");
  registry.AddSubRoute(kFurnishingFamily, 17, &LandConfiscated, "LandConfiscated");
  registry.AddSubRoute(kFurnishingFamily, 18, &HouseConfiscatedForTax, "HouseConfiscatedForTax");
  registry.AddSubRoute(kFurnishingFamily, 19, &HouseConfiscatedForLoan, "HouseConfiscatedForLoan");
}
