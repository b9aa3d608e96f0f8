#include "sampledata/tip_file_writer.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include <stdexcept>

#include "platform/fs.h"

namespace sampledata {

namespace {

void PutField(std::string& out, const std::string& text, size_t most, size_t field) {
  const size_t n = std::min(text.size(), most);
  out.push_back(static_cast<char>(n));
  out.append(text, 0, n);
  out.append(field - 1 - n, '\0');
}

}  // namespace

std::string EncodeTipFile(const std::vector<TipRecord>& tips) {
  std::string out;
  lebytes::PutU16(out, 0);
  lebytes::PutU16(out, static_cast<uint16_t>(tips.size()));
  for (const TipRecord& t : tips) {
    PutField(out, t.Label, 5, 6);
    PutField(out, t.Title, 40, 41);
    PutField(out, t.Text, 255, 512);
  }
  return out;
}

std::vector<TipRecord> SampleTips() {
  auto g = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  return {
      {"1", g("行走江湖"), g("按住鼠标左键即可在地图上行走，遇到人物时点一下便能与他交谈。")},
      {"2", g("指令面板"), g("指令面板收着各种指令，切磋、交易与组队都从这里开始。")},
      {"3", g("娱乐币兑换"), g("娱乐币可以在指令面板的娱乐币兑换里换成奖品，数量受点数、空位与负重所限。")},
  };
}

void WriteTipFile(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  const std::string path = base + "Dat/tip.dat";
  if (!plat::WriteWholeFile(path, EncodeTipFile(SampleTips())))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace sampledata
