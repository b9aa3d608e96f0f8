#include "windows/lists/message_lists.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/tables/place_tables.h"
#include "net/gm_role_ids.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "windows/lists/child_lists.h"
#include "windows/command/command_form.h"
#include "windows/lists/event_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/medicine_lists.h"
#include "windows/lists/member_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/panels/special_form.h"
#include "windows/lists/storage_lists.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace msglists {

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kDark = 0x0841, kBlue = 0x001F;
constexpr uint16_t kCyan = 0x07FF;
constexpr uint16_t kOrange = 0xFE04, kGreen = 0x0540, kRed = 0xF800, kPink = 0xF81F;
constexpr uint8_t kPlain = 1, kScrolling = 2;
constexpr int kOfficerRank = 4;

// Left-aligned in `width` bytes, longer texts kept whole.
std::string Left(const std::string& s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}
std::string Right(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// A name of n: a length byte and n bytes, of which the length counts.
std::string FixedName(TNetMsgReader& r, size_t n) {
  const size_t length = std::min<size_t>(r.ReadByte(), n);
  return r.ReadBytes(n).substr(0, length);
}

TMorv_Form* Dialog() {
  return qel_MorvForm;
}

void Dress(TMorv_Form& f, const char* picture, const char* title, uint16_t titleColour,
           bool large) {
  f.FPicName = picture;
  if (title) f.FTitle = lc::Gbk(title);
  f.FTitleColor = titleColour;
  f.FLargeTitle = large;
}

void Header1(TMorv_Form& f, const std::string& text, uint16_t colour, uint8_t x) {
  f.FHeader1 = text;
  f.FHeader1Color = colour;
  f.FHeader1X = x;
}

void Lines(TMorv_Form& f, uint16_t colour, uint8_t x) {
  f.FLineColor = colour;
  f.FLineIndent = x;
}

template <class F>
void Choose(TMorv_Form& f, F handler) {
  TMorv_Form* list = &f;
  f.OnLineClick = [list, handler](int32_t line) { handler(*list, line); };
}

void AddLines(TMorv_Form& f, std::initializer_list<const char*> lines) {
  for (const char* line : lines) f.AddLine(lc::Gbk(line));
}

// The stock lists' own scroll bar: the track beside the picture's column,
// its buttons and thumb one pixel further right.
void StockScrollBar(TMorv_Form& f) {
  TMorv_ScrollBar& bar = *f.FScrollBar;
  bar.SetBounds(361, bar.UpButton().Top, 15, 281);
  f.SetScrollUpButton(362, 0, 0, 0, {});
  f.SetScrollDownButton(362, 313, 0, 0, {});
  f.SetScrollThumb(362, 0, 0, 0, {});
}

// The stock lists (sect store, medicine box) share one layout at their own
// left edge: a right click asks for a count, so neither click closes them.
void StockLayout(TMorv_Form& f, int32_t left) {
  f.SetBounds(left, 85, 411, 368);
  StockScrollBar(f);
  Dress(f, "get003", "按右键可输入数量", kOrange, false);
  f.FTitleY = 22;
  Lines(f, kWhite, 45);
  f.FCloseOnClick = f.FCloseOnRightClick = false;
  f.MoveScrollBar(-2, -28);
}

bool OwnLeadsOrOfficers() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const Tqel_Player* p = own ? own->Player() : nullptr;
  if (!p || !qel_Factions) return false;
  const auto sect = static_cast<int16_t>(p->FFactionId);
  return qel_Factions->IsFactionLeader(sect, own->FRoleID) ||
         qel_Factions->IsFactionOfficer(sect, own->FRoleID, kOfficerRank);
}

bool Online(const std::string& name) {
  return qel_Players && qel_Players->IndexOfPlayerName(name) >= 0;
}

std::string ItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

