// The role data messages: message 30 carries the whole own role when the
// player enters the world, message 29 refills bags and attributes, message
// 159 refreshes the attributes alone. All three share one attribute block.
#include "world/world_services.h"
#include "world/role/role_data_messages.h"

#include <cstring>
#include <vector>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "gui/qel_menu_handler.h"
#include "world/ground/bodies.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

uint8_t qel_OrgFightDayOpen = 0;
uint8_t qel_CommandPanelVariant = 0;
int32_t qel_AssistantEnabled = 0;

void ReadKongfuSlot(TNetMsgReader& r, KongfuSlot& k) {
  k.Flag = r.ReadByte();
  k.Level = r.ReadWord();
  k.Proficiency = r.ReadInt32();
  k.KongfuId = r.ReadWord();
}

namespace {

enum class Message { RoleData29, EnterWorld30, Refresh159 };

struct ListedItem {
  uint16_t Code;
  uint16_t Value;
  uint8_t Grade;
};

// A counted list of 5-byte item records. The count is checked against the
// bags' capacity and the bytes present before anything is stored, so a bad
// count leaves the bags as they were.
std::vector<ListedItem> ParseItemList(const std::string& list) {
  TNetMsgReader r(list);
  const uint16_t n = r.ReadWord();
  if (n > kMaxItems || r.Remaining() < 5u * n) throw ERangeError();
  std::vector<ListedItem> items(n);
  for (ListedItem& it : items) {
    it.Code = r.ReadWord();
    it.Value = r.ReadWord();
    it.Grade = r.ReadByte();
  }
  return items;
}

// Cuts a counted item list off the reader, count included.
std::string CutItemList(const std::string& body, TNetMsgReader& r) {
  const size_t start = r.Pos();
  const uint16_t n = r.ReadWord();
  if (n > kMaxItems) throw ERangeError();
  r.Skip(5u * n);
  return body.substr(start, r.Pos() - start);
}

// Appends each listed item to the bag its kind selects; items of no bag are
// skipped. Counts the two kinds of warning letters, stored or not.
void SortItems(Tqel_Role& role, const std::vector<ListedItem>& items, int* lettersA,
               int* lettersB) {
  for (const ListedItem& it : items) {
    if (lettersA && it.Code == kWarningLetterA) ++*lettersA;
    if (lettersB && it.Code == kWarningLetterB) ++*lettersB;
    // Code 0 marks an empty entry; stored, it would be counted as an item
    // that no lookup can ever find or remove.
    if (it.Code == 0) continue;
    const int bag = Tqel_Role::BagOfItem(it.Code);
    if (bag == 0) continue;
    if (role.FBagLength[bag] >= kBagSize || role.FItemTotal >= kMaxItems) throw ERangeError();
    BagEntry& e = role.Bag(bag)[role.FBagLength[bag]];
    e = BagEntry{};
    e.ItemCode = it.Code;
    e.Value = it.Value;
    e.Grade = it.Grade;
    e.Loaded = 1;
    ++role.FBagLength[bag];
    ++role.FBagItemCount[bag];
    ++role.FItemTotal;
  }
}

int16_t FromOffsetWord(uint16_t word) {
  // Signed role values travel as unsigned words offset by 2000; a word that
  // would not fit the signed field stops the decoder.
  if (word > 34767) throw ERangeError();
  return static_cast<int16_t>(word - 2000);
}

// The 879-byte attribute block, field by field in wire order.
void ReadAttributeBlock(Tqel_Role& role, TNetMsgReader& r) {
  Tqel_Role& o = role;
  o.FJingMax = r.ReadWord();
  o.FJing = r.ReadWord();
  o.FQiMax = r.ReadInt32();
  o.FQi = r.ReadInt32();
  o.FShenMax = r.ReadWord();
  o.FShen = r.ReadWord();
  o.FInnerPower = r.ReadInt32();
  o.FInnerPowerMax = r.ReadInt32();
  o.FArmStrength = r.ReadByte();
  o.FCourage = r.ReadByte();
  o.FComprehension = r.ReadByte();
  o.FLuck = r.ReadByte();
  o.FComposure = r.ReadByte();
  o.FAgility = r.ReadByte();
  o.FConstitution = r.ReadByte();
  o.FCastrated = r.ReadByte();
  o.FLearnPoints = r.ReadWord();
  o.FAttack = r.ReadInt32();
  o.FDefense = r.ReadInt32();
  o.FCombatExp = r.ReadUInt32();
  o.FMartialAttack = r.ReadInt32();
  o.FHiddenAttack = r.ReadInt32();
  o.FMedicinePower = r.ReadInt32();
  o.FWeaponStrength = r.ReadInt32();
  o.FArmourStrength = r.ReadInt32();
  o.FLoad = r.ReadWord();
  o.FMedicineDose = r.ReadWord();
  o.FSatiety = r.ReadByte();
  r.ReadWord();  // the server's carrying limit; the client computes its own
  o.FWater = r.ReadByte();
  o.FKillingAura = r.ReadInt32();
  o.FPKValue = r.ReadByte();
  o.FEntryPoint = r.ReadInt32();
  o.FBounty = r.ReadInt32();
  o.FMoney = r.ReadUInt32();
  o.FFame = r.ReadUInt32();
  for (int i = 0; i <= 20; ++i) o.FStatus[i] = r.ReadInt16();
  o.FBirthday[0] = r.ReadUInt32();
  o.FBirthday[1] = r.ReadUInt32();
  o.FSex = r.ReadByte();
  o.SetFactionId(r.ReadWord());
  o.FMasterId = r.ReadInt32();
  o.FSpouseId = r.ReadInt32();
  o.FJianghuExp = r.ReadUInt32();
  o.FGoodEvil = FromOffsetWord(r.ReadWord());
  o.SetOrgId(r.ReadWord());
  o.SetPartyId(r.ReadWord());
  o.FSectSkillLevel = r.ReadByte();
  o.FSectSkillExp = r.ReadInt32();
  o.FMartialTendency = FromOffsetWord(r.ReadWord());
  o.FPartner1Id = r.ReadInt32();
  o.FPartner1Affinity = r.ReadByte();
  o.FPartner2Id = r.ReadInt32();
  o.FPartner2Affinity = r.ReadByte();
  for (uint16_t& k : o.FEquippedKongfu) k = r.ReadWord();
  for (SkillRecord& s : o.FSpecialSkills) {
    s.Level = r.ReadWord();
    s.Exp = r.ReadInt32();
  }
  o.FReadingLevel = r.ReadWord();
  o.FReadingExp = r.ReadInt32();
  o.FTradeLevel = r.ReadWord();
  o.FTradeExp = r.ReadInt32();
  o.FInnerPowerRatio = r.ReadByte();
  o.FKongfuCount = r.ReadByte();
  for (int i = 0; i < 16; ++i) ReadKongfuSlot(r, o.FKongfu[i]);
  for (LifeSkillRecord& s : o.FLifeSkills) {
    s.Level = r.ReadByte();
    s.Exp = r.ReadInt32();
  }
  Tqel_Man* man = OwnMan();
  o.FFigureKind = r.ReadByte();
  if (man) man->SetFigureKind(o.FFigureKind);
  o.FBodyFigure = r.ReadByte();
  if (man) man->SetBodyFigure(o.FBodyFigure);
  o.FRecommendValue = r.ReadByte();
  o.FRecommendDone = r.ReadByte();
  o.FAttr252 = r.ReadUInt32();
  o.FAttr253 = r.ReadUInt32();
  o.FAttr254 = r.ReadUInt32();
  o.FAttr255 = r.ReadUInt32();
  o.FAttr247 = r.ReadUInt32();
  o.FAttr248 = r.ReadUInt32();
  o.FAttr249 = r.ReadUInt32();
  o.FAttr238 = r.ReadByte();
  o.FAttr239 = r.ReadByte();
  o.FAttr245 = r.ReadByte();
  o.FMentorVotes = r.ReadInt32();
  const uint32_t lottery = r.ReadUInt32();
  if (lottery >= 0x80000000u) throw ERangeError();
  o.FLotteryValue = lottery;
  for (int i = 16; i < 50; ++i) ReadKongfuSlot(r, o.FKongfu[i]);
  for (int i = 21; i <= 27; ++i) o.FStatus[i] = r.ReadInt16();
}

void DerivedUpdates(Tqel_Role& role, Message m) {
  Tqel_Man* man = OwnMan();
  if (man == nullptr) return;
  man->SetFigureKind(role.FFigureKind);
  man->SetBodyFigure(role.FBodyFigure);
  man->FGoodEvil = role.FGoodEvil;
  man->FPkValue = role.FPKValue;
  if (m != Message::RoleData29) man->FQi = role.FQi;
  man->FBadge = role.GetBadge();
  man->FTitle = role.GetLifeSkillTitle();
  role.UpdateStatusLook();
}

void ShowLetterNotice(int count) {
  if (qel_NoticeLogService == nullptr) return;
  PostNotice(plat::Utf8ToGbk("目前身上有") + std::to_string(count) +
                                      plat::Utf8ToGbk("封警告函，超过三封就被开除，慎思..."));
}

bool InRanges(uint16_t c, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (c >= lo && c <= hi) return true;
  return false;
}

// The first entry of a bag with a code in the ranges decides: its code when
// its grade is non-zero, else 0. found tells whether one was met.
uint16_t FirstDeciding(const Tqel_Role& role, int bag,
                       std::initializer_list<std::pair<uint16_t, uint16_t>> ranges, bool& found) {
  found = false;
  for (int i = 0; i < role.FBagLength[bag]; ++i) {
    const BagEntry& e = role.Bag(bag)[i];
    if (e.ItemCode != 0 && InRanges(e.ItemCode, ranges)) {
      found = true;
      return e.Grade != 0 ? e.ItemCode : 0;
    }
  }
  return 0;
}

// Empties the five bags and their counts; worn, shortcut and pouch slots stay.
void ClearBags(Tqel_Role& role) {
  for (auto& bag : role.FBags) bag.fill(BagEntry{});
  role.FBag5.fill(BagEntry{});
  role.FItemTotal = 0;
  for (int b = 0; b < 6; ++b) {
    role.FBagItemCount[b] = 0;
    role.FBagLength[b] = 0;
  }
}

}  // namespace

