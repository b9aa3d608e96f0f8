#include "features/housing/safe_box_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "features/economy/storage/porter_storage.h"
#include "features/economy/teaching/teaching_details.h"
#include "features/growth/growth_messages.h"
#include "features/growth/kf_manager.h"
#include "features/growth/study_wugon.h"
#include "features/housing/housing_fields.h"
#include "features/housing/logistics_notices.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "platform/codepage.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/logistics_lists.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/teleport_skill.h"
#include "world/role/role.h"
#include "world/role/role_travel.h"
#include "world/rules/battle_rules.h"

namespace {

constexpr uint8_t kServiceFamily = 185;
constexpr size_t kSafeBoxItemBytes = 7;
constexpr uint16_t kLastItemIndex = 30000;
constexpr size_t kStoredNameBytes = 20;
constexpr size_t kMasterNameBytes = 16;

constexpr uint8_t kListScrolling = 2;

struct SafeBoxEntry {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
};

bool ReadSafeBoxItem(TNetMsgReader& body, SafeBoxEntry& item) {
  if (body.Remaining() < kSafeBoxItemBytes) return false;
  item.Code = body.ReadWord();
  item.Value = body.ReadWord();
  item.Grade = body.ReadByte();
  item.Count = body.ReadWord();
  return true;
}

// "name                    x 12": the name padded to 24 bytes.
std::string SafeBoxLine(const TStoredRecord& r) {
  return LogisticsLine(r.Name, r.Count);
}

void ShowWithdrawList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  SetUpLogisticsList(f, "请选择欲提领物品");
  // The strongbox steps and the count question come back to the list.
  f.FCloseOnClick = f.FCloseOnRightClick = false;
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OpenStrongBox(*list, line); };
  f.OnLineRightClick = [list](int32_t line) { AskWithdrawCount(*list, line); };
  f.OnLineHover = [list](int32_t index) { ShowStoredItemInfo(*list, index); };
  for (const TStoredRecord& r : LogisticsState().Records) {
    f.AddLine(SafeBoxLine(r));
    f.FLineTags.push_back(r.ItemNo);
  }
  f.ShowForm(kListScrolling);
}

}  // namespace

void HandleApprenticeNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0;
  switch (sub) {
    case 22:
      return HousingNoticeUtf8("取消警告函成功");
    case 23:
      return HousingNoticeUtf8("你的师父寄取消警告函给你");
    default:
      break;
  }
  if (!f.U8(result)) return;
  if (sub == 21)
    return PostNotice(plat::Utf8ToGbk("你的师父寄警告函给你  目前你已经收到") +
                         std::to_string(result) + plat::Utf8ToGbk("封警告函了"));
  static constexpr std::array<const char*, 5> kAsMaster = {
      "对方愿意收你为徒", "对方不愿意收你为徒", "对方师徒关系未打开 不能收徒",
      "对方尚未达到收徒资格", "对方已经达到收徒上限"};
  static constexpr std::array<const char*, 5> kAsApprentice = {
      "对方愿意拜你为师", "对方不愿意拜你为师", "对方师徒关系未打开 不能拜师",
      "对方已经有门派或师承", "你已经达到收徒上限"};
  static constexpr std::array<const char*, 2> kExpel = {"开除徒弟成功",
                                                        "寄给该徒弟的警告函未达3封,开除徒弟失败"};
  static constexpr std::array<const char*, 5> kLetter = {
      "寄发警告函成功", "你今天已经寄过警告函给该徒弟了,寄发警告函失败",
      "你今天已经寄过3封警告函了,寄发警告函失败", "你已经寄过3封警告函给该徒弟 寄发警告函失败",
      "对方物品已满 寄发警告函失败"};
  static constexpr std::array<const char*, 2> kPlace = {"已成功记忆这个地点", "无法记忆这个地点"};
  // Results outside a table show nothing.
  auto from = [result](const auto& texts) {
    if (result >= 1 && result <= texts.size()) HousingNoticeUtf8(texts[result - 1]);
  };
  switch (sub) {
    case 13:
      return from(kAsMaster);
    case 14:
      return from(kAsApprentice);
    case 18:
      return from(kExpel);
    case 20:
      return from(kLetter);
    case 31:
      return from(kPlace);
    default:
      return;
  }
}

