// The four object layers of the world map: the object picture table, the
// 50-slot picture cache under a byte budget, per-position animation, the
// decorations of work spots and pixel-exact picking under the mouse.
#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_archives.h"

using namespace worldmap;

void TPelk_Draw::LoadObjectTable() {
  std::string index, records;
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + kObjectIndexFile), index))
    WriteErrorLogLine(std::string("world map: no ") + kObjectIndexFile);
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + kObjectRecordFile), records))
    WriteErrorLogLine(std::string("world map: no ") + kObjectRecordFile);
  const auto* ip = lebytes::Bytes(index);
  const auto* rp = lebytes::Bytes(records);
  for (size_t r = 0; r + 8 <= index.size(); r += 8) {
    const int32_t i = ObjectIndexOf(lebytes::I32(ip, r));
    const int64_t offset = lebytes::I32(ip, r + 4);
    // A number outside the numbering or a record outside the file is no
    // object; nothing of it is read.
    if (i < 0 || offset < 0 || offset + kObjectRecordHead > static_cast<int64_t>(records.size()))
      continue;
    const uint8_t* p = rp + offset;
    TPelk_Com& e = FComs[static_cast<size_t>(i)];
    const std::string file(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 99));
    const size_t dot = file.find('.');
    e.FName = dot == std::string::npos ? std::string() : file.substr(0, std::min<size_t>(dot, 20));
    e.FNumber = lebytes::I32(p, 100);
    e.FWidth = lebytes::U16(p, 104);
    e.FHeight = lebytes::U16(p, 106);
    e.FAnchorX = static_cast<int16_t>(lebytes::U16(p, 108));
    e.FAnchorY = static_cast<int16_t>(lebytes::U16(p, 110));
    e.FReserved1 = p[112];
    e.FFrames = p[114];
    e.FDelay = static_cast<int8_t>(p[116]);
    e.FReserved2 = p[118];
    e.FReserved3 = lebytes::I32(p, 119);
    e.FSource = TRect{0, 0, e.FWidth, e.FHeight};
    e.FHidden = false;
  }
}

void TPelk_Draw::LoadSpotPictures() {
  std::unique_ptr<Tqel_MrgFile> com = OpenArchiveIfPresent(kComArchive);
  for (size_t i = 0; i < kSpotPictureNames.size(); ++i) {
    if (com) LoadPalettePicture(*com, kSpotPictureNames[i], FSpotPics[i]);
    FSpotPics[i].SetTransparent(true);
  }
  std::unique_ptr<Tqel_MrgFile> tools = OpenArchiveIfPresent(kToolArchive);
  for (size_t i = 0; i < kToolPictureNames.size(); ++i) {
    if (tools) LoadPalettePicture(*tools, kToolPictureNames[i], FToolPics[i]);
    FToolPics[i].SetTransparent(true);
  }
}

TPelk_Com* TPelk_Draw::ComOf(int32_t pictureNumber) {
  const int32_t i = ObjectIndexOf(pictureNumber);
  if (i < 0 || i >= kObjectTableSize) return nullptr;
  return &FComs[static_cast<size_t>(i)];
}

void TPelk_Draw::StandingSortKey(int32_t index, int32_t& sortY, int32_t& sortX) const {
  const WorldMapObject& o = Object(1, std::clamp(index, 0, kMaxLayerRecords - 1));
  sortY = kTile * o.tileY + kTile;
  sortX = kTile * o.tileX;
}

void TPelk_Draw::CollectStandingObjects(std::vector<int32_t>& out) const {
  out.clear();
  for (int32_t i = 0; i < FLayerCount[1]; ++i) {
    const WorldMapObject& o = Object(1, i);
    if (o.tileY >= FViewTileY - 5 && o.tileY <= FViewTileY + FViewRows + 12 &&
        o.tileX >= FViewTileX - 10 && o.tileX <= FViewTileX + FViewCols + 10)
      out.push_back(i);
  }
}

