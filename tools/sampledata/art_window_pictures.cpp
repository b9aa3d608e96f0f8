// Sample pictures of the martial-arts window: a background per category
// page with its name, the empty background, the category icons in both
// scripts, the scroll arrows and the mark of the art in use.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

struct TArtPage {
  const char* Background;
  const char* Icon;
  const char* Caption;
};

const TArtPage kArtPages[17] = {
    {"wug001", "wug021", "刀"}, {"wug002", "wug022", "枪"}, {"wug003", "wug023", "剑"},
    {"wug004", "wug024", "鞭"}, {"wug005", "wug025", "棍"}, {"wug009", "wug029", "内"},
    {"wug010", "wug030", "刺"}, {"wug011", "wug031", "轻"}, {"wug012", "wug032", "毒"},
    {"wug013", "wug033", "医"}, {"wug015", "wug035", "阵"}, {"wug006", "wug026", "搏"},
    {"wug007", "wug027", "闪"}, {"wug008", "wug028", "拆"}, {"wug014", "wug034", "暗"},
    {"wug009", "wuspec", "特"}, {"wug036", "wuonly", "绝"},
};

// A page background: a panel with the page's title, the field of art rows
// darker, and transparent corners that let clicks through.
UiPicture PageBackground(const std::string& name, const std::string& title, uint16_t tone) {
  UiPicture p = PanelPicture(name, 523, 458, tone);
  FillRect(p, 0, 0, 60, 40, 0);
  FillRect(p, 463, 0, 60, 40, 0);
  FillRect(p, 280, 170, 200, 160, Rgb565(40, 32, 24));
  DrawCaption(p, 200, 72, title, Rgb565(250, 230, 170), 16);
  return p;
}

}  // namespace

std::vector<UiPicture> ArtWindowPictures() {
  std::vector<UiPicture> out;
  int shade = 0;
  for (const TArtPage& page : kArtPages) {
    if (page.Background != std::string("wug009") || page.Icon == std::string("wug029"))
      out.push_back(PageBackground(page.Background, std::string("武功 ") + page.Caption,
                                   Rgb565(70 + 6 * shade, 56, 40 + 5 * shade)));
    ++shade;
    out.push_back(CaptionButton(page.Icon, 24, 24, Rgb565(120, 90, 50), page.Caption));
    if (std::string(page.Icon).rfind("wug", 0) == 0)
      out.push_back(CaptionButton(std::string(page.Icon) + "s", 24, 24, Rgb565(120, 90, 50),
                                  page.Caption));
  }
  out.push_back(PageBackground("frm002", "武功", Rgb565(60, 60, 60)));
  out.push_back(PageBackground("frm002s", "武功", Rgb565(60, 60, 60)));
  out.push_back(ButtonPicture("arr003", 48, 16, Rgb565(200, 160, 60), ButtonMark::Bar));
  out.push_back(ButtonPicture("arr004", 48, 16, Rgb565(200, 160, 60), ButtonMark::Bar));
  out.push_back(ButtonPicture("arr005", 24, 12, Rgb565(200, 160, 60), ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("arr006", 24, 12, Rgb565(200, 160, 60), ButtonMark::ArrowRight));
  out.push_back(SolidPicture("wug041", 10, 10, Rgb565(250, 40, 40)));
  // The study window in both scripts: titled, with a darker well for the
  // teacher's offer (the learned list's well is its own picture), and the
  // lists' scroll arrows and thumb.
  for (const char* name : {"lrn004", "lrn004s"}) {
    UiPicture study = PanelPicture(name, 735, 407, Rgb565(70, 56, 40));
    DrawCaption(study, 330, 14, "拜师学艺", Rgb565(250, 230, 170), 16);
    FillRect(study, 30, 147, 270, 206, Rgb565(40, 32, 24));
    out.push_back(std::move(study));
  }
  out.push_back(CaptionButton("lrn001", 18, 20, Rgb565(200, 160, 60), "上"));
  out.push_back(CaptionButton("lrn002", 18, 20, Rgb565(200, 160, 60), "下"));
  out.push_back(ButtonPicture("lrn003", 24, 20, Rgb565(200, 160, 60), ButtonMark::Bar));
  // The attribute re-allocation window: its title, the seven attributes'
  // names beside their value rows (68 + 34 r) and the pool's row.
  UiPicture realloc = PanelPicture("bne001", 411, 368, Rgb565(70, 60, 45));
  DrawCaption(realloc, 150, 24, "属性分配", Rgb565(250, 230, 150), 16);
  const char* attributes[8] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨", "剩余点数"};
  for (int32_t r = 0; r < 8; ++r)
    DrawCaption(realloc, 70, 68 + 34 * r, attributes[r], Rgb565(240, 225, 190));
  out.push_back(std::move(realloc));
  // The guardian god's window and its points window: backgrounds titled,
  // the seven action buttons (with their simplified-script pairs), the
  // experience bar and the points window's plus buttons (its confirm is the
  // appearance window's "Saf001").
  UiPicture god = PanelPicture("m9_005", 445, 410, Rgb565(60, 50, 70));
  DrawCaption(god, 170, 18, "守护神", Rgb565(250, 230, 150), 16);
  out.push_back(std::move(god));
  UiPicture points = PanelPicture("m9_022", 298, 354, Rgb565(60, 50, 70));
  DrawCaption(points, 100, 18, "守护神配点", Rgb565(250, 230, 150), 16);
  out.push_back(std::move(points));
  const struct {
    const char* Name;
    int32_t Width;
    const char* Caption;
  } godButtons[] = {{"m9_006", 77, "供奉"},     {"m9_007", 77, "供花"},     {"m9_008", 77, "跟随"},
                    {"m9_009", 77, "解除跟随"}, {"m9_010", 77, "解除跟随"}, {"m9_011", 77, "神力附体"},
                    {"m9_012", 77, "神力附体"}, {"m9_013", 77, "解除附体"}, {"m9_014", 50, "配点"},
                    {"m9_015", 50, "配点"}};
  for (const auto& b : godButtons)
    out.push_back(CaptionButton(b.Name, b.Width, 29, Rgb565(150, 110, 60), b.Caption));
  out.push_back(SolidPicture("Life07", 200, 33, Rgb565(80, 200, 90)));
  out.push_back(CaptionButton("lottery2", 11, 11, Rgb565(60, 160, 200), "", 3));
  return out;
}

}  // namespace sampledata