void HandleSafeBoxDeposit(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t money = 0;
  if (!f.I32(money)) return;
  if (!qel_Role1) return;
  qel_Role1->FMoney = static_cast<uint32_t>(money);
  SafeBoxEntry item;
  while (ReadSafeBoxItem(body, item))
    qel_Role1->RemoveItems(item.Code, item.Value, 0, item.Grade, item.Count);
}

void HandleSafeBoxContents(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // The list is what this message holds: entries of an earlier, longer
  // list would be shown and withdrawn as if still stored.
  std::vector<TStoredRecord>& records = LogisticsState().Records;
  records.clear();
  SafeBoxEntry item;
  while (records.size() < kSafeBoxEntries && ReadSafeBoxItem(body, item)) {
    if (GetItemIndex(item.Code) > kLastItemIndex) break;
    // A line per stored kind; a kind with none left (or no item at all) has
    // no line, and no entry, so that line k is always entry k.
    if (item.Count == 0 || item.Code == 0) continue;
    TStoredRecord r;
    r.ItemNo = item.Code;
    r.Value = item.Value;
    r.Grade = item.Grade;
    r.Count = item.Count;
    r.Name = GetItemRecord(item.Code).Name.Text().substr(0, kStoredNameBytes);
    records.push_back(std::move(r));
  }
  ShowWithdrawList();
}

void HandleStorageFee(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t code = 0;
  int32_t fee = 0;
  if (!f.U16(code) || !f.I32(fee)) return;
  AnswerStorageFee(code, fee);
}

void HandleSafeBoxWithdrawn(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TLogisticsState& s = LogisticsState();
  std::vector<TStoredRecord>& records = s.Records;
  SafeBoxEntry item;
  while (ReadSafeBoxItem(body, item)) {
    if (qel_Role1)
      for (uint16_t n = 0; n < item.Count; ++n)
        qel_Role1->AddItem(item.Code, item.Value, item.Grade, 0);
    if (item.Count == 0 || item.Code == 0) continue;
    // The record comes off the entry of its own item: the chosen line's
    // when it is that item, else the first entry of it.
    const size_t chosen = s.PendingLine > 0 ? static_cast<size_t>(s.PendingLine - 1) : SIZE_MAX;
    auto same = [&item](const TStoredRecord& r) {
      return r.ItemNo == item.Code && r.Value == item.Value && r.Grade == item.Grade;
    };
    size_t at = chosen < records.size() && same(records[chosen]) ? chosen : SIZE_MAX;
    for (size_t i = 0; at == SIZE_MAX && i < records.size(); ++i)
      if (same(records[i])) at = i;
    if (at == SIZE_MAX) continue;
    TStoredRecord& r = records[at];
    r.Count = r.Count > item.Count ? static_cast<uint16_t>(r.Count - item.Count) : 0;
    // An emptied entry keeps its place, so the later lines keep theirs.
    if (r.Count == 0) r = TStoredRecord{};
    if (qel_MorvForm && at < qel_MorvForm->FLines.size())
      qel_MorvForm->FLines[at] = r.ItemNo != 0 ? SafeBoxLine(r) : std::string();
  }
  if (qel_MorvForm && qel_MorvForm->FShown) qel_MorvForm->CloseForm();
}

void HandleNewMaster(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t master = 0;
  if (!f.I32(master) || !qel_Role1) return;
  // A player master takes the place of the NPC teacher.
  qel_Role1->FMasterNpc = 0;
  qel_Role1->FMasterId = master;
  qel_Role1->FMasterName.Assign(f.Rest().substr(0, kMasterNameBytes));
}

void HandleApprenticeList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!qel_Role1) return;
  auto& table = qel_Role1->FApprentices;
  table = {};
  THousingFields f(body);
  for (auto& entry : table) {
    int32_t id = 0;
    uint8_t len = 0;
    if (!f.I32(id) || !f.U8(len) || body.Remaining() < len) return;
    const std::string name = body.ReadBytes(len).substr(0, kMasterNameBytes);
    for (int i = 0; i < 4; ++i) entry[static_cast<size_t>(i)] = static_cast<uint8_t>(id >> (8 * i));
    entry[4] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), entry.begin() + 5);
  }
}

void HandleApprenticeRequest(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t id = 0;
  if (!f.I32(id)) return;
  // The asker becomes the pending partner, whose master details a later
  // teaching invitation would show; only a player online can be answered.
  TTeachingView& partner = TeachingView();
  partner.MasterId = id;
  partner.MasterName.clear();
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  const Tqel_Player* player = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (!player) return;
  partner.MasterName = player->GetName();
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, player->GetName() + plat::Utf8ToGbk("要拜你为师"),
                        [id](bool ok, int32_t) { MasterInviteAnswered(ok, id); });
}

