// 2,000 sky lanterns in flight in one frame of an element scene (full-size
// sprites): the manager's tick, the ground lights, the lanterns and their
// additive glow, drawn into the 800x600 frame buffer from the sample
// sprites. Beside it: the same 2,000 lantern and ground-light frames as
// plain keyed blits of already expanded frames, and the same glow blends,
// at the same points (what the frame costs without the tick, the sprite
// lookups and placement).
// Goal: within 1.5 times the blits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/race_lantern_writer.h"
#include "sampledata/sprite_writers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/air_lights.h"
#include "world/world_services.h"
#include "bench_runs.h"

namespace {

constexpr int kLanterns = 2000;
constexpr uint16_t kMap = 3300;

class Options : public TMapViewOptions {
 public:
  uint8_t OptionByte(int n) const override { return n == 77 ? 1 : 0; }
  bool CtrlHeld() const override { return false; }
};

class ElementScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return 1; }
};

struct Scene {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_lanterns_bench_" + std::to_string(getpid()));
  std::unique_ptr<Tmainrole> role;
  std::unique_ptr<Tqel_ManManager> mans;
  Options options;
  ElementScene scene;
  Tzuvy_AirLightManager lanterns;

  Scene() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir);
    sampledata::WriteSpriteFiles(root);
    sampledata::WriteRaceAndLanternFiles(root);
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    qel_MainRole = role.get();
    mans = std::make_unique<Tqel_ManManager>(1);
    mans->MyRole->SetMap(kMap);
    qel_Mans = mans.get();
    qel_MapViewOptions = &options;
    qel_SceneService = &scene;
    qel_FrameBuffer.SetSize(800, 600);
    qel_NowTime = 100000;
    qel_AirLights = &lanterns;
    static const uint16_t kItems[] = {40497, 40498, 40499};
    for (int i = 0; i < kLanterns; ++i)
      lanterns.AddLantern("", kItems[i % 3], "", Y(i), X(i), qel_NowTime, kMap);
    // Past the rise: every lantern hovers where it stays for the runs.
    for (int f = 0; f < 260; ++f) lanterns.DrawLow(0, 0);
    lanterns.DrawTop(0, 0);  // loads the glow pictures
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static int32_t X(int i) { return 20 + (i * 37) % 760; }
  static int32_t Y(int i) { return 320 + (i * 53) % 260; }
};

Scene& S() {
  static Scene s;
  return s;
}

void BM_TwoThousandLanternsFrame(benchmark::State& state) {
  Scene& s = S();
  for (auto _ : state) {
    s.lanterns.DrawLow(0, 0);
    s.lanterns.DrawTop(0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLanterns);
}
BENCHMARK(BM_TwoThousandLanternsFrame)->Unit(benchmark::kMicrosecond);

// One expanded frame of a creature sprite as a keyed picture.
std::unique_ptr<Tqel_PlainPic> Expanded(Tmainrole& m, int32_t sprite) {
  int32_t slot = -1;
  m.GetCreatureSprite(sprite, 1, 0, slot);
  const CreatureSpriteSlot& c = m.CreatureSlots[static_cast<size_t>(slot)];
  const SpriteFrameRecord& f = c.Frames[0];
  m.Expander.ExpandFrame(0, 0, 0, f.Width, f.Height, c.FramePixels[0], c.Palette.data(), 0);
  auto pic = std::make_unique<Tqel_PlainPic>(m.Expander.Width, m.Expander.Height);
  for (int i = 0; i < pic->FWidth * pic->FHeight; ++i) pic->FPixels[i] = m.Expander.Buffer[i];
  pic->SetTransparent(true);
  pic->SetKeyColor(0);
  return pic;
}

void BM_KeyedBlitsOfTheSameSprites(benchmark::State& state) {
  Scene& s = S();
  Tmainrole& m = *s.role;
  const auto ground = Expanded(m, 66004);
  std::unique_ptr<Tqel_PlainPic> lanterns[3];
  for (int k = 0; k < 3; ++k) lanterns[k] = Expanded(m, 42004 + k);
  const Tqel_Mem8bit* glow = s.lanterns.Glow(1, 0);
  if (!glow) {
    state.SkipWithError("no glow picture");
    return;
  }
  const benchruns::RunsPicture groundRuns(*ground);
  const benchruns::RunsPicture lanternRuns[3] = {benchruns::RunsPicture(*lanterns[0]),
                                                 benchruns::RunsPicture(*lanterns[1]),
                                                 benchruns::RunsPicture(*lanterns[2])};
  for (auto _ : state) {
    for (int i = 0; i < kLanterns; ++i) {
      const Tzuvy_AirLight& l = *s.lanterns.At(i);
      groundRuns.Draw(qel_FrameBuffer, l.GroundX - ground->FWidth / 2, l.GroundY - ground->FHeight);
      const benchruns::RunsPicture& lantern = lanternRuns[l.LanternSprite - 42004];
      lantern.Draw(qel_FrameBuffer, l.ScreenX - lantern.Width() / 2, l.ScreenY - lantern.Height());
      qel_FrameBuffer.DrawAdditive(l.CaptionX - glow->FWidth / 2, l.CaptionY - glow->FHeight / 2,
                                   *glow, Keying::On);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLanterns);
}
BENCHMARK(BM_KeyedBlitsOfTheSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
