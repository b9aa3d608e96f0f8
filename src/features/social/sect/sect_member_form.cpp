#include "features/social/sect/sect_member_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_command_form.h"
#include "features/social/sect/sect_kit.h"
#include "foundation/util/calendar_directions.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"

TMorv_MyFactionMember* qel_MyFactionMember = nullptr;

namespace sectmember {

using namespace sectkit;

const char* const kDuties[] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
constexpr size_t kDutyBytes = 136;
constexpr size_t kMemberBytes = 27;
constexpr int32_t kMostSlots = 3;

std::string Pad(const std::string& s, size_t n) {
  return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
}

std::string DutyName(int32_t slot) {
  return Gbk(kDuties[slot / 2]);
}

std::string DutyLine(int32_t slot, const std::string& holder) {
  return (slot % 2 == 0 ? Pad(DutyName(slot), 12) : std::string(12, ' ')) + Pad(holder, 16);
}

const Tqel_Player* OnlineByName(const std::string& name) {
  const int at = qel_Players && !name.empty() ? qel_Players->IndexOfPlayerName(name) : -1;
  return at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
}

}  // namespace sectmember

SectStatusRecord ParseSectStatus(const std::string& record) {
  using sectkit::ShortField;
  SectStatusRecord s;
  if (record.size() < SectStatusRecord::kBytes) return s;
  const uint8_t* b = lebytes::Bytes(record);
  s.Leader = ShortField(record, 4, 16);
  s.Founder = ShortField(record, 21, 16);
  s.Name = ShortField(record, 40, 8);
  s.Money = lebytes::U32(b, 49);
  s.Expense = lebytes::U32(b, 53);
  s.PayDay = lebytes::U32(b, 57);
  s.Founded = lebytes::U32(b, 61);
  s.Members = lebytes::U16(b, 65);
  s.Points = b[67];
  s.SkillValue = b[68];
  s.SkillCount = lebytes::U32(b, 69);
  for (size_t i = 0; i < 10; ++i) s.Features[i] = static_cast<int16_t>(lebytes::U16(b, 73 + 2 * i));
  s.RecallVotes = lebytes::U16(b, 94);
  s.MergeVotes = lebytes::U16(b, 96);
  s.MergeState = lebytes::U16(b, 100);
  return s;
}

TMorv_MyFactionMember::TMorv_MyFactionMember(int kind) : FKind(kind == 1 ? 1 : 2) {
  using namespace sectkit;
  SetBounds(25, 80, 750, 408);
  FBackground = UiPicIndex("teach01");
  FPanel = UiPicIndex("teach07");
  FPanel2 = UiPicIndex("amuse22");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 702, 25, 16, 16, [this] { Close(); });
  if (FKind == 1) {
    FSaveButton = KitButton(new Tqel_Button(this), UiPicIndex("Buy002"), 628, 60, 56, 30, [this] { SaveDuties(); });
    FReloadButton =
        KitButton(new Tqel_Button(this), UiPicIndex("Buy003"), 628, 100, 56, 30, [this] { ReloadDuties(); });
    FDutyBar = MakeBar(this, 345, 162, 206, 161, 338, 7);
    FMemberBar = MakeBar(this, 655, 162, 206, 161, 338, 7);
  } else {
    FMemberBar = MakeBar(this, 655, 63, 358, 62, 338, 12);
  }
  SetEnabled(true);
  SetVisible(true);
}

TMorv_MyFactionMember::~TMorv_MyFactionMember() {
  if (qel_MyFactionMember == this) qel_MyFactionMember = nullptr;
}