void HandleExpelledByMaster(Tqel_StageCtrl&, int, TNetMsgReader&) {
  HousingNoticeUtf8("你的师父已经把你开除了");
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  role.FMasterId = 0;
  // A sect member not yet confirmed by his sect loses a fifth of every
  // level with the master who taught him (halves go to the even level).
  const bool ownSectConfirmed = qel_Factions && qel_Factions->FOwnSectMarker != 0;
  if (role.GetFactionId() == 0 || ownSectConfirmed) return;
  const auto fifthOff = [](uint16_t level) {
    return static_cast<uint16_t>(std::nearbyint(level * 0.8));
  };
  for (SkillRecord& r : role.FSpecialSkills) r.Level = fifthOff(r.Level);
  for (KongfuSlot& k : role.FKongfu) k.Level = fifthOff(k.Level);
  if (qel_ArtWindowService) qel_ArtWindowService->RebuildLists();
}

void HandleMasterStudyReply(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kReplyBytes = 12;
  if (body.Remaining() < kReplyBytes) return;
  const uint16_t id = body.ReadWord();
  const uint16_t level = body.ReadWord();
  const int32_t proficiency = body.ReadInt32();
  const uint16_t points = body.ReadWord();
  const uint16_t jing = body.ReadWord();
  // The master's study window takes the reply as it takes its own.
  if (Morv_StudyWugon1)
    Morv_StudyWugon1->ApplyStudyReply(StudyReplyText(id, level, proficiency, points, jing));
}

TStageMasterBytes& StageMasterBytes() {
  static TStageMasterBytes bytes;
  return bytes;
}

void HandleArtValues(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t art = 0;
  if (!f.U16(art)) return;
  TLorn_KFManager& kf = KFManager();
  // The art takes the first free slot; with none free its values overwrite
  // slot 0, whose art stays what it was.
  size_t at = 0;
  for (size_t i = 0; i < kf.FArtValueSlots.size(); ++i)
    if (kf.FArtValueSlots[i].Id == 0) {
      kf.FArtValueSlots[i].Id = static_cast<int16_t>(art);
      at = i;
      break;
    }
  while (body.Remaining() > 0) {
    uint8_t index = 0;
    int32_t value = 0;
    if (!f.U8(index) || !f.I32(value) || index >= kf.FArtValueSlots[at].Values.size()) return;
    kf.FArtValueSlots[at].Values[index] = value;
  }
}

void HandleSectArts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  TLorn_KFManager& kf = KFManager();
  for (size_t i = 0; i < kf.FSectArts.size(); ++i) {
    uint16_t id = 0;
    uint8_t value = 0;
    if (!f.U16(id) || !f.U8(value)) return;
    kf.FSectArts[i].Id = id;
    kf.FSectArts[i].Value = value;
  }
}

void HandleMasterBytes(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TStageMasterBytes& bytes = StageMasterBytes();
  bytes.Received = true;
  for (int8_t& v : bytes.Values) {
    if (body.Remaining() == 0) return;
    v = static_cast<int8_t>(body.ReadByte() - 100);
  }
}

namespace {

constexpr uint8_t kHiddenState = 3;
constexpr uint8_t kFirstStatusKind = 4, kLastStatusKind = 10;
// A status kind's battle status word is its kind plus this.
constexpr uint8_t kStatusWordOffset = 17;

void ApplyCharacterState(Tqel_Man& man, uint8_t kind, uint8_t state) {
  const bool on = state == 1;
  switch (kind) {
    case 1:
      man.FGlowA = on;
      return;
    case 2:
      man.FGlowB = on;
      return;
    case kHiddenState:
      // The own man stays drawn; his battle unit follows all the same.
      if (!man.IsOwnMan) man.FHidden = on;
      SetUnitToggle(man.FRoleID, state);
      return;
    default:
      break;
  }
  if (kind < kFirstStatusKind || kind > kLastStatusKind) return;
  const uint8_t bit = static_cast<uint8_t>(1u << (kind - kFirstStatusKind));
  man.FBuffs = static_cast<uint8_t>(on ? man.FBuffs | bit : man.FBuffs & ~bit);
  if (!man.IsOwnMan)
    SetUnitStatusFlag(man.FRoleID, state, static_cast<uint8_t>(kind + kStatusWordOffset));
}

}  // namespace

