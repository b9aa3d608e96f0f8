// The fuzz programs' scratch folder follows TMPDIR, so that parallel runs
// and machines with a small /tmp can send it elsewhere.
#include "fuzz/fuzz_scratch.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

TEST(FuzzScratch, TheFolderIsMadeUnderTmpdirWithItsSubfolders) {
  testsupport::TempDir root;
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", root.path().c_str(), 1);
  const std::string folder = fuzzscratch::Folder("qel_scratch_test", {"pic"});
  if (old)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_EQ(folder.rfind(root.str() + "qel_scratch_test_", 0), 0u) << folder;
  EXPECT_TRUE(std::filesystem::is_directory(folder + "pic"));
}

}  // namespace
