#include "features/minigames/morv_number.h"

#include <string>

#include "features/minigames/game_kit.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

namespace {

constexpr int32_t kSmallW = 24, kLargeW = 48, kDigitH = 48;
constexpr int32_t kInset = 6, kSecondDigitX = 29;

}  // namespace

TMorv_Number::TMorv_Number() {
  auto archive = OpenGameArchive(kMorvGame);
  FDigits = LoadGamePic(archive.get(), "Number");
  FSingleDigits = LoadGamePic(archive.get(), "Number01");
  FBoard = LoadGamePic(archive.get(), "NumBoard");
}

TMorv_Number::~TMorv_Number() = default;

void TMorv_Number::Draw(int32_t number) {
  DrawGamePicRect(*FBoard, FX, FY, TRect{0, 0, 60, 60});
  if (number < 0) number = 0;
  if (number == 0) {
    // The large strip has no 0 (its cells start at 1): the small 0, centred
    // where a large digit would stand.
    DrawGamePicRect(*FDigits, FX + kInset + (kLargeW - kSmallW) / 2, FY + kInset,
                    TRect{0, 0, kSmallW, kDigitH});
    return;
  }
  if (number <= 9) {
    DrawGamePicRect(*FSingleDigits, FX + kInset, FY + kInset,
                    TRect{kLargeW * (number - 1), 0, kLargeW * number, kDigitH});
    return;
  }
  const std::string text = std::to_string(number);
  const int32_t first = text[0] - '0', second = text[1] - '0';
  DrawGamePicRect(*FDigits, FX + kInset, FY + kInset,
                  TRect{kSmallW * first, 0, kSmallW * first + kSmallW, kDigitH});
  DrawGamePicRect(*FDigits, FX + kSecondDigitX, FY + kInset,
                  TRect{kSmallW * second, 0, kSmallW * second + kSmallW, kDigitH});
}
