// The two lookups of the map events that run often: the objects at the own
// man's point and under the mouse, asked every frame over 3,200 objects,
// beside a bare loop of the same rectangle tests over plain records; and
// dialogue texts by id from a table of 50,000 entries, beside a hash map of
// the same ids to the texts already unscrambled.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "sampledata/event_pack_writer.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"

namespace {

constexpr int kObjects = 3200;
constexpr int kTexts = 50000;

std::vector<sampledata::SampleMapObject> ManyObjects() {
  std::vector<sampledata::SampleMapObject> out;
  std::mt19937 rng(11);
  for (int i = 0; i < kObjects; ++i) {
    sampledata::SampleMapObject o;
    o.slot = static_cast<uint16_t>(i);
    o.type = static_cast<uint8_t>(i % 4);
    o.cellX = static_cast<int32_t>(rng() % 300);
    o.cellY = static_cast<int32_t>(rng() % 300);
    o.width = 40;
    o.height = 40;
    o.id = static_cast<uint16_t>(i);
    o.events = {0};
    out.push_back(o);
  }
  return out;
}

struct Objects {
  TPelk_objArray objects;
  Objects() {
    Pelk_ObjArray = &objects;
    std::string error;
    objects.ReadObjectList(sampledata::EncodeObjectList("Town", ManyObjects()), error);
  }
};

Objects& TheObjects() {
  static Objects o;
  return o;
}

void BM_ObjectsAt(benchmark::State& state) {
  Objects& o = TheObjects();
  std::vector<int32_t> slots;
  int32_t x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(o.objects.FPack->ObjectsAt(x, 3000 - x, 3000 - x, x, slots));
    x = (x + 37) % 3000;
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// The same two tests per object over plain rectangles: the floor.
void BM_BareRectangleLoop(benchmark::State& state) {
  struct Rect {
    int32_t x, y, w, h;
    uint8_t type;
  };
  std::vector<Rect> rects;
  for (const auto& o : ManyObjects())
    rects.push_back({o.cellX * 20, o.cellY * 20, o.width, o.height, o.type});
  std::vector<int32_t> slots;
  int32_t x = 0;
  for (auto _ : state) {
    slots.clear();
    int32_t result = -1;
    const int32_t ox = x, oy = 3000 - x, mx = 3000 - x, my = x;
    for (size_t i = 0; i < rects.size(); ++i) {
      const Rect& r = rects[i];
      const auto hit = [&](int32_t px, int32_t py) {
        if (r.type == 0) return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
        return std::abs(px - r.x) < r.w / 2 && std::abs(py - r.y) < r.h / 2;
      };
      if (result == -1 && r.type == 0 && hit(mx, my)) result = 1;
      if (hit(ox, oy)) slots.push_back(static_cast<int32_t>(i));
    }
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(slots.data());
    x = (x + 37) % 3000;
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

struct Texts {
  TPelk_EventPack pack;
  std::unordered_map<int32_t, std::string> plain;
  std::vector<int32_t> asked;
  Texts() {
    std::vector<std::pair<uint32_t, std::string>> texts;
    for (int i = 0; i < kTexts; ++i) {
      const std::string t = "text number " + std::to_string(i * 7);
      texts.push_back({static_cast<uint32_t>(100000 + i * 3), t});
      plain.emplace(100000 + i * 3, t);
    }
    pack.LoadTextTable(0, sampledata::EncodeTextTable(texts));
    std::mt19937 rng(5);
    for (int k = 0; k < 4096; ++k)
      asked.push_back(100000 + static_cast<int32_t>(rng() % kTexts) * 3);
  }
};

Texts& TheTexts() {
  static Texts t;
  return t;
}

void BM_GetText(benchmark::State& state) {
  Texts& t = TheTexts();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.pack.GetText(t.asked[k]));
    k = (k + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_HashMapOfPlainTexts(benchmark::State& state) {
  Texts& t = TheTexts();
  size_t k = 0;
  for (auto _ : state) {
    // The text itself, as GetText answers it: no copy on either side.
    const std::string& s = t.plain.find(t.asked[k])->second;
    benchmark::DoNotOptimize(s);
    k = (k + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ObjectsAt);
BENCHMARK(BM_BareRectangleLoop);
BENCHMARK(BM_GetText);
BENCHMARK(BM_HashMapOfPlainTexts);

}  // namespace