// "yyyy/m/d , hh:mm:ss" of a day count since 1899-12-30 (the link's
// "yyyy-mm-dd hh:mm:ss" without the month's and day's leading zeros).
std::string DateTimeText(double days) {
  if (!std::isfinite(days) || days < 0 || days >= 2958466) return std::string();
  const auto ms = static_cast<int64_t>(std::floor(days * 86400000.0 + 0.5));
  const std::string text = DateTimeToGBStr(ms);  // "2008-03-05 14:07:09"
  return text.substr(0, 4) + "/" + std::to_string(std::atoi(text.c_str() + 5)) + "/" +
         std::to_string(std::atoi(text.c_str() + 8)) + " , " + text.substr(11);
}

// ------------------------------------------------------------ message 191

void SectPersonnel(TMorv_Form& f, TNetMsgReader& r) {
  f.SetBounds(285, 85, 295, 326);
  Dress(f, "cwugon2", "门派人员清单", kDark, true);
  f.FTitleY = 24;
  Header1(f, std::string(10, ' ').insert(0, lc::Gbk("姓名")) + lc::Gbk("位阶封号"), kBlue, 64);
  f.FHeader1Y = 55;
  f.FHeader2 = lc::Gbk("(※见习生)");
  f.FHeader2Color = kWhite;
  f.FHeader2X = 176;
  f.FHeader2Y = 72;
  Lines(f, kDark, 30);
  r.ReadWord();  // the count; the records run to the end
  int32_t number = 0;
  while (!r.AtEnd()) {
    const std::string name = FixedName(r, 16);
    const std::string title = FixedName(r, 8);
    const bool trainee = r.ReadByte() == 0;
    ++number;
    if (Online(name)) f.FLineTags.push_back(number);
    f.AddLine(Left(name, 18) + title + (trainee ? lc::Gbk("(※)") : std::string()));
  }
  Choose(f, &WhisperToLineName);
  TMorv_Form* list = &f;
  f.OnLineHover = [list](int32_t index) { MarkOnlineMember(*list, index); };
  f.ShowForm(kScrolling);
}

void SectStock(TMorv_Form& f, TNetMsgReader& r) {
  StockLayout(f, 340);
  if (OwnLeadsOrOfficers()) {
    Choose(f, &TakeOneSectItem);
    TMorv_Form* list = &f;
    f.OnLineRightClick = [list](int32_t line) { AskSectItemCount(*list, line); };
  }
  TMorv_Form* list = &f;
  f.OnLineHover = [list](int32_t index) { ShowLineItemInfo(*list, index); };
  const uint16_t promised = r.ReadWord();
  if (r.AtEnd()) r.ReadByte();  // an empty stock list is a broken message
  std::vector<std::tuple<uint16_t, uint16_t, uint8_t, uint16_t>> stock;
  for (uint16_t i = 0; i < promised && r.Remaining() >= 7; ++i) {
    const uint16_t code = r.ReadWord();
    const uint16_t value = r.ReadWord();
    const uint8_t grade = r.ReadByte();
    stock.emplace_back(code, value, grade, r.ReadWord());
  }
  std::sort(stock.begin(), stock.end());
  stock.erase(std::unique(stock.begin(), stock.end()), stock.end());
  for (const auto& [code, value, grade, count] : stock) {
    f.AddLine(Left(ItemName(code), 20) + "X " + std::to_string(count));
    f.FLineData.push_back(std::to_string(code) + "@" + std::to_string(value) + "@" +
                          std::to_string(grade));
    f.FLineTags.push_back(count);
  }
  f.ShowForm(kScrolling);
}

// The three sect lists of people on "sghost01".
void PeopleList(TMorv_Form& f, const char* title) {
  f.SetBounds(175, 85, 500, 379);
  Dress(f, "sghost01", title, kDark, true);
}

