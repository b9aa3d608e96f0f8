#include "app/login_file.h"

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/fs.h"

void THobb_ForTeststr::UseLoginFile(int32_t kind) {
  if (kind != 1 && kind != 2) return;
  const std::string path = plat::ResolvePath(plat::ExeFolder() + "prlfile\\login.dat");
  if (kind == 1) {
    if (!std::filesystem::exists(path)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFOpenError(path);
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EFOpenError(path);
}