void Tqel_Role::ApplyRoleDataMessage(const std::string& itemList, const std::string& block) {
  SortItems(*this, ParseItemList(itemList), nullptr, nullptr);
  Tqel_Man* man = OwnMan();
  for (int s = 1; s <= 9; ++s) {
    FWorn[s] = WornEntry{};
    if (man) SetManEffectSlot(man, s, 0, 0, 0);
  }
  TNetMsgReader r(block);
  ReadAttributeBlock(*this, r);
  DerivedUpdates(*this, Message::RoleData29);
}

void Tqel_Role::ApplyRoleRefreshMessage(const std::string& body) {
  TNetMsgReader r(body);
  const std::string enter = r.ReadBytes(kEnterRecordSize);
  if (Tqel_Man* man = OwnMan()) man->ApplyEnterMessage(enter);
  ReadAttributeBlock(*this, r);
  DerivedUpdates(*this, Message::Refresh159);
}

void Tqel_Role::ApplyEnterWorldMessage(const std::string& itemList, const std::string& wornList,
                                       const std::string& block, const std::string& tail) {
  // Whatever an earlier enter message left in the bags is replaced, so a
  // second message never lists an item twice.
  const std::vector<ListedItem> items = ParseItemList(itemList);
  ClearBags(*this);
  int lettersA = 0, lettersB = 0;
  SortItems(*this, items, &lettersA, &lettersB);
  if (lettersA > 0) ShowLetterNotice(lettersA);
  if (lettersB > 0) ShowLetterNotice(lettersB);

  TNetMsgReader w(wornList);
  Tqel_Man* man = OwnMan();
  for (int s = 1; s <= 9; ++s) {
    const uint16_t code = w.ReadWord();
    const uint16_t value = w.ReadWord();
    const uint8_t grade = w.ReadByte();
    FWorn[s] = WornEntry{code, value, grade, 0};
    if (code == 0) continue;
    RemoveItem(code, value, grade, kStateIdle);
    if (man) SetManEffectSlot(man, s, code, grade, value);
  }
  CompactBags();

  TNetMsgReader r(block);
  ReadAttributeBlock(*this, r);
  TNetMsgReader t(tail);
  if (qel_StageValueService) qel_StageValueService->SetBirthdayHead(FBirthday[0]);
  qel_OrgFightDayOpen = t.ReadByte();
  qel_CommandPanelVariant = t.ReadByte();
  FDayFlag = t.ReadByte();
  const uint64_t bits = static_cast<uint64_t>(t.ReadInt64());
  std::memcpy(&FLastSyncTime, &bits, sizeof bits);
  qel_AssistantEnabled = t.ReadInt32();
  const int32_t stageValue = t.ReadInt32();
  const uint16_t stageSwitch = t.ReadWord();
  const uint8_t stageByte = t.ReadByte();
  if (qel_StageValueService)
    qel_StageValueService->SetEnterValues(stageValue, stageSwitch, stageByte);
  // The stage's byte is the game-master flag: the GM keys, the command
  // window and the id labels read it until the next entry.
  FGmFlag = stageByte;
  // The assistant panel reads qel_AssistantEnabled when it is opened.

  DerivedUpdates(*this, Message::EnterWorld30);
  if (man) {
    if (const uint16_t goods = GetEscortGoods()) man->AttachCar(goods);
    if (GetMercenaryContract() != 0) man->AttachNamedCar(GetMercenaryKind(), GetMercenaryName());
    const uint16_t pet = GetPetItem();
    if (pet != 0 && pet == GetPetKind()) man->AttachPet(pet, std::string());
  }
  if (qel_RoleSkillService) qel_RoleSkillService->RefreshSkills();
}

