// Team hero battle figures. A move message (252/22) of 100 moving heroes
// with the battle's bookkeeping, beside a plain loop over the same entries
// that only finds each unit and sets its cell (goal: within 3 times); and
// the battle bar's paint per frame (background, bars, attributes, items,
// command and skill buttons) beside a copy of its 800 x 156 pixels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle_bench_field.h"
#include "features/herobattle/hero_battle_messages.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "platform/surface.h"
#include "sampledata/font_writer.h"
#include "sampledata/hero_battle_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "world/man/man_manager.h"

namespace {

constexpr int kMovers = 100;
constexpr int32_t kFirstId = 5000;

struct MoveSetup {
  MoveSetup() {
    TZarn_Fight& f = EnterBenchBattle(120, 9000, 6000, [](int, int) { return uint8_t{1}; });
    f.ResetForEntry(0);
    f.ComputeCellPositions();
    f.FBattleKind = 19;
    for (int i = 1; i <= kMovers; ++i) {
      Human& u = f.FSide1Units[i];
      u.Active = 1;
      u.ID = u.Kind = kFirstId + i;
      u.Side = static_cast<uint8_t>(1 + i % 2);
      u.Life = u.MaxLife = 500;
      f.PlaceUnitOnCell(u, 10 + i % 90, 10 + i / 10, false);
      f.AddPresence(1, u.CellMajor, u.CellMinor, u.Side, 0);
    }
    f.RecountUnits();
    // Two bodies: every hero one cell on, then back.
    for (int way = 0; way < 2; ++way) {
      std::string& b = bodies[way];
      for (int i = 1; i <= kMovers; ++i) {
        const uint16_t m = static_cast<uint16_t>(10 + i % 90),
                       n = static_cast<uint16_t>(10 + i / 10);
        lebytes::PutI32(b, kFirstId + i);
        lebytes::PutU16(b, way == 0 ? m : m);
        lebytes::PutU16(b, way == 0 ? n : static_cast<uint16_t>(n + 1));
        lebytes::PutU16(b, m);
        lebytes::PutU16(b, way == 0 ? static_cast<uint16_t>(n + 1) : n);
      }
    }
  }
  std::string bodies[2];
};

MoveSetup& M() {
  static MoveSetup s;
  return s;
}

void BM_HeroMoves(benchmark::State& state) {
  MoveSetup& s = M();
  int way = 0;
  for (auto _ : state) {
    TNetMsgReader body(s.bodies[way]);
    HandleHeroUnits(22, body);
    HeroUnitBookkeeping(*ZarnFight);
    way ^= 1;
    benchmark::DoNotOptimize(ZarnFight->FSide1Units[1].CellMinor);
  }
}
BENCHMARK(BM_HeroMoves);

// The least any handler of the entries does: read each, find its unit by
// id among the first list and set its cell.
void BM_PlainMoveLoop(benchmark::State& state) {
  MoveSetup& s = M();
  int way = 0;
  for (auto _ : state) {
    const std::string& b = s.bodies[way];
    const uint8_t* p = lebytes::Bytes(b);
    TZarn_Fight& f = *ZarnFight;
    for (size_t at = 0; at + 12 <= b.size(); at += 12) {
      const int32_t id = lebytes::I32(p, at);
      for (int n = 1; n < f.FUnitCount; ++n) {
        Human& u = f.FSide1Units[n];
        if (u.ID != id) continue;
        u.CellMajor = static_cast<uint8_t>(lebytes::U16(p, at + 8));
        u.CellMinor = static_cast<uint8_t>(lebytes::U16(p, at + 10));
        break;
      }
    }
    way ^= 1;
    benchmark::DoNotOptimize(f.FSide1Units[1].CellMinor);
  }
}
BENCHMARK(BM_PlainMoveLoop);

struct BarSetup {
  BarSetup() {
    char name[] = "/tmp/qel_hero_bar_bench_XXXXXX";
    const std::string dir = std::string(mkdtemp(name)) + "/";
    sampledata::WriteFontFiles(dir, 0, sampledata::BuildFontImages(0));
    std::filesystem::create_directories(dir + "pic");
    sampledata::WriteUiPicArchive(dir + "pic/menu.mrg", sampledata::HeroBattlePictures());
    qel_SharePath = dir;
    qel_ChineseType = 0;
    LoadFonts();
    SetGlyphCacheClass(2);
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    cache = std::make_unique<Tqel_CachePicDB>(dir + "pic/menu.mrg");
    qel_CachePicDB = cache.get();
    std::filesystem::remove_all(dir);
    qel_BackSurface = &back;
    mans = std::make_unique<Tqel_ManManager>(5);
    qel_Mans = mans.get();
    mans->MyRole->SetMap(17001);
    ParseDotaHeroTable(sampledata::DotaHeroFileBytes(), DotaHeroTable);
    TDotaPlayerRec& p = DotaPlayers[0];
    p.FPlayerId = mans->MyRole->FRoleID;
    p.FHero = 1;
    p.FLevel = 5;
    p.FDamageMin = 30;
    p.FDamageMax = 42;
    p.FArmour = 9;
    p.FDamageBonus = 6;
    p.FStrengthBonus = 60002;
    p.FExp = 340;
    p.FExpNext = 500;
    p.FQi = 620;
    p.FQiMax = 800;
    p.FInnerPower = 150;
    p.FInnerPowerMax = 300;
    p.FGold = 1250;
    p.FSkillLevels = {1, 1, 0, 0};
    p.FSkillPoints = 2;
    p.FItems[0] = {32201, 1};
    p.FItems[1] = {32202, 2};
    panel = std::make_unique<Tdosk_Warkind_19_Form>();
    panel->FShownSlot = panel->FHeroSlot = 1;
    panel->FCommandMode = 2;  // nothing handed to a battle
    panel->LoadHeroSkills();
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  std::unique_ptr<Tqel_CachePicDB> cache;
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tdosk_Warkind_19_Form> panel;
};

BarSetup& B() {
  static BarSetup s;
  return s;
}

void BM_HeroBarPaint(benchmark::State& state) {
  BarSetup& s = B();
  for (auto _ : state) {
    s.panel->Paint();
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_HeroBarPaint);

// The bar's 800 x 156 pixels copied once: the least a full repaint costs.
void BM_BarAreaCopy(benchmark::State& state) {
  std::vector<uint16_t> from(800 * 156, 0x1234), to(800 * 156);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_BarAreaCopy);

}  // namespace
