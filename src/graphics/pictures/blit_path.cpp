#include "graphics/pictures/blit_path.h"

#include "graphics/pictures/blit_simd.h"

namespace blit {

namespace {

bool CpuHas(Path path) {
#if QEL_BLIT_X86
  __builtin_cpu_init();
  switch (path) {
    case Path::Scalar:
      return true;
    case Path::Sse2:
      return __builtin_cpu_supports("sse2");
    case Path::Avx2:
      return __builtin_cpu_supports("avx2");
  }
  return false;
#else
  return path == Path::Scalar;
#endif
}

Path g_active = BestPath();

}  // namespace

bool PathSupported(Path path) {
  return CpuHas(path);
}

Path BestPath() {
  if (CpuHas(Path::Avx2)) return Path::Avx2;
  if (CpuHas(Path::Sse2)) return Path::Sse2;
  return Path::Scalar;
}

std::vector<Path> SupportedPaths() {
  std::vector<Path> out;
  for (Path p : {Path::Scalar, Path::Sse2, Path::Avx2})
    if (CpuHas(p)) out.push_back(p);
  return out;
}

const char* PathName(Path path) {
  switch (path) {
    case Path::Scalar:
      return "scalar";
    case Path::Sse2:
      return "sse2";
    case Path::Avx2:
      return "avx2";
  }
  return "?";
}

Path ActivePath() {
  return g_active;
}

void SetActivePath(Path path) {
  while (path != Path::Scalar && !CpuHas(path))
    path = static_cast<Path>(static_cast<int>(path) - 1);
  g_active = path;
}

}  // namespace blit

bool HasMMX() {
#if QEL_BLIT_X86
  __builtin_cpu_init();
  return __builtin_cpu_supports("mmx");
#else
  return false;
#endif
}