void PardonList(TMorv_Form& f, TNetMsgReader& r) {
  static const char* const kPunishments[] = {"關監獄", "无法学习武功", "无法使用门频"};
  PeopleList(f, "请选择要特赦的人");
  f.FCloseOnClick = false;
  Header1(f, lc::Gbk("姓名           处罚项目          尚余时间"), kYellow, 64);
  Lines(f, kWhite, 15);
  Choose(f, &AskPardon);
  r.ReadWord();
  while (!r.AtEnd()) {
    const int32_t id = r.ReadInt32();
    const std::string name = FixedName(r, 16);
    const uint8_t punishment = r.ReadByte();
    const uint8_t minutes = r.ReadByte();
    const std::string text =
        punishment >= 1 && punishment <= 3 ? lc::Gbk(kPunishments[punishment - 1]) : std::string();
    f.AddLine(Left(name, 20) + Left(text, 20) + Left(std::to_string(minutes), 4) + lc::Gbk("分"));
    f.FLineTags.push_back(id);
  }
  f.ShowForm(kScrolling);
}

void WarningBlacklist(TMorv_Form& f, TNetMsgReader& r) {
  PeopleList(f, "门派警告黑名单");
  f.FCloseOnClick = false;
  f.FTitleY = 20;
  Header1(f, lc::Gbk("姓名           警告函数量        同意开除票数 /"), kYellow, 64);
  f.FHeader1Y = 50;
  f.FHeader2 = lc::Gbk("      师辈们本日最高上线人数");
  f.FHeader2Color = kYellow;
  f.FHeader2X = 250;
  f.FHeader2Y = 70;
  Lines(f, kWhite, 15);
  Choose(f, &AskExpelVote);
  const uint16_t seniors = r.ReadWord();
  r.Skip(2);
  while (!r.AtEnd()) {
    const int32_t id = r.ReadInt32();
    const std::string name = FixedName(r, 16);
    const uint8_t warnings = r.ReadByte();
    const uint16_t votes = r.ReadWord();
    const bool mayVote = r.ReadByte() != 0;
    f.AddLine(Left(name, 20) + std::string(7, ' ') + Left(std::to_string(warnings), 13) +
              Right(std::to_string(votes), 6) + "/" + std::to_string(seniors));
    f.FLineTags.push_back(id);
    f.FLineData.push_back(mayVote ? "1" : "0");
  }
  f.ShowForm(kScrolling);
}

void PunishmentList(TMorv_Form& f, TNetMsgReader& r) {
  static const char* const kFlags[] = {"PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"};
  PeopleList(f, "将被处罚的名单");
  Header1(f, lc::Gbk("姓名            处罚项目"), kYellow, 68);
  Lines(f, kWhite, 20);
  f.FHighlight = false;
  f.FScrollBar->SetBounds(475, 70, 15, 269);
  r.ReadWord();
  while (!r.AtEnd()) {
    r.ReadInt32();
    const std::string name = FixedName(r, 16);
    const uint8_t flags = r.ReadByte();
    std::string text;
    for (int bit = 0; bit < 5; ++bit)
      if (flags & (1 << bit)) text += (text.empty() ? "" : ",") + lc::Gbk(kFlags[bit]);
    f.AddLine(Left(name, 18) + text);
  }
  f.ShowForm(kScrolling);
  f.FCloseButton->SetVisible(false);
  TMorv_Form* list = &f;
  f.FOKButton->SetBounds(170, 330, f.FOKButton->Width, f.FOKButton->Height);
  f.FOKButton->OnPress = [list] { ClosePunishList(*list); };
  f.FOKButton->SetVisible(true);
  f.FCancelButton->SetBounds(290, 330, f.FCancelButton->Width, f.FCancelButton->Height);
  f.FCancelButton->OnPress = [list] { list->CloseForm(); };
  f.FCancelButton->SetVisible(true);
}

void PregnancyDates(TMorv_Form& f, TNetMsgReader& r) {
  f.SetBounds(300, 180, 264, 180);
  Dress(f, "cwugon7", nullptr, kBlue, false);
  Lines(f, kBlue, 15);
  f.FHighlight = false;
  const double start = std::bit_cast<double>(static_cast<uint64_t>(r.ReadInt64()));
  const double birth = std::bit_cast<double>(static_cast<uint64_t>(r.ReadInt64()));
  f.AddLine(lc::Gbk("怀孕开始的时间_"));
  f.AddLine(DateTimeText(start));
  f.AddLine({});
  f.AddLine(lc::Gbk("预产期_"));
  f.AddLine(DateTimeText(birth));
  f.ShowForm(kPlain);
  f.SetTextTop(20);
}

