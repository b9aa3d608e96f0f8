#include "sampledata/child_route_writer.h"

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

namespace {
constexpr size_t kLineBytes = 86;
constexpr size_t kCityPoints = 100;
}  // namespace

std::string ChildLineBytes(const std::vector<TChildLineRow>& lines) {
  std::string out;
  lebytes::PutU16(out, static_cast<uint16_t>(lines.size()));
  for (const TChildLineRow& l : lines) {
    std::string r(kLineBytes, '\0');
    r[0] = static_cast<char>(l.Line);
    Put16(r, 1, l.MapNo);
    Put16(r, 3, l.CityMap);
    for (size_t k = 0; k < l.Points.size() && k < 20; ++k) {
      Put16(r, 5 + 4 * k, l.Points[k].first);
      Put16(r, 7 + 4 * k, l.Points[k].second);
    }
    out += r;
  }
  return out;
}

std::string CityChildBytes(const std::vector<std::vector<TCityPointRow>>& cities) {
  std::string out;
  lebytes::PutU16(out, static_cast<uint16_t>(cities.size()));
  for (const auto& city : cities) {
    std::string r(kCityPoints * 8, '\0');
    for (size_t k = 0; k < city.size() && k < kCityPoints; ++k) {
      Put32(r, 8 * k, static_cast<uint32_t>(city[k].MapNo));
      Put16(r, 8 * k + 4, static_cast<uint16_t>(city[k].X));
      Put16(r, 8 * k + 6, static_cast<uint16_t>(city[k].Y));
    }
    out += r;
  }
  return out;
}

const std::vector<TChildLineRow>& SampleChildLines() {
  // The three lines of city 3 (codes 311, 312, 371 and backwards), which
  // end in the town of map 3300.
  static const std::vector<TChildLineRow> lines = {
      {1, 3000, 3300, {{400, 300},  {440, 320},  {480, 340},  {520, 360},  {560, 380},
                       {600, 400},  {640, 420},  {680, 440},  {720, 460},  {760, 480},
                       {800, 500},  {840, 520},  {880, 540},  {920, 560},  {960, 580},
                       {1000, 600}, {1040, 620}, {1080, 640}, {1120, 660}, {1160, 680}}},
      {7, 3000, 3300, {{1160, 680}, {1120, 700}, {1080, 720}, {1040, 740}, {1000, 760},
                       {960, 780},  {920, 800},  {880, 820},  {840, 840},  {800, 860},
                       {760, 880},  {720, 900},  {680, 920},  {640, 940},  {600, 960},
                       {560, 980},  {520, 1000}, {480, 1020}, {440, 1040}, {400, 1060}}},
  };
  return lines;
}

const std::vector<std::vector<TCityPointRow>>& SampleCityRows() {
  // Row 3 walks a square of the sample town; the other rows
  // are their cities' own, unused by the sample.
  static const std::vector<std::vector<TCityPointRow>> cities = {
      {{10700, 500, 500}, {10700, 600, 500}},
      {{1300, 500, 500}, {1300, 600, 500}},
      {{2800, 500, 500}, {2800, 600, 500}},
      // Twice round the square north-east of the well.
      {{3300, 950, 380},
       {3300, 1080, 380},
       {3300, 1080, 460},
       {3300, 950, 460},
       {3300, 950, 380},
       {3300, 1080, 380},
       {3300, 1080, 460},
       {3300, 950, 460},
       {3300, 950, 380}},
      {{8100, 500, 500}, {8100, 600, 500}},
  };
  return cities;
}

void WriteChildRoutes(const std::string& root) {
  const std::string base = WithSlash(root);
  // The folder may exist in another case already: the resolver finds it.
  plat::CreateDir(base + "dat");
  WriteFile(plat::ResolvePath(base + "dat/ChildLine.dat"), ChildLineBytes(SampleChildLines()));
  WriteFile(plat::ResolvePath(base + "dat/CityChild.dat"), CityChildBytes(SampleCityRows()));
}

}  // namespace sampledata
