#include "features/gmtools/gm_messages.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "features/gmtools/gm_form.h"
#include "features/gmtools/gm_list_form.h"
#include "features/growth/kf_manager.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

std::string DumpG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr const char* kLockReasons[12] = {"没有login", "太多命令",   "档头错误", "发送一样的封包",
                                          "gm",        "加速器",     "偷修改资料", "check_byte",
                                          "使用外挂",  "Local 鎖",   "gm锁人",   "吃公家饭"};

constexpr const char* kLifeSkillLabels[11] = {"伐木等级", "木匠等级", "织布等级", "裁缝等级",
                                              "猎人等级", "采矿等级", "打铁等级", "铸剑等级",
                                              "农夫等级", "捕鱼等级", "厨师等级"};
constexpr const char* kLifeSkillNames[11] = {"伐木", "木匠", "织布", "裁缝", "猎人", "采矿",
                                             "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kBasicArtLabels[15] = {
    "基本刀法等级", "基本枪法等级", "基本剑法等级", "基本鞭法等级", "基本棍法等级",
    "基本内功等级", "基本刺术等级", "基本轻功等级", "基本毒术等级", "基本医术等级",
    "基本阵法等级", "搏击格斗等级", "闪躲纵跃等级", "拆招卸力等级", "基本暗器等级"};
constexpr const char* kAttributeLabels[7] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};
constexpr const char* kJailLabels[4] = {"要去监狱前的场景", "要去监狱前的x值", "要去监狱前的y值",
                                        "要去监狱前的队长"};

// Offsets in the player record.
constexpr size_t kName = 4, kMap = 38, kX = 42, kY = 46, kAttributes = 74, kLearning = 82,
                 kCombatExp = 92, kLoad = 116, kMaxLoad = 121, kWater = 123, kAura = 124,
                 kPk = 128, kBounty = 133, kMoney = 137, kFame = 141, kOnline = 187, kSex = 195,
                 kSect = 196, kMaster = 198, kJianghu = 206, kSectSkill = 216, kBasicArts = 263,
                 kReading = 353, kTrading = 359, kArts1 = 368, kLifeSkills = 511, kItems = 645,
                 kPermits = 3712, kPregnancy = 3840, kJail = 4446, kArts2 = 4647;
constexpr int kArts1Count = 16, kArts2Count = 34, kItemCount = 400, kPermitCount = 16;