void GuardianList(TMorv_Form& f, TNetMsgReader&) {
  f.SetBounds(290, 130, 274, 184);
  Dress(f, "cwugon1", "设定监护人", kDark, true);
  Lines(f, kBlue, 0);
  AddLines(f, {"1.父亲", "2.母亲", "3.系统"});
  Choose(f, &GuardianChoice);
  f.ShowForm(kPlain);
  f.FCloseButton->SetVisible(false);
}

// ------------------------------------------------------------ lists of names

// A short name: a length byte and that many bytes; a length past the end
// of the data takes what is left.
std::string ShortName(TNetMsgReader& r) {
  const size_t length = r.ReadByte();
  return r.ReadBytes(std::min(length, r.Remaining()));
}

// The bounty, online-GM and mentor lists: one window on "add010".
void NameListLayout(TMorv_Form& f, const char* title, uint8_t headerX, uint8_t lineX) {
  f.SetBounds(290, 85, 260, 350);
  Dress(f, "add010", title, kCyan, true);
  Header1(f, lc::Gbk("姓名"), kYellow, headerX);
  Lines(f, kWhite, lineX);
}

void BountyList(TMorv_Form& f, TNetMsgReader& r) {
  NameListLayout(f, "悬赏名单", 48, 10);
  f.FHeader2 = lc::Gbk("累积悬赏金额");
  f.FHeader2Color = kYellow;
  f.FHeader2X = 128;
  f.FHighlight = false;
  while (!r.AtEnd()) {
    const std::string name = ShortName(r);
    const int32_t amount = r.ReadInt32();
    f.AddLine(Left(name, 16) + "  " + Right(std::to_string(amount), 9));
  }
  f.ShowForm(kScrolling);
}

void OnlineGmList(TMorv_Form& f, TNetMsgReader& r) {
  NameListLayout(f, "GM上线人员", 64, 26);
  f.FHighlight = false;
  const TRoleIdRange gms = GmRoleIdRange();
  while (!r.AtEnd()) {
    const std::string name = ShortName(r);
    const int i = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
    const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
    if (p && gms.Holds(p->FRoleId)) f.AddLine(name);
  }
  f.ShowForm(kScrolling);
}

void MentorList(TMorv_Form& f, TNetMsgReader& r) {
  NameListLayout(f, "观看新手导师名单", 64, 26);
  while (!r.AtEnd()) f.AddLine(ShortName(r));
  Choose(f, &WhisperToLinePlayer);
  f.ShowForm(kScrolling);
}

// ------------------------------------------------------------ message 186

void ShipEquipment(TMorv_Form& f, TNetMsgReader& r) {
  f.SetBounds(350, 45, 335, 436);
  const uint8_t kind = r.ReadByte();
  // Only the eight ship kinds have a name: any other raises here.
  const std::string kindName = ShipKindNames.At(kind);
  const size_t length = r.ReadByte();
  const std::string shipName = r.ReadBytes(std::min(length, r.Remaining()));
  Dress(f, "seaf06", nullptr, kCyan, false);
  f.FTitle = Left(kindName, 14) + shipName;
  f.FTitleY = 46;
  Header1(f, lc::Gbk("船上装备"), kYellow, 48);
  f.FHeader2 = lc::Gbk("耐久度");
  f.FHeader2Color = kYellow;
  f.FHeader2X = 232;
  Lines(f, kWhite, 46);
  f.FHighlight = false;
  f.FScrollBar->SetBounds(297, 140, 15, 309);
  const auto& partName = ShipPurchaseHooks().PartName;
  while (!r.AtEnd()) {
    r.ReadByte();
    const uint8_t part = r.ReadByte();
    const uint8_t durability = r.ReadByte();
    f.AddLine(Left(partName ? partName(part) : std::string(), 25) +
              Right(std::to_string(durability), 4));
  }
  f.ShowForm(kScrolling);
  f.FCloseButton->SetVisible(false);
  TMorv_Form* list = &f;
  f.FOKButton->SetBounds(80, 385, f.FOKButton->Width, f.FOKButton->Height);
  f.FOKButton->OnPress = [list] { NameBoughtShip(*list); };
  f.FOKButton->SetVisible(true);
  f.FCancelButton->SetBounds(200, 385, f.FCancelButton->Width, f.FCancelButton->Height);
  f.FCancelButton->OnPress = [list] { CloseToShipList(*list); };
  f.FCancelButton->SetVisible(true);
}

