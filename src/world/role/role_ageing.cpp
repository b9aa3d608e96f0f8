// Items that wear out or expire: the day's ageing of the bags, food that
// spoils by some steps, and the equipment a sect lends its members on
// entering its grounds (and takes back elsewhere).
#include <initializer_list>
#include <string>

#include "foundation/tables/item_table.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/ground/ground_items.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

struct CodeRange {
  uint16_t First, Last;
};

bool InRanges(uint16_t code, std::initializer_list<CodeRange> ranges) {
  for (const CodeRange& r : ranges)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}

// Bag-3 codes the day does not age.
bool KeepsForever(uint16_t c) {
  return InRanges(c, {{11179, 11179}, {12180, 12180}, {13104, 13104}, {14094, 14094},
                      {15118, 15118}, {18119, 18119}, {33550, 33557}, {33618, 33622},
                      {33624, 33635}, {33727, 33728}, {33742, 33742}, {33782, 33813},
                      {35053, 35053}, {40781, 40781}, {40840, 40840}, {48040, 48040},
                      {48042, 48043}, {57001, 58000}, {58134, 58134}, {58204, 58204},
                      {58514, 58517}, {58522, 58525}, {58527, 58527}, {58536, 58538},
                      {63031, 63036}, {63531, 63531}});
}

// Bag-3 codes that never spoil.
bool NeverSpoils(uint16_t c) {
  return InRanges(c, {{33788, 33813}, {35053, 35053}, {40781, 40781}, {40840, 40840},
                      {57001, 58000}, {58134, 58134}, {58204, 58204}, {58527, 58527},
                      {63031, 63036}});
}

bool KindKeeps(uint8_t kind) {
  return kind == 18 || kind == 19 || kind == 20 || kind == 28 || kind == 35 || kind == 38;
}

bool IsEscortParcel(uint16_t c) {
  return InRanges(c, {{47001, 47036}, {47091, 47114}, {47163, 47163}});
}
bool IsEscortGoods(uint16_t c) {
  return InRanges(c, {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}});
}
bool IsPostLetter(uint16_t c) {
  return InRanges(c, {{47073, 47084}, {47139, 47146}, {47162, 47162}});
}
bool IsEscortProtection(uint16_t c) {
  return InRanges(c, {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}});
}

constexpr uint8_t kNeverExpires = 200;
// The sect equipment of the six sects that lend it.
constexpr uint16_t kSectEquipment[] = {11128, 12122, 13062, 14050, 15073, 18057};
constexpr int kSectEquipmentLimit = 385;
constexpr uint8_t kNoticeChatKind = 11;

void ChatLine(const std::string& text) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddChatLine(text, kNoticeChatKind, 1, -1);
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The item's record; null for a code the item table does not hold, which
// the passes skip.
const ItemRecord* Record(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  return index == 0 || index > qel_ItemCount ? nullptr : &r;
}

// What an expired bag-5 item leaves behind: the escort-protection failure,
// then its own description as a notice (picture word 1) or a chat line (2).
void ReportBag5Expiry(uint16_t code, const ItemRecord& r) {
  if (IsEscortProtection(code)) PostNotice(G("保护雇主失败！"), 2);
  if (r.PictureNo == 1) PostNotice(r.Description.Text(), 0);
  if (r.PictureNo == 2) ChatLine(r.Description.Text());
}

// The entry leaves its bag; the bag keeps its length (the gap closes with
// the next compaction).
void RemoveEntryKeepingLength(Tqel_Role& role, int bag, BagEntry& e) {
  e.ItemCode = 0;
  --role.FBagItemCount[bag];
  --role.FItemTotal;
}

// The one-step rule of states 0, 16, 17, 19, 20 and 21: true when the
// entry expired (and was removed).
bool AgeEntryOneStep(Tqel_Role& role, int bag, BagEntry& e) {
  const uint8_t state = EntryState(e);
  switch (state) {
    case kStateIdle:
    case kStateOffered:
      break;
    case kStateOnStall:
    case kStateUsePending:
      e.State &= 0x80;  // the price mark stays
      break;
    case kStateDropPending:
      if (qel_GdItemManager)
        qel_GdItemManager->RemoveOwnDropPending(e.ItemCode, static_cast<int16_t>(e.Value), e.Grade);
      e.State &= 0x80;
      break;
    case kStateInShortcut:
      role.DecrementShortcutGrade(e.ItemCode, e.Value, e.Grade);
      break;
    default:
      return false;
  }
  if (e.Grade > 1) {
    --e.Grade;
    return false;
  }
  RemoveEntryKeepingLength(role, bag, e);
  return true;
}

bool HoldsSectEquipment(const Tqel_Role& role) {
  for (int i = 0; i < role.FBagLength[1]; ++i)
    for (uint16_t c : kSectEquipment)
      if (role.Bag(1)[i].ItemCode == c) return true;
  return false;
}

// Request 155: sub-code 9 lends the sect's equipment, 10 gives it back.
void SendSectEquipmentRequest(uint8_t sub, uint16_t sect) {
  std::string payload;
  lebytes::PutU16(payload, sect);
  if (qel_MsgSender) qel_MsgSender->SendCompetitionRequest(sub, payload);
}

void WarnIfTooManyItems(const Tqel_Role& role) {
  if (role.FItemTotal > kSectEquipmentLimit) PostNotice(G("身上物品太多，门派装备可能放不下"), 0);
}

}  // namespace

