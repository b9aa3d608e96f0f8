#include "sampledata/sect_guide_writer.h"

#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

namespace {

constexpr size_t kPageBytes = 1799;

void PutText(std::string& page, size_t at, const std::string& text) {
  const size_t n = text.size() < 255 ? text.size() : 255;
  page[at] = static_cast<char>(n);
  page.replace(at + 1, n, text.substr(0, n));
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

std::string SimulateFileBytes(const std::vector<TGuidePage>& pages) {
  std::string out;
  const auto count = static_cast<uint32_t>(pages.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>(count >> (8 * i));
  for (const TGuidePage& p : pages) {
    std::string page(kPageBytes, '\0');
    PutText(page, 1, p.Question);
    for (size_t k = 0; k < p.Options.size() && k < 5; ++k) {
      PutText(page, 257 + 256 * k, p.Options[k].first);
      page[1537 + k] = static_cast<char>(p.Options[k].second);
    }
    PutText(page, 1543, p.Example);
    out += page;
  }
  return out;
}

const std::vector<TGuidePage>& SampleGuidePages() {
  // Targets: 0 the final answer, n >= 2 page n - 1, 1 nothing.
  static const std::vector<TGuidePage> pages = {
      {G("江湖之中，你想走哪一条路？"),
       {{G("拜师学艺，找一位师父"), 2}, {G("收徒传艺，教导后辈"), 3}, {G("自创门派，开山立派"), 4}},
       G("问题：我想学武@回答：先拜师@问题：我想教人@结果：收徒传艺")},
      {G("拜师要找同门派的师父，师父须先打开师徒关系开关。"), {{G("我明白了，这就去拜师"), 0}, {G("回头再想想"), 1}}, ""},
      {G("收徒之前要先设定武功传授，徒弟满十人才能创派。"), {{G("我明白了，这就去收徒"), 0}}, ""},
      {G("开山立派须在线五百小时、名声与江湖历练三千、自创武功一套、设立金五百万，并有十名徒弟支持。"),
       {{G("我已准备妥当，开山立派"), 0}, {G("回到开头"), 1}},
       G("条件：在线时间@数目：五百小时@条件：徒弟人数@门派设立金：五百万两")},
  };
  return pages;
}

void WriteSectGuide(const std::string& root) {
  WriteFile(plat::ResolvePath(root + "dat/Simulate.dat"), SimulateFileBytes(SampleGuidePages()));
}

}  // namespace sampledata