// ------------------------------------------------------------ message 185

// The sect's members (trainees false) or its trainees alone: records of a
// role id, the master's short name and a member byte (0 a trainee); people
// not online are left out.
void SectMembers(TMorv_Form& f, TNetMsgReader& r, bool trainees) {
  if (qel_CommandForm) qel_CommandForm->FPendingSectCommand = 0;
  f.SetBounds(150, 50, 570, 449);
  Dress(f, "lote06", trainees ? "门派见习生名单" : "门派成员名单", kDark, true);
  f.FTitleY = 24;
  Header1(f, lc::Gbk("姓名            师承师父            ") + lc::Gbk("位阶封号"), kYellow, 64);
  f.FHeader1Y = 55;
  Lines(f, kWhite, 30);
  if (trainees) f.FCloseOnClick = false;
  while (!r.AtEnd()) {
    const int32_t id = r.ReadInt32();
    const std::string master = ShortName(r);
    const bool trainee = r.ReadByte() == 0;
    const int i = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
    const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
    if (!p || (trainees && !trainee)) continue;
    std::string line = Left(p->GetName(), 20) + Left(master, 20) + p->GetFactionTitle();
    if (trainees)
      f.FLineTags.push_back(id);
    else if (trainee)
      line += lc::Gbk("(见习生)");
    f.AddLine(line);
  }
  if (trainees)
    Choose(f, &AskExpelTrainee);
  else
    Choose(f, &WhisperToLineName);
  f.ShowForm(kScrolling);
}

void SectMemberList(TMorv_Form& f, TNetMsgReader& r) {
  SectMembers(f, r, false);
}
void SectTraineeList(TMorv_Form& f, TNetMsgReader& r) {
  SectMembers(f, r, true);
}

// ------------------------------------------------------------ local menus

// The small menus on "cwugon1" or "add003": a title and a few lines.
void SmallMenu(TMorv_Form& f, int32_t left, int32_t top, int32_t width, int32_t height,
               const char* picture, const char* title, uint16_t colour) {
  f.SetBounds(left, top, width, height);
  Dress(f, picture, title, colour, true);
}

void MedicineStock(TMorv_Form& f) {
  StockLayout(f, 280);
  std::vector<std::pair<uint16_t, uint16_t>> box;
  if (qel_Role1)
    for (const StackItem& s : qel_Role1->FStackItems)
      if (s.ItemCode != 0) box.emplace_back(s.ItemCode, s.Count);
  std::sort(box.begin(), box.end());
  box.erase(std::unique(box.begin(), box.end()), box.end());
  for (const auto& [code, count] : box) {
    f.AddLine(MedicineLine(ItemName(code), "x ", count));
    f.FLineTags.push_back(code);
  }
  Choose(f, &TakeOneMedicine);
  TMorv_Form* list = &f;
  f.OnLineRightClick = [list](int32_t line) { AskMedicineCount(*list, line); };
  f.OnLineHover = [list](int32_t index) { ShowMedicineItemInfo(*list, index); };
  f.ShowForm(kScrolling);
}

