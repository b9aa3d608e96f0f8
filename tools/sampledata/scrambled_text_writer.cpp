#include "sampledata/scrambled_text_writer.h"

#include <cstdio>

#include "foundation/file_keys.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

std::string ScrambleLine(const std::string& line) {
  std::string out;
  for (char c : line)
    out.push_back(static_cast<char>(static_cast<uint8_t>(c) ^ filekeys::kScrambledLineKey));
  return out;
}

void WriteScrambledLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += ScrambleLine(l) + "\r\n";
  if (!plat::WriteWholeFile(path, text)) throw EFCreateError(path);
}

void WriteDirtyWordFile(const std::string& path, const std::vector<std::string>& words) {
  WriteScrambledLines(path, words);
}

void WriteDirtyWords(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "Dat");
  WriteDirtyWordFile(root + "Dat\\DirtyWord.Dat", {plat::Utf8ToGbk("混蛋"), plat::Utf8ToGbk("傻瓜"),
                                                   "fuck", "", plat::Utf8ToGbk("外挂")});
}

std::vector<std::string> SampleAgreementLines() {
  static const char* const kLines[] = {
      "游戏用户协议",
      "",
      "第一条  总则",
      "一、本协议是您与本游戏运营方之间关于使用本游戏服务所订立的协议。",
      "二、您点击同意即表示您已阅读并接受本协议的全部条款。",
      "三、若您不同意本协议的任何条款，请点击不同意并停止使用本游戏。",
      "",
      "第二条  帐号",
      "一、您应妥善保管帐号与密码，不得将帐号转让、出借或出售他人。",
      "二、因您保管不善造成的损失，由您自行承担。",
      "三、请勿在游戏中透露您的密码，运营方不会以任何方式索取您的密码。",
      "",
      "第三条  游戏行为",
      "一、您不得使用外挂、加速器或其他未经许可的程序。",
      "二、您不得利用游戏漏洞获取不正当利益，发现漏洞应及时报告。",
      "三、您不得在游戏中散布辱骂、诽谤、淫秽或违法的言论。",
      "四、您不得冒充运营方人员或其他玩家。",
      "五、您不得以任何方式干扰游戏服务器的正常运行。",
      "",
      "第四条  虚拟物品",
      "一、游戏中的角色、装备、道具与货币均为游戏数据，其使用以本协议为准。",
      "二、您不得以现实货币买卖游戏中的虚拟物品。",
      "三、因违反本协议被删除的虚拟物品，运营方不予恢复。",
      "",
      "第五条  服务的变更与中断",
      "一、运营方有权为维护、升级而暂停游戏服务，并将尽量提前公告。",
      "二、因不可抗力造成的服务中断，运营方不承担责任。",
      "",
      "第六条  违约处理",
      "一、您违反本协议的，运营方可视情节给予警告、禁言、冻结或删除帐号的处理。",
      "二、您的行为给他人造成损失的，由您自行承担全部责任。",
      "",
      "第七条  未成年人",
      "一、未成年人应在监护人的陪同与同意下阅读本协议并使用本游戏。",
      "二、请合理安排游戏时间，注意休息，适度游戏益脑，沉迷游戏伤身。",
      "",
      "第八条  其他",
      "一、本协议的解释、效力及纠纷的解决，适用中华人民共和国法律。本协议条款如有部分无效，不影响其"
      "余条款的效力；运营方未行使本协议的某项权利，不视为放弃该项权利；本协议的标题仅为方便阅读而设"
      "，不影响条款的含义。",
      "二、本协议自您点击同意之日起生效。",
      "",
      "请仔细阅读以上条款。同意请点击同意，不同意请点击不同意。",
  };
  std::vector<std::string> lines;
  for (const char* l : kLines) lines.push_back(plat::Utf8ToGbk(l));
  return lines;
}

void WriteAgreementFiles(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  const std::vector<std::string> lines = SampleAgreementLines();
  WriteScrambledLines(root + "agrees.dat", lines);
  WriteScrambledLines(root + "agrees_gat.dat", lines);
}

void WriteFontOrderFile(const std::string& path,
                        const std::vector<std::pair<int, uint32_t>>& entries) {
  std::vector<std::string> lines;
  for (const auto& [slot, code] : entries) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d,%X", slot, code);
    lines.push_back(buf);
  }
  WriteScrambledLines(path, lines);
}

void WriteFontOrderFiles(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "dat");
  // The pair 0xDE 0xB9 gets its glyph through the override slot; the rest of
  // both tables keeps its built-in contents.
  WriteFontOrderFile(root + "dat\\FontAr.dat", {{13000, 0xC2C8}});
  WriteFontOrderFile(root + "dat\\FontAr_BIG5.dat", {{14757, 0x2020}});
}

}  // namespace sampledata
