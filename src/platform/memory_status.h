#pragma once
// What the client asks of the machine to size its picture caches: the
// installed physical memory (from /proc/meminfo) and the free video memory.
// The display here is a software renderer whose free video memory SDL cannot
// report, so that figure is a fixed setting of the platform layer; tests
// change it to reach the small-card policies.
#include <cstdint>
#include <string>

namespace plat {

// Installed physical memory in KB; 0 when it cannot be read.
int64_t InstalledMemoryKB();
// The "MemTotal:" figure of a /proc/meminfo text in KB; 0 when absent.
int64_t ParseMemTotalKB(const std::string& meminfo);
// Memory the machine can still hand out ("MemAvailable:") in KB; 0 when it
// cannot be read.
int64_t AvailableMemoryKB();
// The figure of any "Name:" line of a /proc/meminfo text in KB; 0 when absent.
int64_t ParseMemFieldKB(const std::string& meminfo, const std::string& field);

// Free video memory in KB as the display reports it (the fixed figure).
int64_t FreeVideoMemoryKB();
void SetFreeVideoMemoryKB(int64_t kb);
// The figure the platform reports unless a test changes it: a card with room
// to spare, so the picture cache gets its largest budget.
constexpr int64_t kDefaultFreeVideoMemoryKB = 65536;

// Memory class 0..3: above 150000 KB gives 3, above 80000 gives 2, above
// 50000 gives 1, else 0.
int32_t MemoryClassFromKB(int64_t kb);
// Video-memory class 0..2: above 6300 KB gives 2, above 2400 gives 1, else 0.
int32_t VideoMemoryClassFromKB(int64_t kb);

}  // namespace plat
