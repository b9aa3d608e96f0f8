#include "sampledata/chance_items_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/hero_battle_writer.h"
#include "sampledata/home_furniture_writer.h"
#include "sampledata/hq_pictures_writer.h"
#include "sampledata/reward_files_writer.h"
#include "sampledata/scene_objects_writer.h"

#include "sampledata/mall_bulletin_writer.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/minigame_river_pictures.h"
#include "sampledata/widget_kit_pictures.h"

#include "sampledata/startup_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "sampledata/man_pictures_writer.h"
#include "sampledata/mrg_writer.h"
#include "graphics/archive/qel_file.h"
#include "sampledata/picture_writers.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/map_effect_pictures.h"
#include "sampledata/weather_pictures.h"
#include "sampledata/table_game_pictures.h"
#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/self_made_art_pictures.h"

namespace sampledata {

namespace {

void PutInt32(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

constexpr uint16_t Rgb(int r, int g, int b) {
  return Rgb565(r, g, b);
}

void Put(UiPicture& p, int32_t x, int32_t y, uint16_t c) {
  PutPixel(p, x, y, c);
}

UiPicture Blank(const std::string& name, int32_t width, int32_t height) {
  return UiPicture{name, width, height, std::vector<uint16_t>(static_cast<size_t>(width) * height)};
}

void Bevel(UiPicture& p, uint16_t light, uint16_t dark) {
  for (int32_t x = 0; x < p.width; ++x) {
    Put(p, x, 0, light);
    Put(p, x, p.height - 1, dark);
  }
  for (int32_t y = 0; y < p.height; ++y) {
    Put(p, 0, y, light);
    Put(p, p.width - 1, y, dark);
  }
}

// A soft round light: strongest in the middle, nothing at the rim.
std::string LightMaskEntry(int32_t size, int32_t peak) {
  std::vector<uint16_t> px(static_cast<size_t>(size) * size);
  const double r = size / 2.0;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
      px[static_cast<size_t>(y) * size + x] =
          static_cast<uint16_t>(d >= 1 ? 0 : std::lround(peak * (1 - d * d)));
    }
  return PlainPicEntryBytes(size, size, px);
}

// Four 160x72 frames of a lying skeleton, a little more scattered each frame.
UiPicture BoneStrip() {
  UiPicture p = Blank("bone", 640, 72);
  const uint16_t bone = Rgb(232, 224, 200), shade = Rgb(150, 140, 120);
  for (int f = 0; f < 4; ++f) {
    const int32_t ox = f * 160, spread = f * 4;
    for (int32_t x = 40; x < 110; ++x) Put(p, ox + x, 36, bone);  // spine
    for (int32_t rib = 0; rib < 5; ++rib)
      for (int32_t y = 26 - spread / 2; y < 47 + spread / 2; ++y)
        Put(p, ox + 60 + rib * 8, y, shade);
    for (int32_t y = 0; y < 14; ++y)
      for (int32_t x = 0; x < 14; ++x)
        if ((x - 7) * (x - 7) + (y - 7) * (y - 7) < 42) Put(p, ox + 112 + x + spread, 29 + y, bone);
    for (int32_t i = 0; i < 30; ++i) {  // legs
      Put(p, ox + 40 - i, 36 - i / 3 - spread / 2, bone);
      Put(p, ox + 40 - i, 36 + i / 3 + spread / 2, bone);
    }
  }
  return p;
}

std::vector<uint8_t> GuidePageRgb(int variant) {
  std::vector<uint8_t> rgb(800u * 600u * 3u);
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      uint8_t* px = &rgb[(static_cast<size_t>(y) * 800 + x) * 3];
      const bool border = x < 20 || y < 20 || x >= 780 || y >= 580;
      const bool band = (y / 60) % 2 == 0 && x > 100 && x < 700 && y > 100 && y < 500;
      px[0] = static_cast<uint8_t>(border ? 200 : band ? 40 + variant * 60 : x * 255 / 800);
      px[1] = static_cast<uint8_t>(border ? 170 : band ? 90 : y * 255 / 600);
      px[2] = static_cast<uint8_t>(border ? 60 : band ? 160 - variant * 50 : 90);
    }
  return rgb;
}

std::vector<UiPicture> Few(const std::string& prefix, uint16_t colour) {
  return {ButtonPicture(prefix + "01", 48, 20, colour, ButtonMark::Bar),
          PanelPicture(prefix + "02", 64, 40, colour),
          FramePicture(prefix + "03", 32, 32, 3, colour)};
}

}  // namespace

