// Sample pictures of the competitions: the top-ten board with its title
// band and two columns of name wells. The champion-king window and its box
// use the box ranking's and the child windows' panels, the storage list the
// recipe window's, the rankings menu the shared list frame.
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> CompetitionPictures() {
  std::vector<UiPicture> out;
  // The top-ten board: the title band over two columns of five wells.
  UiPicture board = PanelPicture("ten001", 500, 407, Rgb565(110, 40, 30));
  FillRect(board, 160, 84, 190, 28, Rgb565(60, 16, 12));
  for (int32_t i = 0; i < 10; ++i)
    FillRect(board, i < 5 ? 73 : 293, 128 + 28 * (i % 5), 152, 24, Rgb565(50, 20, 16));
  DrawCaption(board, 190, 40, "十大排行榜", Rgb565(250, 220, 120), 16);
  out.push_back(std::move(board));
  return out;
}

}  // namespace sampledata
