#pragma once
// The program's allocations counted: bench/counting_new.cpp routes operator
// new and delete through malloc and free and counts every allocation in
// g_allocations, so that a case can report how many it made.
#include <atomic>
#include <cstdint>

inline std::atomic<int64_t> g_allocations{0};