// The child's shopping list: one line a code, the name in 20 and the count
// to buy right in 10; the list stays open while counts are asked. The
// codes a child may buy lie in fixed ranges of the item table that the
// protocol leaves open, so the list comes up with its buttons and no lines.
void ChildShopping(TMorv_Form& f, const std::vector<uint16_t>& codes) {
  f.SetBounds(270, 40, 317, 449);
  Dress(f, "lote04", "购买物品", kCyan, true);
  Header1(f, lc::Gbk("物品名称         购买数量"), kYellow, 64);
  Lines(f, kWhite, 25);
  f.FCloseOnClick = false;
  f.FContext = qel_Children ? qel_Children->GetOwnChildLoad() : 0;
  f.FContext2 = qel_Children ? qel_Children->CountOwnChildEntries() : 0;
  for (uint16_t code : codes) {
    f.AddLine(ChildShopLine(ItemName(code), 0));
    f.FLineTags.push_back(code);
    f.FLineData.push_back(std::to_string(code) + "@0@" +
                          std::to_string(GetItemRecord(code).StandardGrade));
  }
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { AskBuyCount(*list, line); };
  f.OnLineHover = [list](int32_t index) { ShowLineItemInfo(*list, index); };
  f.ShowForm(kScrolling);
  f.FOKButton->SetBounds(75, 415, f.FOKButton->Width, f.FOKButton->Height);
  f.FOKButton->OnPress = [list] { SendChildPurchase(*list); };
  f.FOKButton->SetVisible(true);
  f.FCancelButton->SetBounds(195, 415, f.FCancelButton->Width, f.FCancelButton->Height);
  f.FCancelButton->OnPress = [list] { ClearBuyCounts(*list); };
  f.FCancelButton->SetVisible(true);
}

// The children to take back, each marked when taken back already.
void TakeBackChildren(TMorv_Form& f, const std::vector<TTakeBackChild>& children) {
  SmallMenu(f, 285, 85, 295, 326, "cwugon2", "接回小孩", kPink);
  Lines(f, kBlue, 45);
  for (const TTakeBackChild& c : children) {
    f.FLineData.push_back(c.TakenBack ? "1" : "0");
    f.FLineTags.push_back(c.Number);
    f.AddLine(c.Name);
  }
  Choose(f, &FetchChild);
  f.ShowForm(kPlain);
}

// The children list text: "@#@flag@#@number@#@name" per child.
void TakeBackList(TMorv_Form& f, const std::string& text) {
  static const std::string kSeparator = "@#@";
  size_t at = std::min(text.size(), kSeparator.size());
  const auto field = [&]() {
    const size_t end = text.find(kSeparator, at);
    std::string s = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + kSeparator.size();
    return s;
  };
  std::vector<TTakeBackChild> children;
  while (at < text.size()) {
    TTakeBackChild c;
    c.TakenBack = field() == "1";
    c.Number = std::atoi(field().c_str());
    c.Name = field();
    children.push_back(std::move(c));
  }
  TakeBackChildren(f, children);
}

void OnlineFriends(TMorv_Form& f, const std::vector<std::string>& friends) {
  f.SetBounds(290, 85, 260, 350);
  Dress(f, "add010", "线上好友", kCyan, true);
  Header1(f, lc::Gbk("姓名"), kYellow, 64);
  Lines(f, kWhite, 15);
  for (const std::string& name : friends)
    f.AddLine(Left(name, 16) + (Online(name) ? " " + lc::Gbk("上线中") : std::string()));
  Choose(f, &WhisperToLineName);
  f.ShowForm(kScrolling);
}

