// The inventory window's frame with full bags: the open window in its
// layout with the waist pouch (20 bag cells, 8 equipment slots and 7 pouch
// slots, every one holding an item, tabs, scroll bar and buttons) and the
// control bar's eight shortcut slots, each bound to an item, painted as the
// window manager paints them, beside two peers measured in the same run:
// the same 43 icons drawn alone at the same places (the goal is within 1.5
// times them), and every layer the frame draws, drawn bare: the window's
// background picture, the frames of its tabs, buttons and scroll thumb,
// the 43 icons and the sort button's caption, each straight from its
// picture or font at the place the frame puts it, with no widget, role or
// bag behind them. The background alone covers more pixels than the icons
// together, so the second peer is the floor of this frame (it reports the
// pixels where its picture and the frame's differ: 0 when it is fair); the
// background alone is shown too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "bench_sample_data.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/surface.h"
#include "sampledata/item_files.h"
#include "sampledata/sampledata.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "windows/hud/shortcut_image.h"
#include "world/items/item_picture_names.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kWaistPack = 40943;

struct InventoryBench {
  InventoryBench() {
    LoadSampleFontsForBench("inventory");
    dir = LoadSampleDataForBench("inventory");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    qel_Role1 = &role;
    FillRole();
    form = std::make_unique<Tqel_ItemForm>();
    qel_ItemForm1 = form.get();  // the program's one inventory window
    form->SetVisible(true);
    form->ApplyLayoutByWaistPack();
    // Every bag cell, equipment slot and pouch slot where it lies on the
    // screen, with the item it shows.
    for (auto* cell : form->FCells) places.push_back({cell, 0});
    for (auto* slot : form->FEquipSlots) places.push_back({slot, 0});
    for (auto* slot : form->FPouchSlots) places.push_back({slot, 0});
    // The bar's slots where the control bar puts them (its Top is the
    // screen's bottom edge), each bound to an item of bag 3's kinds.
    bar.SetBounds(0, 600, 800, 170);
    for (int n = 0; n < 8; ++n) {
      auto* slot = new Tqel_ShortCutImage(&bar);
      slot->SetBounds(190 + 42 * n, -62, 36, 36);
      slot->ClickTag = n;
      slot->Visible = true;
      const uint16_t code = bag3Codes[static_cast<size_t>(n) % bag3Codes.size()];
      role.FShortcuts[static_cast<size_t>(n)] = {code, 0, 100, 1, static_cast<uint16_t>(n), 0, 1};
      shortcuts.push_back(slot);
      places.push_back({slot, 0});
    }
    manager.MouseX = manager.MouseY = -100;
    PaintAll();
    for (Place& p : places) p.code = static_cast<uint16_t>(p.slot->Picture);
    NoteBareLayers();
  }

  // What the window draws besides its slots' icons, as the frame leaves
  // it: each button's frame and caption and the scroll bar's thumb, in the
  // order the window paints its children (the last first), since the tabs
  // overlap.
  void NoteBareLayers() {
    for (int32_t i = form->Children.Count(); i-- > 0;) {
      Tqel_GrBasic* c = form->Children.Items(i);
      if (!c || !c->Visible) continue;
      const TPoint o = c->ParentOrigin();
      if (auto* button = dynamic_cast<Tqel_Button*>(c)) {
        if (button->Picture != -1)
          frames.push_back({button->Picture, o.X + c->Left, o.Y + c->Top,
                            plat::Rect(button->Pressed * c->Width, 0,
                                       (button->Pressed + 1) * c->Width, c->Height)});
        if (!button->Caption.empty())
          captions.push_back({o.X + button->CaptionX, o.Y + button->CaptionY, button->FontColor,
                              button->BackColor, c->Width, button->LineHeight, button->Caption});
      } else if (auto* bar = dynamic_cast<Tqel_ScrollBar*>(c)) {
        const TRect r = bar->ScreenRect();
        thumb = {bar->ThumbPic, r.Left, r.Top + Tqel_ScrollBar::kTrackTop + bar->ThumbPos};
      }
    }
  }
  ~InventoryBench() { std::filesystem::remove_all(dir); }

  // The sample table's items of each bag, over and over: the bags hold far
  // more than the window shows.
  void FillRole() {
    std::vector<uint16_t> byBag[5];
    for (const auto& list : {sampledata::SampleItems3(), sampledata::SampleItems4()})
      for (const sampledata::ItemSpec& item : list) {
        const int bag = Tqel_Role::BagOfKind(item.Kind);
        if (bag >= 1 && bag <= 4 && item.Code != kWaistPack) byBag[bag].push_back(item.Code);
      }
    role.AddItem(kWaistPack, 0, 200, 0);
    for (int bag = 1; bag <= 4; ++bag)
      for (int i = 0; i < 100 && !byBag[bag].empty(); ++i)
        role.AddItem(byBag[bag][static_cast<size_t>(i) % byBag[bag].size()], 0, 100, 0);
    for (int slot = 1; slot <= 9; ++slot)
      role.FWorn[static_cast<size_t>(slot)] = {
          byBag[1][static_cast<size_t>(slot) % byBag[1].size()], 0, 100, 0};
    for (size_t r = 0; r < role.FWaistPouch.size(); ++r)
      role.FWaistPouch[r] = {byBag[3][r % byBag[3].size()], 0, 100, 0, 0};
    bag3Codes = byBag[3];
  }