void Tqel_Role::AgeItemsOneDay() {
  for (int i = 0; i < FBagLength[3]; ++i) {
    BagEntry& e = Bag(3)[i];
    const uint16_t code = e.ItemCode;
    if (code == 0 || KeepsForever(code) || e.Grade == kNeverExpires) continue;
    const ItemRecord* r = Record(code);
    // A grade of 0 cannot be counted down, and a code past the item table
    // has nothing to report: each skips its own entry only.
    if (!r || KindKeeps(r->Kind) || e.Grade == 0) continue;
    const std::string name = r->Name.Text();
    if (!AgeEntryOneStep(*this, 3, e)) continue;
    if (IsEscortParcel(code))
      PostNotice(G("代送镖局包裹失败！"), 2);
    else if (IsEscortGoods(code))
      PostNotice(G("保镖失败！"), 2);
    else if (IsPostLetter(code))
      PostNotice(G("代送驿站信件失败！"), 2);
    else
      PostNotice(name + G("损坏"), 2);
  }
  for (int i = 0; i < FBagLength[4]; ++i) {
    BagEntry& e = Bag(4)[i];
    if (e.ItemCode == 0 || e.Grade == kNeverExpires || e.Grade == 0) continue;
    const ItemRecord* r = Record(e.ItemCode);
    if (!r) continue;
    const std::string name = r->Name.Text();
    if (AgeEntryOneStep(*this, 4, e)) PostNotice(name + G("损坏"), 2);
  }
  for (int i = 0; i < FBagLength[5]; ++i) {
    BagEntry& e = Bag(5)[i];
    if (e.ItemCode == 0 || e.Grade == kNeverExpires) continue;
    if (e.Grade > 1) {
      --e.Grade;
      continue;
    }
    const uint16_t code = e.ItemCode;
    RemoveEntryKeepingLength(*this, 5, e);
    if (const ItemRecord* r = Record(code)) ReportBag5Expiry(code, *r);
  }
}

void Tqel_Role::SpoilItems(int32_t steps) {
  if (steps < 0) return;
  for (int bag = 3; bag <= 5; ++bag) {
    for (int i = 0; i < FBagLength[bag]; ++i) {
      BagEntry& e = Bag(bag)[i];
      const uint16_t code = e.ItemCode;
      if (code == 0 || e.Grade == kNeverExpires) continue;
      const ItemRecord* r = Record(code);
      if (bag == 3 && (NeverSpoils(code) || (r && KindKeeps(r->Kind)))) continue;
      if (e.Grade > steps) {
        e.Grade = static_cast<uint8_t>(e.Grade - steps);
        continue;
      }
      RemoveEntryKeepingLength(*this, bag, e);
      if (!r) continue;
      if (bag == 5)
        ReportBag5Expiry(code, *r);
      else
        PostNotice(r->Name.Text() + G("腐坏"), 2);
    }
  }
  CompactBags();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && own->FHorse && FHorseStamina >= 5 && FHorseStamina <= 9999999) FHorseStamina -= 4;
}

void Tqel_Role::CheckSectEquipment() {
  const uint16_t s = qel_SceneService ? qel_SceneService->CurrentMap() : uint16_t{0};
  const uint16_t sect = GetFactionId();
  if (s == 64 || s == 1744) {
    bool any = false;
    for (int slot = 1; slot <= 9; ++slot) {
      const WornEntry& w = FWorn[static_cast<size_t>(slot)];
      if (w.ItemCode == 0 || !IsContestRestricted(w.ItemCode)) continue;
      RequestUnequip(slot);
      any = any || w.State == kStateEquipPending;
    }
    if (any) PostNotice(G("进入武林大会会场，卸下总坛装备"), 0);
  }
  constexpr uint8_t kLend = 9, kTakeBack = 10;
  if (sect <= 100 || (s != 1744 && s != 2000)) {
    struct Home {
      uint16_t Sect, Map;
    };
    static constexpr Home kHomes[] = {{10, 1710}, {15, 1713}, {19, 1714},
                                      {23, 1715}, {32, 1718}, {36, 1720}};
    const Home* home = nullptr;
    for (const Home& h : kHomes)
      if (h.Sect == sect) home = &h;
    if (s >= 1706 && s <= 1721 && home) {
      bool on = false;
      if (qel_Factions)
        for (size_t k = 0; k < 11; ++k)
          if (qel_Factions->FSwitchCodes[k] == sect) on = qel_Factions->FSwitches[k] != 0;
      if (home->Map != s || !on) return;
      WarnIfTooManyItems(*this);
      if (!HoldsSectEquipment(*this)) SendSectEquipmentRequest(kLend, sect);
    }
    const bool away = s == 2100 || s == 2201 || s == 2401 || s == 3100 || s == 4000 ||
                      s == 5100 || s == 5101;
    if (away && home && HoldsSectEquipment(*this)) SendSectEquipmentRequest(kTakeBack, sect);
    return;
  }
  if (s == 1744) {
    if (!qel_Factions || qel_Factions->FSwitchCodes[11] <= 100 || qel_Factions->FSwitches[11] != 1)
      return;
    WarnIfTooManyItems(*this);
    if (!HoldsSectEquipment(*this)) SendSectEquipmentRequest(kLend, sect);
  } else if (HoldsSectEquipment(*this)) {
    SendSectEquipmentRequest(kTakeBack, sect);
  }
}
