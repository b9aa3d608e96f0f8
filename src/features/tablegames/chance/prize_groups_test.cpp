// The prize-group choice as the frame loop paints it: the rows of a group
// drawn from the item table's names, in the colours of their state.
#include <memory>

#include "features/tablegames/chance/chance_fixture.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "world/chance_service.h"

namespace chance_test {
namespace {

class PrizeGroups : public ChanceFixture {
 protected:
  void SetUp() override {
    ChanceFixture::SetUp();
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    qel_BackSurface = backBefore_;
    fonts_.reset();
    ChanceFixture::TearDown();
  }
  // The pixels of colour `ink` in the strip of a row's wrap width, drawn
  // here and as the trimmed text would be drawn on a clean frame.
  void ExpectRowInk(int32_t l, int32_t t, uint16_t ink, uint16_t back, const std::string& text,
                    const char* what) {
    plat::Surface expected(back_.Width(), back_.Height());
    qel_Chinese->DrawText(l, t, 0, ink, back, 192, 20, text, expected, back == 0);
    int drawn = 0, differing = 0;
    for (int32_t y = t; y < t + 16; ++y)
      for (int32_t x = l; x < l + 192; ++x) {
        const bool want = expected.PixelAt(x, y) == ink, got = back_.PixelAt(x, y) == ink;
        drawn += want;
        differing += want != got;
      }
    EXPECT_GT(drawn, 0) << what;
    EXPECT_EQ(differing, 0) << what;
  }
  void Paint() {
    back_.Fill(0);
    Frame();
  }

  // A small frame: the groups' first rows lie within it.
  plat::Surface back_{420, 200};
  plat::Surface* backBefore_ = nullptr;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
};

TEST_F(PrizeGroups, RowsDrawTheNameWithoutItsPaddingInTheColoursOfTheirState) {
  // The first entry of group A, its name padded as the item table keeps it.
  Item(34130, 30, 0, "  天书  ");
  qel_ChanceGameService->OpenPrizeGroups();
  ASSERT_NE(qel_DoskLabaSelect2, nullptr);
  TDosk_Laba_Select2& w = *qel_DoskLabaSelect2;
  const int32_t l = w.Left + 18, t = w.Top + 80;
  const std::string name = G("天书");
  qel_MenuHandler->SetMousePos(5, 5);
  Paint();
  ExpectRowInk(l, t, 0x0841, 0, name, "a plain row");
  w.MouseDown(0, l + 2, t + 2);
  ASSERT_TRUE(w.FGroups[0].FPicked[0]);
  Paint();
  ExpectRowInk(l, t, 0x001F, 0x07E0, name, "a picked row");
  // Its back colour ends with the name: the padding draws no cells.
  EXPECT_EQ(back_.PixelAt(l + 33, t + 8), 0) << "behind the trailing spaces";
  qel_MenuHandler->SetMousePos(l + 40, t + 4);
  Paint();
  ExpectRowInk(l, t, 0xFFE0, 0xF800, name, "the row under the mouse");
}

// Opening the choice again while it is shown refills its lists and keeps
// what the player picked.
TEST_F(PrizeGroups, ShowingTheGroupsAgainKeepsThePicks) {
  qel_ChanceGameService->OpenPrizeGroups();
  ASSERT_NE(qel_DoskLabaSelect2, nullptr);
  TDosk_Laba_Select2* w = qel_DoskLabaSelect2;
  w->MouseDown(0, w->Left + 20, w->Top + 82 + 21 * 2);
  w->MouseDown(0, w->Left + 220, w->Top + 82);
  qel_ChanceGameService->OpenPrizeGroups();
  EXPECT_EQ(qel_DoskLabaSelect2, w) << "no second window";
  EXPECT_TRUE(w->FGroups[0].FPicked[2]);
  EXPECT_TRUE(w->FGroups[1].FPicked[0]);
  EXPECT_EQ(w->FGroups[2].FEntryCount, 32);
  EXPECT_EQ(w->FGroups[2].FRowsShown, 14);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
}

}  // namespace
}  // namespace chance_test
