// One frame of a crowded scene: 200 dressed player figures (shadow, body,
// clothes and weapon) and 200 creatures (ground shadow and body) drawn into
// the 800x600 frame buffer from the sample sprites, beside the floor of the
// same number of plain keyed blits of already expanded frames of the
// figures' size (what drawing costs without the frame expansion, dye,
// lookups and placement rules).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/item_files.h"
#include "sampledata/sprite_writers.h"
#include "foundation/tables/item_table.h"
#include "bench_runs.h"

namespace {

constexpr int kFigures = 200, kCreatures = 200;
constexpr int32_t kCreatureSprites[] = {10001, 10002, 10003, 10010, 10011, 10100, 10598};

struct Scene {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_figures_bench_" + std::to_string(getpid()));
  std::unique_ptr<Tmainrole> role;
  Tqel_PlainPic frame{kFrameWidth, kFrameHeight};

  Scene() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir / "Dat");
    sampledata::WriteItemFiles(root);
    sampledata::WriteSpriteFiles(root);
    LoadItemTable();
    BuildItemCodeIndex();
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static int X(int i) { return 30 + (i * 37) % 740; }
  static int Y(int i) { return 100 + (i * 53) % 500; }
};

Scene& S() {
  static Scene s;
  return s;
}

void BM_FiguresFrame(benchmark::State& state) {
  Scene& s = S();
  Tmainrole& m = *s.role;
  for (auto _ : state) {
    for (int i = 0; i < kFigures; ++i) {
      std::array<uint16_t, 3> parts{22001, 11001, 0};
      const int32_t figure = i % 3 == 2 ? 128 : 1 + i % 2;
      if (figure == 128) parts = {24001, 12001, 0};
      m.DrawRole(Scene::X(i), Scene::Y(i), nullptr, figure, 1 + i % 2, i % 8, i % 2, parts, s.frame,
                 0, 0, 1, 1, 0, 0, 0);
    }
    for (int i = 0; i < kCreatures; ++i)
      m.DrawNpc(Scene::X(i + 7), Scene::Y(i + 11), nullptr, kCreatureSprites[i % 7], 1, i % 8, i,
                s.frame, 0, 0, 1, 1, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kFigures + kCreatures));
}
BENCHMARK(BM_FiguresFrame)->Unit(benchmark::kMicrosecond);

// The peer: as many keyed blits as the scene draws layers (four a player
// figure, two a creature), each of a 56x96 figure frame.
void BM_PlainKeyedBlitsOfTheSameLayers(benchmark::State& state) {
  Scene& s = S();
  Tmainrole& m = *s.role;
  int32_t slot = -1;
  m.GetBodySprite(1, 1, 0, 0, slot);
  const BodySpriteSlot& body = m.BodySlots[slot];
  const SpriteFrameRecord& f = body.Frames[0];
  m.Expander.ExpandFrame(0, 0, 0, f.Width, f.Height, body.FramePixels[0], body.Palette.data(), 0);
  Tqel_PlainPic source(m.Expander.Width, m.Expander.Height);
  for (int i = 0; i < source.FWidth * source.FHeight; ++i) source.FPixels[i] = m.Expander.Buffer[i];
  source.SetTransparent(true);
  source.SetKeyColor(0);
  const int layers = 4 * kFigures + 2 * kCreatures;
  const benchruns::RunsPicture runs(source);
  for (auto _ : state) {
    for (int i = 0; i < layers; ++i) runs.Draw(s.frame, Scene::X(i) - 28, Scene::Y(i) - 150);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kFigures + kCreatures));
}
BENCHMARK(BM_PlainKeyedBlitsOfTheSameLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
