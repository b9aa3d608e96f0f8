// The mall's page index and bulletin file, and its shopping list, against
// the counts and texts the mall shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/mall/mall_cart.h"
#include "features/economy/mall/mall_catalogue.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace mall_tests {

std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

std::vector<THobb_Bracket> Catalogue(const std::vector<std::vector<size_t>>& goodsPerSeries) {
  std::vector<THobb_Bracket> c;
  for (const auto& series : goodsPerSeries) {
    THobb_Bracket b;
    for (size_t n : series) {
      THobb_Series s;
      s.Items.resize(n);
      b.Series.push_back(s);
    }
    c.push_back(b);
  }
  return c;
}

TEST(MallPages, MaximaOfSeriesAndGoodsPages) {
  const auto pages = BuildMallPages(Catalogue({{10, 11, 1, 0, 300}, {}, {20}}), 8);
  ASSERT_EQ(pages.size(), 4u);
  // Five series make two series pages; an empty bracket has one.
  EXPECT_EQ(pages[1].SeriesCount, 5);
  EXPECT_EQ(pages[1].SeriesPageMax, 1);
  EXPECT_EQ(pages[2].SeriesCount, 0);
  EXPECT_EQ(pages[2].SeriesPageMax, 0);
  const struct {
    size_t series;
    int32_t goodsPageMax, count;
  } rows[] = {{1, 0, 10}, {2, 1, 11}, {3, 0, 1}, {4, 0, 0}, {5, 29, 300}};
  for (const auto& r : rows) {
    ASSERT_LT(r.series, pages[1].Series.size());
    EXPECT_EQ(pages[1].Series[r.series].GoodsPageMax, r.goodsPageMax) << r.series;
    EXPECT_EQ(pages[1].Series[r.series].ItemCount, r.count) << r.series;
  }
  EXPECT_EQ(pages[3].Series[1].GoodsPageMax, 1);
  // Eight bulletin entries: two pages of seven.
  EXPECT_EQ(pages[0].SeriesCount, 0);
  EXPECT_EQ(pages[0].Series[1].GoodsPageMax, 1);
  EXPECT_EQ(BuildMallPages(Catalogue({{1}}), 0)[0].Series[1].GoodsPageMax, 0);
  EXPECT_EQ(BuildMallPages(Catalogue({{1}}), 7)[0].Series[1].GoodsPageMax, 0);
  EXPECT_TRUE(BuildMallPages({}, 3).empty()) << "no goods, no mall";
}

TEST(MallBulletin, FileCases) {
  const std::string marker = G("公告项目");
  const std::string body39(39, 'b'), title70(70, 't');
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> bodies;
  };
  const Case cases[] = {
      {"no marker", "1\tA\tx\r\n", {}, {}},
      {"before the marker", "1\tA\tx\r\n" + marker + "\r\n2\tB\ty\r\n", {"B"}, {{"y"}}},
      {"39 bytes", marker + "\n1\tA\t" + body39 + "\n", {"A"}, {{std::string(38, 'b'), "b"}}},
      {"long title", marker + "\n1\t" + title70 + "\n", {std::string(60, 't')}, {{}}},
      {"more lines", marker + "\n1\tA\tx\n\t\ty\n\n2\tB\n", {"A", "B"}, {{"x", "y"}, {}}},
      {"orphan line", marker + "\n\t\tlost\n1\tA\tx\n", {"A"}, {{"x"}}},
      {"second marker", marker + "\n1\tA\tx\n2\tB\ty\n" + marker + "\n1\tC\tz\n", {"C"}, {{"z"}}},
      // 37 single bytes and a double-byte character: the character moves
      // to the next line whole.
      {"no split", marker + "\n1\tA\t" + std::string(37, 'c') + G("中") + "\n", {"A"},
       {{std::string(37, 'c'), G("中")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto entries = ParseMallBulletin(c.text);
    ASSERT_EQ(entries.size(), c.titles.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].Title, c.titles[i]);
      EXPECT_EQ(entries[i].Body, c.bodies[i]);
    }
  }
}

// ------------------------------------------------------------------ cart