  void PaintAll() {
    form->PaintAndHitTest(manager);
    for (Tqel_ShortCutImage* slot : shortcuts) slot->PaintAndHitTest(manager);
  }

  struct Place {
    Tqel_GrBasic* slot;
    uint16_t code;
  };
  struct Frame {
    int32_t pic, x, y;
    plat::TRect part;
  };
  struct Caption {
    int32_t x, y, colour, back, width, lineHeight;
    std::string text;
  };
  struct Thumb {
    int32_t pic = -1, x = 0, y = 0;
  };
  std::string dir;
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  Tqel_Role role;
  std::unique_ptr<Tqel_ItemForm> form;
  Tqel_Form bar;
  std::vector<Tqel_ShortCutImage*> shortcuts;
  std::vector<uint16_t> bag3Codes;
  std::vector<Place> places;
  std::vector<Frame> frames;
  std::vector<Caption> captions;
  Thumb thumb;
};

InventoryBench& Bench() {
  static InventoryBench b;
  return b;
}

void BM_InventoryFullBags(benchmark::State& state) {
  InventoryBench& b = Bench();
  for (auto _ : state) {
    b.PaintAll();
    benchmark::DoNotOptimize(b.back.Pixels());
  }
  int icons = 0;
  for (const auto& p : b.places) icons += p.code != 0;
  state.counters["icons"] = icons;
}
BENCHMARK(BM_InventoryFullBags);

// The icons where the slots put them, with their item codes.
std::vector<std::pair<TPoint, uint16_t>> IconPlaces(const InventoryBench& b) {
  std::vector<std::pair<TPoint, uint16_t>> icons;
  for (const auto& p : b.places) {
    const TPoint o = p.slot->ParentOrigin();
    if (p.code != 0) icons.push_back({TPoint{o.X + p.slot->Left, o.Y + p.slot->Top}, p.code});
  }
  return icons;
}

void BM_InventoryIconsAlone(benchmark::State& state) {
  InventoryBench& b = Bench();
  const std::vector<std::pair<TPoint, uint16_t>> icons = IconPlaces(b);
  for (auto _ : state) {
    for (const auto& [at, code] : icons)
      qel_ItemPicDB->DrawItemIcon(b.back, at.X, at.Y, code, true);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
  state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(BM_InventoryIconsAlone);

void DrawBareLayers(InventoryBench& b, const std::vector<std::pair<TPoint, uint16_t>>& icons) {
  DrawUiPic(b.form->FBackPic, b.form->Left, b.form->Top, true);
  for (const InventoryBench::Frame& f : b.frames) DrawUiPicRect(f.pic, f.x, f.y, f.part, true);
  DrawUiPic(b.thumb.pic, b.thumb.x, b.thumb.y, true);
  for (const InventoryBench::Caption& c : b.captions)
    qel_Chinese->DrawText(c.x, c.y, 0, c.colour, c.back, c.width, c.lineHeight, c.text, b.back,
                          true);
  for (const auto& [at, code] : icons) qel_ItemPicDB->DrawItemIcon(b.back, at.X, at.Y, code, true);
}

// The pixels where the painted frame and the bare layers, each drawn on a
// cleared screen, differ.
int64_t DifferingPixels(InventoryBench& b, const std::vector<std::pair<TPoint, uint16_t>>& icons) {
  const auto shot = [&b] {
    const size_t n = static_cast<size_t>(b.back.Pitch() / 2) * static_cast<size_t>(b.back.Height());
    return std::vector<uint16_t>(b.back.Pixels(), b.back.Pixels() + n);
  };
  b.back.Fill(0);
  b.PaintAll();
  const std::vector<uint16_t> frame = shot();
  b.back.Fill(0);
  DrawBareLayers(b, icons);
  const std::vector<uint16_t> bare = shot();
  int64_t differ = 0;
  for (size_t i = 0; i < frame.size(); ++i) differ += frame[i] != bare[i];
  return differ;
}

void BM_InventoryLayersBare(benchmark::State& state) {
  InventoryBench& b = Bench();
  const std::vector<std::pair<TPoint, uint16_t>> icons = IconPlaces(b);
  for (auto _ : state) {
    DrawBareLayers(b, icons);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
  state.counters["icons"] = static_cast<double>(icons.size());
  state.counters["frames"] = static_cast<double>(b.frames.size());
  state.counters["captions"] = static_cast<double>(b.captions.size());
  // The peer is only the frame's floor if it leaves the same picture: 0
  // here says it draws every pixel the frame draws, and no other.
  state.counters["differing_pixels"] = static_cast<double>(DifferingPixels(b, icons));
}
BENCHMARK(BM_InventoryLayersBare);

// The window's background picture alone: the part of the frame that no
// drawer of this window can leave out, beside the icons alone above.
void BM_InventoryBackgroundAlone(benchmark::State& state) {
  InventoryBench& b = Bench();
  for (auto _ : state) {
    DrawUiPic(b.form->FBackPic, b.form->Left, b.form->Top, true);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_InventoryBackgroundAlone);

}  // namespace
