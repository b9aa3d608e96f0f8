// One frame of 200 men as the player sees them: each figure with a status
// effect, mark C and an aura, four label lines (sect, title, nickname,
// name), and 20 of them talking in bubbles; drawn through the map view's
// DrawWorld and its overlay passes. The peer is the floor of bare keyed
// blits of the same layers: three figure layers, one glyph cell per
// character of the labels and bubbles, and one mark frame a man.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/codepage.h"
#include "sampledata/font_writer.h"
#include "sampledata/item_files.h"
#include "sampledata/man_pictures_writer.h"
#include "sampledata/sprite_writers.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "bench_runs.h"

namespace {

constexpr int kMen = 200;
constexpr int kTalkers = 20;
constexpr int kLayersPerMan = 3;

struct LabelOptions : TMapViewOptions {
  uint8_t OptionByte(int n) const override {
    return n == kOptionNameLabels || n == kOptionLifeSkillTitles ? 1 : 0;
  }
};

struct Crowd {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("qel_man_overlays_bench_" + std::to_string(getpid()));
  std::unique_ptr<Tmainrole> role;
  std::unique_ptr<Tqel_Chinese> text;
  std::unique_ptr<Tqel_PlayerManager> players = std::make_unique<Tqel_PlayerManager>();
  std::unique_ptr<Tqel_ManManager> mans;
  plat::Surface back{800, 600};
  LabelOptions options;
  Tqel_MapCtrl view;
  std::string bubble = plat::Utf8ToGbk("客官里边请，今天的酒刚开坛");
  int glyphCells = 0;

  Crowd() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir / "Dat");
    sampledata::WriteItemFiles(root);
    sampledata::WriteSpriteFiles(root);
    sampledata::WriteManPictureArchives(root);
    sampledata::WriteFontFiles(root, 0, sampledata::BuildFontImages(0));
    qel_ChineseType = 0;
    LoadFonts();
    SetGlyphCacheClass(2);
    text = std::make_unique<Tqel_Chinese>();
    qel_Chinese = text.get();
    LoadItemTable();
    BuildItemCodeIndex();
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    qel_MainRole = role.get();
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_LightMap.SetSize(kFrameWidth, kFrameHeight);
    qel_BackSurface = &back;
    qel_MapViewOptions = &options;
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans.get();
    qel_MapCtrl = &view;
    view.SetMapSize(4000, 4000);
    std::mt19937 random(7);
    for (int i = 0; i < kMen; ++i) {
      Tqel_Man* m = i == 0 ? mans->MyRole : mans->GetMan(mans->AddMan(100 + i));
      m->NowMap = 2000;
      m->FX = 20 + static_cast<int32_t>(random() % 760);
      m->FY = 60 + static_cast<int32_t>(random() % 540);
      m->FDir = static_cast<uint8_t>(i % 8);
      m->SetBodyFigure(i % 2 ? 1 : 128);
      m->SetName(plat::Utf8ToGbk("侠客") + std::to_string(i));
      Tqel_Player* p = m->Player();
      p->SetNickname(plat::Utf8ToGbk("无名"));
      p->FFactionId = 11;
      m->FTitle = 12;
      m->FStatus = 1;
      m->FAura = 1 + i % 4;
      mans->SetManMark(m->FRoleID);
      if (i < kTalkers) m->FBubbleText = bubble;
      // Sect (3), title (5), nickname (2), name (2 + digits).
      glyphCells += 3 + 5 + 2 + 2 + static_cast<int>(std::to_string(i).size());
      if (i < kTalkers) glyphCells += 2 + 2 + static_cast<int>(bubble.size()) / 2;
    }
  }
  ~Crowd() {
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
    qel_MapViewOptions = nullptr;
    qel_BackSurface = nullptr;
    qel_Chinese = nullptr;
    qel_MainRole = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Crowd& C() {
  static Crowd c;
  return c;
}

void BM_MenWithOverlaysFrame(benchmark::State& state) {
  Crowd& c = C();
  for (auto _ : state) {
    c.view.DrawWorld();
    c.view.DrawOverlays();
    c.view.DrawFightMarks();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_MenWithOverlaysFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same layers as bare keyed copies of ready pictures.
void BM_OverlaysBareKeyedBlits(benchmark::State& state) {
  Crowd& c = C();
  Tmainrole& m = *c.role;
  int32_t slot = -1;
  m.GetBodySprite(1, 7, 0, 0, slot);
  const BodySpriteSlot& body = m.BodySlots[slot];
  const SpriteFrameRecord& f = body.Frames[0];
  m.Expander.ExpandFrame(0, 0, 0, f.Width, f.Height, body.FramePixels[0], body.Palette.data(), 0);
  Tqel_PlainPic figure(m.Expander.Width, m.Expander.Height);
  for (int i = 0; i < figure.FWidth * figure.FHeight; ++i) figure.FPixels[i] = m.Expander.Buffer[i];
  figure.SetTransparent(true);
  figure.SetKeyColor(0);
  Tqel_PlainPic cell(12, 12), mark(150, 150);
  for (int i = 0; i < 144; ++i) cell.FPixels[i] = i % 3 ? 0xFFFF : 0;
  for (int i = 0; i < 150 * 150; ++i) mark.FPixels[i] = i % 5 ? 0x0410 : 0;
  cell.SetTransparent(true);
  mark.SetTransparent(true);
  Tqel_PlainPic& target = qel_FrameBuffer;
  const benchruns::RunsPicture figureRuns(figure), markRuns(mark), cellRuns(cell);
  for (auto _ : state) {
    int cells = c.glyphCells;
    for (int i = 0; i < kMen; ++i) {
      const Tqel_Man* man = c.mans->GetMan(i);
      for (int l = 0; l < kLayersPerMan; ++l) figureRuns.Draw(target, man->FX - 28, man->FY - 150);
      markRuns.Draw(target, man->FX - 75, man->FY - 105);
      for (int k = 0; k < 15 && cells > 0; ++k, --cells)
        cellRuns.Draw(target, man->FX - 40 + 12 * (k % 6), man->FY - 118 + 18 * (k / 6));
    }
    for (; cells > 0; --cells) cellRuns.Draw(target, 100 + cells % 500, 100);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_OverlaysBareKeyedBlits)->Unit(benchmark::kMicrosecond);

}  // namespace
