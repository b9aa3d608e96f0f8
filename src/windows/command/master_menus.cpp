// The master-and-apprentice menus and picks, and the short service menus
// (strongbox, inlay, gun loading) of the command panel: what the player's
// click on a menu line or on a man does. Requests of the master feature are
// request 153 with a fixed sub-code; every refusal is one notice line and
// sends nothing.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/tables/window_tables.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/events/pelk_event_class.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_support.h"
#include "windows/panels/costume_forms.h"
#include "windows/command/master_menus.h"

#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr int kCursorPick = 6;
constexpr int kMasterSwitchOption = 84;
constexpr uint16_t kBulletItem = 58214;
constexpr size_t kApprenticeRecordSize = 21;

bool IsOwnRole(int32_t id) {
  return id == cmd::OwnRoleId() || (qel_Mans && qel_Mans->MyRole && qel_Mans->MyRole->FRoleID == id);
}

// The apprentice records up to the first empty id.
struct TApprentice {
  int32_t Id = 0;
  std::string Name;
};

std::vector<TApprentice> Apprentices() {
  std::vector<TApprentice> out;
  if (!qel_Role1) return out;
  for (const auto& record : qel_Role1->FApprentices) {
    static_assert(sizeof(record) == kApprenticeRecordSize);
    const int32_t id = lebytes::I32(record.data(), 0);
    if (id == 0) break;
    // A length byte and up to 16 characters.
    const size_t n = std::min<size_t>(record[4], 16);
    out.push_back({id, std::string(reinterpret_cast<const char*>(record.data() + 5), n)});
  }
  return out;
}

int32_t SectOf(int32_t id) {
  const Tqel_Player* p = OnlinePlayerOf(id);
  return p ? p->FFactionId : 0;
}

// The own sect, from the own man's player record.
int32_t OwnSect() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const Tqel_Player* p = own ? own->Player() : nullptr;
  return p ? p->FFactionId : 0;
}

// The character picked on the map, when it is a man other than the own.
Tqel_Man* PickedOtherMan() {
  Tqel_Man* man = HoveredMan();
  if (!man || man->IsOwnMan || IsOwnRole(man->FRoleID)) return nullptr;
  return man;
}

void AskAboutMaster(int32_t id) {
  CommandPanel().AskedMasterId = id;
  if (!qel_MsgSender) return;
  qel_MsgSender->SendCode153Sub20(id);
  qel_MsgSender->SendCode153Sub6(id);
}

void ArmMasterPick(void (*pick)()) {
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(kCursorPick);
  qel_Cursor->BeginPickTarget(pick);
}

// The lists of the master's menu share one frame.
void ShowMasterList(TMorv_Form& f, const std::string& title) {
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = title;
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
}

void ShowApprenticeList(TMorv_Form& f, bool clickable) {
  ShowMasterList(f, plat::Utf8ToGbk("徒弟名单"));
  if (clickable)
    f.OnLineClick = [](int32_t line) { ApprenticeClicked(line); };
  else
    f.FHighlight = false;
  for (const TApprentice& a : Apprentices()) f.AddLine(a.Name);
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
}

bool InLearningPlace(int32_t map) {
  static constexpr std::pair<int32_t, int32_t> kPlaces[] = {
      {1309, 1321}, {2804, 2804}, {2822, 2833}, {3309, 3317}, {3320, 3321},
      {8107, 8118}, {8120, 8124}, {8126, 8131}, {23000, 24999}};
  for (const auto& [first, last] : kPlaces)
    if (map >= first && map <= last) return true;
  return false;
}

}  // namespace

void ShowMasterMenu() {
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub15();
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  ShowMasterList(f, plat::Utf8ToGbk("为人师表"));
  TMorv_Form* menu = &f;
  f.OnLineClick = [menu](int32_t line) { menu->MasterMenuChoice(line); };
  for (int32_t line = 1; line <= 7; ++line) f.AddLine(MasterMenu.At(line));
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
}

