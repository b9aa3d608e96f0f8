#include "sampledata/question_file_writer.h"

#include <algorithm>

#include "foundation/tables/question_file.h"
#include "platform/codepage.h"
#include "platform/fs.h"

namespace sampledata {

namespace {

std::string QuestionG(const std::string& utf8) {
  return plat::Utf8ToGbk(utf8);
}

void PutQuestionField(std::string& out, const std::string& text, size_t room, uint8_t key) {
  const size_t n = std::min(text.size(), room);
  out += static_cast<char>(n);
  for (size_t i = 0; i < room; ++i)
    out += i < n ? static_cast<char>(static_cast<uint8_t>(text[i]) ^ key) : '\0';
}

struct SampleTrivia {
  const char* Q;
  const char* A[4];
};

// A few readable questions first; the rest are numbered.
constexpr SampleTrivia kSampleTrivia[] = {
    {"元宵节要吃什么？", {"汤圆", "月饼", "粽子", "年糕"}},
    {"端午节划的是什么船？", {"龙舟", "帆船", "渔船", "画舫"}},
    {"中秋节赏的是什么？", {"月亮", "花灯", "烟火", "龙舟"}},
    {"下列哪一项不是兵器？", {"算盘", "长剑", "大刀", "长枪"}},
    {"一年有几个节气？", {"以上皆非", "十二个", "十八个", "三十个"}},
    {"哪些是武学门派？", {"以上皆是", "少林", "武当", "峨嵋"}},
    {"过年时门上贴什么？", {"春联", "告示", "地图", "书画"}},
    {"七夕相会的是谁？", {"牛郎织女", "梁山伯", "孟姜女", "白娘子"}},
};

}  // namespace

std::string EncodeQuestionFile(const std::vector<SampleQuestion>& questions, uint8_t key) {
  std::string out;
  const uint32_t n = static_cast<uint32_t>(questions.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  for (const SampleQuestion& q : questions) {
    PutQuestionField(out, q.Question, 100, key);
    for (const std::string& a : q.Answers) PutQuestionField(out, a, 30, key);
  }
  return out;
}

std::vector<SampleQuestion> SampleQuestionsOfKind(uint8_t kind) {
  // The stitch quiz draws from the first 60 records: 64 of which only the
  // two "none/all of the above" ones are tied to an answer position.
  const size_t n = kind == 1 ? 64 : 12;
  std::vector<SampleQuestion> out;
  for (size_t i = 0; i < n; ++i) {
    SampleQuestion q;
    const SampleTrivia& t = kSampleTrivia[i % std::size(kSampleTrivia)];
    if (i < std::size(kSampleTrivia)) {
      q.Question = QuestionG(t.Q);
      for (size_t a = 0; a < 4; ++a) q.Answers[a] = QuestionG(t.A[a]);
    } else {
      const std::string k = std::to_string(i + 1);
      q.Question = QuestionG("第" + k + "题：下列哪一个答案是对的？");
      q.Answers = {QuestionG("对的答案" + k), QuestionG("错的答案甲"), QuestionG("错的答案乙"),
                   QuestionG("错的答案丙")};
    }
    out.push_back(std::move(q));
  }
  return out;
}

void WriteQuestionFiles(const std::string& root) {
  plat::CreateDir(root + "dat");
  for (uint8_t kind : {1, 2, 3, 5, 6, 7}) {
    const TQuestionFile f = QuestionFileOfKind(kind);
    std::string name = f.Name;
    std::replace(name.begin(), name.end(), '\\', '/');
    plat::WriteWholeFile(root + name, EncodeQuestionFile(SampleQuestionsOfKind(kind), f.Key));
  }
}

}  // namespace sampledata
