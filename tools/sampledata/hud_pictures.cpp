// Sample pictures of the HUD: the six system buttons at the screen's right
// edge (strips of nine frames: normal, toggle hover, pressed, six hover
// frames), the status windows' background, bodies and creatures, their
// page arrows and point button, and the system menu with its ten buttons.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr int32_t kSysFrames = 9;

// A strip of nine frames of a system button: the same caption on a face
// that lightens over the hover frames and darkens when pressed. Every
// pixel is opaque, so the whole button takes clicks.
UiPicture SysButtonStrip(const std::string& name, int32_t width, int32_t height,
                         const char* caption) {
  UiPicture p{name, width * kSysFrames, height,
              std::vector<uint16_t>(static_cast<size_t>(width * kSysFrames * height), 1)};
  for (int32_t f = 0; f < kSysFrames; ++f) {
    const int lift = f == 2 ? -30 : f >= 3 ? 8 * (f - 2) : f == 1 ? 20 : 0;
    const uint16_t face = Rgb565(70 + lift, 100 + lift, 140 + lift);
    FillRect(p, f * width, 0, width, height, Rgb565(30, 30, 40));
    FillRect(p, f * width + 2, 2, width - 4, height - 4, face);
    if (caption[0] != '\0')
      DrawCaption(p, f * width + 6 + (f == 2 ? 1 : 0), height / 2 - 8, caption,
                  Rgb565(250, 240, 200), 14);
  }
  return p;
}

UiPicture PrevArrow() {
  UiPicture p = CaptionButton("arr201", 36, 20, Rgb565(200, 160, 60), "");
  for (int f = 0; f < 2; ++f)
    for (int r = 0; r < 6; ++r) FillRect(p, f * 36 + 22 - r + f, 4 + r + f, 1, 12 - 2 * r, 1);
  return p;
}

// A body seen from the front in the colour of its look.
UiPicture Body(const std::string& name, uint16_t skin) {
  UiPicture p{name, 100, 110, std::vector<uint16_t>(100 * 110, 0)};
  FillRect(p, 38, 4, 24, 24, skin);   // head
  FillRect(p, 30, 30, 40, 44, skin);  // body
  FillRect(p, 16, 32, 12, 40, skin);  // arms
  FillRect(p, 72, 32, 12, 40, skin);
  FillRect(p, 32, 76, 14, 32, skin);  // legs
  FillRect(p, 54, 76, 14, 32, skin);
  return p;
}

// A creature of two 12 x 12 frames, its legs apart in the second.
UiPicture Creature(const std::string& name, uint16_t colour) {
  UiPicture p{name, 24, 12, std::vector<uint16_t>(24 * 12, 0)};
  for (int f = 0; f < 2; ++f) {
    FillRect(p, f * 12 + 2, 2, 8, 6, colour);
    FillRect(p, f * 12 + 3 - f, 8, 2, 3, colour);
    FillRect(p, f * 12 + 7 + f, 8, 2, 3, colour);
  }
  return p;
}

UiPicture InfoBackground() {
  UiPicture p = PanelPicture("inf007", 523, 458, Rgb565(70, 56, 40));
  FillRect(p, 205, 128, 250, 230, 1);  // the pages' black field
  FillRect(p, 86, 239, 100, 110, Rgb565(50, 40, 30));
  DrawCaption(p, 230, 72, "人物状态", Rgb565(250, 230, 170), 16);
  return p;
}

UiPicture SysMenuBackground() {
  UiPicture p = PanelPicture("sys001", 523, 458, Rgb565(60, 70, 90));
  DrawCaption(p, 230, 72, "系统", Rgb565(250, 230, 170), 16);
  return p;
}

}  // namespace

std::vector<UiPicture> HudPictures() {
  std::vector<UiPicture> out;
  const char* captions[5] = {"武功", "状态", "物品", "指令", "系统"};
  for (int t = 0; t < 5; ++t) {
    const int32_t height = t == 4 ? 65 : 61;
    out.push_back(SysButtonStrip("yu03" + std::to_string(1 + t), 44, height, captions[t]));
    out.push_back(
        SysButtonStrip(t == 4 ? "yu040" : "yu03" + std::to_string(6 + t), 44, height, captions[t]));
  }
  out.push_back(SysButtonStrip("yu013", 24, 24, ""));
  UiPicture rail = PanelPicture("yu012", 42, 44, Rgb565(90, 66, 44));
  out.push_back(std::move(rail));

  out.push_back(InfoBackground());
  out.push_back(Body("inf001", Rgb565(90, 160, 70)));    // poisoned
  out.push_back(Body("inf002", Rgb565(200, 80, 70)));    // wounded
  out.push_back(Body("inf003", Rgb565(230, 190, 150)));  // sound
  out.push_back(Body("inf008", Rgb565(180, 170, 200)));  // castrated
  out.push_back(Creature("inf004", Rgb565(40, 120, 30)));
  out.push_back(Creature("inf005", Rgb565(150, 20, 20)));
  out.push_back(Creature("inf006", Rgb565(60, 40, 20)));
  out.push_back(Creature("inf009", Rgb565(100, 80, 140)));
  out.push_back(PrevArrow());
  out.push_back(CaptionButton("lottery3", 11, 11, Rgb565(200, 160, 60), "", 3));

  out.push_back(SysMenuBackground());
  // The ten menu buttons, in both scripts, by tag.
  const char* menu[10][3] = {
      {"sys002", "add031s", "上线时间"}, {"sys008", "add037s", "修改密码"},
      {"sys004", "add033s", "游戏指南"}, {"sys010", "add039s", "音乐开关"},
      {"sys006", "add035s", "频道设定"}, {"sys007", "add036s", "音效开关"},
      {"sys003", "add032s", "清除对话"}, {"sys011", "add040s", "特殊设定"},
      {"sys005", "add034s", "荧幕对话"}, {"sys009", "add038s", "离开游戏"},
  };
  for (const auto& m : menu)
    for (int k = 0; k < 2; ++k)
      out.push_back(CaptionButton(m[k], 140, 30, Rgb565(110, 90, 60), m[2]));
  // The two quick buttons the player drags about the screen (normal and
  // pressed frames); the first opens the item mall.
  out.push_back(CaptionButton("Btn211", 44, 44, Rgb565(190, 150, 40), "商城"));
  out.push_back(CaptionButton("Btn212", 44, 44, Rgb565(80, 140, 160), ""));
  return out;
}

}  // namespace sampledata
