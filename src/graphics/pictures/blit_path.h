#pragma once
// Which code path the pixel blitters take. Every blit has a plain loop; on x86
// processors SSE2 and AVX2 paths do the same arithmetic several pixels at a
// time. The best path the processor supports is chosen at start-up; tests and
// benchmarks switch paths to compare each one with the plain loop.
#include <vector>

namespace blit {

enum class Path : int { Scalar = 0, Sse2 = 1, Avx2 = 2 };

bool PathSupported(Path path);
// The fastest supported path.
Path BestPath();
std::vector<Path> SupportedPaths();
const char* PathName(Path path);

// The path the blitters use now; SetActivePath falls back to the best
// supported path below the one asked for.
Path ActivePath();
void SetActivePath(Path path);

}  // namespace blit

// True when the processor reports the MMX instruction set. Kept for callers
// that report the processor; no blit depends on it.
bool HasMMX();