// One record's fields, read by offset.
class TDump {
 public:
  explicit TDump(const std::string& record) : p_(lebytes::Bytes(record)) {}
  uint8_t U8(size_t at) const { return lebytes::U8(p_, at); }
  uint16_t U16(size_t at) const { return lebytes::U16(p_, at); }
  uint32_t U32(size_t at) const { return lebytes::U32(p_, at); }
  int32_t I32(size_t at) const { return lebytes::I32(p_, at); }
  std::string Name() const {
    const size_t n = std::min<size_t>(U8(kName), 16);
    return std::string(reinterpret_cast<const char*>(p_) + kName + 1, n);
  }
  double Date() const {
    double d = 0;
    uint64_t bits = 0;
    for (size_t k = 8; k-- > 0;) bits = (bits << 8) | p_[kPregnancy + k];
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // Art slot k of a table: level at +0, id at +6.
  uint16_t ArtLevel(size_t table, int k) const { return U16(table + 9 * static_cast<size_t>(k)); }
  uint16_t ArtId(size_t table, int k) const { return U16(table + 9 * static_cast<size_t>(k) + 6); }
  uint16_t ItemCode(int k) const { return U16(kItems + 5 * static_cast<size_t>(k)); }
  uint8_t ItemGrade(int k) const { return U8(kItems + 5 * static_cast<size_t>(k) + 4); }
  // The online ticks as time, in 64 bits: a large count must not wrap.
  uint64_t OnlineTime() const { return static_cast<uint64_t>(U32(kOnline)) * 900 / 12; }

 private:
  const uint8_t* p_;
};

// The fixed rows from the id to the master's experience, labelled with the
// given colon (":" on the sheet, "：" in the log, whose money label and one
// attribute label differ).
enum class TLabels : uint8_t { Sheet, Log };

std::string Label(const char* utf8, TLabels labels) {
  return DumpG(utf8) + DumpG(labels == TLabels::Sheet ? ":" : "：");
}

void AddFixedRows(const TDump& d, TLabels labels, std::vector<std::string>& rows) {
  const auto add = [&](const char* label, int64_t value) {
    rows.push_back(Label(label, labels) + std::to_string(value));
  };
  add("玩家ID", d.I32(0));
  add("所在场景编号", d.I32(kMap));
  add("玩家 X 座标", d.I32(kX));
  add("玩家 Y 座标", d.I32(kY));
  add("实战经验", d.U32(kCombatExp));
  rows.push_back(Label("累计上线时间", labels) + std::to_string(d.OnlineTime()));
  for (int a = 0; a < 7; ++a) {
    const uint8_t v = d.U8(kAttributes + static_cast<size_t>(a));
    // The log writes this one label with a plain colon and a space.
    if (labels == TLabels::Log && a == 5)
      rows.push_back(DumpG("机敏: ") + std::to_string(v));
    else
      add(kAttributeLabels[a], v);
  }
  add("学习点数", d.U16(kLearning));
  add("负重", d.U16(kLoad));
  add("最大负重", d.U16(kMaxLoad));
  add("饮水", d.U8(kWater));
  add("杀气", d.I32(kAura));
  add("PK值", d.U8(kPk));
  add("悬赏累积金额", d.I32(kBounty));
  if (labels == TLabels::Sheet)
    add("錢", d.I32(kMoney));
  else
    rows.push_back(DumpG("錢_") + std::to_string(d.I32(kMoney)));
  add("名声", d.U32(kFame));
  add("性别", d.U8(kSex));
  add("门派", d.U16(kSect));
  add("师承", d.I32(kMaster));
  add("江湖历练", d.U32(kJianghu));
}

void AddSkillRows(const TDump& d, TLabels labels, std::vector<std::string>& rows) {
  rows.push_back(Label("读书识字等级", labels) + std::to_string(d.U16(kReading)));
  rows.push_back(Label("交易之道等级", labels) + std::to_string(d.U16(kTrading)));
  rows.push_back(Label("门派技能等级", labels) + std::to_string(d.U8(kSectSkill)));
  for (int k = 0; k < 11; ++k)
    rows.push_back(Label(kLifeSkillLabels[k], labels) +
                   std::to_string(d.U8(kLifeSkills + 5 * static_cast<size_t>(k))));
}

void AddBasicArtRows(const TDump& d, TLabels labels, std::vector<std::string>& rows) {
  for (int k = 0; k < 15; ++k)
    rows.push_back(Label(kBasicArtLabels[k], labels) +
                   std::to_string(d.U16(kBasicArts + 6 * static_cast<size_t>(k))));
}

void AddJailRows(const TDump& d, TLabels labels, std::vector<std::string>& rows) {
  rows.push_back(Label(kJailLabels[0], labels) + std::to_string(d.U16(kJail)));
  for (int k = 1; k < 4; ++k)
    rows.push_back(Label(kJailLabels[k], labels) +
                   std::to_string(d.I32(kJail + 2 + 4 * static_cast<size_t>(k - 1))));
}

std::string ItemRow(const TDump& d, int k) {
  const uint16_t code = d.ItemCode(k);
  return GetItemRecord(code).Name.Text() + ":" + std::to_string(code) + DumpG("   保存度:") +
         std::to_string(d.ItemGrade(k));
}

void ShowSheet(TLorn_ShowAtrForm& sheet) {
  sheet.FFirstRow = 0;
  sheet.FSelectedRow = -1;
  sheet.Open();
}

// While the monitor runs, the log is created when missing; a monitor without
// minutes (a one-off query) empties it, one with minutes appends the dump. A
// file that cannot be opened is skipped without a word to the GM.
void AppendMonitorLog(const std::string& record) {
  if (!Lorn_GMMonitorOn) return;
  const std::string path = plat::ResolvePath(qel_VevivPath + kMonitorLogName);
  if (!Lorn_GMForm || Lorn_GMForm->FMonitorMinutes == 0) {
    std::ofstream emptied(path, std::ios::binary | std::ios::trunc);
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return;
  const plat::LocalTimeRec t = plat::LocalTime();
  const TDumpStamp when{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond};
  for (const std::string& line : PlayerDumpMonitorLines(record, when)) out << line << "\r\n";
}

}  // namespace

std::string LockReasonText(uint8_t code) {
  return code >= 1 && code <= 12 ? DumpG(kLockReasons[code - 1]) : std::string();
}

std::string FormatWorkPermit(uint8_t kind, uint8_t skill, uint16_t level, uint32_t experience) {
  std::string text;
  if (kind == 1) text = DumpG("(日)");
  if (kind == 2) text = DumpG("(月)");
  if (kind == 3) text = DumpG("(星)");
  if (skill >= 1 && skill <= 11) text += DumpG("_") + DumpG(kLifeSkillNames[skill - 1]);
  if (text.empty()) return text;
  const uint64_t base = static_cast<uint64_t>(level + 4) * (level + 4) * 10;
  const uint64_t percent = static_cast<uint64_t>(experience) * 100 / base;
  return text + DumpG(" 等级:") + std::to_string(level) + "/" + std::to_string(percent) + "%";
}

std::vector<std::string> PlayerDumpRows(const std::string& record) {
  std::vector<std::string> rows;
  if (record.size() < kPlayerDumpSize) return rows;
  const TDump d(record);
  rows.push_back(DumpG("玩家姓名:") + d.Name());
  AddFixedRows(d, TLabels::Sheet, rows);
  const double date = d.Date();
  if (date != 0 && std::isfinite(date) && std::fabs(date) < 3e6)
    rows.push_back(DumpG("可怀孕时间:") +
                   DateTimeToGBStr(static_cast<int64_t>(std::llround(date * 86400000.0))));
  AddSkillRows(d, TLabels::Sheet, rows);
  for (int k = 0; k < kPermitCount; ++k) {
    const size_t at = kPermits + 8 * static_cast<size_t>(k);
    const std::string line = FormatWorkPermit(d.U8(at), d.U8(at + 1), d.U16(at + 2), d.U32(at + 4));
    if (!line.empty()) rows.push_back(line);
  }
  AddBasicArtRows(d, TLabels::Sheet, rows);
  AddJailRows(d, TLabels::Sheet, rows);
  rows.push_back(DumpG("----- 武功 -----"));
  int arts = 0;
  const auto addArts = [&](size_t table, int count) {
    for (int k = 0; k < count; ++k) {
      const uint16_t id = d.ArtId(table, k);
      if (id == 0) continue;
      ++arts;
      const std::string n = DumpG("特殊武功") + std::to_string(arts);
      rows.push_back(n + ":" + std::to_string(id) + " " + KFManager().GetSkillName(id));
      rows.push_back(n + DumpG("等级:") + std::to_string(d.ArtLevel(table, k)));
    }
  };
  addArts(kArts1, kArts1Count);
  addArts(kArts2, kArts2Count);
  rows.push_back(DumpG("=== 拥有武功数量累计:") + std::to_string(arts));
  rows.push_back(DumpG("----- 物品 -----"));
  for (int k = 0; k < kItemCount; ++k)
    if (d.ItemCode(k) != 0) rows.push_back(ItemRow(d, k));
  return rows;
}

std::vector<std::string> PlayerDumpMonitorLines(const std::string& record, const TDumpStamp& t) {
  std::vector<std::string> lines;
  if (record.size() < kPlayerDumpSize) return lines;
  const TDump d(record);
  lines.push_back(DumpG("今天是") + std::to_string(t.Year) + DumpG("年") + std::to_string(t.Month) +
                  DumpG("月") + std::to_string(t.Day) + DumpG("日现在是") + std::to_string(t.Hour) +
                  DumpG("时") + std::to_string(t.Minute) + DumpG("分") + std::to_string(t.Second) + "." +
                  std::to_string(t.Millisecond) + DumpG("秒"));
  std::string separator;
  for (int k = 0; k < 19; ++k) separator += "\xA1\xD0";
  lines.push_back(separator);
  lines.push_back(DumpG("玩家姓名：") + d.Name());
  AddFixedRows(d, TLabels::Log, lines);
  AddSkillRows(d, TLabels::Log, lines);
  AddBasicArtRows(d, TLabels::Log, lines);
  static const char* const kWideDigits[9] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int k = 0; k < kArts1Count; ++k) {
    const std::string n = DumpG("特殊武功") + (k < 9 ? DumpG(kWideDigits[k]) : std::to_string(k + 1));
    lines.push_back(n + DumpG("：") + std::to_string(d.ArtId(kArts1, k)));
    lines.push_back(n + DumpG("等级：") + std::to_string(d.ArtLevel(kArts1, k)));
  }
  AddJailRows(d, TLabels::Log, lines);
  lines.push_back(DumpG("----- 物品 -----"));
  int used = 0;
  for (int k = 0; k < kItemCount; ++k)
    if (d.ItemCode(k) != 0) ++used;
  for (int k = 0; k < used; ++k) lines.push_back(ItemRow(d, k));
  lines.push_back(DumpG("　"));
  lines.push_back(DumpG("　"));
  return lines;
}