void TMorv_Form::MasterMenuChoice(int32_t line) {
  TMorv_Form& f = *this;
  switch (line) {
    case 1:
      if (qel_MsgSender) qel_MsgSender->SendCode153Sub20(cmd::OwnRoleId());
      OpenFeatureWindow("Tquov_WuGonTrain");
      return;
    case 2: {
      if (qel_MsgSender) qel_MsgSender->SendCode153Sub20(cmd::OwnRoleId());
      ShowMasterList(f, plat::Utf8ToGbk("传 授 武 功 学 习 条 件 设 定"));
      f.OnLineClick = [](int32_t n) { TeachConditionClicked(n); };
      for (const TTeachableArt& art : TeachableArts()) f.AddLine(art.Name);
      f.ShowForm(2);
      f.SetPageLines(20);
      f.SetTextTop(58);
      return;
    }
    case 3:
      return BeginTakeApprentice();
    case 4:
    case 5:
      if (OwnSect() == 0) return TellPlayerUtf8("你没有门派 无法使用此指令");
      if (Apprentices().empty()) return TellPlayerUtf8("你没有徒弟 无法使用此指令");
      CommandPanel().ApprenticePickMode = line == 4 ? 2 : 3;
      return ShowApprenticeList(f, true);
    case 6:
      if (Apprentices().empty()) return TellPlayerUtf8("你没有徒弟 无法使用此指令");
      if (OwnSect() != 0 && (!qel_Role1 || qel_Role1->FFame < 2000))
        return TellPlayerUtf8("名声低于2000不能开除徒弟");
      CommandPanel().ApprenticePickMode = 1;
      return ShowApprenticeList(f, true);
    case 7:
      return ShowApprenticeList(f, false);
    default:
      return;
  }
}

std::vector<TTeachableArt> TeachableArts() {
  const TCommandWindows& w = CommandWindows();
  return w.TeachableArts ? w.TeachableArts() : std::vector<TTeachableArt>{};
}

bool TeachingSetUp() {
  const TCommandWindows& w = CommandWindows();
  return w.TeachingSetUp && w.TeachingSetUp();
}

void TeachConditionClicked(int32_t line) {
  const std::vector<TTeachableArt> arts = TeachableArts();
  if (line < 1 || static_cast<size_t>(line) > arts.size()) return;
  const TTeachableArt& art = arts[static_cast<size_t>(line - 1)];
  if (art.Id >= 8001 && art.Id <= 8015) return TellPlayerUtf8("基本武功学习条件比照系统设定");
  OpenFeatureWindow("Tquov_LearnRestriction", {art.Id});
}

void ApprenticeClicked(int32_t line) {
  const std::vector<TApprentice> list = Apprentices();
  if (line < 1 || static_cast<size_t>(line) > list.size() || !qel_MsgSender) return;
  const TApprentice& a = list[static_cast<size_t>(line - 1)];
  switch (CommandPanel().ApprenticePickMode) {
    case 1:
      qel_MsgSender->SendCode153Sub9(a.Id);
      return;
    case 2:
      qel_MsgSender->SendCode153Sub10(a.Name);
      return;
    case 3:
      qel_MsgSender->SendCode153Sub11(a.Name);
      return;
    default:
      return;
  }
}

void MasterPickChoice(int32_t line) {
  if (line == 1) return ArmMasterPick(&MasterPicked);
  if (line == 2 && qel_TextInputForm)
    qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入师父玩家的名字"), &MasterNameEntered);
}

void MasterNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqel_Player* p =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name)) : nullptr;
  if (!p) return TellPlayerUtf8("此人目前不在线上");
  if (IsOwnRole(p->FRoleId)) return TellPlayerUtf8("不能查询自己");
  AskAboutMaster(p->FRoleId);
}

void MasterPicked() {
  if (const Tqel_Man* man = PickedOtherMan()) AskAboutMaster(man->FRoleID);
}

