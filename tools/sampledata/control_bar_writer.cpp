// Sample pictures of the control bar at the bottom of the game screen: the
// status panel with its gauge frames, the four gauges (large and folded),
// the seven status icons, the shortcut area, the clock plate, the small
// buttons, the channel pop-up and the receive-switch dialog, each with a
// readable caption where it has room for one that the bar's own texts
// leave free.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kBarInk = Rgb565(250, 240, 200);
constexpr uint16_t kBarWood = Rgb565(110, 80, 50);
constexpr uint16_t kBarDark = Rgb565(50, 40, 30);

// A gauge: a horizontal bar of one colour, lighter at its right end, with
// its short name at the right so that a full gauge reads what it is.
UiPicture Gauge(const std::string& name, int32_t width, int32_t height, uint16_t colour,
                const char* label) {
  UiPicture p = SolidPicture(name, width, height, colour);
  FillRect(p, 0, 0, width, 2, Rgb565(240, 240, 240));
  if (label && height >= 14) DrawCaption(p, width - 16, (height - 12) / 2, label, kBarInk, 12);
  return p;
}

UiPicture Icon(const std::string& name, const char* label, uint16_t colour) {
  UiPicture p = PanelPicture(name, 18, 18, colour);
  DrawCaption(p, 3, 3, label, kBarInk, 12);
  return p;
}

// The mail bird in one 132 x 158 frame at (x, y) of its strip: a grey-blue
// body with a lighter head, wings up or down, and at rest a letter under
// its feet (blue ink: no red, which the town tests count as robes). The
// resting bird sits in the frame's lower left, its letter on the 42 x 23
// box from (12, 117) of the frame, the only place where the bird takes a
// click, so that a player who clicks the letter or the feet reaches it.
// The unread-letters picture marks its letter "信"; the bird that only
// brings word of waiting mail holds a plain one, on the same box.
enum class BirdLetter { None, Plain, Marked };

void DrawBird(UiPicture& p, int32_t x, int32_t y, bool wingsUp, BirdLetter letter) {
  const uint16_t body = Rgb565(120, 140, 170), head = Rgb565(200, 210, 230);
  const uint16_t wing = Rgb565(70, 90, 130), beak = Rgb565(240, 180, 40);
  FillRect(p, x + kBirdBodyX, y + kBirdBodyY, 44, 24, body);
  FillRect(p, x + kBirdBodyX + 36, y + kBirdBodyY - 12, 20, 18, head);
  FillRect(p, x + kBirdBodyX + 56, y + kBirdBodyY - 6, 8, 4, beak);
  FillRect(p, x + kBirdBodyX - 10, y + kBirdBodyY + 8, 12, 8, body);  // the tail
  if (wingsUp)
    FillRect(p, x + kBirdBodyX + 8, y + kBirdBodyY - 30, 24, 32, wing);
  else
    FillRect(p, x + kBirdBodyX + 8, y + kBirdBodyY + 20, 24, 24, wing);
  if (letter != BirdLetter::None) {
    FillRect(p, x + kBirdLetterX, y + kBirdLetterY, 42, 23, Rgb565(250, 245, 230));
    FillRect(p, x + kBirdLetterX, y + kBirdLetterY, 42, 3, Rgb565(40, 60, 160));
  }
  if (letter == BirdLetter::Marked)
    DrawCaption(p, x + kBirdLetterX + 15, y + kBirdLetterY + 6, "信", Rgb565(40, 60, 160), 12);
}

// A strip of frames of the bird moving from (dx0, dy0) to its resting place
// over the frames, flapping on the way; the last frame rests, on `rest`.
UiPicture BirdStrip(const std::string& name, int32_t frames, int32_t dx0, int32_t dy0,
                    BirdLetter rest) {
  UiPicture p = SolidPicture(name, 132 * frames, 158, 0);
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t left = frames - 1 - f;
    const int32_t dx = dx0 * left / (frames - 1), dy = dy0 * left / (frames - 1);
    // The body stays inside its frame; the offsets shrink to rest.
    DrawBird(p, 132 * f + dx / 4, dy / 4, f % 2 == 0 && left != 0,
             left == 0 ? rest : BirdLetter::None);
  }
  return p;
}

}  // namespace