void LocalMenu(TMorv_Form& f, uint8_t sub, const std::string& data) {
  switch (sub) {
    case 100:
      ShowDeathNoticeMenu();
      return;
    case 102:
      SmallMenu(f, 290, 115, 274, 184, "cwugon1", "使用药箱", kGreen);
      Lines(f, kBlue, 89);
      AddLines(f, {"1.存放药材", "2.提领药材"});
      Choose(f, &MedicineBoxMenuChoice);
      break;
    case 103:
      MedicineStock(f);
      return;
    case 105:
      f.SetBounds(290, 115, 274, 184);
      Dress(f, "cwugon1", nullptr, kBlue, true);
      AddLines(f, {"賣    船", "买    船"});
      Choose(f, &ShipMenuChoice);
      f.ShowForm(kPlain);
      f.SetTextTop(67);
      return;
    case 106:
      SmallMenu(f, 290, 115, 274, 184, "cwugon1", "门派物品", kDark);
      AddLines(f, {"1.存入门派物品", OwnLeadsOrOfficers() ? "2.提领门派物品" : "2.查看门派物品"});
      Choose(f, &SectItemMenuChoice);
      break;
    case 108:
      ShowReconnectWarning();
      return;
    case 110:
      SmallMenu(f, 280, 100, 290, 340, "Child02", "产婆功能", kPink);
      AddLines(f, {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"});
      Choose(f, &MidwifeMenuChoice);
      break;
    case 111:
      ChildShopping(f, {});
      return;
    case 112:
      SmallMenu(f, 280, 100, 290, 340, "Child02", "选择技能", kGreen);
      AddLines(f, {"伐木", "采矿", "农夫", "捕鱼", "停止工作"});
      Choose(f, &ChildSkillMenuChoice);
      break;
    case 113:
      SmallMenu(f, 290, 150, 238, 200, "add003", "战斗辅助", kDark);
      AddLines(f, {"设定捡取物品", "设定补气值", "设定补内力值"});
      Choose(f, &ChildSettingsChoice);
      break;
    case 116:
      SmallMenu(f, 290, 160, 238, 200, "add003", "育婴中心", kPink);
      AddLines(f, {"探视未成年小孩", "接回小孩", "寄放小孩"});
      Choose(f, &ChildTakeChoice);
      break;
    case 117:
      TakeBackList(f, data);
      return;
    case 120:
      SmallMenu(f, 290, 160, 238, 200, "add003", "设定资源归放处", 0x0015);
      AddLines(f, {"小孩身上", "钱庄", "保险箱"});
      Choose(f, &ResourcePlaceChoice);
      break;
    case 121:
      SmallMenu(f, 290, 115, 274, 184, "cwugon1", "百纳袋", kGreen);
      Lines(f, kBlue, 89);
      AddLines(f, {"1.存放物品", "2.取出物品"});
      Choose(f, &HundredBagChoice);
      break;
    case 138:
      ShowPlayTimeMenu();
      return;
    default:
      return;
  }
  f.ShowForm(kPlain);
}

}  // namespace msglists

void FillChoiceListByMessage(uint8_t kind, uint8_t sub, const std::string& data) {
  using namespace msglists;
  TMorv_Form* f = Dialog();
  if (!f) return;
  if (kind == 255) {
    LocalMenu(*f, sub, data);
    return;
  }
  using Fill = void (*)(TMorv_Form&, TNetMsgReader&);
  static constexpr struct {
    uint8_t Kind;
    uint8_t Sub;  // 0 for the kinds without sub-lists
    Fill List;
  } kLists[] = {{115, 0, &BountyList},        {121, 0, &OnlineGmList},
                {144, 0, &MentorList},        {181, 107, &ShipEquipment},
                {185, 46, &SectMemberList},   {185, 47, &SectTraineeList},
                {191, 8, &SectPersonnel},     {191, 17, &SectStock},
                {191, 24, &PardonList},       {191, 43, &WarningBlacklist},
                {191, 49, &PunishmentList},   {191, 63, &PregnancyDates},
                {191, 64, &GuardianList}};
  const bool bySub = kind == 181 || kind == 185 || kind == 191;
  TNetMsgReader r(data);
  for (const auto& list : kLists)
    if (list.Kind == kind && (!bySub || list.Sub == sub)) return list.List(*f, r);
}

void HandleSectListMessage(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  FillChoiceListByMessage(static_cast<uint8_t>(code), sub, body.ReadRest());
}

void ShowTakeBackList(const std::vector<TTakeBackChild>& children) {
  if (qel_MorvForm) msglists::TakeBackChildren(*qel_MorvForm, children);
}

void ShowOnlineFriends(const std::vector<std::string>& friends) {
  if (qel_MorvForm) msglists::OnlineFriends(*qel_MorvForm, friends);
}

void HandleShipEquipmentMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  FillChoiceListByMessage(181, 107, body.ReadRest());
}