TMallBuyLimits Limits(int64_t carried, int64_t maxLoad, uint32_t points) {
  TMallBuyLimits l;
  l.CarriedWeight = carried;
  l.MaxLoad = maxLoad;
  l.GamePoints = points;
  return l;
}

TEST(MallCart, LimitsOfLinesWeightAndPoints) {
  using R = TMallAddResult;
  TMallCart cart;
  const TMallBuyLimits roomy = Limits(0, 1000, 100000);
  EXPECT_EQ(cart.Add(1, 10, 5, 1, false, 49, roomy), R::Added);
  EXPECT_EQ(cart.Add(2, 10, 5, 1, false, 2, roomy), R::TooManyLines) << "refused as a whole";
  EXPECT_EQ(cart.Count, 49);
  EXPECT_EQ(cart.Add(2, 10, 5, 1, false, 1, roomy), R::Added) << "50 lines exactly";
  EXPECT_EQ(cart.Add(2, 10, 5, 1, false, 0, roomy), R::Added);
  EXPECT_EQ(cart.Count, 50);
  EXPECT_EQ(cart.Add(2, 10, 5, 1, false, -1, roomy), R::Cancelled);

  TMallCart heavy;
  // 30 carried, 2 x 10 in the list, 5 x 10 more: 100 is the limit.
  EXPECT_EQ(heavy.Add(7, 1, 0, 10, false, 2, Limits(30, 100, 1000)), R::Added);
  EXPECT_EQ(heavy.Add(7, 1, 0, 10, false, 5, Limits(30, 100, 1000)), R::Added);
  EXPECT_EQ(heavy.Add(7, 1, 0, 1, false, 1, Limits(30, 100, 1000)), R::TooHeavy);
  EXPECT_EQ(heavy.TotalWeight, 70);

  TMallCart points;
  EXPECT_EQ(points.Add(3, 250, 0, 0, false, 2, Limits(0, 10, 500)), R::Added) << "exactly enough";
  EXPECT_EQ(points.Add(4, 1, 0, 0, false, 1, Limits(0, 10, 500)), R::TooFewPoints);
  EXPECT_EQ(points.Add(4, 0, 0, 0, false, 3, Limits(0, 10, 500)), R::Added) << "a gift costs none";
  EXPECT_EQ(points.TotalPrice, 500);
  EXPECT_EQ(points.Add(3, 0, 0, 0, true, 1, Limits(0, 10, 500)), R::Limited);
  EXPECT_EQ(points.Add(9, 0, 0, 0, true, 1, Limits(0, 10, 500)), R::Added);
}

TEST(MallCart, OrderPairsFollowFirstAppearanceAndRemovalKeepsTotals) {
  TMallCart cart;
  const TMallBuyLimits roomy = Limits(0, 1000, 100000);
  cart.Add(31001, 100, 5, 2, false, 2, roomy);
  cart.Add(11001, 500, 9, 8, false, 1, roomy);
  cart.Add(31001, 100, 5, 2, false, 1, roomy);
  cart.RemoveLine(1);  // the second 31001
  EXPECT_EQ(cart.Count, 3);
  EXPECT_EQ(cart.TotalPrice, 700);
  EXPECT_EQ(cart.TotalWeight, 12);
  EXPECT_EQ(cart.Lines[1].ItemCode, 11001);
  EXPECT_EQ(cart.Lines[3].ItemCode, 0) << "the freed line is zeroed";
  cart.RemoveLine(3);  // past the last line: nothing
  EXPECT_EQ(cart.Count, 3);
  cart.Add(12001, 650, 0, 8, false, 1, roomy);
  EXPECT_EQ(cart.TakeOrder(),
            testsupport::Bytes().u16(31001).u16(2).u16(11001).u16(1).u16(12001).u16(1).s);
  EXPECT_EQ(cart.TakeOrder(), "") << "the counted codes are spent";
  cart.Clear();
  EXPECT_EQ(cart.Count, 0);
  EXPECT_EQ(cart.TotalPrice, 0);
  EXPECT_EQ(cart.TotalWeight, 0);
}

}  // namespace mall_tests
