#include "sampledata/hq_pictures_writer.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/fs.h"
#include "sampledata/element_scene_art.h"
#include "sampledata/picture_captions.h"
#include "sampledata/picture_writers.h"

namespace sampledata {

namespace {

constexpr int32_t kOuterW = 6400, kOuterH = 2000;   // scene "1234"
constexpr int32_t kGroundW = 6400, kGroundH = 3200;  // scene "9606"

bool IsHQAltarKind(int k) {
  return (k >= 93 && k <= 97) || (k >= 160 && k <= 162);
}

uint16_t HQFigureOfAltar(int k) {
  switch (k) {
    case 93:
      return 1001;
    case 94:
      return 1003;
    case 95:
      return 1004;
    case 97:
      return 1005;
    case 96:
      return 1002;
    case 160:
      return 1006;
    case 161:
      return 1007;
    default:
      return 1008;
  }
}

struct HQLook {
  int32_t height;
  ArtRgb colour;
};

HQLook HQLookOfKind(int k) {
  if (k == 1 || k == 98 || k == 155) return {100, {150, 150, 150}};
  if (k == 2) return {90, {150, 105, 60}};
  if (k == 99 || k == 156) return {110, {130, 90, 50}};
  if (k >= 100 && k <= 104) return {140, {120, 110, 150}};
  if (k >= 105 && k <= 108) return {0, {170, 160, 120}};
  if (k >= 109 && k <= 154) return {150, {170, 80, 60}};
  if (k >= 14 && k <= 28) return {0, {160, 60, 60}};
  if (k == 12 || k == 13) return {150, {110, 80, 50}};
  if (k == 76 || k == 78) return {120, {90, 60, 40}};
  if (k == 79 || k == 85 || k == 87) return {8, {90, 40, 30}};
  if (k == 42 || k == 43) return {130, {200, 40, 40}};
  if (IsHQAltarKind(k)) return {30, {200, 190, 120}};
  return {60, {140, 120, 90}};
}

void HQFootprint(int k, uint8_t& xe, uint8_t& ye) {
  xe = ye = 1;
  if (k == 93 || k == 95 || k == 97 || k == 161 || k == 162) {
    xe = 3;
    ye = 2;
  } else if (k == 96 || k == 160 || k == 12 || k == 13 || (k >= 14 && k <= 28) ||
             (k >= 105 && k <= 108)) {
    xe = ye = 2;
  } else if (k == 76) {
    ye = 3;
  } else if (k == 78) {
    xe = 4;
    ye = 3;
  } else if (k >= 109 && k <= 154) {
    xe = ye = 3;
  }
}

uint8_t HQTypeOfKind(int k) {
  if ((k >= 14 && k <= 28) || (k >= 105 && k <= 108)) return 7;
  if (k == 79 || k == 85 || k == 87) return 4;
  return 1;
}

// A box standing on a 96 x 32 cell diamond: the top lit, the two front
// faces shaded; the picture's bottom is the diamond's bottom corner.
ArtCanvas PaintHQBlock(int32_t boxH, ArtRgb c, uint32_t salt) {
  const int32_t h = 32 + boxH;
  ArtCanvas canvas(96, h);
  auto edge = [](int32_t x, int32_t cy) {
    return cy + 16.0f * (1.0f - std::abs(x + 0.5f - 48.0f) / 48.0f);
  };
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < 96; ++x) {
      const float dx = std::abs(x + 0.5f - 48.0f) / 48.0f;
      const float dy = std::abs(y + 0.5f - 16.0f) / 16.0f;
      const float grain = 1.0f + 0.08f * ArtNoise(float(x), float(y), 6.0f, salt);
      if (dx + dy <= 1.0f)
        canvas.Set(x, y, ArtShade(c, 1.15f * grain));
      else if (boxH > 0 && y + 0.5f > edge(x, 16) && y + 0.5f <= edge(x, 16 + boxH))
        canvas.Set(x, y, ArtShade(c, (x < 48 ? 0.65f : 0.85f) * grain));
    }
  return canvas;
}

// Fallen stones.
ArtCanvas PaintHQRubble() {
  ArtCanvas canvas(96, 48);
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 96; ++x) {
      const float n = ArtNoise(float(x), float(y), 5.0f, 916);
      const float dx = std::abs(x + 0.5f - 48.0f) / 48.0f, dy = std::abs(y + 0.5f - 32.0f) / 16.0f;
      if (dx + dy <= 1.0f && n > -0.3f) canvas.Set(x, y, ArtShade({110, 100, 90}, 1.0f + 0.3f * n));
    }
  return canvas;
}

ArtCanvas PaintHQMark() {
  ArtCanvas canvas(96, 132);
  auto diamond = [&canvas](int32_t top, ArtRgb c, bool fill) {
    for (int32_t y = 0; y < 33; ++y)
      for (int32_t x = 0; x < 96; ++x) {
        const float d = std::abs(x + 0.5f - 48.0f) / 48.0f + std::abs(y + 0.5f - 16.5f) / 16.5f;
        if (d <= 1.0f && (fill ? (x + y) % 2 == 0 : d > 0.85f)) canvas.Set(x, top + y, c);
      }
  };
  diamond(33, {230, 40, 40}, true);
  diamond(66, {240, 60, 60}, false);
  diamond(99, {250, 220, 60}, false);
  return canvas;
}