// A palette picture: the RGB565 pixels become indices into their own colours.
std::string PaletteEntryFrom(const UiPicture& p, int32_t frameWidth, int32_t frameHeight) {
  std::vector<uint16_t> palette{0};
  std::vector<uint8_t> indices(p.pixels.size());
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    auto it = std::find(palette.begin(), palette.end(), p.pixels[i]);
    if (it == palette.end()) {
      if (palette.size() == 256)
        it = palette.begin() + 255;  // close enough for sample data
      else
        it = palette.insert(palette.end(), p.pixels[i]);
    }
    indices[i] = static_cast<uint8_t>(it - palette.begin());
  }
  return Mem8bitEntryBytes(p.width, p.height, frameWidth, frameHeight, palette,
                           PackIndexRows(indices, p.width, p.height));
}

void PutPixel(UiPicture& p, int32_t x, int32_t y, uint16_t colour) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
  p.pixels[static_cast<size_t>(y) * p.width + x] = colour;
}

void FillRect(UiPicture& p, int32_t left, int32_t top, int32_t width, int32_t height,
              uint16_t colour) {
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) PutPixel(p, x, y, colour);
}

void FillWells(UiPicture& p, int32_t left, int32_t top, int32_t columns, int32_t rows,
               uint16_t colour) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) FillRect(p, left + 40 * c, top + 40 * r, 36, 36, colour);
}

std::string UiPicEntryBytes(int32_t width, int32_t height, int32_t byteSize,
                            const std::vector<uint16_t>& pixels) {
  std::string out;
  PutInt32(out, width);
  PutInt32(out, height);
  PutInt32(out, byteSize);
  // The pixels go in through one pointer: the test fixtures write pictures
  // of hundreds of thousands of pixels for every test, and a call a byte
  // under the sanitizers made them take seconds.
  const size_t head = out.size();
  out.resize(head + pixels.size() * 2);
  char* to = out.data() + head;
  for (uint16_t p : pixels) {
    *to++ = static_cast<char>(p & 0xFF);
    *to++ = static_cast<char>(p >> 8);
  }
  return out;
}

std::string UiPicEntryBytes(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  return UiPicEntryBytes(width, height, width * height * 2, pixels);
}

void WriteUiPicArchive(const std::string& path, const std::vector<UiPicture>& pictures) {
  // The client refuses an archive that holds a name twice, and with it every
  // picture in it: two writers that gave one picture name would leave the
  // whole sample archive unreadable, so that stops the writing instead.
  std::vector<std::string> names;
  for (const UiPicture& p : pictures) names.push_back(p.name);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return MrgCompareNames(a, b) < 0;
  });
  for (size_t i = 1; i < names.size(); ++i)
    if (MrgCompareNames(names[i - 1], names[i]) == 0)
      throw std::logic_error("picture " + names[i] + " written twice into " + path);
  std::vector<MrgEntryData> entries;
  for (const UiPicture& p : pictures)
    entries.push_back({p.name, UiPicEntryBytes(p.width, p.height, p.pixels)});
  WriteMrg(path, std::move(entries));
}

UiPicture SolidPicture(const std::string& name, int32_t width, int32_t height, uint16_t colour) {
  UiPicture p = Blank(name, width, height);
  std::fill(p.pixels.begin(), p.pixels.end(), colour);
  return p;
}

