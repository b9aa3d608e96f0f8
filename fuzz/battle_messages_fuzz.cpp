// The battle's messages (198, 210, 211, 212, 213, 215, 216, 217, 219, 220, 221, 225,
// 230, 235, 247, 253 and a code without a layout) in any order and form on a small laid-out
// field, with frames of the rules, an AI step of every side-2 unit (its
// record as the behaviour entry made of the same bytes gives it) and the
// battle view between them; then the battle's readers of outside files on
// the same bytes: the area entry, the random table and a behaviour entry. A bad body may only end its message with the
// client's range error; the unit counts, cells and marks always stay inside
// their tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/battle_area_entry.h"
#include "battle/battle_messages.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "graphics/pictures/qel_graph.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "sampledata/mrg_writer.h"

namespace {

constexpr int kSide = 12;

TZarn_Fight& Battle() {
  static TZarn_Fight* fight = [] {
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    return ZarnFight;
  }();
  return *fight;
}

// A fresh small field: every cell of a 12 x 12 square in the area, start
// cells of side 1 on the first row and of side 2 on the last; no units.
void ResetField(TZarn_Fight& f) {
  for (int i = 0; i < kBattleUnitSlots; ++i)
    for (Human* u : {&f.FSide1Units[i], &f.FSide2Units[i]}) {
      TGTime* timer = u->Timer;
      KTime* effect = u->EffectPeriod;
      KTime* reload = u->ReloadPeriod;
      TKImage* picture = u->EffectPicture;
      *u = Human{};
      u->Timer = timer;
      u->EffectPeriod = effect;
      u->ReloadPeriod = reload;
      u->EffectPicture = picture;
    }
  f.FSide1Count = f.FSide2Count = 0;
  for (UnitAIRecord& r : f.FUnitAI) r = UnitAIRecord{};
  for (int32_t& n : f.FMarkCount) n = 0;
  for (int m = 0; m <= kSide + 1; ++m)
    for (int n = 0; n <= kSide + 1; ++n) f.Cell(m, n).GroundItem = 0;
  for (int m = 0; m <= kSide + 1; ++m)
    for (int n = 0; n <= kSide + 1; ++n) {
      AreaCell& a = f.Area(m, n);
      a.InArea = m < kSide && n < kSide;
      a.Deploy = m == 0 ? 1 : (m == kSide - 1 ? 2 : 0);
      a.StartMark = (m == 0 || m == kSide - 1) ? 1 : 0;
      a.Terrain = 1;
      for (int side = 0; side < 256; ++side) f.Presence(m, n, side) = 0;
    }
  f.FFieldWidth = 1200;
  f.FFieldHeight = 800;
  f.ResetForEntry(1);
  f.ComputeCellPositions();
  Zarn().FFieldLoaded = true;
  Zarn().FOver = false;
}

void CheckTables(const TZarn_Fight& f) {
  if (f.FSide1Count > kBattleUnitSlots || f.FSide2Count > kBattleUnitSlots) std::abort();
  for (int list = 0; list < 3; ++list)
    if (f.FMarkCount[list] < 0 || f.FMarkCount[list] > TZarn_Fight::kMarksPerList) std::abort();
  for (int i = 0; i < kBattleUnitSlots; ++i)
    for (const Human* u : {&f.FSide1Units[i], &f.FSide2Units[i]})
      if (u->Placed && (u->CellMajor > kBattleCellMax || u->CellMinor > kBattleCellMax))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqel_PlainPic frame(160, 120);
  TZarn_Fight& f = Battle();
  ResetField(f);
  // The behaviour records the AI reads while units take them unchanged.
  const std::string& folder = fuzzscratch::Folder("qel_battle_fuzz", {"FightDat", "rol"});
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    const std::string savedShare = qel_SharePath;
    qel_SharePath = folder;
    sampledata::WriteMrg(folder + "rol/Beh.mrg", {{"Fuzz", input}});
    Zarn().LoadBehaviourTable("FightDat\\Fuzz.dat");
    qel_SharePath = savedShare;
  }
  static constexpr int kCodes[] = {198, 210, 211, 212, 213, 215, 216, 230, 235, 247, 253, 240, 217, 219, 220, 221, 225};
  constexpr size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input; a selector past the codes draws a frame.
  size_t i = 0;
  while (i + 2 <= size) {
    const size_t selector = data[i] % (kCodeCount + 1);
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kCodeCount) {
      // A frame: the rules' step (walks, arrivals, deaths, the outcome),
      // the playback and the view.
      f.Step();
      for (int u = 0; u < f.FSide2Count; ++u) {
        f.FSide2Units[u].AI = f.FUnitAI[u];
        f.FSide2Units[u].Gauge = 35;
        f.RunUnitAI(u);
      }
      f.PlayActions(true);
      Zarn().DrawView(frame);
    } else {
      try {
        TNetMsgReader reader(body);
        ApplyBattleMessage(kCodes[selector], reader);
      } catch (const EQelError&) {
      }
    }
    CheckTables(f);
  }

  // The readers of outside files, on the whole input.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TBattleAreaEntry entry;
  if (ParseBattleAreaEntry(bytes, entry) &&
      (entry.Layout.empty() || entry.Layout.size() > kBattleLayoutNameMax || entry.Area > 9))
    std::abort();
  const std::string savedShare = qel_SharePath;
  qel_SharePath = folder;
  fuzzscratch::WriteFile(folder + "FightDat/RandomTab.Dat", bytes);
  Zarn().LoadRandomTable();
  sampledata::WriteMrg(folder + "rol/Beh.mrg", {{"Fuzz", bytes}});
  Zarn().LoadBehaviourTable("FightDat\\Fuzz.dat");
  qel_SharePath = savedShare;
  return 0;
}