uint16_t Tqel_Role::GetEscortGoods() const {
  bool found = false;
  const uint16_t goods = FirstDeciding(
      *this, 3, {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}}, found);
  if (found) return goods;
  return FirstDeciding(*this, 5, {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}},
                       found);
}

uint16_t Tqel_Role::GetMercenaryContract() const {
  bool found = false;
  return FirstDeciding(*this, 3, {{43001, 43010}}, found);
}

uint16_t Tqel_Role::GetPetItem() const {
  bool found = false;
  return FirstDeciding(*this, 5, {{52001, 52019}}, found);
}

uint8_t Tqel_Role::GetBadge() const {
  for (int i = 0; i < FBagLength[5]; ++i) {
    if (FBag5[i].ItemCode == 50060) return 1;
    if (FBag5[i].ItemCode == 50521) return 2;
  }
  return 0;
}

uint8_t Tqel_Role::GetLifeSkillTitle() const {
  int best = 0;
  for (int i = 1; i < 11; ++i)
    if (FLifeSkills[i].Level > FLifeSkills[best].Level) best = i;
  const int level = FLifeSkills[best].Level;
  if (level < 10) return 0;
  return static_cast<uint8_t>((level < 100 ? level : 100) / 10 + 10 * best);
}

// Handlers ------------------------------------------------------------------