UiPicture FramePicture(const std::string& name, int32_t width, int32_t height, int32_t thickness,
                       uint16_t colour) {
  UiPicture p = Blank(name, width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (x < thickness || y < thickness || x >= width - thickness || y >= height - thickness)
        Put(p, x, y, colour);
  return p;
}

UiPicture ButtonPicture(const std::string& name, int32_t width, int32_t height, uint16_t face,
                        ButtonMark mark) {
  UiPicture p = SolidPicture(name, width, height, face);
  Bevel(p, Rgb(240, 240, 230), Rgb(40, 40, 48));
  const uint16_t ink = Rgb(16, 16, 24);
  const int32_t cx = width / 2, cy = height / 2, r = std::max(2, std::min(width, height) / 4);
  for (int32_t i = -r; i <= r; ++i) {
    switch (mark) {
      case ButtonMark::Cross:
        Put(p, cx + i, cy + i, ink);
        Put(p, cx + i, cy - i, ink);
        break;
      case ButtonMark::ArrowRight:
      case ButtonMark::ArrowLeft: {
        const int32_t tip = mark == ButtonMark::ArrowRight ? 1 : -1;
        Put(p, cx + i, cy, ink);
        Put(p, cx + tip * (r - std::abs(i)), cy + i, ink);
        break;
      }
      case ButtonMark::Bar:
        Put(p, cx + i, cy, ink);
        Put(p, cx + i, cy + 1, ink);
        break;
      case ButtonMark::None:
        break;
    }
  }
  return p;
}

UiPicture PanelPicture(const std::string& name, int32_t width, int32_t height, uint16_t colour) {
  UiPicture p = Blank(name, width, height);
  const int r = (colour >> 11) << 3, g = ((colour >> 5) & 63) << 2, b = (colour & 31) << 3;
  for (int32_t y = 0; y < height; ++y) {
    const int k = 160 + 95 * (height - y) / std::max(1, height);  // lighter at the top
    const uint16_t c = Rgb(r * k / 255, g * k / 255, b * k / 255);
    for (int32_t x = 0; x < width; ++x) Put(p, x, y, c == 0 ? 1 : c);
  }
  Bevel(p, Rgb(220, 200, 150), Rgb(60, 40, 20));
  return p;
}

std::vector<UiPicture> DemoMenuPictures() {
  const uint16_t gold = Rgb(200, 160, 60), wood = Rgb(120, 80, 40), jade = Rgb(60, 150, 110);
  std::vector<UiPicture> out;
  // Three frame sets: four corners, four edges and a background tile.
  const struct {
    const char* names[9];
    uint16_t colour;
  } sets[] = {
      {{"brd001", "brd003", "brd005", "brd007", "brd002", "brd004", "brd006", "brd008", nullptr},
       gold},
      {{"brd201", "brd202", "brd203", "brd204", "brd205", "brd206", "brd207", "brd208", "brd211"},
       wood},
      {{"brd301", "brd302", "brd304", "brd303", "brd305", "brd308", "brd307", "brd306", "brd309"},
       jade},
  };
  for (const auto& set : sets)
    for (int i = 0; i < 9; ++i) {
      if (!set.names[i]) continue;
      if (i < 4)
        out.push_back(FramePicture(set.names[i], 16, 16, 4, set.colour));
      else if (i < 8)
        out.push_back(SolidPicture(set.names[i], i % 2 ? 16 : 64, i % 2 ? 64 : 16, set.colour));
      else
        out.push_back(PanelPicture(set.names[i], 64, 64, set.colour));
    }
  out.push_back(ButtonPicture("btnclose", 20, 20, Rgb(180, 60, 50), ButtonMark::Cross));
  out.push_back(ButtonPicture("btnnext", 24, 20, gold, ButtonMark::ArrowRight));
  out.push_back(ButtonPicture("btnprev", 24, 20, gold, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("btnok", 64, 24, jade, ButtonMark::Bar));
  out.push_back(PanelPicture("panel01", 240, 160, wood));
  out.push_back(PanelPicture("panel02", 320, 200, Rgb(70, 90, 140)));
  // Portraits of both sexes for the first portrait set.
  for (int s = 0; s < 2; ++s)
    for (int f = 0; f <= 5; ++f) {
      const std::string name =
          std::string(s == 0 ? "hbd00" : "hgd00") + (f == 0 ? "" : std::to_string(f));
      UiPicture face = PanelPicture(name, 48, 48, s == 0 ? Rgb(80, 110, 170) : Rgb(170, 90, 110));
      for (int32_t y = 10; y < 38; ++y)
        for (int32_t x = 12; x < 36; ++x)
          if ((x - 24) * (x - 24) * 4 + (y - 22) * (y - 22) * 3 < 400 + f * 20)
            Put(face, x, y, Rgb(240, 200, 160));
      out.push_back(std::move(face));
    }
  return out;
}

void WriteUiPictures(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  std::filesystem::create_directories(base + "FightPic");

  std::vector<UiPicture> menu = DemoMenuPictures();
  for (auto* more :
       {&LoginFormPictures, &RoleFormPictures, &RealNamePictures, &GameStagePictures,
        &ControlBarPictures, &ManUiPictures, &SharedDialogPictures, &DerivedWidgetPictures,
        &FireworksPictures, &MapEffectPictures, &CommandPanelPictures, &InventoryPictures, &HudPictures, &AppearancePictures,
        &ArtWindowPictures, &CraftingPictures, &MapWindowPictures, &WidgetKitPictures, &ChooserPictures,
        &SmallWindowPictures, &SectListPictures, &ShopPictures, &MailPictures,
        &TradePictures, &AuctionPictures, &SeaPanelPictures, &MallPictures,
        &OrgFlowerPictures, &StallPictures, &SectWindowPictures, &TableGamePictures,
         &MiniGameUiPictures, &MahjongUiPictures, &EventWindowPictures,
         &RiverAndTicketUiPictures, &SelfMadeArtPictures, &WeddingPictures, &WishLanternPictures,
         &LottoPictures, &ChancePictures,
         // The children's windows, the cash-gift shower, the card album's
         // and the famous-sect war's.
         &ChildWindowPictures, &CashGiftPictures, &RewardPictures, &FamousWarPictures,
         // The hero battle's panel.
         &HeroBattlePictures,
         // The sea battles' windows.
         &SeaSupplyPictures, &SeaShotPictures,
         // The shipyard's and the harbour's windows.
         &ShipyardUiPictures,
         // The little ghost's window.
         &LittleGhostPictures,
         // The Q-pet windows.
         &PetWindowPictures})
    for (UiPicture& p : more()) menu.push_back(std::move(p));
  // The town services away from town.
  for (UiPicture& p : ServicePictures()) menu.push_back(std::move(p));
  // The top-ten board.
  for (UiPicture& p : CompetitionPictures()) menu.push_back(std::move(p));
  // The escort agency's windows.
  for (UiPicture& p : EscortPictures()) menu.push_back(std::move(p));
  // The home layout editor's palette buttons.
  for (UiPicture& p : HomeEditorPictures()) menu.push_back(std::move(p));
  // The house styles' pictures.
  menu.push_back(HomeStylePicture());
  // The house window's buttons and the selling stall's windows.
  for (UiPicture& p : HousingWindowPictures()) menu.push_back(std::move(p));
  // The headquarters palette's panel and design buttons.
  for (UiPicture& p : HQEditorPictures()) menu.push_back(std::move(p));
  // The skill removal window.
  for (UiPicture& p : LifeSkillWindowPictures()) menu.push_back(std::move(p));
  // The prospecting radar and the permit window.
  for (UiPicture& p : RadarPictures()) menu.push_back(std::move(p));
  // The multi-mode panel's inner core and equipment preview.
  for (UiPicture& p : PanelModePictures()) menu.push_back(std::move(p));
  // The sea headquarters' build panel.
  for (UiPicture& p : SeaZonePictures()) menu.push_back(std::move(p));
  WriteUiPicArchive(base + "pic/menu.mrg", menu);
  const uint16_t tones[] = {Rgb(150, 60, 60),   Rgb(60, 150, 60),  Rgb(60, 60, 150),
                            Rgb(150, 150, 60),  Rgb(150, 60, 150), Rgb(60, 150, 150),
                            Rgb(120, 120, 120), Rgb(200, 120, 60), Rgb(60, 120, 200)};
  for (int n = 2; n <= 10; ++n)
    WriteUiPicArchive(base + "pic/menu" + std::to_string(n) + ".mrg",
                      Few("m" + std::to_string(n) + "_", tones[n - 2]));
  WriteUiPicArchive(base + "pic/rtmenu1.mrg", Few("rt1_", Rgb(90, 60, 30)));
  WriteUiPicArchive(base + "pic/rtmenu2.mrg", Few("rt2_", Rgb(30, 60, 90)));
  WriteUiPicArchive(base + "pic/smap.mrg", AreaMapPictures());
  for (const char* name : {"KComMrg", "KComMrg4"}) {
    const UiPicture p = ButtonPicture(std::string(name) == "KComMrg" ? "kcom001" : "kcom401", 32,
                                      32, Rgb(90, 90, 160), ButtonMark::Cross);
    WriteMrg(base + "pic/" + name + ".mrg", {{p.name, PaletteEntryFrom(p, p.width, p.height)}});
  }

  // Guide pages; the second archive lies beside the resources unless they
  // are in a "share" folder.
  // The news pictures of the start-up share this archive with the guide pages.
  const std::string news = StagePictureJpeg(kNewsColours);
  std::vector<MrgEntryData> first = {{"guide01", EncodeJpeg(800, 600, GuidePageRgb(0), 80)},
                                     {"guide02", EncodeJpeg(800, 600, GuidePageRgb(1), 80)},
                                     {"ver001", news},
                                     {"ver001s", news}};
  std::vector<MrgEntryData> second = {{"guide11", EncodeJpeg(800, 600, GuidePageRgb(2), 80)}};
  // The guide window's topic pages: the traditional-script pages in the
  // first archive except the later pages of the sects' topic, which, like
  // every simplified-script page, are found in the second.
  const char* topicPages[] = {"n001_1", "n201",   "n003_1", "n003_2", "n003_3", "n004_1", "n005_1",
                              "n006_1", "n007_1", "n008_1", "n009_1", "n010_1", "n011_1", "n012_1",
                              "n013_1"};
  int variant = 0;
  for (const char* name : topicPages) {
    const std::string page = EncodeJpeg(800, 600, GuidePageRgb(variant++ % 3), 60);
    const bool later = std::string(name) == "n003_2" || std::string(name) == "n003_3";
    (later ? second : first).push_back({name, page});
    second.push_back({std::string(name) + "s", page});
  }
  WriteMrg(base + "pic/newinfo.mrg", std::move(first));
  WriteMrg(
      base.find("share") != std::string::npos ? base + "pic/newinfo2.mrg" : base + "newinfo2.mrg",
      std::move(second));

  // Light masks by position: pair k is a small and a large light.
  std::vector<MrgEntryData> masks;
  for (int i = 0; i < 8; ++i)
    masks.push_back({"mask" + std::to_string(i + 1),
                     LightMaskEntry(48 + 32 * (i / 2) + 16 * (i % 2), 96 + 16 * (i / 2))});
  WriteMrg(base + "pic/mask.mrg", std::move(masks));

  const UiPicture bones = BoneStrip();
  WriteMrg(base + "FightPic/FightPic.mrg",
           {{"bone", PaletteEntryFrom(bones, 160, 72)}, DrawnTileArrowEntry(), SelfMadeBarEntry()});
}

}  // namespace sampledata