void AddHQBlock(std::vector<MrgEntryData>& out, uint16_t picture, int32_t height, ArtRgb c) {
  out.push_back({"t" + std::string(picture < 10000 ? "0" : "") +
                     (picture < 1000 ? "0" : "") + (picture < 100 ? "0" : "") +
                     (picture < 10 ? "0" : "") + std::to_string(picture),
                 ArtToMem8bitEntry(PaintHQBlock(height, c, picture), 96, 32 + height)});
}

// The ground: grass, and paving on the cells a headquarters floor uses.
std::string PaintHQGround(int32_t w, int32_t h, int x0, int x1, int y0, int y1) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int32_t py = 0; py < h; ++py)
    for (int32_t px = 0; px < w; ++px) {
      const double ey = px / 96.0 + py / 32.0 - w / 192.0 + h / 64.0;
      const double ex = py / 16.0 + h / 32.0 - ey - 1;
      const bool paved = ex >= x0 - 0.5 && ex <= x1 + 0.5 && ey >= y0 - 0.5 && ey <= y1 + 0.5;
      const uint32_t hash = static_cast<uint32_t>(px * 73856093u ^ py * 19349663u) % 17u;
      uint8_t* p = &rgb[(static_cast<size_t>(py) * w + px) * 3];
      if (paved) {
        const bool joint = std::fmod(ex + 0.5, 1.0) < 0.04 || std::fmod(ey + 0.5, 1.0) < 0.04;
        const int v = joint ? 95 : 150 + static_cast<int>(hash);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v - 8);
        p[2] = static_cast<uint8_t>(v - 20);
      } else {
        p[0] = static_cast<uint8_t>(50 + hash);
        p[1] = static_cast<uint8_t>(100 + 2 * hash);
        p[2] = static_cast<uint8_t>(40 + hash);
      }
    }
  return EncodeJpeg(w, h, rgb, 60);
}

}  // namespace

uint16_t SampleHQPicture(int k, int cell) {
  if (cell == 0) {
    switch (k) {
      case 1:
        return 1;
      case 2:
        return 4;
      case 98:
        return 18;
      case 155:
        return 33;
      case 99:
        return 27;
      case 156:
        return 42;
      case 100:
        return 305;
      case 101:
        return 326;
      case 102:
        return 341;
      case 103:
        return 356;
      case 104:
        return 365;
      case 42:
        return kSampleHQBannerPicture;
      case 43:
        return kSampleHQBannerPicture + 16;
      default:
        break;
    }
  }
  return static_cast<uint16_t>(2000 + 16 * k + cell);
}

std::vector<PieceSpec> SampleHQPieces() {
  std::vector<PieceSpec> out(163);
  for (int k = 1; k <= 162; ++k) {
    PieceSpec& p = out[static_cast<size_t>(k)];
    p.type = HQTypeOfKind(k);
    HQFootprint(k, p.xExtent, p.yExtent);
    int cell = 0;
    for (int dx = -(p.xExtent - 1); dx <= 0; ++dx)
      for (int dy = -(p.yExtent - 1); dy <= 0; ++dy)
        p.cells.push_back({SampleHQPicture(k, cell++), dx, dy});
    if (IsHQAltarKind(k)) p.cells.push_back({HQFigureOfAltar(k), 0, 0});
  }
  return out;
}

namespace {

// Every picture of the sample with its height and colour; frames 2 for
// the banners.
struct HQPictureSpec {
  uint16_t picture;
  int32_t height;
  ArtRgb colour;
  uint8_t frames;
};

std::vector<HQPictureSpec> AllHQPictures() {
  std::vector<HQPictureSpec> out;
  // The walls and their junction pictures: each number its own shade, so
  // a drawing shows which one was chosen.
  for (uint16_t p = 1; p <= 17; ++p) {
    const bool wood = (p >= 4 && p <= 6) || (p >= 11 && p <= 13) || (p >= 14 && p <= 17);
    const ArtRgb c = wood ? ArtRgb{150.0f + 5 * p, 105, 60} : ArtRgb{120.0f + 6 * p, 130, 140};
    out.push_back({p, p >= 8 && p <= 13 ? 60 : 100, c, 0});
  }
  for (int k = 3; k <= 162; ++k) {
    if (k == 42 || k == 43) continue;
    const HQLook look = HQLookOfKind(k);
    uint8_t xe = 1, ye = 1;
    HQFootprint(k, xe, ye);
    for (int cell = 0; cell < xe * ye; ++cell)
      out.push_back({SampleHQPicture(k, cell), look.height, look.colour, 0});
  }
  for (uint16_t b : {kSampleHQBannerPicture, static_cast<uint16_t>(kSampleHQBannerPicture + 16)}) {
    out.push_back({b, 130, {200, 40, 40}, 2});
    out.push_back({static_cast<uint16_t>(b + 1), 130, {230, 180, 40}, 0});
  }
  // The damaged looks, darker and lower as the damage grows.
  struct HQDamaged {
    uint16_t base;
    int32_t height;
  };
  for (const HQDamaged& d : {HQDamaged{18, 100}, HQDamaged{33, 100}, HQDamaged{27, 110}, HQDamaged{42, 110},
                           HQDamaged{305, 140}, HQDamaged{326, 140}, HQDamaged{341, 140},
                           HQDamaged{356, 140}, HQDamaged{365, 140}})
    for (int step = 1; step <= (d.base == 27 || d.base == 42 ? 1 : 2); ++step) {
      const int add = d.base >= 305 && d.base <= 350 && d.base != 356 ? (d.base == 305 ? 7 : 5) : 3;
      const float f = 1.0f - 0.25f * step;
      out.push_back({static_cast<uint16_t>(d.base + add * step), d.height - 35 * step,
                     ArtShade({150, 120, 110}, f), 0});
    }
  return out;
}

}  // namespace

