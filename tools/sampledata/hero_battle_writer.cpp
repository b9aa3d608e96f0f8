#include "sampledata/hero_battle_writer.h"

#include <filesystem>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/picture_captions.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

namespace {

// The readable table: a hero's name, main attribute (1 strength, 2
// agility, 3 wisdom), the reach of his plain attack and his four skills'
// names. Heroes past the table repeat it with their number in the name.
struct THeroRow {
  const char* name;
  uint8_t mainAttribute;
  uint8_t attackRange;
  const char* skills[4];
};
constexpr THeroRow kHeroes[] = {
    {"青锋剑客", 2, 1, {"流云剑", "回风式", "疾影步", "剑心"}},
    {"铁掌帮主", 1, 1, {"开山掌", "铁布衫", "震地", "金刚体"}},
    {"白衣书生", 3, 4, {"落笔惊风", "墨阵", "清心诀", "文气"}},
    {"紫霞仙子", 3, 3, {"紫气东来", "霞光护体", "仙踪", "灵台"}},
    {"赤焰狂僧", 1, 1, {"烈焰拳", "狮子吼", "怒目", "不动"}},
    {"寒江渔隐", 2, 5, {"寒江钓", "冰川", "雪影", "孤舟"}},
};
constexpr int kHeroes51 = 51;

std::string Gbk(const std::string& utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Skill k (1..4) of hero h: an id of the first maps' 48 (4079..4126), the
// fourth skill passive; its levels grow in cost, reach and cast value.
int32_t SkillId(int h, int k) {
  return 4079 + ((h - 1) * 4 + (k - 1)) % 48;
}

}  // namespace

std::string DotaHeroFileBytes() {
  std::string b(static_cast<size_t>(kHeroes51) * 1473, '\0');
  for (int h = 1; h <= kHeroes51; ++h) {
    const THeroRow& row = kHeroes[(h - 1) % std::size(kHeroes)];
    const size_t at = static_cast<size_t>(h - 1) * 1473;
    b[at + 1] = static_cast<char>(row.mainAttribute);
    for (int k = 1; k <= 4; ++k)
      for (int l = 1; l <= 5; ++l) {
        const size_t s =
            at + 2 + static_cast<size_t>(k - 1) * 360 + static_cast<size_t>(l - 1) * 72;
        Put32(b, s, static_cast<uint32_t>(SkillId(h, k)));
        PutShort(b, s + 4, 18, Gbk(row.skills[k - 1]));
        b[s + 23] = static_cast<char>(k == 4 ? 1 : 2);
        Put16(b, s + 24, static_cast<uint16_t>(20 * l));
        b[s + 27] = static_cast<char>(2 + l / 2);
        Put16(b, s + 28, static_cast<uint16_t>(k == 4 ? 0 : 5 + 5 * k));
        b[s + 30] = static_cast<char>(1 + 2 * (l - 1));
        b[s + 31] = static_cast<char>(k % 4);
        Put32(b, s + 36, static_cast<uint32_t>(100 * l));
        Put32(b, s + 40, static_cast<uint32_t>(10 * l));
      }
    std::string name = row.name;
    if (h > static_cast<int>(std::size(kHeroes))) name += std::to_string(h);
    PutShort(b, at + 1442, 16, Gbk(name));
    b[at + 1459] = static_cast<char>(row.attackRange);
  }
  return b;
}

std::string DotaNoteFileBytes() {
  std::string b(1020 * 101, '\0');
  for (int h = 1; h <= kHeroes51; ++h) {
    const THeroRow& row = kHeroes[(h - 1) % std::size(kHeroes)];
    for (int k = 1; k <= 4; ++k)
      for (int l = 1; l <= 5; ++l) {
        const size_t entry = static_cast<size_t>((h - 1) * 20 + (k - 1) * 5 + l - 1);
        const std::string line = std::string(row.skills[k - 1]) + "第" + std::to_string(l) +
                                 "级：威力与范围随等级提升。";
        PutShort(b, entry * 101, 100, Gbk(line));
      }
  }
  return b;
}

std::string DotaGoodsFileBytes() {
  // Code, grade and price in hero gold, by record: the goods stand together
  // from the first record, as the shop reads them.
  constexpr struct {
    size_t record;
    uint16_t code;
    uint8_t grade;
    int32_t price;
  } kGoods[] = {{0, 58257, 0, 300}, {1, 37148, 0, 650}, {2, 44170, 0, 1200}};
  constexpr size_t kRecords = 500, kRecordBytes = 96;
  std::string out(kRecords * kRecordBytes, '\0');
  for (const auto& g : kGoods) {
    const size_t at = g.record * kRecordBytes;
    Put16(out, at, g.code);
    out[at + 3] = static_cast<char>(g.grade);
    Put32(out, at + 4, static_cast<uint32_t>(g.price));
  }
  return out;
}

void WriteHeroBattleTables(const std::string& base) {
  // The folder may already exist under another spelling ("Dat").
  const std::string dat = plat::ResolvePath(WithSlash(base) + "dat");
  std::filesystem::create_directories(dat);
  WriteFile(dat + "/Dota.dat", DotaHeroFileBytes());
  WriteFile(dat + "/Dota_Note.DAT", DotaNoteFileBytes());
  WriteFile(dat + "/dthing.tbl", DotaGoodsFileBytes());
  WriteFile(dat + "/dthing2.tbl", DotaGoodsFileBytes());
}

std::vector<UiPicture> HeroBattlePictures() {
  std::vector<UiPicture> out;
  UiPicture back = PanelPicture("war19_01", 800, 156, Rgb565(70, 50, 40));
  // The wells of the bars, the item slots and the button rows.
  for (int32_t y : {68, 96, 122}) FillRect(back, 16, y, 189, 21, Rgb565(20, 15, 10));
  FillWells(back, 515, 40, 3, 2, Rgb565(30, 24, 18));
  out.push_back(std::move(back));
  const struct {
    const char* name;
    uint16_t colour;
  } bars[] = {{"war19_02", Rgb565(220, 200, 60)},
              {"war19_04", Rgb565(200, 40, 40)},
              {"war19_03", Rgb565(60, 90, 220)}};
  for (const auto& b : bars) out.push_back(SolidPicture(b.name, 185, 17, b.colour));
  out.push_back(FramePicture("war19_05", 82, 130, 3, Rgb565(200, 170, 90)));
  out.push_back(PanelPicture("Dota112", 62, 108, Rgb565(60, 110, 60)));
  // The shop's hero grid: two rows of three item wells.
  UiPicture heroGrid = PanelPicture("Dota115", 124, 84, Rgb565(70, 50, 40));
  FillWells(heroGrid, 4, 4, 3, 2, Rgb565(30, 24, 18));
  out.push_back(std::move(heroGrid));
  UiPicture markers{"DotaGroup", 84, 12, std::vector<uint16_t>(84 * 12, 0)};
  for (int k = 0; k < 7; ++k)
    FillRect(markers, 12 * k + 2, 2, 8, 8, Rgb565(80 + 25 * k, 220 - 20 * k, 60 + 20 * k));
  out.push_back(std::move(markers));
  const struct {
    const char* name;
    const char* caption;
    uint16_t face;
  } buttons[] = {{"Dota50", "攻", Rgb565(170, 60, 50)},   {"Dota114", "移", Rgb565(60, 140, 70)},
                 {"Dota53", "停", Rgb565(120, 120, 120)}, {"Dota51", "能", Rgb565(150, 110, 40)},
                 {"Dota52", "全", Rgb565(150, 110, 40)},  {"Dota113", "消", Rgb565(120, 60, 60)}};
  for (const auto& b : buttons) {
    UiPicture p = ButtonPicture(b.name, 36, 36, b.face, ButtonMark::None);
    DrawCaption(p, 11, 10, b.caption, Rgb565(250, 240, 200), 14);
    out.push_back(std::move(p));
  }
  out.push_back(FramePicture("Dota116", 36, 36, 2, Rgb565(250, 230, 120)));
  // The cooldown strip: sixteen frames 32 apart, each 36 wide, dark.
  UiPicture strip{"Dota49", 32 * 15 + 36, 36, std::vector<uint16_t>((32 * 15 + 36) * 36, 0)};
  for (int f = 0; f < 16; ++f) FillRect(strip, 32 * f, 36 * f / 16, 36, 36 - 36 * f / 16, 0x2104);
  out.push_back(std::move(strip));
  out.push_back(SolidPicture("Dota54", 30, 30, Rgb565(200, 60, 60)));
  out.push_back(SolidPicture("Dota55", 30, 30, Rgb565(60, 200, 60)));
  out.push_back(SolidPicture("Dota56", 30, 30, Rgb565(60, 60, 200)));
  out.push_back(SolidPicture("Dota57", 30, 30, Rgb565(200, 150, 60)));
  out.push_back(SolidPicture("Dota58", 30, 30, Rgb565(120, 120, 160)));
  // The first maps' skill icons (skill 4078 + n) and status icons.
  for (int n = 1; n <= 48; ++n) {
    UiPicture icon = ButtonPicture("Dota" + std::to_string(n), 36, 36,
                                   Rgb565(40 + 4 * n, 80, 200 - 3 * n), ButtonMark::None);
    DrawCaption(icon, 8, 10, std::to_string(n), Rgb565(255, 255, 255), 12);
    out.push_back(std::move(icon));
  }
  for (int n = 64; n <= 111; ++n)
    out.push_back(
        SolidPicture("Dota" + std::to_string(n), 12, 12, Rgb565(100 + 3 * (n - 64), 200, 100)));
  return out;
}

}  // namespace sampledata