void BeginTakeApprentice() {
  if (!TeachingSetUp()) return TellPlayerUtf8("你已经达到师父的条件 但你还没有设定武功传授");
  const TCommandWindows& w = CommandWindows();
  if (w.OptionByte && w.OptionByte(kMasterSwitchOption) == 0)
    return TellPlayerUtf8("请先打开师徒关系开关");
  ArmMasterPick(&TakeApprenticePicked);
}

void BeginPickApprenticeRequest() {
  ArmMasterPick(&ApprenticeRequestPicked);
}

void ApprenticeRequestPicked() {
  const Tqel_Man* man = PickedOtherMan();
  if (!man) return;
  const int32_t own = OwnSect();
  if (own != 0 && SectOf(man->FRoleID) != own) return TellPlayerUtf8("只能拜同门派的人为师");
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub7(man->FRoleID);
}

void TakeApprenticePicked() {
  const Tqel_Man* man = PickedOtherMan();
  if (!man) return;
  for (const TApprentice& a : Apprentices())
    if (a.Id == man->FRoleID) return TellPlayerUtf8("他已经是你的徒弟了");
  const Tqel_Player* p = OnlinePlayerOf(man->FRoleID);
  if (p && IsMerchantFigure(p->FBodyFigure)) return TellPlayerUtf8("商人无法拜师");
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub8(man->FRoleID);
}

void MasterInviteAnswered(bool ok, int32_t inviterId) {
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub16(inviterId, ok ? 1 : 2);
}

// The protocol names a learn-from-master command that arms this pick but
// gives it no command code or panel row, so nothing in the client arms it.
void LearnFromMasterPicked() {
  TCommandPanelState& panel = CommandPanel();
  panel.LearnTargetId = 0;
  const Tqel_Man* man = HoveredMan();
  if (!man) return;
  panel.LearnTargetId = man->FRoleID;
  if (man->IsOwnMan || IsOwnRole(man->FRoleID)) return;
  if (SectOf(man->FRoleID) != OwnSect()) return TellPlayerUtf8("只能跟同门派的人学武消点");
  // A trainee learns from his master alone; the sect messages (191
  // sub-codes 10, 35 and 36) keep the trainee flag.
  if (qel_Factions && qel_Factions->FProbation == 1 && qel_Role1 &&
      qel_Role1->FMasterId != man->FRoleID)
    return TellPlayerUtf8("你是见习生只能跟师父学武消点");
  if (!InLearningPlace(cmd::SceneMap()))
    return TellPlayerUtf8("必须在家里面或各城镇内景才能向师父学武消点");
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own) own->StopWalking();
  if (qel_Role1 && qel_Role1->FStatus[9] != 0) return TellPlayerUtf8("昏迷中......");
  const auto& studyOpen = LinkServices().StudyWindowExists;
  if ((studyOpen && studyOpen()) || (own && own->FGroup)) return;
  panel.LearningFromMaster = true;
  if (qel_MsgSender) {
    qel_MsgSender->SendCode153Sub20(man->FRoleID);
    qel_MsgSender->SendCode153Sub6(man->FRoleID);
  }
}

void OpenCastrateInfo() {
  if (!qel_Role1 || qel_Role1->FSex != 1) return TellPlayerUtf8("女生无法使用此功能");
  if (qel_Role1->FCastrated == 1) return TellPlayerUtf8("你已自宫过了");
  OpenCastrateInfoWindow();
}

