#include "sampledata/effect_file_writer.h"

#include <filesystem>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/record_bytes.h"

namespace sampledata {
namespace {

void PutText(std::string& b, int at, const std::string& text, std::size_t capacity) {
  std::size_t len = text.size() < capacity ? text.size() : capacity;
  b[at] = static_cast<char>(len);
  b.replace(static_cast<std::size_t>(at) + 1, len, text.substr(0, len));
}

}  // namespace

std::string EncodeEffectRecord(const SampleEffect& e) {
  std::string b(1957, '\0');
  Put32(b, 0, static_cast<uint32_t>(e.Id));
  Put32(b, 4, static_cast<uint32_t>(e.Kind));
  PutText(b, 8, e.ListName, 65);
  PutText(b, 74, e.NoticeName, 255);
  PutText(b, 396, e.Message, 255);
  const int textAt[4] = {652, 913, 1169, 1425};
  for (int k = 0; k < 4; ++k) PutText(b, textAt[k], e.ParamText[k], 255);
  return b;  // counts and slots are computed by the loader
}

std::string EncodeEffectFile(const std::vector<SampleEffect>& effects, int32_t declaredCount) {
  std::string out(4, '\0');
  Put32(out, 0,
        static_cast<uint32_t>(declaredCount < 0 ? static_cast<int32_t>(effects.size())
                                                : declaredCount));
  for (const auto& e : effects) out += EncodeEffectRecord(e);
  return out;
}

void WriteEffectFile(const std::string& root) {
  auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };
  std::vector<SampleEffect> effects = {
      {1, 1, gbk("狂暴丹"), gbk("狂暴丹"), gbk("攻击力提升"), {"", "NewKuangBaoDan:100", "", ""}},
      {2, 3, gbk("铁甲丹"), gbk("铁甲丹"), gbk("防御力提升"), {"", "NewTieJiaDan:100", "", ""}},
      {3,
       8,
       gbk("战斗经验加倍"),
       gbk("经验加倍"),
       gbk("实战经验加倍"),
       {"CheckPlayTime:60", "AddFightExpRate:200", "", ""}},
      {4,
       12,
       gbk("武功修炼"),
       gbk("武功修炼"),
       gbk("开始修炼武功"),
       {"", "ChangeTrainWuGongState:1;AddTrainWuGongExp:50", "", ""}},
  };
  plat::CreateDir(root + "/dat");
  plat::WriteWholeFile(root + "/dat/Effect.dat", EncodeEffectFile(effects));
}

}  // namespace sampledata
