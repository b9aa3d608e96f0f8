// The scene's two preparations of a battle the server started, with every
// value of the battle-start message arbitrary, the war record of the named
// event effect made of the same bytes, the twelve headquarters seats and the
// role's level from the input, and the rest of the input as the race's cell
// file. The event preparation either refuses a war outside the script or
// fills the battle state; the server preparation always does. Afterwards
// every piece and seat lies on the battle grid, the opponent list agrees
// with its count and names keep to 20 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "login_stage.h"
#include "sample_town.h"
#include "scene/effects/effect_host.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"

namespace {

// Reads the input front to back; past its end every value is 0.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  int32_t I32() { return static_cast<int32_t>(U16() | static_cast<uint32_t>(U16()) << 16); }
  std::string Text(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(U8()));
    return s;
  }
  std::string Rest() {
    const size_t from = at_ < size_ ? at_ : size_;
    at_ = size_;
    return std::string(reinterpret_cast<const char*>(data_) + from, size_ - from);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Seats and level from the input; every window or map the preparations ask
// for is taken and forgotten.
class SeatHost : public TEffectHost {
 public:
  bool HeadquartersSeat(int seat, int32_t& id, uint16_t& col, uint16_t& row) const override {
    if (seat < 1 || seat > 12) return false;
    const Seat& s = seats[seat - 1];
    id = s.id;
    col = s.col;
    row = s.row;
    return true;
  }
  int32_t RoleLevel() const override { return level; }
  void LoadHeadquartersMap(int32_t, const std::vector<THqPiece>&) override {}
  void Open(const std::string&, const std::vector<int64_t>&) override {}
  struct Seat {
    int32_t id = 0;
    uint16_t col = 0, row = 0;
  };
  Seat seats[12];
  int32_t level = 0;
};

std::vector<TPelk_WarEntry> Entries(Bytes& in) {
  std::vector<TPelk_WarEntry> v(in.U8() % 8);
  for (TPelk_WarEntry& e : v) {
    e.A = in.U8() % 7;
    e.B = static_cast<int16_t>(in.U16());
    e.C = in.I32();
    e.D = in.I32();
    e.E = in.I32();
  }
  return v;
}

void Check(const TBattlePrepState& s) {
  if (s.Pieces.size() > static_cast<size_t>(kHqCellRecords)) std::abort();
  for (const THqPiece& p : s.Pieces)
    if (p.Kind == 0 || p.X >= kBattleGridSide || p.Y >= kBattleGridSide) std::abort();
  for (const auto& [cell, id] : s.SeatCells)
    if (cell < 0 || cell >= kBattleGridSide * kBattleGridSide || id == 0) std::abort();
  if (s.OpponentCount < 0 || static_cast<size_t>(s.OpponentCount) != s.Opponents.size())
    std::abort();
  for (const TBattleOpponent& o : s.Opponents)
    if (o.Name.size() > 20) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_battle_start_fuzz");
  (void)stage;
  fuzzsupport::WriteSampleTownOnce();
  std::filesystem::create_directories(qel_SharePath + "dat");
  Bytes in(data, size);
  TBattleStartValues v;
  v.OpponentId = in.I32();
  v.SideMode = in.U8();
  v.WarIndex = in.U16();
  v.EndValue = in.I32();
  v.BattleMap = in.I32();
  v.BattleType = in.U8();
  v.RewardByte = in.U8();
  v.BattleKind = in.U8();
  v.Flag = in.U8();
  v.FlagByte = in.U8();
  SeatHost host;
  host.level = in.U16();
  for (SeatHost::Seat& s : host.seats) {
    s.id = in.I32();
    s.col = in.U16();
    s.row = in.U16();
  }
  TPelk_War war;
  war.FWarNext1 = in.I32();
  war.FWarNext2 = in.I32();
  war.FWarByte1 = in.U8();
  war.FWarByte2 = in.U8();
  war.FWarByte3 = in.U8();
  war.FWarB = in.I32();
  war.FSides.resize(in.U8() % 8);
  for (TPelk_Side& side : war.FSides) {
    side.A = static_cast<int16_t>(in.U16());
    side.Name = in.Text(in.U8() % 32);
    side.B = in.U8();
    side.C = in.U8();
    side.D = in.U8();
  }
  war.FList15a = Entries(in);
  war.FList15b = Entries(in);
  // What is left is the cell file of whichever race the values name.
  const std::string cells = in.Rest();
  const int32_t n = (v.BattleMap % 9600 + 9600) % 9600;
  for (const char* name : {"Bomb", "NpcRace"})
    fuzzscratch::WriteFile(qel_SharePath + "dat/" + name + std::to_string(n) + ".dat", cells);

  TEffectHost* savedHost = qel_EffectHost;
  qel_EffectHost = &host;
  Tqel_SceneCtrl scene;
  fuzzsupport::EnterSampleTown(scene);
  if (v.WarIndex >= 0 && v.WarIndex < Pelk_Event->EffectTable.Count)
    Pelk_Event->EffectTable.Items[static_cast<size_t>(v.WarIndex)].FWar = war;
  if (scene.PrepareEventBattle(v)) Check(scene.FBattlePrep);
  scene.PrepareServerBattle(v);
  Check(scene.FBattlePrep);
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  qel_EffectHost = savedHost;
  for (const char* name : {"Bomb", "NpcRace"})
    std::remove((qel_SharePath + "dat/" + name + std::to_string(n) + ".dat").c_str());
  return 0;
}
