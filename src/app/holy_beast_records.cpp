#include "app/holy_beast_records.h"

std::array<THolyBeastRecord, kHolyBeastSlots + 1> qel_HolyBeasts{};