std::vector<UiPicture> ControlBarPictures() {
  std::vector<UiPicture> out;
  // The shortcut area: its top strip, its middle with the command and
  // shortcut rows, and the chat row at the very bottom.
  out.push_back(PanelPicture("yu001", 384, 22, kBarDark));
  out.push_back(PanelPicture("yu002", 384, 31, kBarWood));
  UiPicture area3 = PanelPicture("yu003", 384, 86, Rgb565(90, 66, 44));
  for (int i = 0; i < 8; ++i) {
    FillRect(area3, 27 + 42 * i, 5, 38, 38, Rgb565(40, 30, 20));
    FillRect(area3, 27 + 42 * i, 45, 38, 38, Rgb565(40, 30, 20));
  }
  out.push_back(std::move(area3));
  out.push_back(CaptionButton("yu004", 21, 31, kBarWood, "快"));
  out.push_back(PanelPicture("yu005", 252, 108, kBarWood));  // the second message box
  out.push_back(CaptionButton("yu006", 18, 19, Rgb565(200, 170, 90), "鸟"));
  out.push_back(CaptionButton("yu007", 19, 19, Rgb565(200, 170, 90), "信"));
  // The clock plate carries no caption of its own: the bar writes on it,
  // over its left part the page hints (from x 548) and the date (from x
  // 580), and the time at x 690, so a label there would run into them.
  out.push_back(PanelPicture("yu008", 252, 44, kBarDark));
  // The status panel: its lower part holds the four gauges, its upper part
  // the icons (and alone the folded panel).
  UiPicture low = PanelPicture("yu009", 162, 108, kBarWood);
  out.push_back(std::move(low));
  UiPicture high = PanelPicture("yu010", 162, 66, Rgb565(130, 96, 60));
  DrawCaption(high, 44, 4, "人物状态", kBarInk, 12);
  out.push_back(std::move(high));
  out.push_back(CaptionButton("yu011", 19, 19, Rgb565(200, 170, 90), "折"));
  // "yu012", "yu013" and "yu031".."yu040", the system buttons: hud_pictures.cpp.
  out.push_back(Gauge("yu014", 136, 15, Rgb565(220, 200, 40), "神"));
  out.push_back(Gauge("yu015", 136, 15, Rgb565(40, 80, 220), "内"));
  out.push_back(Gauge("yu016", 136, 15, Rgb565(40, 180, 60), "精"));
  out.push_back(Gauge("yu017", 136, 15, Rgb565(210, 40, 40), "气"));
  out.push_back(Gauge("yu018", 31, 18, Rgb565(220, 200, 40), "神"));
  out.push_back(Gauge("yu019", 31, 18, Rgb565(40, 80, 220), "内"));
  out.push_back(Gauge("yu020", 31, 18, Rgb565(40, 180, 60), "精"));
  out.push_back(Gauge("yu021", 31, 18, Rgb565(210, 40, 40), "气"));
  out.push_back(FramePicture("yu022", 146, 21, 2, Rgb565(230, 210, 150)));
  out.push_back(FramePicture("yu023", 39, 24, 2, Rgb565(230, 210, 150)));
  out.push_back(CaptionButton("yu024", 17, 18, kBarWood, "上"));
  out.push_back(CaptionButton("yu025", 17, 18, kBarWood, "下"));
  out.push_back(CaptionButton("yu026", 18, 18, Rgb565(200, 170, 90), "频"));
  out.push_back(CaptionButton("yu027", 13, 11, kBarWood, "<"));
  out.push_back(CaptionButton("yu028", 13, 11, kBarWood, ">"));
  // The mail bird: flying in over 13 frames to rest on frame 12 ("yu029"),
  // flying off over 8 ("yu030"), and at rest over an unread letter ("yu058").
  // The present bird rests on frame 12, the one frame that takes a click,
  // so it rests on its letter too.
  out.push_back(BirdStrip("yu029", 13, 96, -120, BirdLetter::Plain));
  // Sent away, it rises straight up out of its frame.
  out.push_back(BirdStrip("yu030", 8, 0, -120, BirdLetter::None));
  UiPicture letter = SolidPicture("yu058", 132, 158, 0);
  DrawBird(letter, 0, 0, false, BirdLetter::Marked);
  out.push_back(std::move(letter));
  const char* iconLabels[7] = {"食", "水", "金", "状", "善", "学", "战"};
  for (int i = 0; i < 7; ++i)
    out.push_back(Icon("yu04" + std::to_string(i + 1), iconLabels[i], Rgb565(70, 110, 90)));
  // The qi gauge's variants while wounded (48) and cold-poisoned (55).
  for (int n = 48; n <= 57; ++n) {
    const bool cold = n >= 55;
    out.push_back(Gauge("yu0" + std::to_string(n), 136, 15,
                        cold ? Rgb565(120, 200, 240) : Rgb565(150, 30, 120), cold ? "寒" : "伤"));
  }
  UiPicture page = PanelPicture("pagenum", 26, 20, kBarDark);
  DrawCaption(page, 7, 4, "页", kBarInk, 12);
  out.push_back(std::move(page));
  UiPicture pop = PanelPicture("add016", 90, 170, Rgb565(200, 180, 140));
  DrawCaption(pop, 60, 152, "频道", Rgb565(60, 40, 20), 12);
  out.push_back(std::move(pop));
  UiPicture switches = PanelPicture("add005", 238, 210, Rgb565(200, 180, 140));
  DrawCaption(switches, 8, 4, "接收频道", Rgb565(60, 40, 20), 12);
  out.push_back(std::move(switches));
  return out;
}

}  // namespace sampledata