void HandleCharacterStates(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  while (body.Remaining() > 0) {
    int32_t id = 0;
    uint8_t kind = 0, state = 0;
    if (!f.I32(id) || !f.U8(kind) || !f.U8(state)) return;
    const int at = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
    if (Tqel_Man* man = at >= 0 ? qel_Mans->GetMan(at) : nullptr)
      ApplyCharacterState(*man, kind, state);
  }
}

void HandleRememberedPlace(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kPlaceBytes = 6;
  if (body.Remaining() < kPlaceBytes) return;
  const uint16_t map = body.ReadWord();
  if (map == 0) return HousingNoticeUtf8("无记忆任何点");
  const std::string name = Tqel_SceneCtrl::GetPlaceName(map);
  const std::string question =
      name.empty() ? plat::Utf8ToGbk("确定要传送到上一个记忆点吗？")
                   : plat::Utf8ToGbk("确定要传送到〈") + name + plat::Utf8ToGbk("〉");
  if (!qel_OKCancelForm || !qel_Role1) return;
  constexpr int32_t kRecallTag = 2;
  qel_OKCancelForm->Ask(kRecallTag, question, [](bool ok, int32_t tag) {
    if (qel_Role1) PlaceMemoryCallback(*qel_Role1, ok, tag);
  });
}

void HandleSpecialState(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kStateBytes = 5;
  if (body.Remaining() != kStateBytes) return;
  const int32_t id = body.ReadInt32();
  const uint8_t state = body.ReadByte();
  const int at = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
  Tqel_Man* man = at >= 0 ? qel_Mans->GetMan(at) : nullptr;
  if (!man || man->FSkillOn != 0 || state > 3) return;
  man->StartTeleportSkill(1, TeleportSkillKindOfWire(state));
  // The own man's windows wait until the state ends (its tick, a battle, a
  // scene change or the time-out release them); a state that could not
  // start (its pictures missing) locks nothing.
  if (man->IsOwnMan && man->FSkillOn != 0 && qel_MenuHandler)
    qel_MenuHandler->SetModal(true, nullptr);
}

void RegisterSafeBoxMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kServiceFamily, 24, 24, &HandleArtValues, "HandleArtValues");
  registry.AddSubRoute(kServiceFamily, 27, 27, &HandleSectArts, "HandleSectArts");
  registry.AddSubRoute(kServiceFamily, 28, 28, &HandleMasterBytes, "HandleMasterBytes");
  registry.AddSubRoute(kServiceFamily, 29, 29, &HandleCharacterStates, "HandleCharacterStates");
  registry.AddSubRoute(kServiceFamily, 32, 32, &HandleRememberedPlace, "HandleRememberedPlace");
  registry.AddSubRoute(kServiceFamily, 33, 33, &HandleSpecialState, "HandleSpecialState");
  registry.AddGameStageStart([] {
    StageMasterBytes() = {};
    KFManager().FArtValueSlots = {};
    KFManager().FSectArts = {};
  });
  registry.AddSubRoute(kServiceFamily, 30, 30, &HandleMasterStudyReply, "HandleMasterStudyReply");
  registry.AddSubRoute(kServiceFamily, 19, 19, &HandleExpelledByMaster, "HandleExpelledByMaster");
  registry.AddSubRoute(kServiceFamily, 16, 16, &HandleApprenticeRequest, "HandleApprenticeRequest");
  registry.AddSubRoute(kServiceFamily, 25, 25, &HandleNewMaster, "HandleNewMaster");
  registry.AddSubRoute(kServiceFamily, 26, 26, &HandleApprenticeList, "HandleApprenticeList");
  for (uint8_t sub : {13, 14, 18, 20, 21, 22, 23, 31})
    registry.AddSubRoute(kServiceFamily, sub, sub, &HandleApprenticeNotice,
                         "HandleApprenticeNotice");
  registry.AddSubRoute(kServiceFamily, 35, 35, &HandleSafeBoxDeposit, "HandleSafeBoxDeposit");
  registry.AddSubRoute(kServiceFamily, 36, 36, &HandleSafeBoxContents, "HandleSafeBoxContents");
  registry.AddSubRoute(kServiceFamily, 37, 37, &HandleStorageFee, "HandleStorageFee");
  registry.AddSubRoute(kServiceFamily, 38, 38, &HandleSafeBoxWithdrawn, "HandleSafeBoxWithdrawn");
}
