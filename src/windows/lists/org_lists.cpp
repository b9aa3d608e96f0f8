#include "windows/lists/org_lists.h"

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_use.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/option_forms.h"
#include "world/crafting_service.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace lc = listchoice;

std::vector<TServerEntry> qel_MigrationServers;

namespace {

constexpr uint8_t kSeaRequest = 166, kSeaArrange = 2;
constexpr uint8_t kSiegeRequest = 158, kSiegeSide = 71;
constexpr uint8_t kSiegeAttackers = 2, kSiegeDefenders = 1;
constexpr uint16_t kSeaComposeTool = 99;
// Posts 1..7 of an organisation may arrange its headquarters; post 1 leads.
constexpr int kArrangingPosts = 7;
constexpr int32_t kMigrationTagBase = 16;
constexpr int32_t kConfirmMigration = 8;
constexpr uint8_t kGhostSpeedboat = 7;

const Tqel_Organization* OwnOrgRecord() {
  if (!qel_Role1 || !qel_Orgs) return nullptr;
  const auto id = static_cast<int16_t>(qel_Role1->GetOrgId());
  if (id == 0) return nullptr;
  return qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(id));
}

// The sea headquarters' owner is the headquarters list's extra owner.
bool OwnOrgHoldsSeaHq(const Tqel_Organization& org) {
  return qel_Orgs && org.FOrgId != 0 && qel_Orgs->FExtraOwner == org.FOrgId;
}

const TServerEntry* ServerAt(int32_t n) {
  if (n < 1 || static_cast<size_t>(n) > qel_MigrationServers.size()) return nullptr;
  return &qel_MigrationServers[static_cast<size_t>(n - 1)];
}

std::string CurrentServerKey() {
  return qel_StageValueService ? qel_StageValueService->CurrentServerKey() : std::string();
}

}  // namespace

void OnSeaHqMenuChoice(TMorv_Form&, int32_t line) {
  switch (line) {
    case 1: {
      const Tqel_Organization* org = OwnOrgRecord();
      if (!org || !OwnOrgHoldsSeaHq(*org)) return;
      const int32_t own = qel_Role1->FRoleId;
      const bool mayArrange = std::find(org->FMembers.begin(), org->FMembers.begin() + kArrangingPosts,
                                        own) != org->FMembers.begin() + kArrangingPosts;
      if (!mayArrange) return TellPlayerUtf8("组织位阶不够");
      return lc::Send(lc::TBody().u8(kSeaRequest).u8(kSeaArrange));
    }
    case 2:
      if (qel_CraftingService) qel_CraftingService->OpenForTool(kSeaComposeTool);
      return;
    case 3:
      // The beast's window asks the server for the beast and shows when its
      // data comes.
      if (qel_SeaService) qel_SeaService->OpenBeastWindow();
      return;
    case 4:
      if (!qel_Orgs || qel_Orgs->GetOwnOrgPost() != 1)
        return TellPlayerUtf8("您不是帮主,无法使用此指令");
      if (qel_SeaService) qel_SeaService->OpenFeedUnitAmount();
      return;
    default:
      return;
  }
}

void OnSiegeSideChosen(TMorv_Form&, int32_t line) {
  if (line == 1) {
    const Tqel_Organization* org = OwnOrgRecord();
    if (org && OwnOrgHoldsSeaHq(*org)) return TellPlayerUtf8("总坛组织人员 无法加入攻方");
    // The ghost speedboat (kind 7) does not join a siege.
    const auto& shipKind = ItemUseWorld().ControlledShipKind;
    if (shipKind && shipKind() == kGhostSpeedboat) return TellPlayerUtf8("幽灵快艇不能参战");
    lc::Send(lc::TBody().u8(kSiegeRequest).u8(kSiegeSide).u8(kSiegeAttackers));
  } else if (line == 2) {
    lc::Send(lc::TBody().u8(kSiegeRequest).u8(kSiegeSide).u8(kSiegeDefenders));
  }
}

void OnExpelMemberChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > list.FLineData.size()) return;
  const std::string name = lc::Name(list, line - 1);
  if (qel_Role1 && name == qel_Role1->GetName()) return;
  TMorv_Form* target = &list;
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(line, lc::Gbk("确定要开除「") + name + lc::Gbk("」"),
                        [target](bool ok, int32_t tag) { OnExpelMemberConfirmed(*target, ok, tag); });
}

void OnExpelMemberConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  const auto line = static_cast<size_t>(tag);
  if (ok && tag >= 1 && line <= list.FLineData.size() && qel_MsgSender) {
    const std::string name = list.FLineData[line - 1];
    const Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name)) : nullptr;
    if (p) {
      qel_MsgSender->SendExpelGangMember(static_cast<uint32_t>(p->FRoleId), name);
    } else {
      if (qel_SceneCtrl) qel_SceneCtrl->FExpelName = name;
      qel_MsgSender->SendExpelGangMember(0, name);
    }
    // The confirmed member's line goes, whatever line the mouse marked
    // while the question was open.
    list.FLineData.erase(list.FLineData.begin() + static_cast<std::ptrdiff_t>(line - 1));
    if (line <= list.FLines.size()) {
      list.FLines.erase(list.FLines.begin() + static_cast<std::ptrdiff_t>(line - 1));
      list.FLineObjects.erase(list.FLineObjects.begin() + static_cast<std::ptrdiff_t>(line - 1));
      list.FLineX.erase(list.FLineX.begin() + static_cast<std::ptrdiff_t>(line - 1));
    }
    if (list.FScrollBar->Position > 0) list.FScrollBar->Position -= 1;
    list.FScrollBar->SetItemCount(static_cast<int32_t>(list.FLines.size()));
  }
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &list);
}

void LoadServerList() {
  qel_MigrationServers.clear();
  std::string text;
  if (plat::ReadWholeFile(qel_VevivPath + kServerListFile, text)) qel_MigrationServers = ParseServerList(text);
}

void ShowMigrationList() {
  LoadServerList();
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.FMigrationKey.clear();
  f.SetBounds(280, 120, 290, 340);
  f.FPicName = "child02";
  f.FTitle = lc::Gbk("转伺服器");
  f.FLargeTitle = true;
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 20;
  f.FHeader1 = lc::Gbk("请选择即将「移民」到哪台伺服器");
  f.FHeader1Color = 0xF800;
  f.FHeader1X = 16;
  const std::string current = CurrentServerKey();
  for (const TServerEntry& s : qel_MigrationServers) {
    if (s.Name.empty()) continue;
    f.AddLine(s.Key == current ? s.Name + lc::Gbk(" (※目前)") : s.Name);
    f.FLineTags.push_back(static_cast<int32_t>(&s - qel_MigrationServers.data()) + 1);
  }
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnMigrationServerChosen(*list, line); };
  f.ShowForm(2);
}

void OnMigrationServerChosen(TMorv_Form& list, int32_t line) {
  // Lines name their entries: entries without a name are not listed.
  const int32_t entry = lc::Code(list, line - 1);
  const TServerEntry* s = ServerAt(entry);
  if (!s) return;
  if (s->Key == CurrentServerKey()) return TellPlayerUtf8("不可「移民」至原伺服器,请重新设定");
  TMorv_Form* target = &list;
  lc::Ask(entry + kMigrationTagBase, lc::Gbk("确定选择「") + s->Name + lc::Gbk("」？"),
          [target](int32_t tag) { OnMigrationServerConfirmed(*target, true, tag); });
}

void OnMigrationServerConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  const TServerEntry* s = ServerAt(tag - kMigrationTagBase);
  if (!ok || !s) return;
  // The password dialog sends the key behind the two passwords, then
  // forgets it.
  list.FMigrationKey = s->Key;
  AskPasswordConfirm(kConfirmMigration);
  list.FLineData.clear();
}