void HandleLockedPlayers(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TLorn_LockForm& w = FreshLockForm();
  // Whole 7-byte records only; a cut tail is dropped.
  while (body.Remaining() >= 7) {
    const int32_t id = body.ReadInt32();
    const uint8_t reason = body.ReadByte();
    const uint16_t left = body.ReadWord();
    w.FRows.push_back(std::to_string(id) + "    " + LockReasonText(reason) + "   " +
                      std::to_string(left));
  }
  w.FFirstRow = 0;
  w.FSelectedRow = -1;
  w.Open();
}

void HandleLockedPlayersWithTexts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TLorn_LockForm& w = FreshLockForm();
  w.FFirstRow = 0;
  w.FSelectedRow = -1;
  // A bad or cut record stops the list where it is: the rows made until
  // then stay, but the window keeps its count and is not shown for it.
  try {
    const uint8_t n = std::min<uint8_t>(body.ReadByte(), 41);
    std::vector<std::string> texts;
    for (uint8_t k = 0; k < n; ++k) texts.push_back(body.ReadString8());
    while (!body.AtEnd()) {
      const int32_t id = body.ReadInt32();
      const uint8_t reason = body.ReadByte();
      const uint16_t left = body.ReadWord();
      body.Skip(2);
      // An index past the texts sent is as bad as one outside 1..41.
      if (id < 0 || reason < 1 || reason > 41 || reason > texts.size()) return;
      w.FRows.push_back(std::to_string(id) + " " + texts[reason - 1u] + " " + std::to_string(left));
    }
  } catch (const std::exception& e) {
    WriteRepeatedErrorLogLine("message 154/4", std::string("message 154/4: ") + e.what());
    return;
  }
  w.Open();
}

void HandleAttributeDump(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string record = body.ReadBytes(kPlayerDumpSize);
  TLorn_ShowAtrForm& sheet = FreshShowAtrForm();
  sheet.FRows = PlayerDumpRows(record);
  if (Lorn_GMForm && qel_MenuHandler) qel_MenuHandler->QueueHide(Lorn_GMForm);
  ShowSheet(sheet);
  AppendMonitorLog(record);
}

void HandleCombatExpSummary(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // A summary without a single byte of entries opens nothing.
  if (body.AtEnd()) return;
  TLorn_ShowAtrForm& sheet = FreshShowAtrForm();
  uint32_t total = 0;
  for (int k = 0; k < 6; ++k) {
    uint16_t exp = 0;
    uint8_t battles = 0;
    if (body.Remaining() >= 3) {
      exp = body.ReadWord();
      battles = body.ReadByte();
    }
    total += exp;
    sheet.FRows.push_back(DumpG("获得实战:") + std::to_string(exp) + DumpG(" 场次") +
                          std::to_string(battles));
  }
  sheet.FRows.push_back(std::string());
  sheet.FRows.push_back(DumpG("获得总实战:") + std::to_string(total));
  ShowSheet(sheet);
}
