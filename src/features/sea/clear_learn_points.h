#pragma once
// Item 48035 converts learning points with one of the conversion items
// carried in bag 3: the player is asked once more and the request goes to
// the server, which does the rest. The object lives only for the check;
// the answer arrives later and needs nothing of it.
#include <array>
#include <cstdint>

class TClrLearnPt {
 public:
  static constexpr std::array<uint16_t, 3> kConversionItems = {58182, 58265, 63524};

  // Nothing while a conversion object exists; otherwise makes it and checks.
  static void Start();
  static void Free();
  // Counts the conversion items; asks "确定要转换?" when any is carried,
  // else tells the player none is.
  void Check();
  static void OnAnswer(bool ok);

  std::array<int32_t, 3> FCounts{};
};

extern TClrLearnPt* qel_ClrLearnPt;
