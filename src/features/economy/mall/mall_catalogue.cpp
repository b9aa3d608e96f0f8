#include "features/economy/mall/mall_catalogue.h"

#include "foundation/files/resource_paths.h"
#include "foundation/util/game_calendar.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "platform/text_lines.h"

std::array<uint16_t, 3> FeaturedMallItems{};

namespace {

int32_t MallLastPage(size_t count, int32_t perPage) {
  return count == 0 ? 0 : static_cast<int32_t>((count - 1) / static_cast<size_t>(perPage));
}

}  // namespace

std::vector<FHobb_Page> BuildMallPages(const std::vector<THobb_Bracket>& catalogue,
                                       size_t bulletinCount) {
  std::vector<FHobb_Page> pages;
  if (catalogue.empty()) return pages;
  pages.resize(catalogue.size() + 1);
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const THobb_Bracket& b = catalogue[i];
    FHobb_Page& p = pages[i + 1];
    p.SeriesCount = static_cast<int32_t>(b.Series.size());
    p.SeriesPageMax = MallLastPage(b.Series.size(), kMallSeriesPerPage);
    p.Series.resize(b.Series.size() + 1);
    for (size_t j = 0; j < b.Series.size(); ++j) {
      p.Series[j + 1].ItemCount = static_cast<int32_t>(b.Series[j].Items.size());
      p.Series[j + 1].GoodsPageMax = MallLastPage(b.Series[j].Items.size(), kMallGoodsPerPage);
    }
  }
  FHobb_Page& bulletin = pages[0];
  bulletin.Series.resize(bulletinCount + 1 < 2 ? 2 : bulletinCount + 1);
  bulletin.Series[1].GoodsPageMax = MallLastPage(bulletinCount, kMallBulletinsPerPage);
  return pages;
}

std::vector<THobb_Bulletin> ParseMallBulletin(const std::string& text) {
  const std::string marker = plat::Utf8ToGbk("公告项目");
  std::vector<THobb_Bulletin> entries;
  // A later marker starts the list again from the first entry; the entries
  // after it overwrite the earlier ones in place.
  size_t count = 0;
  bool marked = false;
  plat::ForEachLine(text, [&](std::string_view view) {
    const std::string line(view);
    if (line.empty()) return;
    if (line.find(marker) != std::string::npos) {
      marked = true;
      count = 0;
      return;
    }
    if (!marked) return;
    std::string head, title, body;
    GetDelimitedField(line, 1, '\t', head);
    GetDelimitedField(line, 2, '\t', title);
    GetDelimitedField(line, 3, '\t', body);
    if (!head.empty()) {
      if (count == entries.size()) entries.emplace_back();
      THobb_Bulletin& e = entries[count++];
      e.Title = CutGbkPrefix(title, kBulletinTitleMax);
      e.Body.clear();
    } else if (count == 0) {
      return;
    }
    THobb_Bulletin& e = entries[count - 1];
    // Display lines never end inside a double-byte character.
    for (size_t at = 0; at < body.size();) {
      std::string piece = CutGbkPrefix(body.substr(at), kBulletinLineMax);
      at += piece.size();
      e.Body.push_back(std::move(piece));
    }
  });
  entries.resize(count);
  return entries;
}

std::string MallBulletinPath() { return qel_SharePath + "dat\\HobbBulletin.dat"; }

TCataloguePlace FindCatalogueItem(uint16_t code) {
  for (size_t b = 0; b < MallBrackets.size(); ++b)
    for (size_t s = 0; s < MallBrackets[b].Series.size(); ++s)
      for (size_t i = 0; i < MallBrackets[b].Series[s].Items.size(); ++i)
        if (MallBrackets[b].Series[s].Items[i].ItemNo == code) return {true, b, s, i};
  return {};
}
