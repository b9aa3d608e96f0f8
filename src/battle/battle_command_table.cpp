// The battle command buttons: their captions and enabled states for the
// battle type and map, the art lists under them from the equipped arts and
// the weapon in hand, and their positions on screen, kept per role.
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/battle_hero_tables.h"
#include "battle/battle_own_role.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/game_tables.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

namespace {

constexpr const char* kPeaceCaptions[3] = {"和平(L)", "服务(L)", "全体(L)"};

bool InList(int v, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

void Disable(TableStructure* commands, std::initializer_list<int> buttons) {
  for (int b : buttons) commands[b].Enabled = 0;
}

void DisableRange(TableStructure* commands, int from, int to) {
  for (int b = from; b <= to; ++b) commands[b].Enabled = 0;
}

// Whether an ultimate art suits the weapon in hand (the list rule of the
// command table, which differs from the hotkey rule for the sect weapons).
bool UltimateSuitsForList(int art, int cls, uint16_t weapon) {
  if (InList(art, {5500, 5502, 5504, 5508, 5511, 5513, 5515, 5518, 5523, 5524, 5525, 5527, 5529}))
    return cls == 0 || weapon == 15901;
  if (InList(art, {5501, 5503, 5505, 5512, 5514, 5516, 5526})) return cls == 12 || weapon == 15904;
  if (InList(art, {5507, 5517})) return cls == 11 || weapon == 15902;
  if (InList(art, {5509, 5519, 5528}))
    return cls == 15 && !InList(weapon, {15901, 15902, 15903, 15904, 15906});
  if (InList(art, {5510, 5520, 5521})) return cls == 13 || weapon == 15906;
  if (art == 5522) return cls == 14 || weapon == 15903;
  return false;
}

std::string LayoutPath(const std::string& name) {
  return plat::ResolvePath(qel_SharePath + name);
}

std::string OwnLayoutName(int32_t id) {
  return "prlfile\\Btn" + std::to_string(id) + ".prl";
}

int32_t ReadI32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

}  // namespace

std::string BattleLayoutFileName(int32_t roleId) {
  return OwnLayoutName(roleId);
}

TLayoutRead ReadLayoutRecords(const std::string& bytes, bool ownerTest, int32_t owner,
                              TableStructure* commands) {
  TLayoutRead r;
  const size_t whole = bytes.size() / 8;
  for (size_t i = 0; i < whole; ++i) {
    if (i >= static_cast<size_t>(kBattleCommandSlots)) {
      r.Error = true;  // a 36th record
      return r;
    }
    commands[i].X = ReadI32(bytes, i * 8);
    commands[i].Y = ReadI32(bytes, i * 8 + 4);
    ++r.Records;
    if (ownerTest && i == 0 && commands[0].X != owner) return r;
  }
  // A cut record is a read error.
  if (bytes.size() % 8 != 0) r.Error = true;
  return r;
}

bool TZarn_Fight::IsModeAllowed(int mode, uint8_t mask) {
  return mode >= 1 && mode <= 8 && ((mask >> (mode - 1)) & 1) != 0;
}

int TZarn_Fight::WeaponClass(uint16_t itemCode) {
  // Item codes 101..105 stand for record 0.
  const uint8_t kind = (itemCode >= 101 && itemCode <= 105) ? 0 : battlerole::ItemKind(itemCode);
  return kind >= 1 && kind <= 5 ? 10 + kind : 0;
}

bool TZarn_Fight::IsArtBarredInSectContest(int32_t artId, int sect) const {
  if (FBattleType != 10) return false;
  const int f = artId / 100;
  switch (sect) {
    case 12:
      return InList(f, {10, 11, 15, 19, 23, 25, 26, 32, 33, 36});
    case 15:
      return InList(f, {10, 11, 12, 19, 23, 25, 26, 32, 33, 36});
    case 19:
      return f != 19;
    case 26:
      return InList(f, {10, 11, 12, 15, 19, 23, 25, 32, 33, 36});
    case 32:
      return InList(f, {10, 11, 12, 15, 19, 23, 25, 26, 33, 36});
    default:
      return false;
  }
}

bool TZarn_Fight::CanUseUniqueArt() const {
  const uint8_t mode = FSide1Units[0].RestrictMode;
  if (mode == 1 || mode == 2) return false;
  return battlerole::KnowsUltimateArt();
}

bool TZarn_Fight::IsKillCountMap() {
  const uint16_t map = battlerole::SceneMap();
  return map == 1750 || map == 1751;
}

bool TZarn_Fight::CanUseWeaponMove(int n) const {
  const uint8_t mode = FSide1Units[0].RestrictMode;
  if (FBattleType == 5 && (mode == 1 || mode == 2)) return false;
  // The stage controller's two special-weapon lists (a key value and two
  // button numbers a record) are filled by no message the protocol
  // describes: the attribute-weapon tables of message 50 carry no button
  // numbers. With both lists empty no weapon move is offered.
  (void)n;
  return false;
}

void TZarn_Fight::SetPeaceCaption() {
  const int mode = FCommandPanelMode <= 2 ? FCommandPanelMode : 0;
  FCommands[34].Caption.Assign(plat::Utf8ToGbk(kPeaceCaptions[mode]));
}

void TZarn_Fight::InitCommandTable() {
  const uint16_t scene = battlerole::SceneMap();
  for (int i = 1; i < kBattleCommandSlots; ++i) {
    TableStructure& b = FCommands[i];
    b.Enabled = 1;
    b.Flashing = 0;
    b.Caption.Assign(BattleCommandNames.At(i + 1));
    if (i == 4 && FBattleType == 10 &&
        ((scene >= 1706 && scene <= 1715) || scene == 1717 || scene == 1718))
      b.Enabled = 0;
    if (i == 8 || i == 11 || i == 21) b.Enabled = 0;
    if (i >= 22 && i <= 26) b.Enabled = CanUseBuffs() ? 1 : 0;
    if (i == 27 && !CanUseUniqueArt()) b.Enabled = 0;
    if ((i == 28 || i == 29) && !IsKillCountMap()) b.Enabled = 0;
    if (i >= 30 && i <= 33) b.Enabled = CanUseWeaponMove(i - 29) ? 1 : 0;
    if (i == 34 && FBattleType != 26) b.Enabled = 0;
  }
  TableStructure* c = FCommands;
  const uint8_t restrict = FSide1Units[0].RestrictMode;
  switch (FBattleType) {
    case 5:
      if (restrict == 1 || restrict == 2) {
        Disable(c, {2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 27});
        DisableRange(c, 15, 21);
      }
      break;
    case 6:
      if (scene == 64) Disable(c, {1, 4, 5, 18, 19});
      break;
    case 11:
    case 13:
      Disable(c, {5, 7, 8, 10, 11, 12, 13, 27});
      DisableRange(c, 15, 21);
      if (FBattleType == 13 && !(FBattleMap >= 9601 && FBattleMap <= 9605)) {
        c[10].Enabled = 1;
        Disable(c, {4, 6, 28});
        DisableRange(c, 22, 26);
      }
      break;
    case 12:
      if (scene == 2807) Disable(c, {4, 5, 6, 9, 10});
      break;
    case 14:
      if (FBattleMap == 211400) {
        // The control window's lock flag would refuse every other command
        // here too, but no message or control of the protocol sets it, so it
        // is never on.
        DisableRange(c, 2, 13);
        DisableRange(c, 15, 21);
        c[27].Enabled = 0;
      }
      break;
    case 15:
      DisableRange(c, 5, 9);
      Disable(c, {11, 12, 13, 27});
      DisableRange(c, 15, 21);
      c[2].Caption.Assign(SiegeBattleCommandNames.At(1));
      c[3].Caption.Assign(SiegeBattleCommandNames.At(2));
      c[4].Caption.Assign(SiegeBattleCommandNames.At(3));
      break;
    case 25:
      Disable(c, {4, 5, 6});
      break;
    case 32:
      if (scene == 2807) Disable(c, {4, 5, 18, 19});
      break;
    default:
      break;
  }
  // A battle starts in the mode the command panel holds.
  if (qel_CommandForm) FCommandPanelMode = qel_CommandForm->FBattleMode;
  SetPeaceCaption();
  LoadButtonLayout();
}

void TZarn_Fight::UpdateCommandTable() {
  for (int i = 1; i < kBattleCommandSlots; ++i) FCommands[i].ArtCount = 0;
  const uint16_t weapon = battlerole::WeaponCode();
  const int cls = WeaponClass(weapon);
  const bool sectWeapon = weapon >= 15901 && weapon <= 15906;
  static constexpr int kOwnSlotOfSectWeapon[6] = {11, 0, 1, 2, 3, 4};
  const int sect = battlerole::SectId();
  for (int s = 0; s < 15; ++s) {
    const int art = battlerole::EquippedArt(s);
    if (art == 0) continue;
    int kind = 0;
    if (s <= 4 || s == 11)
      kind = 3;
    else if (s == 5)
      kind = 17;
    else if (s == 6)
      kind = 19;
    else if (s == 7)
      kind = 18;
    else if (s == 8)
      kind = 5;
    else if (s == 9)
      kind = 6;
    else if (s == 10)
      kind = 16;
    else if (s == 14)
      kind = 4;
    else
      continue;  // slots 12 and 13
    const bool ultimate = art >= 5500 && art <= 5529;
    const bool suits = ultimate && UltimateSuitsForList(art, cls, weapon);
    if (suits) kind = 27;
    const bool listed =
        InList(s, {5, 7, 8, 9, 10, 14}) || (s == 0 && cls == 11) || (s == 1 && cls == 14) ||
        (s == 2 && cls == 12) || (s == 4 && cls == 13) ||
        (s == 3 && cls == 15 && !InList(weapon, {15901, 15902, 15903, 15904, 15906})) ||
        (sectWeapon && s == kOwnSlotOfSectWeapon[weapon - 15901]) || suits ||
        ((s == 6 || s == 11) && (cls == 0 || weapon == 15901));
    if (!listed) continue;
    TableStructure& b = FCommands[kind];
    bool duplicate = false;
    for (int e = 1; e <= b.ArtCount; ++e)
      if (b.Arts[e].ArtId == art) duplicate = true;
    if (!duplicate && !IsArtBarredInSectContest(art, sect) && b.ArtCount < kCommandArtSlots - 1) {
      ++b.ArtCount;
      b.Arts[b.ArtCount].ArtId = art;
      b.Arts[b.ArtCount].Level = static_cast<int16_t>(battlerole::KongfuLevel(art));
    }
    // Button 17 offers the modes of the internal art in its first entry.
    // Every role gets seven: no role is singled out for more.
    if (s == 5 && kind == 17) FCommands[17].ArtCount = 7;
  }
  FCommands[21].ArtCount = 10;
  FTableChanged = 1;
  if ((FBattleType == 11 || FBattleType == 13) && FJoinMode != 6) {
    // The hero records pick the fixed art of every button by the own unit's
    // class index.
    const int t = FSide1Units[0].TransformIndex;
    const THeroRecord11* h11 = FBattleType == 11 ? HeroRecord11(t) : nullptr;
    const THeroRecord13* h13 = FBattleType == 13 ? HeroRecord13(t) : nullptr;
    if (h11 || h13) {
      const int32_t art = h11 ? h11->ArtId : h13->ArtId;
      for (int i = 1; i < kBattleCommandSlots; ++i) {
        WugonRd& e = FCommands[i].Arts[FCommands[i].ArtCount];
        e.ArtId = art;
        e.Level = 100;
      }
    }
  }
  if (FAutoRunSpecial) RunSpecialAttackNow();
  if (FAutoRunUnique) RunUniqueArtNow();
}

namespace {

void RunArtNow(TZarn_Fight& f, uint8_t command) {
  ClearAmmunition(f.FSide1Units[0]);
  f.FActiveCommand = 0;
  f.FCurrentCommand.MenuLevel = 0;
  f.RefreshHighlights(3, 0);
  f.FCurrentCommand.MenuLevel = 1;
  f.FActiveCommand = command;
  f.FSelectedCommand = command;
  f.RunCommand(true);
}

}  // namespace

void TZarn_Fight::RunSpecialAttackNow() {
  RunArtNow(*this, 3);
  FAutoRunSpecial = 0;
}

void TZarn_Fight::RunUniqueArtNow() {
  RunArtNow(*this, 27);
  FAutoRunUnique = 0;
}

namespace {

bool DefaultsWanted(const TableStructure* c, int32_t owner) {
  bool zero = true, own = true;
  for (int i = 22; i <= 25; ++i) {
    zero = zero && c[i].X == 0;
    own = own && c[i].X == owner;
  }
  return zero || own;
}

void PutBuffDefaults(TableStructure* c) {
  for (int k = 0; k < 4; ++k) {
    c[22 + k].X = 30 + 40 * k;
    c[22 + k].Y = 400;
  }
  c[26].X = 15;
  c[26].Y = 440;
}

}  // namespace

void TZarn_Fight::LoadButtonLayout() {
  const int32_t owner = battlerole::RoleId();
  const std::string own = LayoutPath(OwnLayoutName(owner));
  const bool ownExists = plat::FileExists(own);
  std::string bytes;
  const bool read =
      plat::ReadWholeFile(ownExists ? own : LayoutPath("FightDat\\Button.dat"), bytes);
  if (read) {
    const TLayoutRead r = ReadLayoutRecords(bytes, true, owner, FCommands);
    if (!r.Error && DefaultsWanted(FCommands, owner)) PutBuffDefaults(FCommands);
  }
  if (FCommands[0].X != owner) {
    std::string defaults;
    if (plat::ReadWholeFile(LayoutPath("FightDat\\BtDefine.dat"), defaults)) {
      const TLayoutRead r = ReadLayoutRecords(defaults, false, owner, FCommands);
      if (r.Error) {
        plat::MessageBox("BtDefine.dat Error", "");
      } else {
        bool zero = true;
        for (int i = 22; i <= 25; ++i) zero = zero && FCommands[i].X == 0;
        if (zero) PutBuffDefaults(FCommands);
        if (FCommands[34].X == 0) {
          FCommands[34].X = 700;
          FCommands[34].Y = 370;
        }
        for (int k = 0; k < 4; ++k)
          if (FCommands[30 + k].X == 0) {
            FCommands[30 + k].X = 50 + 44 * k;
            FCommands[30 + k].Y = 15;
          }
      }
    }
  }
  if (!ownExists) SaveButtonLayout();
}

void TZarn_Fight::SaveButtonLayout() {
  std::string out;
  out.reserve(kBattleCommandSlots * 8);
  auto put = [&out](int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  };
  // Record 0 names the owner: the own unit's id, or the role's while the
  // battle has not placed the unit yet (an id of 0 would fail the owner
  // test of every later load, and the layout would never be read again).
  const int32_t owner = FSide1Units[0].ID != 0 ? FSide1Units[0].ID : battlerole::RoleId();
  for (int i = 0; i < kBattleCommandSlots; ++i) {
    put(i == 0 ? owner : FCommands[i].X);
    put(FCommands[i].Y);
  }
  const std::string folder = plat::ResolvePath(qel_SharePath + "prlfile");
  plat::CreateDir(folder);
  // Written to a temporary name and renamed, so a cut write never leaves
  // half a layout behind; by the writer thread, as the battle's first frame
  // saves it and must not wait for the disk.
  plat::WriteWholeFileSoon(LayoutPath(OwnLayoutName(battlerole::RoleId())), std::move(out));
}
