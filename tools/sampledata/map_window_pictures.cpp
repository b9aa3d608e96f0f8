// Sample pictures of the full-screen world map: the nine page pictures,
// each as large as the part of the world it covers (the centre page "Map031"
// at world-map point (0, 0), 800 x 600), the headquarters icon, the
// found-person marker and the four arrow buttons. The own and party
// markers ("inf005", "inf006") are the status window's creature strips.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

struct TPage {
  const char* Name;
  int32_t Width;
  int32_t Height;
  int R, G, B;  // the land's colour
};

// Land with a faint grid every 100 world pixels and the page's name in its
// top left corner, so that a screenshot shows which page lies where.
UiPicture PagePicture(const TPage& page) {
  UiPicture p = SolidPicture(page.Name, page.Width, page.Height, Rgb565(page.R, page.G, page.B));
  const uint16_t grid = Rgb565(page.R + 20, page.G + 20, page.B + 20);
  for (int32_t x = 0; x < page.Width; x += 100) FillRect(p, x, 0, 1, page.Height, grid);
  for (int32_t y = 0; y < page.Height; y += 100) FillRect(p, 0, y, page.Width, 1, grid);
  DrawCaption(p, 8, 8, page.Name, Rgb565(230, 230, 200), 14);
  return p;
}

// A flag on a pole.
UiPicture HeadquartersIcon() {
  UiPicture p{"Map018", 24, 24, std::vector<uint16_t>(24 * 24, 0)};
  FillRect(p, 4, 2, 2, 20, Rgb565(80, 60, 40));
  FillRect(p, 6, 3, 14, 9, Rgb565(220, 40, 40));
  FillRect(p, 2, 21, 8, 2, Rgb565(80, 60, 40));
  return p;
}

// A ring with a dot: the person found.
UiPicture FoundMarker() {
  UiPicture p{"fpoint", 12, 12, std::vector<uint16_t>(12 * 12, 0)};
  const uint16_t ring = Rgb565(40, 220, 240);
  FillRect(p, 3, 0, 6, 2, ring);
  FillRect(p, 3, 10, 6, 2, ring);
  FillRect(p, 0, 3, 2, 6, ring);
  FillRect(p, 10, 3, 2, 6, ring);
  FillRect(p, 5, 5, 2, 2, ring);
  return p;
}

enum class TArrow { Left, Right, Up, Down };

// Two frames of 25 x 25, the second pressed in by a pixel.
UiPicture ArrowButton(const std::string& name, TArrow arrow) {
  UiPicture p = CaptionButton(name, 25, 25, Rgb565(150, 120, 70), "");
  const uint16_t mark = Rgb565(250, 240, 200);
  for (int f = 0; f < 2; ++f)
    for (int i = 0; i < 6; ++i) {
      const int32_t ox = f * 25 + f, oy = f;
      switch (arrow) {
        case TArrow::Left:
          FillRect(p, ox + 9 + i, oy + 12 - i, 1, 2 * i + 1, mark);
          break;
        case TArrow::Right:
          FillRect(p, ox + 15 - i, oy + 12 - i, 1, 2 * i + 1, mark);
          break;
        case TArrow::Up:
          FillRect(p, ox + 12 - i, oy + 9 + i, 2 * i + 1, 1, mark);
          break;
        case TArrow::Down:
          FillRect(p, ox + 12 - i, oy + 15 - i, 2 * i + 1, 1, mark);
          break;
      }
    }
  return p;
}

}  // namespace

std::vector<UiPicture> MapWindowPictures() {
  // World-map corners: Map031 (0, 0), Map030 (800, 0), Map024 (1600, 0),
  // Map028 (0, 600), Map032 (800, 600), Map025 (0, -300), Map026
  // (800, -300), Map029 (800, -600), Map027 (-400, 0).
  const TPage pages[] = {
      {"Map031", 800, 600, 70, 110, 60},   {"Map030", 800, 600, 90, 120, 60},
      {"Map024", 400, 900, 60, 90, 120},   {"Map028", 800, 300, 100, 110, 70},
      {"Map032", 800, 300, 110, 100, 60},  {"Map025", 800, 300, 120, 120, 110},
      {"Map026", 800, 300, 130, 120, 100}, {"Map029", 800, 300, 150, 150, 160},
      {"Map027", 400, 600, 150, 120, 70},
  };
  std::vector<UiPicture> out;
  for (const TPage& page : pages) out.push_back(PagePicture(page));
  out.push_back(HeadquartersIcon());
  out.push_back(FoundMarker());
  out.push_back(ArrowButton("map011", TArrow::Left));
  out.push_back(ArrowButton("map012", TArrow::Right));
  out.push_back(ArrowButton("map013", TArrow::Up));
  out.push_back(ArrowButton("map014", TArrow::Down));
  return out;
}

}  // namespace sampledata
