#include "features/housing/merge_owl_messages.h"

#include <cstdint>
#include <string>

#include "features/housing/housing_fields.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/game_calendar.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kHousingFamily = 188;
constexpr size_t kMergeBoxBytes = 28;

// The sect number after the sub-code, and the name of that sect when the
// faction list knows it (known), empty otherwise; false for a body too short.
struct TNamedSect {
  uint16_t Id = 0;
  bool Known = false;
  std::string Name;
};
bool ReadNamedSect(TNetMsgReader& body, TNamedSect& sect) {
  body.ReadByte();
  THousingFields f(body);
  if (!f.U16(sect.Id)) return false;
  sect.Known = qel_Factions && qel_Factions->IndexOfFaction(static_cast<int16_t>(sect.Id)) >= 0;
  if (sect.Known) sect.Name = qel_Factions->FactionName(sect.Id);
  return true;
}

void ShowBox(const std::string& gbk) {
  if (qel_MessageForm) qel_MessageForm->ShowText(gbk);
}

void HandleOwlFind(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t code = 0, value = 0;
  uint8_t grade = 0, count = 0;
  if (!f.U16(code) || !f.U16(value) || !f.U8(grade) || !f.U8(count)) return;
  PostNotice(plat::Utf8ToGbk("你的枭找到了") + std::to_string(count) + plat::Utf8ToGbk("个") +
                GetItemRecord(code).Name.Text());
}

void HandleMergeAgreed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TNamedSect sect;
  if (ReadNamedSect(body, sect) && sect.Known)
    ShowBox(CutGbkPrefix(sect.Name + plat::Utf8ToGbk("同意并派"), kMergeBoxBytes));
}

void HandleMergeDone(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t newSect = 0, oldSect = 0;
  if (!f.U16(newSect) || !f.U16(oldSect)) return;
  if (qel_Role1) qel_Role1->FSectMergeOffer = 0;
  Tqel_Player* own = qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->Player() : nullptr;
  if (own && own->FFactionId == oldSect) own->FFactionId = newSect;
  if (own && qel_Factions) own->SetFactionName(qel_Factions->FactionName(own->FFactionId));
  if (qel_Factions) qel_Factions->RemoveFaction(static_cast<int16_t>(oldSect));
}

void HandleMergeStoreFull(Tqel_StageCtrl&, int, TNetMsgReader&) {
  HousingNoticeUtf8("门派仓库的东西太多,无法被并");
}

void HandleMergeVote(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TNamedSect sect;
  if (!ReadNamedSect(body, sect)) return;
  if (qel_Role1) qel_Role1->FSectMergeOffer = 1;
  if (!sect.Known) return;
  const Tqel_Player* own = qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->Player() : nullptr;
  const std::string ownName = own ? own->GetFactionName() : std::string();
  ShowBox(ownName + plat::Utf8ToGbk("将并入") + sect.Name + plat::Utf8ToGbk(" 请去投票吧"));
}

void HandleMergeConsent(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TNamedSect sect;
  if (ReadNamedSect(body, sect))
    PostNotice(plat::Utf8ToGbk("门主同意将") + sect.Name + plat::Utf8ToGbk("并入"));
}

}  // namespace

void RegisterMergeOwlMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kHousingFamily, 56, 56, &HandleOwlFind, "HandleOwlFind");
  registry.AddSubRoute(kHousingFamily, 68, 68, &HandleMergeAgreed, "HandleMergeAgreed");
  registry.AddSubRoute(kHousingFamily, 70, 70, &HandleMergeDone, "HandleMergeDone");
  registry.AddSubRoute(kHousingFamily, 71, 71, &HandleMergeStoreFull, "HandleMergeStoreFull");
  registry.AddSubRoute(kHousingFamily, 72, 72, &HandleMergeVote, "HandleMergeVote");
  registry.AddSubRoute(kHousingFamily, 73, 73, &HandleMergeConsent, "HandleMergeConsent");
}