void HandleRoleDataMessage(const std::string& body) {
  TNetMsgReader r(body);
  const int32_t id = r.ReadInt32();
  if (id < 0) throw ERangeError();
  uint16_t bodyValues[4];
  for (uint16_t& v : bodyValues) v = r.ReadWord();
  // A role that died leaves its corpse where the values say.
  if (bodyValues[0] != 0 && qel_BodyManager)
    qel_BodyManager->AddBody(id, bodyValues[0], bodyValues[1], bodyValues[2], bodyValues[3]);
  if (qel_Role1 == nullptr || id != qel_Role1->FRoleId) {
    // Another man's data: he has left the view.
    if (qel_Mans) qel_Mans->RemoveMan(id);
    return;
  }
  const std::string items = CutItemList(body, r);
  r.Skip(kEnterRecordSize);  // the name record
  const std::string block = r.ReadRest();
  qel_Role1->ClearInventory();
  qel_Role1->ApplyRoleDataMessage(items, block);
  if (Tqel_Man* man = OwnMan()) man->StopWalking();
  // The object under the mouse last frame may be gone with the new data.
  if (qel_MenuHandler) qel_MenuHandler->PrevHovered = nullptr;
}

void HandleEnterWorldMessage(const std::string& body) {
  TNetMsgReader r(body);
  const int32_t gameTime = r.ReadInt32();
  if (qel_SceneService) qel_SceneService->SetGameClock(gameTime);
  const std::string items = CutItemList(body, r);
  const std::string worn = r.ReadBytes(45);
  const std::string enter = r.ReadBytes(kEnterRecordSize);
  Tqel_Man* man = OwnMan();
  if (man) man->ApplyEnterMessage(enter);
  const std::string block = r.ReadBytes(std::min(r.Remaining(), kAttributeBlockSize));
  const std::string tail = r.ReadRest();
  if (qel_Role1 == nullptr) return;
  qel_Role1->ApplyEnterWorldMessage(items, worn, block, tail);
  if (man && qel_SceneService) qel_SceneService->EnterScene(man->NowMap);
}

void HandleRoleRefreshMessage(const std::string& body) {
  if (qel_Role1) qel_Role1->ApplyRoleRefreshMessage(body);
}