void TPelk_Draw::DrawLayer(int32_t layer, int32_t viewX, int32_t viewY) {
  SetView(viewX, viewY);
  if (!FTarget || !FTarget->FPixels) return;
  int32_t drawn = 0;
  for (int32_t i = 0; i < FLayerCount[layer]; ++i) {
    const WorldMapObject& o = Object(layer, i);
    if (o.tileY < FViewTileY - 4 || o.tileY > FViewTileY + FViewRows + 4 ||
        o.tileX < FViewTileX - 4 || o.tileX > FViewTileX + FViewCols + 4)
      continue;
    TPelk_Com* e = ComOf(o.picture);
    if (!e || e->FNumber < 0) continue;
    if (layer == 0) FCurLayer0Pos = i + 1;
    const bool hit = DrawAt(*e, (o.tileX - FViewTileX) * kTile - e->FAnchorX - FSubX,
                            (o.tileY - FViewTileY) * kTile - e->FAnchorY - FSubY, drawn++);
    if (layer == 0 && hit) FLastHitPos = i + 1;
  }
}

void TPelk_Draw::DrawStandingObject(int32_t viewX, int32_t viewY, int32_t index, int32_t listPos) {
  SetView(viewX, viewY);
  if (index < 0 || index >= FLayerCount[1] || !FTarget || !FTarget->FPixels) return;
  const WorldMapObject& o = Object(1, index);
  TPelk_Com* e = ComOf(o.picture);
  if (!e || e->FNumber < 0) return;
  DrawAt(*e, (o.tileX - FViewTileX) * kTile - e->FAnchorX - FSubX,
         (o.tileY - FViewTileY) * kTile - e->FAnchorY - FSubY, std::max(listPos, 0));
}

void TPelk_Draw::DrawUpperObjects(int32_t viewX, int32_t viewY) {
  DrawLayer(2, viewX, viewY);
}

void TPelk_Draw::DrawTopObjects(int32_t viewX, int32_t viewY) {
  DrawLayer(3, viewX, viewY);
}

void TPelk_Draw::AdvanceFrame(TPelk_Com& e, int32_t animPos) {
  const size_t k = static_cast<size_t>(animPos) % FAnimPhase.size();
  int32_t delay = FAnimDelay[k] + e.FDelay;
  if (delay <= 0) delay = 2;
  // A strip of no frames is drawn as one frame.
  const int32_t frames = e.FFrames == 0 ? 1 : e.FFrames;
  if ((FFrame + 1) % delay == 0) FAnimPhase[k] = static_cast<uint8_t>((FAnimPhase[k] + 1) % frames);
  const int32_t f = FAnimPhase[k] % frames;
  e.FSource = TRect{e.FSource.Left, f * e.FHeight, e.FSource.Left + e.FWidth, (f + 1) * e.FHeight};
}

void TPelk_Draw::DrawSpotPicture(const Tqel_Mem8bit& pic, int32_t x, int32_t y) {
  if (pic.FPixels) FTarget->Draw(x, y, pic, Keying::On);
}

void TPelk_Draw::DrawSpotDecoration(TPelk_Com& e, int32_t x, int32_t y) {
  const int32_t ownMap = FHost->OwnMap();
  if (ownMap / 100 == 95) {
    // Work-slot maps: the first twenty layer-0 positions are the slots.
    const int32_t slot = FCurLayer0Pos;
    if (slot < 1 || slot > 20) return;
    const uint8_t stage = FHost->SlotStage(slot);
    if (stage == 0) return;
    if (stage < kSpotSlots) DrawSpotPicture(FSpotPics[stage], x, y);
    const ToolPicture tool = ToolPictureOf(FHost->SlotTool(slot));
    DrawSpotPicture(tool.sheet == ToolPicture::Sheet::Spot
                        ? FSpotPics[static_cast<size_t>(tool.slot)]
                        : FToolPics[static_cast<size_t>(tool.slot)],
                    x + 24, y);
    e.FHidden = true;
    return;
  }
  const bool onWorld = FHost->SceneKind() == 0;
  const int32_t mapX = x + FViewX, mapY = y + FViewY;
  bool present = false;
  const int32_t n = e.FNumber;
  if (n >= 3545 && n <= 3549) {
    // A felled tree leaves its stump.
    if (onWorld && FHost->FindWorkSpot(mapX, mapY, 1, present) && present) return;
    DrawSpotPicture(FSpotPics[n <= 3547 ? kSpotKTree : kSpotKSTree], x + 48, y + 144);
    e.FHidden = true;
  } else if (n >= 3555 && n <= 3557) {
    if (onWorld && FHost->FindWorkSpot(mapX, mapY, 3, present) && !present) {
      DrawSpotPicture(FSpotPics[kSpotDropStone], x, y + 24);
      e.FHidden = true;
    }
  } else if (n >= 3558 && n <= 3571) {
    if (onWorld && ownMap != 9804 && FHost->FindWorkSpot(mapX, mapY, 2, present) && !present)
      e.FHidden = true;
  }
}

