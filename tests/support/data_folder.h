#pragma once
// Points the client's data folders (the share folder, the program's own
// folder and the executable's folder) at a test's temporary folder, so that
// whatever a test's client reads or writes stays there.
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

inline void UseDataFolder(const TempDir& dir) {
  qel_SharePath = dir.str();
  qel_VevivPath = dir.str();
  plat::SetExeFolderForTest(dir.str());
}

}  // namespace testsupport