void TMorv_MyFactionMember::Fill(const std::string& body) {
  using namespace sectmember;
  size_t at = 0;
  FStatus = SectStatusRecord{};
  FHolderNames = {};
  FMembers.clear();
  if (body.size() >= SectStatusRecord::kBytes) {
    FStatus = ParseSectStatus(body.substr(0, SectStatusRecord::kBytes));
    at = SectStatusRecord::kBytes;
    if (body.size() - at >= kDutyBytes) {
      for (size_t i = 0; i < kDutySlots; ++i) FHolderNames[i] = ShortField(body, at + 17 * i, 16);
      at += kDutyBytes;
      if (body.size() - at >= 2) {
        const uint16_t count = lebytes::U16(lebytes::Bytes(body), at);
        at += 2;
        // Whole records only: a count past the body lists what it holds.
        for (uint16_t i = 0; i < count && body.size() - at >= kMemberBytes; ++i, at += kMemberBytes)
          FMembers.push_back({ShortField(body, at, 16), ShortField(body, at + 17, 8), static_cast<uint8_t>(body[at + 26])});
      }
    }
  }
  FDutyLines.clear();
  for (int32_t s = 0; s < kDutySlots; ++s) FDutyLines.push_back(DutyLine(s, FHolderNames[static_cast<size_t>(s)]));
  FMemberLines.clear();
  if (FKind == 2) {
    FMemberLines.push_back("    " + Gbk("指令") + "    " + Gbk("负责人员"));
    for (const std::string& line : FDutyLines) FMemberLines.push_back(line);
    FMemberLines.push_back(std::string(10, ' ') + Gbk("门派人员清单"));
  }
  for (const TSectMember& m : FMembers)
    FMemberLines.push_back(Pad(m.Name, 16) + m.Title + (m.Formal != 1 ? Gbk("(见习生)") : std::string()));
  if (FDutyBar) FDutyBar->SetItemCount(static_cast<int32_t>(FDutyLines.size()));
  FMemberBar->SetItemCount(static_cast<int32_t>(FMemberLines.size()));
  FFoundedText = FormatGameDate(FStatus.Founded);
  FPayDayText = FormatGameDate(FStatus.PayDay);
  if (FKind == 1) {
    // The leader's panel shows the day without its year.
    const std::string year = Gbk("年");
    const size_t y = FPayDayText.find(year);
    if (y != std::string::npos) FPayDayText = FPayDayText.substr(y + year.size());
    ReloadDuties();
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_MyFactionMember::ReloadDuties() {
  if (const Tqel_Faction* f = sectkit::SelfSect()) std::copy(f->FOfficers.begin(), f->FOfficers.end(), FHolderIds.begin());
}

void TMorv_MyFactionMember::SaveDuties() {
  std::string payload;
  for (int32_t id : FHolderIds) lebytes::PutI32(payload, id);
  if (Tqel_Faction* f = sectkit::SelfSect()) std::copy(FHolderIds.begin(), FHolderIds.end(), f->FOfficers.begin());
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(7, payload);
  TellPlayer(sectkit::Gbk("权责分配设定完成"));
  Close();
}

std::string TMorv_MyFactionMember::HolderRefusal(int32_t roleId) const {
  using namespace sectkit;
  const int32_t other = FSelectedSlot ^ 1;
  if (FHolderIds[static_cast<size_t>(other)] == roleId) return Gbk("同一指令不能同一个人");
  const auto held = std::count(FHolderIds.begin(), FHolderIds.end(), roleId);
  if (held >= sectmember::kMostSlots) return Gbk("一人最多只能有三项指令");
  for (const TSectMember& m : FMembers) {
    const Tqel_Player* p = sectmember::OnlineByName(m.Name);
    if (p && p->FRoleId == roleId && m.Formal == 0) return Gbk("不能设定见习生");
  }
  return std::string();
}

void TMorv_MyFactionMember::HolderEntered(bool ok, const std::string& text) {
  using namespace sectkit;
  if (!ok || FSelectedSlot < 0 || FSelectedSlot >= kDutySlots) return;
  const auto slot = static_cast<size_t>(FSelectedSlot);
  const std::string name = TrimSpaces(text);
  if (name.empty()) {
    FDutyLines[slot] = Slice(FDutyLines[slot], 0, 12) + std::string(16, ' ');
    FHolderIds[slot] = 0;
    return;
  }
  const Tqel_Player* p = sectmember::OnlineByName(name);
  if (!p) return TellPlayer(Gbk("此人不在线上"));
  if (const std::string refusal = HolderRefusal(p->FRoleId); !refusal.empty()) return TellPlayer(refusal);
  FDutyLines[slot] = Slice(FDutyLines[slot], 0, 12) + name;
  FHolderIds[slot] = p->FRoleId;
}

void TMorv_MyFactionMember::Close() {
  if (qel_MyFactionMember == this) qel_MyFactionMember = nullptr;
  EndOrgWindow(this);
}

void TMorv_MyFactionMember::PickWhisper(const std::string& name) {
  const Tqel_Player* p = sectmember::OnlineByName(name);
  if (!p) return TellPlayer(sectkit::Gbk("此人不在线上"));
  if (qel_ControlForm) qel_ControlForm->SetWhisperTarget(p->FRoleId);
  Close();
}

int32_t TMorv_MyFactionMember::RowAt(int32_t x, int32_t y, int32_t left, int32_t width, int32_t top,
                                     int32_t rows) const {
  if (x < Left + left || x >= Left + left + width) return -1;
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t rowTop = Top + top + 20 * r;
    if (y >= rowTop && y < rowTop + 16) return r;
  }
  return -1;
}

void TMorv_MyFactionMember::MouseDown(TShiftState, int32_t x, int32_t y) {
  using namespace sectkit;
  if (FKind == 1) {
    const int32_t dutyRow = RowAt(x, y, 171, 128, 190, 7);
    if (dutyRow >= 0) {
      const int32_t item = dutyRow + FDutyBar->Position;
      if (item >= kDutySlots) return;
      FSelectedSlot = item;
      // A name dialog still waiting for its answer is not asked again.
      if (!qel_ZuvyTextInputForm || (qel_MenuHandler && qel_MenuHandler->ModalWindow == qel_ZuvyTextInputForm))
        return;
      qel_ZuvyTextInputForm->Ask(
          Gbk("请输入指令「") + sectmember::DutyName(item) + Gbk("」的负责人员(清除此栏位请输入空白)"),
          Tzuvy_TextInputForm::kFriendKind, [this](bool ok, const std::string& t) { HolderEntered(ok, t); });
      std::vector<TFriendPick> formal;
      for (const TSectMember& m : FMembers)
        if (m.Formal == 1) formal.emplace_back(m.Name, std::string());
      qel_ZuvyTextInputForm->SetListNames(std::move(formal));
      const std::string holder = StripBlanks(Slice(FDutyLines[static_cast<size_t>(item)], 12, 16));
      if (!holder.empty()) qel_ZuvyTextInputForm->FEditor->SetText(holder);
      return;
    }
    const int32_t row = RowAt(x, y, 390, 128, 190, 7);
    const int32_t item = row < 0 ? -1 : row + FMemberBar->Position;
    if (item >= 0 && item < static_cast<int32_t>(FMemberLines.size()))
      PickWhisper(StripBlanks(Slice(FMemberLines[static_cast<size_t>(item)], 0, 16)));
    return;
  }
  const int32_t row = RowAt(x, y, 390, 210, 87, 12);
  const int32_t item = row < 0 ? -1 : row + FMemberBar->Position;
  if (item <= 0 || item == 9 || item >= static_cast<int32_t>(FMemberLines.size())) return;
  const std::string& line = FMemberLines[static_cast<size_t>(item)];
  PickWhisper(StripBlanks(item <= 8 ? Slice(line, 12, 16) : Slice(line, 0, 16)));
}

void TMorv_MyFactionMember::Paint() {
  using namespace sectkit;
  DrawUiPic(FBackground, Left, Top, true);
  const SectStatusRecord& s = FStatus;
  const auto num = [](int64_t v) { return std::to_string(v); };
  if (FKind == 1) {
    DrawUiPic(FPanel, Left + 66, Top + 154, true);
    DrawUiPic(FPanel, Left + 376, Top + 154, true);
    static const struct {
      int32_t X, Y;
      const char* Caption;
    } kCaptions[] = {{77, 55, "门派名称"},    {77, 80, "门派掌门"},    {77, 105, "门派金钱"},
                     {77, 130, "门派支出"},   {331, 55, "门派付款日"}, {331, 80, "未分配门派点数"},
                     {331, 105, "技能次数"},  {475, 105, "技能值累计"}, {331, 130, "门派人数"},
                     {485, 130, "罢免票数"},  {91, 164, "指令"},        {203, 164, "负责人员"},
                     {460, 164, "门派人员清单"}};
    for (const auto& c : kCaptions) Text(Left + c.X, Top + c.Y, kYellow, 200, Gbk(c.Caption));
    Text(Left + 165, Top + 55, kWhite, 150, s.Name);
    Text(Left + 165, Top + 80, kWhite, 150, s.Leader);
    Text(Left + 165, Top + 105, kWhite, 150, num(s.Money));
    Text(Left + 165, Top + 130, kWhite, 150, num(s.Expense));
    Text(Left + 470, Top + 55, kWhite, 200, FPayDayText);
    Text(Left + 470, Top + 80, kWhite, 100, num(s.Points));
    Text(Left + 419, Top + 105, kWhite, 60, num(s.SkillCount));
    Text(Left + 582, Top + 105, kWhite, 60, num(s.SkillValue));
    Text(Left + 419, Top + 130, kWhite, 60, num(s.Members));
    Text(Left + 574, Top + 130, kWhite, 60, num(s.RecallVotes));
    for (int32_t r = 0; r < 7; ++r) {
      const int32_t item = r + FDutyBar->Position;
      if (item >= static_cast<int32_t>(FDutyLines.size())) break;
      const std::string& line = FDutyLines[static_cast<size_t>(item)];
      const int32_t y = Top + 190 + 20 * r;
      Text(Left + 75, y, kCyan, 100, Slice(line, 0, 12));
      Text(Left + 171, y, MouseIn(Left + 171, y, 128, 16) ? kRed : kWhite, 128, Slice(line, 12, 16));
    }
    for (int32_t r = 0; r < 7; ++r) {
      const int32_t item = r + FMemberBar->Position;
      if (item >= static_cast<int32_t>(FMemberLines.size())) break;
      const int32_t y = Top + 190 + 20 * r;
      Text(Left + 390, y, MouseIn(Left + 390, y, 128, 16) ? kRed : kWhite, 260,
           FMemberLines[static_cast<size_t>(item)]);
    }
    return;
  }
  DrawUiPic(FPanel2, Left + 40, Top + 40, true);
  Text(Left + 67, Top + 45, kYellow, 200, Gbk("门派基本状况"));
  Text(Left + 67, Top + 210, kYellow, 200, Gbk("门派特色"));
  static const struct {
    int32_t X, Y;
    const char* Caption;
  } kCaptions[] = {{55, 68, "门派名称_"},   {55, 86, "开山祖师_"},  {55, 105, "门派掌门_"},
                   {224, 105, "并派票数："}, {55, 125, "门派金钱_"}, {224, 125, "门派支出_"},
                   {55, 145, "门派人数_"},  {224, 145, "罢免票数_"}, {55, 165, "门派付款日_"},
                   {55, 185, "创派日期_"},  {55, 235, "未分配门派点数_"}, {55, 255, "技能值累计_"},
                   {55, 275, "技能次数_"}};
  for (const auto& c : kCaptions) Text(Left + c.X, Top + c.Y, kCyan, 200, Gbk(c.Caption));
  const struct {
    int32_t X, Y;
    std::string Value;
  } values[] = {{135, 68, s.Name},           {135, 86, s.Founder},          {135, 105, s.Leader},
                {304, 105, num(s.MergeVotes)}, {135, 125, num(s.Money)},      {304, 125, num(s.Expense)},
                {135, 145, num(s.Members)},    {304, 145, num(s.RecallVotes)}, {151, 165, FPayDayText},
                {151, 185, FFoundedText},      {183, 235, num(s.Points)},     {151, 255, num(s.SkillValue)},
                {135, 275, num(s.SkillCount)}};
  for (const auto& v : values) Text(Left + v.X, Top + v.Y, kWhite, 200, v.Value);
  static const char* const kFeatures[] = {"毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};
  for (size_t i = 0; i < 10; ++i) {
    const int16_t v = s.Features[i];
    const std::string text = Gbk(kFeatures[i]) + (v >= 0 ? "+" : "") + num(v);
    Text(Left + (i < 5 ? 220 : 290), Top + 263 + 20 * static_cast<int32_t>(i % 5), kMagenta, 70, text);
  }
  for (int32_t r = 0; r < 12; ++r) {
    const int32_t item = r + FMemberBar->Position;
    if (item >= static_cast<int32_t>(FMemberLines.size())) break;
    const int32_t y = Top + 87 + 20 * r;
    const bool live = item != 0 && item != 9;
    const uint16_t colour = live && MouseIn(Left + 390, y, 210, 16) ? kRed : item <= 8 ? kYellow : kWhite;
    Text(Left + 390, y, colour, 260, FMemberLines[static_cast<size_t>(item)]);
  }
}

void TMorv_MyFactionMember::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void ShowSectStatus(const std::string& body) {
  if (SectMergeCheck(body)) return;
  if (qel_MyFactionMember) return;
  const int kind = sectkit::SelfIsLeader() && sectkit::RememberedTab == 1 ? 1 : 2;
  qel_MyFactionMember = new TMorv_MyFactionMember(kind);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MyFactionMember);
  qel_MyFactionMember->Fill(body);
}

void FreeSectMemberWindow() {
  FreeMailWindowNow(std::exchange(qel_MyFactionMember, nullptr));
}