Tqel_Mem8bit* TPelk_Draw::CachedPicture(TPelk_Com& e) {
  for (CacheSlot& s : FSlots)
    if (s.number == e.FNumber) return s.pic.get();
  CacheSlot& s = FSlots[static_cast<size_t>(FSlotCursor)];
  s.number = e.FNumber;
  bool found = false;
  for (auto& archive : FObjectArchives)
    if (archive && !e.FName.empty() && archive->IndexOf(e.FName) >= 0) {
      found = LoadPalettePicture(*archive, e.FName, *s.pic);
      break;
    }
  // A picture no archive holds draws nothing, not the slot's old picture.
  if (!found) ClearPalettePicture(*s.pic);
  s.pic->SetTransparent(true);
  s.pic->SetKeyColor(0);
  ++FPictureLoads;
  TrimObjectCache();
  Tqel_Mem8bit* pic = s.pic.get();
  FSlotCursor = (FSlotCursor + 1) % static_cast<int32_t>(FSlots.size());
  return pic;
}

void TPelk_Draw::TrimObjectCache() {
  const auto bytes = [](const CacheSlot& s) {
    return s.number == -1 ? int64_t{0} : int64_t{s.pic->FWidth} * s.pic->FHeight * 2;
  };
  int64_t total = 0;
  for (const CacheSlot& s : FSlots) total += bytes(s);
  const int32_t n = static_cast<int32_t>(FSlots.size());
  for (int32_t i = 1; i < n && total > FCacheBudget; ++i) {
    CacheSlot& s = FSlots[static_cast<size_t>((FSlotCursor + i) % n)];
    if (s.number == -1) continue;
    total -= bytes(s);
    ClearPalettePicture(*s.pic);
    s.number = -1;
  }
}

void TPelk_Draw::ClassifyPickedSpot() {
  FPickedSpot = SpotKindOfPicture(FHitPicture);
}

void TPelk_Draw::Pick(TPelk_Com& e, const Tqel_Mem8bit* pic, int32_t x, int32_t y, bool& hit) {
  int32_t mx = 0, my = 0;
  FHost->MousePoint(mx, my);
  const int32_t px = mx - x, py = my - y;
  const bool inRect = px >= 0 && py >= 0 && px < e.FWidth && py < e.FHeight;
  const bool hasPicture = pic && pic->FPixels;
  const bool onE = inRect && hasPicture && !pic->IsKeyColorAt(px, py, 0);
  if (FToolAim) {
    // The first spot under the mouse wins the frame; an object that is no
    // spot lets later ones be tested.
    if (FPickedSpot == -1 && onE) {
      FHitPicture = e.FNumber;
      ClassifyPickedSpot();
      hit = true;
    }
  } else if (FChildAim && FChildAimValue == -1) {
    if (inRect && hasPicture) {
      if (onE) {
        FHitPicture = e.FNumber;
        ClassifyPickedSpot();
        FHost->SetCursorShape(67);
        FChildAimHit = true;
        FChildAimValue = FHost->ChildAimValue();
        hit = true;
      } else {
        FHost->SetCursorShape(64);
        FPickedSpot = -1;
        FChildAimValue = -1;
      }
    } else {
      FPickedSpot = -1;
      FChildAimValue = -1;
    }
  } else {
    FPickedSpot = -1;
    FChildAimValue = -1;
  }
}

bool TPelk_Draw::DrawAt(TPelk_Com& e, int32_t x, int32_t y, int32_t animPos) {
  FHitPicture = -1;
  e.FHidden = false;
  if (e.FFrames != 255) AdvanceFrame(e, animPos);
  if (e.FNumber >= 3544 && e.FNumber <= 3571) DrawSpotDecoration(e, x, y);
  Tqel_Mem8bit* pic = CachedPicture(e);
  if (pic->FPixels && !e.FHidden) DrawSourceRect(*FTarget, x, y, *pic, e.FSource, Keying::On);
  bool hit = false;
  Pick(e, pic, x, y, hit);
  return hit;
}
