#include "app/holy_beast_records.h"

std::array<HolyBeastSlot, kHolyBeastSlots + 1> qel_HolyBeasts{};
