#include "features/events/prize_pictures.h"

namespace {

struct TSharedPicture {
  uint16_t First, Last;
  const char* Picture;
};
constexpr TSharedPicture kSharedPictures[] = {
    {28301, 28301, "Lab28282"}, {28307, 28307, "Lab28202"}, {28308, 28308, "Lab28170"},
    {34361, 34363, "Lab34110"}, {34381, 34383, "Lab34130"}, {34401, 34403, "Lab34150"},
    {34421, 34423, "Lab34170"}, {34441, 34443, "Lab34190"}, {34461, 34463, "Lab34210"},
};

}  // namespace

std::string PrizePictureName(uint16_t item) {
  for (const TSharedPicture& p : kSharedPictures)
    if (item >= p.First && item <= p.Last) return p.Picture;
  return std::string();
}

std::string PrizeSlotPictureName(uint16_t item) {
  if (item >= 1 && item <= 3) return "Lab1";
  if (item == 4) return "Lab58181";
  const std::string shared = PrizePictureName(item);
  return shared.empty() ? "Lab" + std::to_string(item) : shared;
}