void SendTeamEmote27(int32_t masterId) {
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  if (qel_Mans) qel_Mans->CollectMenAround(count, ids);
  if (qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->ShowEmote(27, masterId);
  std::vector<uint32_t> viewers;
  viewers.reserve(count);
  for (uint8_t i = 0; i < count; ++i) viewers.push_back(static_cast<uint32_t>(ids[i]));
  if (qel_MsgSender) qel_MsgSender->SendEmote(static_cast<uint32_t>(masterId), 27, viewers);
  CommandPanel().TeamEmoteSent = true;
}

void TPanelPartnerEmote::PlayPartnerEmote(int32_t partnerId) {
  SendTeamEmote27(partnerId);
}

void GunLoadChoice(int32_t line, bool gunHoldsBullets) {
  const bool carriesBullets = qel_Role1 && qel_Role1->TestItemCount(kBulletItem, 0, 1);
  if (!carriesBullets && !gunHoldsBullets)
    return TellPlayerUtf8("你身上没有子弹可装填, 这把枪也没有子弹可取出");
  OpenFeatureWindow("Tquov_GunBulletLoaded", {line}, TFeatureOpen::OnlyIfAbsent);
}

Rquov_GunInfo GunInfoOf(uint16_t item, uint16_t value, uint8_t grade) {
  Rquov_GunInfo g;
  g.Item = item;
  g.Value = value;
  g.Grade = grade;
  g.Capacity = item == 14901 ? 3 : item == 14902 ? 5 : item == 14904 ? 12 : item == 14905 ? 24 : 8;
  g.Loaded = static_cast<uint8_t>((value >> 2) & 63);
  // Loaded more often than its kind allows: no space left (not a wrapped
  // count).
  g.Free = static_cast<uint8_t>(std::max(0, g.Capacity - (value >> 10)));
  // The range text follows the gun's reach in battle: 2, 5, 8 and 11 cells
  // cover squares of 3, 6, 9 and 12; the farthest-reaching guns (12) hit
  // one man.
  static constexpr const char* kRanges[8] = {"3X3", "6X6", "9X9", "12X12",
                                             "6X6", "1X1", "3X3", "1X1"};
  g.Range = item >= 14901 && item <= 14908 ? kRanges[item - 14901] : "";
  if (GetItemIndex(item)) g.Name = GetItemRecord(item).Name.Text();
  return g;
}

void OpenGunLoadMenu() {
  TCommandPanelState& panel = CommandPanel();
  panel.Guns.clear();
  if (!qel_Role1 || !qel_MorvForm) return;
  const int32_t n = std::clamp(qel_Role1->FBagLength[1], 0, kBagSize);
  for (int32_t i = 0; i < n; ++i) {
    const BagEntry& e = qel_Role1->Bag(1)[i];
    if (e.ItemCode >= 14901 && e.ItemCode <= 14908)
      panel.Guns.push_back(GunInfoOf(e.ItemCode, e.Value, e.Grade));
  }
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 194, 133);
  f.FPicName = "add009";
  f.FTitle = plat::Utf8ToGbk("请选择欲装填枪枝");
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 25;
  f.OnLineClick = [](int32_t line) {
    const std::vector<Rquov_GunInfo>& guns = CommandPanel().Guns;
    if (line < 1 || static_cast<size_t>(line) > guns.size()) return;
    GunLoadChoice(line, guns[static_cast<size_t>(line - 1)].Loaded > 0);
  };
  for (size_t i = 0; i < panel.Guns.size(); ++i)
    f.AddLine(std::to_string(i + 1) + "." + panel.Guns[i].Name);
  f.ShowForm(1);
  f.SetTextTop(56);
  f.SetPageLines(30);
}

void StrongBoxMenuChoice(int32_t line) {
  if (line != 1 && line != 2) return;
  // The porter carries to the storage (1) or to the safe box (2), which
  // the role must rent.
  if (line == 2 && !(qel_RoleSkillService && qel_RoleSkillService->HasStrongBox()))
    return TellPlayerUtf8("你没有保险箱");
  if (qel_RoleSkillService) qel_RoleSkillService->SetPorterStorageMode(static_cast<uint8_t>(line));
  OpenFeatureWindow("Tquov_SaveStuffForm", {1});
}

void InlayMenuChoice(int32_t line) {
  if (line != 1 && line != 2) return;
  // The weapon and armour inlay (1) or the stone enhancement (2) takes the
  // inlay window afresh.
  OpenFeatureWindow("THobb_Inlay", {line == 1 ? 3 : 4});
}