std::vector<PictureRecordSpec> SampleHQPictureRecords() {
  std::vector<PictureRecordSpec> out;
  out.push_back({0, 0, 0, 0});
  for (const HQPictureSpec& p : AllHQPictures()) out.push_back({p.picture, 0, p.frames, 0});
  for (uint16_t f = 1001; f <= 1008; ++f) out.push_back({f, 0, 0, 0});
  out.push_back({916, 0, 0, 0});
  return out;
}

std::vector<std::pair<std::string, SceneSpec>> HQScenes() {
  std::vector<std::pair<std::string, SceneSpec>> out;
  struct HQSceneSize {
    const char* name;
    int32_t w, h;
  };
  for (const HQSceneSize& s : {HQSceneSize{"1234", kOuterW, kOuterH}, HQSceneSize{"9606", kGroundW, kGroundH}}) {
    SceneSpec scene;
    scene.groundName = s.name;
    scene.width = static_cast<uint16_t>(s.w);
    scene.height = static_cast<uint16_t>(s.h);
    scene.rows = static_cast<uint16_t>(s.h / 20);
    scene.cols = static_cast<uint16_t>(s.w / 20);
    out.emplace_back(s.name, scene);
  }
  return out;
}

std::vector<MrgEntryData> HQGroundEntries() {
  return {{"1234", PaintHQGround(kOuterW, kOuterH, 20, 93, 45, 84)},
          {"9606", PaintHQGround(kGroundW, kGroundH, 66, 166, 87, 125)}};
}

namespace {

// The four files, made once: the pictures take a while to quantise.
struct HQFiles {
  std::string pictureTable, pieceTable, objects, states;
};

const HQFiles& SampleHQFiles() {
  static const HQFiles files = [] {
    HQFiles f;
    f.pictureTable = PictureTableBytes(SampleHQPictureRecords());
    f.pieceTable = PieceTableBytes(SampleHQPieces());
    std::vector<MrgEntryData> objects, states;
    std::set<uint16_t> seen;
    for (const HQPictureSpec& p : AllHQPictures()) {
      if (!seen.insert(p.picture).second)
        throw std::runtime_error("headquarters picture " + std::to_string(p.picture) +
                                 " written twice");
      const bool damaged = p.picture >= 18 && p.picture < 1000 &&
                           !(p.picture == 18 || p.picture == 33 || p.picture == 27 ||
                             p.picture == 42 || p.picture == 305 || p.picture == 326 ||
                             p.picture == 341 || p.picture == 356 || p.picture == 365);
      AddHQBlock(damaged ? states : objects, p.picture, p.height, p.colour);
    }
    objects.push_back({"Mark12", ArtToMem8bitEntry(PaintHQMark(), 96, 132)});
    // The holy beasts on their altars are creature sprites, not pictures of
    // these archives.
    states.push_back({"t00916", ArtToMem8bitEntry(PaintHQRubble(), 96, 48)});
    f.objects = BuildMrg(std::move(objects));
    f.states = BuildMrg(std::move(states));
    return f;
  }();
  return files;
}

}  // namespace

void WriteHQPictures(const std::string& root) {
  plat::CreateDir(root + "pic");
  const HQFiles& f = SampleHQFiles();
  if (!plat::WriteWholeFile(root + "pic/pelk_Kbjs.pkb", f.pictureTable) ||
      !plat::WriteWholeFile(root + "pic/pelk_Kcbs.pkb", f.pieceTable) ||
      !plat::WriteWholeFile(root + "pic/KComMrg3.Mrg", f.objects) ||
      !plat::WriteWholeFile(root + "pic/KComMrg2.Mrg", f.states))
    throw std::runtime_error("cannot write the headquarters pictures");
}

std::vector<UiPicture> HQEditorPictures() {
  std::vector<UiPicture> out;
  for (const char* suffix : {"", "S"}) {
    out.push_back(CaptionButton(std::string("Btn_AR") + suffix, 57, 20, Rgb565(90, 70, 50), "存档"));
    out.push_back(CaptionButton(std::string("Btn_AL") + suffix, 57, 20, Rgb565(90, 70, 50), "读档"));
  }
  return out;
}

}  // namespace sampledata
