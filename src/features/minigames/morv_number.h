#pragma once
// The countdown board of the mini-games: a number of up to two digits on a
// small square board in the frame buffer. One digit is drawn large, two
// digits small side by side; a number of three digits shows its first two.
#include <cstdint>
#include <memory>

class Tqel_Mem8bit;

class TMorv_Number {
 public:
  TMorv_Number();  // loads the three pictures; the board at (90, 60)
  ~TMorv_Number();
  TMorv_Number(const TMorv_Number&) = delete;
  TMorv_Number& operator=(const TMorv_Number&) = delete;

  void Draw(int32_t number);

  int32_t FX = 90;
  int32_t FY = 60;

 private:
  std::unique_ptr<Tqel_Mem8bit> FDigits;        // "Number": 0..9 in cells of 24x48
  std::unique_ptr<Tqel_Mem8bit> FSingleDigits;  // "Number01": 1..9 in cells of 48x48
  std::unique_ptr<Tqel_Mem8bit> FBoard;         // "NumBoard"
};
