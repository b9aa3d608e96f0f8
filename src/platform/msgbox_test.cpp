#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codepage.h"

namespace {

TEST(MessageBoxTest, HeadlessTextGoesToStderrAndTheLogger) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_FALSE(plat::HasRealDisplay());
  std::vector<std::string> logged;
  plat::SetMessageBoxLogger([&](const std::string& line) { logged.push_back(line); });
  const std::string text = plat::Utf8ToGbk("错误的显示模式");
  testing::internal::CaptureStderr();
  plat::MessageBox(text, "Vestrand");
  const std::string err = testing::internal::GetCapturedStderr();
  plat::SetMessageBoxLogger({});
  // The terminal gets UTF-8, the log keeps the client's GBK text.
  EXPECT_NE(err.find("错误的显示模式"), std::string::npos);
  EXPECT_EQ(logged, std::vector<std::string>{"Vestrand: " + text});
}

}  // namespace
