#include "testserver/role_data.h"

#include "testserver/population.h"

#include <cstring>

#include "platform/le_bytes.h"
#include "sampledata/chance_items_writer.h"
#include "sampledata/recipe_writer.h"
#include "sampledata/role_action_items.h"

namespace testserver {

using namespace lebytes;

namespace {

void PutI16(std::string& out, int16_t v) {
  PutU16(out, static_cast<uint16_t>(v));
}

void PutShort(std::string& out, const std::string& text, size_t n) {
  const size_t len = std::min(text.size(), n);
  PutU8(out, static_cast<uint8_t>(len));
  std::string chars(n, '\0');
  std::memcpy(chars.data(), text.data(), len);
  out += chars;
}

void PutItem(std::string& out, const RoleItem& it) {
  PutU16(out, it.Code);
  PutU16(out, it.Value);
  PutU8(out, it.Grade);
}

std::string ItemList(const std::vector<RoleItem>& items) {
  std::string out;
  PutU16(out, static_cast<uint16_t>(items.size()));
  for (const RoleItem& it : items) PutItem(out, it);
  return out;
}

void PutKongfu(std::string& out, const RoleAttributes::KongfuEntry& k) {
  PutU8(out, k.Flag);
  PutU16(out, k.Level);
  PutI32(out, k.Proficiency);
  PutU16(out, k.Id);
}

// What the own role's item actions need: the books, jing and shen
// restoratives (three and two), the learning-point items, the items the
// shortcut slots treat apart and the whole first equipment set.
void AddRoleActionItems(std::vector<RoleItem>& items) {
  using namespace sampledata;
  for (uint16_t book : {kReadingBook, kCalmingBook, kBoxingManual, kArtBook})
    items.push_back({book, 0, 200});
  for (uint16_t pill : {kJingPill, kJingPill, kJingPill, kShenPill, kShenPill})
    items.push_back({pill, 0, 200});
  for (uint16_t code : kPointItems) items.push_back({code, 0, 200});
  items.push_back({kThrowingKnife, 0, 100});
  for (uint16_t code : kShortcutCodes) items.push_back({code, 0, 200});
  items.push_back({kBoundTool, 0, 100});
  items.push_back({kBoundItem, 0, 200});
  for (uint16_t piece : kSetOnePieces) items.push_back({piece, 0, 150});
  // Two of each work tool, the compose tool and the busy item. The waist
  // pouch is not held: holding it gives the inventory its pouch layout,
  // which the inventory's screen roads do not click by.
  for (int copy = 0; copy < 2; ++copy) {
    for (uint16_t tool : kAutoWorkTools)
      if (tool != kBoundTool) items.push_back({tool, static_cast<uint16_t>(copy), 100});
    items.push_back({kComposeTool, static_cast<uint16_t>(copy), 100});
    items.push_back({kBusyWorkItem, static_cast<uint16_t>(copy), 200});
  }
}

}  // namespace

const std::vector<SampleItemKind>& SampleItemKinds() {
  static const std::vector<SampleItemKind> kinds = {
      {11001, 0},  {11002, 1},  {12001, 5},  {13001, 9},  {21001, 10}, {21002, 15},
      {31001, 20}, {31002, 33}, {31003, 47}, {43001, 25}, {34001, 34}, {34002, 45},
      {52003, 40}, {50060, 42}, {51001, 50}, {48001, 48}};
  return kinds;
}

SampleRole MakeSampleRole(int32_t roleId) {
  SampleRole r;
  r.GameTime = kTownClock;
  r.Items = {{11001, 1, 90},  {11002, 2, 80},  {12001, 3, 70}, {13001, 0, 60},
             {21001, 4, 5},   {21002, 5, 6},   {21001, 4, 5},  {31001, 0, 200},
             {31002, 7, 8},   {31003, 9, 10},  {43001, 0, 1},  {48001, 0, 0},  // no bag
             {34001, 11, 12}, {34002, 13, 14}, {52003, 0, 3},  {50060, 0, 1},
             {51001, 15, 16}, {12001, 30, 99},   // the last is worn below
             {32201, 0, 200}, {16001, 0, 200}};  // battle items: medicine, darts
  AddRoleActionItems(r.Items);
  // Bag 4: two materials and a seed.
  for (uint16_t code : {uint16_t(44151), uint16_t(44152), sampledata::kRiceSeed})
    r.Items.push_back({code, 0, 200});
  // More pine wood: the kiln master's charcoal takes two a piece.
  for (int i = 0; i < 5; ++i) r.Items.push_back({44151, 0, 200});
  // The games of chance: slot coupons and the ultimate box with a silver
  // key, one whole row of bag 3 before its last two, which keep their cells.
  for (uint16_t code : {sampledata::kSampleSlotCoupon, sampledata::kSampleSlotCoupon,
                        uint16_t(37197), uint16_t(37197), uint16_t(37199)})
    r.Items.push_back({code, 0, 200});
  // The tailor's tool, last of bag 3: it opens the armour categories.
  r.Items.push_back({sampledata::SampleCraft::kTailorTool, 0, 100});
  // After it, the axe for the sample map's orchard.
  r.Items.push_back({sampledata::kOrchardAxe, 0, 100});
  r.Worn[0] = {13001, 31, 98};
  r.Worn[2] = {11002, 32, 97};
  r.Worn[5] = {12001, 30, 99};  // the weapon, listed among the items too
  r.Worn[7] = {11001, 33, 96};
  r.Worn[8] = {13001, 34, 95};
  r.RoleId = roleId;
  r.Name = "Tester";
  r.Nickname = "Sample";
  // The sample town, on its high street beside the plaza.
  r.Map = kTownMap;
  r.X = kTownEntry.X;
  r.Y = kTownEntry.Y;
  RoleAttributes& a = r.Attributes;
  a.JingMax = 600;
  a.Jing = 550;
  a.QiMax = 12000;
  a.Qi = 11000;
  a.ShenMax = 400;
  a.Shen = 390;
  a.InnerPower = 800;
  a.InnerPowerMax = 900;
  for (int i = 0; i < 7; ++i) a.Base[i] = static_cast<uint8_t>(20 + i);
  a.LearnPoints = 4321;
  a.Attack = 350;
  a.Defense = 280;
  a.CombatExp = 3000000000u;
  a.MartialAttack = 410;
  a.HiddenAttack = 120;
  a.MedicinePower = 60;
  a.WeaponStrength = 75;
  a.ArmourStrength = 85;
  a.Load = 140;
  a.MedicineDose = 3;
  a.Satiety = 90;
  a.ServerLoadLimit = 999;
  a.Water = 80;
  a.KillingAura = -5;
  a.PKValue = 2;
  a.EntryPoint = 7;
  a.Bounty = 5000;
  a.Money = 2500000000u;
  a.Fame = 1234;
  // The counters of poison and the other conditions that tint a man's
  // figure stay 0, so the own man is drawn in his clothes. The wound of
  // condition 23 shows only on the control bar's qi gauge; it and two
  // counters that change no look keep the record's fields told apart.
  a.Status[0] = 7;
  a.Status[17] = -3;
  a.Status[23] = 9;
  a.Birthday[0] = 20240601;
  a.Birthday[1] = BirthMonthDay(6, 1);
  a.Sex = 2;
  a.SectId = kSampleRoleSect;
  a.MasterId = 20002;
  a.SpouseId = 20003;
  a.JianghuExp = 777777;
  a.GoodEvil = -150;
  a.OrgId = 31;
  a.PartyId = 41;
  a.SectSkillLevel = 25;
  a.SectSkillExp = 2525;
  a.MartialTendency = 300;
  a.Partner1Id = 20004;
  a.Partner1Affinity = 50;
  a.Partner2Id = 20005;
  a.Partner2Affinity = 60;
  for (int i = 0; i < 15; ++i) {
    a.EquippedKongfu[i] = static_cast<uint16_t>(kSampleEquippedArt0 + i);
    a.Skills[i] = {static_cast<uint16_t>(10 + i), 1000 * i};
  }
  a.ReadingLevel = 30;
  a.ReadingExp = 3030;
  a.TradeLevel = 40;
  a.TradeExp = 4040;
  a.InnerPowerRatio = 55;
  a.KongfuCount = 20;
  for (int i = 0; i < 50; ++i)
    a.Kongfu[i] = {static_cast<uint8_t>(i & 1), static_cast<uint16_t>(i + 1), 100 * i,
                   static_cast<uint16_t>(i < 20 ? 1900 + i : 0)};
  for (int i = 0; i < 11; ++i) a.LifeSkills[i] = {static_cast<uint8_t>(5 * i), 50 * i};
  a.FigureKind = 4;
  a.BodyFigure = 131;
  a.RecommendValue = 6;
  a.RecommendDone = 1;
  a.Attr252 = 252;
  a.Attr253 = 253;
  a.Attr254 = 254;
  a.Attr255 = 255;
  a.Attr247 = 247;
  a.Attr248 = 248;
  a.Attr249 = 249;
  a.Attr238 = 238;
  a.Attr239 = 239;
  a.Attr245 = 245;
  a.MentorVotes = -3;
  a.LotteryValue = 123456;
  // The last byte is the game-master flag: off for a sample role.
  r.Tail = {1, 0, 3, 45321.25, 1, 17, 0x0102, 0};
  return r;
}

std::string EncodeAttributeBlock(const RoleAttributes& a) {
  std::string o;
  PutU16(o, a.JingMax);
  PutU16(o, a.Jing);
  PutI32(o, a.QiMax);
  PutI32(o, a.Qi);
  PutU16(o, a.ShenMax);
  PutU16(o, a.Shen);
  PutI32(o, a.InnerPower);
  PutI32(o, a.InnerPowerMax);
  for (uint8_t b : a.Base) PutU8(o, b);
  PutU16(o, a.LearnPoints);
  PutI32(o, a.Attack);
  PutI32(o, a.Defense);
  PutU32(o, a.CombatExp);
  PutI32(o, a.MartialAttack);
  PutI32(o, a.HiddenAttack);
  PutI32(o, a.MedicinePower);
  PutI32(o, a.WeaponStrength);
  PutI32(o, a.ArmourStrength);
  PutU16(o, a.Load);
  PutU16(o, a.MedicineDose);
  PutU8(o, a.Satiety);
  PutU16(o, a.ServerLoadLimit);
  PutU8(o, a.Water);
  PutI32(o, a.KillingAura);
  PutU8(o, a.PKValue);
  PutI32(o, a.EntryPoint);
  PutI32(o, a.Bounty);
  PutU32(o, a.Money);
  PutU32(o, a.Fame);
  for (int i = 0; i <= 20; ++i) PutI16(o, a.Status[i]);
  PutU32(o, a.Birthday[0]);
  PutU32(o, a.Birthday[1]);
  PutU8(o, a.Sex);
  PutU16(o, a.SectId);
  PutI32(o, a.MasterId);
  PutI32(o, a.SpouseId);
  PutU32(o, a.JianghuExp);
  PutU16(o, static_cast<uint16_t>(a.GoodEvil + 2000));
  PutU16(o, a.OrgId);
  PutU16(o, a.PartyId);
  PutU8(o, a.SectSkillLevel);
  PutI32(o, a.SectSkillExp);
  PutU16(o, static_cast<uint16_t>(a.MartialTendency + 2000));
  PutI32(o, a.Partner1Id);
  PutU8(o, a.Partner1Affinity);
  PutI32(o, a.Partner2Id);
  PutU8(o, a.Partner2Affinity);
  for (uint16_t k : a.EquippedKongfu) PutU16(o, k);
  for (const auto& s : a.Skills) {
    PutU16(o, s.Level);
    PutI32(o, s.Exp);
  }
  PutU16(o, a.ReadingLevel);
  PutI32(o, a.ReadingExp);
  PutU16(o, a.TradeLevel);
  PutI32(o, a.TradeExp);
  PutU8(o, a.InnerPowerRatio);
  PutU8(o, a.KongfuCount);
  for (int i = 0; i < 16; ++i) PutKongfu(o, a.Kongfu[i]);
  for (const auto& s : a.LifeSkills) {
    PutU8(o, s.Level);
    PutI32(o, s.Exp);
  }
  PutU8(o, a.FigureKind);
  PutU8(o, a.BodyFigure);
  PutU8(o, a.RecommendValue);
  PutU8(o, a.RecommendDone);
  for (uint32_t v : {a.Attr252, a.Attr253, a.Attr254, a.Attr255, a.Attr247, a.Attr248, a.Attr249})
    PutU32(o, v);
  PutU8(o, a.Attr238);
  PutU8(o, a.Attr239);
  PutU8(o, a.Attr245);
  PutI32(o, a.MentorVotes);
  PutU32(o, a.LotteryValue);
  for (int i = 16; i < 50; ++i) PutKongfu(o, a.Kongfu[i]);
  for (int i = 21; i <= 27; ++i) PutI16(o, a.Status[i]);
  return o;
}

std::string EncodeEnterBlock(const SampleRole& r) {
  std::string o;
  PutI32(o, r.RoleId);
  PutShort(o, r.Name, 16);
  PutShort(o, r.Nickname, 16);
  PutU16(o, r.Map);
  PutU16(o, 0);
  PutU16(o, r.X);
  PutU16(o, 0);
  PutU16(o, r.Y);
  PutU16(o, 0);
  return o;
}

SampleRole SampleRecordOf(const SampleRole& who) {
  SampleRole r = MakeSampleRole(who.RoleId);
  r.Name = who.Name;
  r.Nickname = who.Nickname;
  r.Attributes.FigureKind = who.Attributes.FigureKind;
  r.Attributes.BodyFigure = who.Attributes.BodyFigure;
  return r;
}

std::string BuildEnterWorldBody(const SampleRole& r) {
  std::string o;
  PutI32(o, r.GameTime);
  o += ItemList(r.Items);
  for (const RoleItem& w : r.Worn) PutItem(o, w);
  o += EncodeEnterBlock(r);
  o += EncodeAttributeBlock(r.Attributes);
  const RoleTail& t = r.Tail;
  PutU8(o, t.OrgFightDayOpen);
  PutU8(o, t.CommandPanelVariant);
  PutU8(o, t.DayFlag);
  uint64_t bits = 0;
  std::memcpy(&bits, &t.LastSyncTime, sizeof bits);
  for (int i = 0; i < 8; ++i) PutU8(o, static_cast<uint8_t>(bits >> (8 * i)));
  PutI32(o, t.AssistantEnabled);
  PutI32(o, t.StageValue);
  PutU16(o, t.StageSwitch);
  PutU8(o, t.GmFlag);
  return o;
}

std::string BuildRoleDataBody(const SampleRole& r) {
  std::string o;
  PutI32(o, r.RoleId);
  for (int i = 0; i < 4; ++i) PutU16(o, 0);
  o += ItemList(r.Items);
  o += EncodeEnterBlock(r);  // the name record
  o += EncodeAttributeBlock(r.Attributes);
  return o;
}

std::string BuildRoleRefreshBody(const SampleRole& r) {
  return EncodeEnterBlock(r) + EncodeAttributeBlock(r.Attributes);
}

}  // namespace testserver
