// The shipyard's pictures, its builders' animation and its drawing into
// the frame buffer: the background and name plate, the builders at work,
// the hull's cells and the visible stock, and the part-making panel.
#include <exception>

#include "features/sea/build_ship.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/fs.h"

namespace {

constexpr const char* kYardDrawArchive = "pic\\MorvBoat.mrg";
constexpr const char* kYardDrawFixedPictures[] = {"bsea001", "bname",  "Empty", "Empty03",
                                                  "bcomp1",  "BEmpty", "B070",  "P001",
                                                  "P002",    "P003",   "P004"};
constexpr uint32_t kYardDrawStageMs = 10000, kFrameMs = 60;
constexpr int32_t kYardDrawPartSide = 52, kWorkerSide = 50;

}  // namespace

const Tqel_Mem8bit* TMorv_BuildShip::Picture(const std::string& key) {
  if (key.empty()) return nullptr;
  auto it = FPictures.find(key);
  if (it != FPictures.end()) return it->second.get();
  // A key is looked up once: one the archive lacks stays null.
  std::unique_ptr<Tqel_Mem8bit> pic;
  const std::string path = qel_SharePath + kYardDrawArchive;
  if (plat::FileExists(plat::ResolvePath(path))) {
    try {
      Tqel_MrgFile archive(path);
      const int32_t entry = archive.IndexOf(key);
      if (entry >= 0) {
        pic = std::make_unique<Tqel_Mem8bit>();
        pic->LoadFromMrg(archive, entry);
        pic->SetKeyColor(0);
        pic->SetTransparent(true);
        if (pic->FWidth == 0) pic.reset();
      }
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("shipyard: ") + kYardDrawArchive + " " + key + ": " + e.what());
      pic.reset();
    }
  }
  const Tqel_Mem8bit* out = pic.get();
  FPictures[key] = std::move(pic);
  return out;
}

void TMorv_BuildShip::LoadPictures() {
  for (const char* key : kYardDrawFixedPictures) Picture(key);
  FLoaded = true;
}

void TMorv_BuildShip::Tick() {
  if (!FLoaded) return;
  for (size_t s = 1; s <= kBuilderSlots; ++s) {
    if (!FBuilders[s].Filled) continue;
    TBuilderAnimation& a = FAnim[s];
    if (qel_NowTime - a.StageTime > kYardDrawStageMs) {
      if (a.Stage < 3) ++a.Stage;
      a.StageTime = qel_NowTime;
      const int group = FBuilders[s].Code / 10;
      if (group != 1 && group != 6) {
        if (a.Stage == 2) FWorkerPic[s] = "P001";
        if (a.Stage == 3) FWorkerPic[s] = "P002";
      }
    }
    if (qel_NowTime - a.FrameTime > kFrameMs) {
      a.Frame = a.Frame >= 7 ? 0 : a.Frame + 1;
      a.FrameTime = qel_NowTime;
    }
  }
}

void TMorv_BuildShip::DrawPart(const TShipPartSlot& part, const plat::TRect& at,
                               bool wholeFromHundred) {
  const Tqel_Mem8bit* pic = Picture(part.Picture);
  if (!pic) return;
  if (wholeFromHundred && part.Code >= 100)
    qel_FrameBuffer.Draw(at.Left + 5, at.Top + 5, *pic, Keying::Off);
  else
    qel_FrameBuffer.DrawRect(
        at.Left + 5, at.Top + 5, *pic,
        plat::TRect{2 * kYardDrawPartSide, 0, 3 * kYardDrawPartSide, kYardDrawPartSide},
        Keying::Off);
}

void TMorv_BuildShip::Draw() {
  if (!FLoaded) return;
  Tqel_PlainPic& fb = qel_FrameBuffer;
  if (const Tqel_Mem8bit* p = Picture("bsea001")) fb.Draw(0, 0, *p, Keying::Off);
  if (const Tqel_Mem8bit* p = Picture("bname")) fb.Draw(32, 12, *p, Keying::On);
  for (int s = 1; s <= kBuilderSlots; ++s) {
    const TShipPartSlot& b = FBuilders[static_cast<size_t>(s)];
    const TBuilderAnimation& a = FAnim[static_cast<size_t>(s)];
    if (!b.Filled || a.Stage <= 0) continue;
    const plat::TRect r = BuilderRect(s);
    if (const Tqel_Mem8bit* p = Picture(b.Picture))
      fb.DrawRect(r.Left + 5, r.Top + 5, *p,
                  plat::TRect{(a.Stage - 1) * kYardDrawPartSide, 0, a.Stage * kYardDrawPartSide,
                              kYardDrawPartSide},
                  Keying::Off);
    if (const Tqel_Mem8bit* w = Picture(FWorkerPic[static_cast<size_t>(s)]))
      fb.DrawRect(r.Left + 13, r.Top + 17, *w,
                  plat::TRect{0, a.Frame * kWorkerSide, kWorkerSide, (a.Frame + 1) * kWorkerSide},
                  Keying::On);
  }
  const Tqel_Mem8bit* empty = Picture("Empty");
  for (int p = 1; p <= kHullPositions; ++p) {
    const int cell = CellOfPosition(p);
    if (cell < 1 || cell > kShipCells) continue;
    const TShipPartSlot& c = FCells[static_cast<size_t>(cell)];
    const plat::TRect r = HullRect(p);
    if (c.Present && empty) fb.Draw(r.Left, r.Top, *empty, Keying::Off);
    if (c.Filled || cell == kCaptainsRoom) DrawPart(c, r, p <= 12);
  }
  for (int s = 1; s <= kStockSlotsShown; ++s) {
    const TShipPartSlot& e = SelectedEntry(RowOfSlot(s));
    if (e.Filled) DrawPart(e, StockRect(s), true);
  }
  if (FMaking) {
    if (const Tqel_Mem8bit* p = Picture("bcomp1")) fb.Draw(200, 25, *p, Keying::On);
    if (const Tqel_Mem8bit* p = Picture(FPreviewKey)) fb.Draw(385, 90, *p, Keying::Off);
  }
}
