#include "sampledata/pet_remarks_writer.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/fs.h"

namespace sampledata {

std::vector<std::string> SamplePetRemarks() {
  std::vector<std::string> r(159);
  // Row 0: idle.
  r[0] = "在旁边安静地看着，一脸惹人疼爱的样子";
  r[1] = "在地上打了个滚，又跳了起来";
  r[2] = "追着自己的尾巴转圈圈";
  // Rows 1..9: felling, woodwork, mining, smithing and sword casting,
  // farming, weaving, fishing, hunting, cooking.
  r[11] = "捡起一根树枝，得意地叼在嘴里";
  r[22] = "好奇地看着木屑飞来飞去";
  r[33] = "敲了敲某个石块，没想到掉下了一块矿石O_o";
  r[44] = "被火花吓了一跳，躲到一旁";
  r[55] = "在田埂上挖了个小洞";
  r[66] = "把线团滚得到处都是";
  r[77] = "盯着水里的鱼儿直流口水";
  r[88] = "躲在草丛里等着猎物";
  r[99] = "闻到香味，围着锅子打转";
  // The pet's own words, the last row holding five.
  r[110] = "主人，我饿了";
  r[121] = "主人，陪我玩嘛";
  r[132] = "今天天气真好";
  r[143] = "我会越来越厉害的";
  r[154] = "主人最好了";
  r[158] = "呼噜呼噜……";
  return r;
}

void WritePetRemarks(const std::string& base) {
  std::string text;
  for (const std::string& line : SamplePetRemarks()) text += plat::Utf8ToGbk(line) + "\r\n";
  if (!plat::WriteWholeFile(base + "Dat/PetRemark.dat", text))
    throw std::runtime_error("cannot write PetRemark.dat");
}

}  // namespace sampledata
