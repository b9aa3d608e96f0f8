#include "features/economy/teaching/teaching_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "features/economy/teaching/teaching_details.h"
#include "features/growth/kf_manager.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kTeachCaptionInk = 0xFFE0, kTeachRowInk = 0xFFFF, kTeachHotInk = 0xFFE0, kTeachHotBack = 0xF800;
constexpr uint16_t kFirstBasic = 8001, kLastBasic = 8015;
constexpr uint16_t kPoisonArt = 8009, kMedicineArt = 8010;
constexpr int32_t kMostPower = 50, kMostSelfMadePower = 31;

const char* const kBasicNames[kBasicArts] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// "拆招卸力" is 8015 and "基本暗器" 8014: the ids do not follow the names.
constexpr uint16_t kBasicIds[kBasicArts] = {8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008,
                                            8009, 8010, 8011, 8012, 8013, 8015, 8014};

bool IsBasic(uint16_t id) {
  return id >= kFirstBasic && id <= kLastBasic;
}

int32_t BasicIndexOf(uint16_t id) {
  for (int32_t i = 0; i < kBasicArts; ++i)
    if (kBasicIds[i] == id) return i;
  return -1;
}

int32_t MasterBasicLevel(int32_t index) {
  return qel_Role1 && index >= 0 && index < kBasicArts
             ? qel_Role1->FSpecialSkills[static_cast<size_t>(index)].Level
             : 0;
}

bool HasSect() {
  return qel_Role1 && qel_Role1->GetFactionId() != 0;
}

std::string TeachGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string RowText(const std::string& name, int32_t level) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-28s%3s", name.c_str(), std::to_string(level).c_str());
  return buf;
}

// The used art slots of the role.
std::vector<const KongfuSlot*> RoleArts() {
  std::vector<const KongfuSlot*> out;
  if (!qel_Role1) return out;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0) out.push_back(&k);
  return out;
}

void SendPair(uint16_t id, uint16_t level) {
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub12({id, level});
}

std::string ShortName(std::string name) {
  if (name.size() > 18) name.resize(18);
  return name;
}

}  // namespace

TTeachingData& TeachingData() {
  static TTeachingData data;
  return data;
}

double SelfMadePower(int32_t id) {
  for (const TTeachingData::TSelfMadeArt& a : TeachingData().SelfMadeArts)
    if (a.Id != 0 && a.Id == id) return a.Power;
  return 0.0;
}

uint16_t BasicArtId(int32_t index) {
  return index >= 0 && index < kBasicArts ? kBasicIds[index] : 0;
}

std::string BasicArtName(int32_t index) {
  return index >= 0 && index < kBasicArts ? TeachGbk(kBasicNames[index]) : std::string();
}

int32_t EightyFivePercent(int32_t level) {
  // nearbyint rounds in the default mode: to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(level * 0.85));
}

Tqel_CloseButton* MakeTeachingFrame(Tqel_Form& form, std::function<void()> onClose) {
  form.SetBounds(25, 52, 750, 408);
  form.Visible = false;
  form.Enabled = true;
  auto* close = new Tqel_CloseButton(&form);
  close->SetBounds(685, 43, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->Enabled = true;
  close->Visible = true;
  close->FLeavesWindowOpen = true;
  close->OnPress = std::move(onClose);
  return close;
}

THobb_Scroll* MakeTeachingScroll(Tqel_Form& form, int32_t x, int32_t buttonX, int32_t thumbX,
                                 int32_t shorten) {
  auto* b = new THobb_Scroll(&form, 1);
  b->Layout(x, 169, 27, 148);
  b->TrackPicture = -1;
  b->UpButton->SetBounds(buttonX, 167, 12, 12);
  b->UpButton->Picture = UiPicIndex("scr001");
  b->DownButton->SetBounds(buttonX, 342, 12, 12);
  b->DownButton->Picture = UiPicIndex("scr002");
  b->Thumb->SetBounds(thumbX, 189, 10, 10);
  b->Thumb->Picture = UiPicIndex("scr003");
  b->Thumb->SetMinPos(189);
  if (shorten != 0) b->Thumb->SetMaxPos(b->Thumb->MaxPos - shorten);
  b->SetPageSize(Tquov_WuGonTrain::kRows);
  return b;
}

Tquov_WuGonTrain::Tquov_WuGonTrain() {
  PicIndex = UiPicIndex("teach01");
  FClose = MakeTeachingFrame(*this, [this] { CloseWindow(); });
  const auto button = [this](int32_t x, int32_t y, const char* picture) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, 74, 30);
    b->Picture = UiPicIndex(picture);
    b->Enabled = true;
    b->Visible = true;
    return b;
  };
  FSave = button(595, 60, "pad020");
  FSave->OnPress = [this] { Save(); };
  FReset = button(595, 110, "pad021");
  FReset->OnPress = [this] { Reset(); };
  const char* tabPictures[2] = {"teach08", "teach03"};
  for (int32_t k = 0; k < 2; ++k) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(58 + 88 * k, 140, 88, 20);
    tab->Picture = UiPicIndex(tabPictures[k]);
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this, k] { SelectTab(k + 1); };
    FTabs[static_cast<size_t>(k)] = tab;
  }
  FMemo = new TMorv_Memo(this);
  FMemo->SetBounds(312, 77, 260, 108);
  FMemo->SetMaxLength(static_cast<int32_t>(TTeachingData::kIntroBytes));
  FMemo->SetFontColor(31);
  FMemo->SetVisible(true);
  FMemo->SetEnabled(true);
  FLeftScroll = MakeTeachingScroll(*this, 329, 337, 334);
  FRightScroll = MakeTeachingScroll(*this, 658, 665, 662);
  for (const KongfuSlot* k : RoleArts()) FArtNames.push_back(KFManager().GetSkillName(k->KongfuId));
  SelectTab(1);
}

Tquov_WuGonTrain::~Tquov_WuGonTrain() {
  delete FLeftScroll;
  delete FRightScroll;
}

void Tquov_WuGonTrain::OpenWith(const int32_t*, size_t) {
  Open();
}

int32_t Tquov_WuGonTrain::LeftCount() const {
  return FTab == 1 ? kBasicArts : static_cast<int32_t>(FArtNames.size());
}

void Tquov_WuGonTrain::SelectTab(int32_t tab) {
  FTab = tab == 2 ? 2 : 1;
  for (int32_t k = 0; k < 2; ++k) FTabs[static_cast<size_t>(k)]->SetDown(k + 1 == FTab);
  FLeftScroll->SetMax(std::max(0, LeftCount() - kRows));
  FLeftScroll->SetPosition(0);
}

void Tquov_WuGonTrain::Open() {
  TTeachingData& d = TeachingData();
  if (d.Known) {
    // A stored text ends with the line break Save gave it; the memo's last
    // line does not hold it, or every opening would grow the text by one
    // break and send it again unchanged.
    if (!d.Intro.empty()) {
      std::string intro = d.Intro;
      if (intro.size() >= 2 && intro.compare(intro.size() - 2, 2, "\r\n") == 0)
        intro.resize(intro.size() - 2);
      FMemo->LoadText(intro);
    }
  } else {
    // No list from the server yet: every basic art above level 2 at half.
    for (int32_t i = 0; i < kBasicArts && d.Count < TTeachingData::kEditable; ++i) {
      const int32_t level = MasterBasicLevel(i);
      if (level <= 2) continue;
      TeachEntry& e = d.Entries[d.Count++];
      e = TeachEntry{};
      e.Id = e.SavedId = kBasicIds[i];
      e.Level = e.SavedLevel = static_cast<uint16_t>(level / 2);
      e.Name = e.SavedName = BasicArtName(i);
    }
    d.Known = true;
  }
  // The levels follow the master's own: a sect master teaches up to his
  // level, a master without a sect up to 85 % of it.
  const bool sect = HasSect();
  for (int32_t i = 0; i < d.Count && i < static_cast<int32_t>(d.Entries.size()); ++i) {
    TeachEntry& e = d.Entries[static_cast<size_t>(i)];
    if (e.Id == 0) continue;
    int32_t level = e.Level;
    if (IsBasic(e.Id)) {
      const int32_t own = MasterBasicLevel(BasicIndexOf(e.Id));
      const int32_t cap = sect ? own : EightyFivePercent(own);
      level = std::max(std::min(level, cap), cap / 2);
    } else {
      for (const KongfuSlot* k : RoleArts())
        if (k->KongfuId == e.Id)
          level = std::min(level, sect ? k->Level : EightyFivePercent(k->Level));
    }
    if (level != e.Level) {
      e.Level = static_cast<uint16_t>(level);
      SendPair(e.Id, e.Level);
    }
  }
  FRightScroll->SetMax(std::max(0, d.Count - kRows));
  SetVisible(true);
}

std::string Tquov_WuGonTrain::FormatBasicRow(int32_t index) {
  return RowText(BasicArtName(index), MasterBasicLevel(index));
}

std::string Tquov_WuGonTrain::FormatOwnArtRow(const std::string& name, int32_t slotLevel) {
  return RowText(name, slotLevel);
}

std::string Tquov_WuGonTrain::FormatTeachRow(const TeachEntry& e) {
  return RowText(e.Name, e.Level);
}

int32_t Tquov_WuGonTrain::LeftRowAt(int32_t x, int32_t y, int32_t right) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kLeftX || rx >= right || ry < kRowTop) return -1;
  const int32_t row = (ry - kRowTop) / kRowPitch;
  if (row >= kRows || ry - kRowTop - row * kRowPitch >= kRowHeight) return -1;
  return row;
}

int32_t Tquov_WuGonTrain::RightRowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kRightX || rx >= 653 || ry < kRowTop) return -1;
  const int32_t row = (ry - kRowTop) / kRowPitch;
  if (row >= kRows || ry - kRowTop - row * kRowPitch >= kRowHeight) return -1;
  return row;
}

void Tquov_WuGonTrain::AddEntry(const std::string& name, uint16_t id, uint16_t level) {
  TTeachingData& d = TeachingData();
  for (int32_t i = 0; i < TTeachingData::kEditable; ++i) {
    TeachEntry& e = d.Entries[static_cast<size_t>(i)];
    if (!e.Name.empty() && e.Name == name) {
      TellPlayer(TeachGbk("此武功已经列入传授栏"), 2);
      return;
    }
    if (e.Name.empty() && e.Level == 0) {
      e.Name = ShortName(name);
      e.Id = id;
      e.Level = level;
      e.Modified = 1;
      d.Count = static_cast<uint8_t>(i + 1);
      FRightScroll->SetMax(std::max(0, d.Count - kRows));
      FRightScroll->SetPosition(std::max(0, d.Count - kRows));
      FClean = false;
      return;
    }
  }
}

void Tquov_WuGonTrain::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t leftRow = LeftRowAt(x, y, FTab == 1 ? 224 : 324);
  const int32_t i = leftRow < 0 ? -1 : FLeftScroll->Position + leftRow;
  if (i >= 0 && i < LeftCount()) {
    if (FTab == 1) {
      if (MasterBasicLevel(i) == 0) return TellPlayer(TeachGbk("此基本武功0级 无法传授"), 2);
      AddEntry(BasicArtName(i), kBasicIds[i], 0);
      return;
    }
    const std::vector<const KongfuSlot*> arts = RoleArts();
    if (static_cast<size_t>(i) >= arts.size()) return;
    const KongfuSlot& k = *arts[static_cast<size_t>(i)];
    const uint16_t id = k.KongfuId;
    TLorn_KFManager& kf = KFManager();
    static constexpr uint16_t kNeverTaught[] = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606,
                                                2611, 2709, 3004, 3605, 3802, 3808, 3811, 3828,
                                                3842, 3843, 3858, 3865, 3867, 3880};
    const uint8_t kind = kf.GetDrillKind(id);
    if (kf.GetSkillValue(id, 100) > kMostPower)
      return TellPlayer(TeachGbk("武功威力过大 无法传授"), 2);
    if (kind == 1 || kind == 2 || kind == 4 ||
        std::find(std::begin(kNeverTaught), std::end(kNeverTaught), id) != std::end(kNeverTaught) ||
        (id >= 5500 && id <= 5529) || (id >= 4127 && id <= 4130))
      return TellPlayer(TeachGbk("此武功无法传授"), 2);
    if (!HasSect() && id > 10000 && SelfMadePower(id) > kMostSelfMadePower)
      return TellPlayer(TeachGbk("自创武功威力过大 无法传授"), 2);
    if (!HasSect() && id < 10000)
      return TellPlayer(TeachGbk("你尚无门派 只能传授基本武功和自创武功"), 2);
    AddEntry(FArtNames[static_cast<size_t>(i)], id,
             id > 10000 ? static_cast<uint16_t>(EightyFivePercent(k.Level)) : 0);
    return;
  }
  const int32_t rightRow = RightRowAt(x, y);
  const int32_t r = rightRow < 0 ? -1 : FRightScroll->Position + rightRow;
  TTeachingData& d = TeachingData();
  if (r < 0 || r >= d.Count || r >= TTeachingData::kEditable) return;
  if (FSelectedRow >= 0 && FSelectedRow < TTeachingData::kEditable)
    d.Entries[static_cast<size_t>(FSelectedRow)].Selected = 0;
  FSelectedRow = r;
  d.Entries[static_cast<size_t>(r)].Selected = 1;
  if (qel_TextInputForm)
    qel_TextInputForm->AskNumber(TeachGbk("输入欲传授等级"), 999,
                                 [this](bool ok, int32_t n) { OnTeachLevel(ok, n); });
}

void Tquov_WuGonTrain::OnTeachLevel(bool ok, int32_t n) {
  if (!ok || FSelectedRow < 0 || FSelectedRow >= TTeachingData::kEditable) return;
  TeachEntry& e = TeachingData().Entries[static_cast<size_t>(FSelectedRow)];
  const bool sect = HasSect();
  const auto tooHigh = [] {
    TellPlayer(TeachGbk("要传授的武功等级大于此武功的等级 请重新输入"), 1);
  };
  const auto capped = [](int32_t most) {
    TellPlayer(TeachGbk("设定此武功等级不能超过") + std::to_string(most) + TeachGbk("级") +
                    TeachGbk("  无门派只能要传授武功等级的80% 请重新输入"),
                1);
  };
  if (!IsBasic(e.Id)) {
    for (const KongfuSlot* k : RoleArts()) {
      if (k->KongfuId != e.Id) continue;
      if (sect && k->Level < n) return tooHigh();
      if (!sect && EightyFivePercent(k->Level) < n) return capped(EightyFivePercent(k->Level));
    }
  } else {
    const int32_t own = MasterBasicLevel(BasicIndexOf(e.Id));
    if ((e.Id == kPoisonArt || e.Id == kMedicineArt) && n > 120)
      return TellPlayer(TeachGbk("此基本武功传授不能超过120级"), 1);
    if (n >= 141) return TellPlayer(TeachGbk("此基本武功传授不能超过140级"), 1);
    if (sect && own < n) return tooHigh();
    if (!sect && EightyFivePercent(own) < n) return capped(EightyFivePercent(own));
    if (n < own / 2)
      return TellPlayer(
          TeachGbk("设定此武功等级至少要超过") + std::to_string(own / 2) + TeachGbk("级") +
              TeachGbk("  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"),
          1);
  }
  e.Level = static_cast<uint16_t>(n);
  e.Modified = 1;
}

void Tquov_WuGonTrain::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RightRowAt(x, y);
  TTeachingData& d = TeachingData();
  const int32_t i = row < 0 ? -1 : FRightScroll->Position + row;
  if (i < 0 || i >= d.Count || i >= TTeachingData::kEditable) return;
  if (IsBasic(d.Entries[static_cast<size_t>(i)].Id)) return;
  FClean = false;
  const int32_t last = TTeachingData::kEditable - 1;
  for (int32_t k = i; k < last; ++k) {
    TeachEntry& to = d.Entries[static_cast<size_t>(k)];
    const TeachEntry& from = d.Entries[static_cast<size_t>(k + 1)];
    to.Id = from.Id;
    to.Level = from.Level;
    to.Name = from.Name;
    to.Selected = from.Selected;
    to.Modified = 1;
  }
  TeachEntry& end = d.Entries[static_cast<size_t>(last)];
  end.Id = 0;
  end.Level = 0;
  end.Name.clear();
  end.Selected = 0;
  end.Modified = 1;
  if (d.Count > 0) --d.Count;
  FRightScroll->SetMax(std::max(0, d.Count - kRows));
  FRightScroll->SetPosition(0);
}

void Tquov_WuGonTrain::Save() {
  TTeachingData& d = TeachingData();
  std::vector<uint16_t> pairs;
  for (int32_t i = 0; i < TTeachingData::kEditable; ++i) {
    TeachEntry& e = d.Entries[static_cast<size_t>(i)];
    if (!e.Modified) continue;
    e.SavedId = e.Id;
    e.SavedLevel = e.Level;
    e.SavedName = e.Name;
    pairs.push_back(e.Id);
    pairs.push_back(e.Level);
    e.Modified = 0;
  }
  if (!pairs.empty()) {
    if (qel_MsgSender) qel_MsgSender->SendCode153Sub12(pairs);
    TellPlayer(TeachGbk("你要传授的武功等级已经设定成功"), 1);
  }
  // The memo's text is its lines, each ended by CR LF. That whole text is
  // what is compared and kept; the server gets it without the last break,
  // so blank last lines survive both ways.
  std::string text;
  for (const std::string& line : FMemo->Lines) text += line + "\r\n";
  if (text != d.Intro) {
    if (qel_MsgSender)
      qel_MsgSender->SendCode153Sub13(text.size() >= 2 ? text.substr(0, text.size() - 2) : text);
    d.Intro = text.substr(0, TTeachingData::kIntroBytes);
  }
  FClean = true;
}

int32_t Tquov_WuGonTrain::LeadingEntries() const {
  const TTeachingData& d = TeachingData();
  int32_t n = 0;
  while (n < TTeachingData::kEditable && d.Entries[static_cast<size_t>(n)].Id != 0) ++n;
  return n;
}

void Tquov_WuGonTrain::Restore() {
  TTeachingData& d = TeachingData();
  for (int32_t i = 0; i < TTeachingData::kEditable; ++i) {
    TeachEntry& e = d.Entries[static_cast<size_t>(i)];
    if (!e.Modified) continue;
    e.Id = e.SavedId;
    e.Level = e.SavedLevel;
    e.Name = e.SavedName;
    e.Modified = e.SavedModified;
    e.Selected = e.SavedSelected;
  }
}

void Tquov_WuGonTrain::Reset() {
  Restore();
  // The stored count follows the list as it is shown again.
  TeachingData().Count = static_cast<uint8_t>(LeadingEntries());
  FRightScroll->SetMax(std::max(0, LeadingEntries() - kRows));
  FRightScroll->SetPosition(0);
  FClean = true;
}

void Tquov_WuGonTrain::CloseWindow() {
  if (!FClean) {
    Restore();
    TeachingData().Count = static_cast<uint8_t>(LeadingEntries());
  }
  DropWindow(this);
}

void Tquov_WuGonTrain::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  DrawUiPic(UiPicIndex("teach02"), Left + 76, Top + 65, true);
  if (IsSimplifiedChinese(false)) DrawUiPic(UiPicIndex("teach02s"), Left + 83, Top + 70, true);
  DrawUiPic(UiPicIndex("teach04"), Left + 300, Top + 65, true);
  DrawUiPic(UiPicIndex("teach07"), Left + 55, Top + 160, true);
  DrawUiPic(UiPicIndex("teach07"), Left + 383, Top + 160, true);
  FLeftScroll->Draw();
  FRightScroll->Draw();
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  std::string sect;
  if (qel_Players && qel_Role1) {
    const int at = qel_Players->IndexOfPlayer(qel_Role1->FRoleId);
    if (const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr)
      sect = p->GetFactionName();
  }
  qel_Chinese->DrawText(Left + 140, Top + 75, 0, 21, 0, 160, 30,
                        sect.empty() ? TeachGbk("无") : sect, s, true);
  const struct {
    int32_t x, y;
    const char* text;
  } captions[] = {{300, 50, "自我介绍"},
                  {64, 170, "武功一览"},
                  {282, 170, "等级"},
                  {393, 170, "徒弟可学武功"},
                  {578, 170, "可学级数"}};
  for (const auto& c : captions)
    qel_Chinese->DrawText(Left + c.x, Top + c.y, 0, kTeachCaptionInk, 0, 160, 16, TeachGbk(c.text), s,
                          true);
}

void Tquov_WuGonTrain::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    plat::Surface& s = *qel_BackSurface;
    const int32_t hotLeft = LeftRowAt(handler.MouseX, handler.MouseY, 324);
    const int32_t hotRight = RightRowAt(handler.MouseX, handler.MouseY);
    const std::vector<const KongfuSlot*> arts = RoleArts();
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t i = FLeftScroll->Position + row;
      if (i >= LeftCount()) break;
      const std::string text = FTab == 1 ? FormatBasicRow(i)
                                         : FormatOwnArtRow(FArtNames[static_cast<size_t>(i)],
                                                           static_cast<size_t>(i) < arts.size()
                                                               ? arts[static_cast<size_t>(i)]->Level
                                                               : 0);
      const bool hot = row == hotLeft;
      qel_Chinese->DrawText(Left + kLeftX, Top + kRowTop + kRowPitch * row, 0,
                            hot ? kTeachHotInk : kTeachRowInk, hot ? kTeachHotBack : 0, 260, kRowHeight, text, s,
                            !hot);
    }
    const TTeachingData& d = TeachingData();
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t i = FRightScroll->Position + row;
      if (i >= d.Count || i >= static_cast<int32_t>(d.Entries.size())) break;
      const TeachEntry& e = d.Entries[static_cast<size_t>(i)];
      const bool hot = row == hotRight || e.Selected;
      qel_Chinese->DrawText(Left + kRightX, Top + kRowTop + kRowPitch * row, 0,
                            hot ? kTeachHotInk : kTeachRowInk, hot ? kTeachHotBack : 0, 260,
                            kRowHeight, FormatTeachRow(e), s, !hot);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

namespace {

// 185/12: the teachable arts as the server keeps them. The study and the
// teaching-details modes go to their own windows.
void HandleTeachableArts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  // An invitation's master shows his teaching in the details window.
  if (TeachingViewPending()) return TakeMasterArts(body.ReadRest());
  // The study mode (command 3016) and the viewing mode (command 3013) would
  // send these pairs to the study and the details windows, but the command
  // panel's table lays out neither command, so their flags are never set and
  // the pairs fill the own teaching list.
  TTeachingData& d = TeachingData();
  d.Count = 0;
  while (body.Remaining() >= 4 && d.Count < TTeachingData::kEntries) {
    const uint16_t id = body.ReadWord();
    const uint16_t level = body.ReadWord();
    TeachEntry& e = d.Entries[d.Count++];
    e = TeachEntry{};
    e.Id = e.SavedId = id;
    e.Level = e.SavedLevel = level;
    e.Name = e.SavedName = ShortName(KFManager().GetSkillName(id));
  }
  for (size_t k = d.Count; k < d.Entries.size(); ++k) d.Entries[k] = TeachEntry{};
  d.Known = true;
  // A settings window that is open scrolls over the new list.
  if (auto* w = dynamic_cast<Tquov_WuGonTrain*>(OpenFeatureWindowOf("Tquov_WuGonTrain")))
    w->FRightScroll->SetMax(std::max(0, d.Count - Tquov_WuGonTrain::kRows));
}

// 185/15: the introduction.
void HandleTeachingIntro(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  if (TeachingViewPending()) return TakeMasterIntro(body.ReadRest());
  TTeachingData& d = TeachingData();
  d.Intro = body.ReadRest();
  if (d.Intro.size() > TTeachingData::kIntroBytes) d.Intro.resize(TTeachingData::kIntroBytes);
  d.Known = true;
}

void InstallTeachingHooks() {
  CommandWindows().TeachableArts = [] {
    std::vector<TTeachableArt> out;
    const TTeachingData& d = TeachingData();
    for (int32_t i = 0; i < d.Count && i < TTeachingData::kEditable; ++i)
      if (d.Entries[static_cast<size_t>(i)].Id != 0)
        out.push_back(
            {d.Entries[static_cast<size_t>(i)].Id, d.Entries[static_cast<size_t>(i)].Name});
    return out;
  };
  CommandWindows().TeachingSetUp = [] { return TeachingData().Known; };
}

}  // namespace

void RegisterTeachingSettings(TClientRegistry& registry) {
  registry.AddSubRoute(185, 12, 12, &HandleTeachableArts, "HandleTeachableArts");
  registry.AddSubRoute(185, 15, 15, &HandleTeachingIntro, "HandleTeachingIntro");
  registry.AddWindowClass("Tquov_WuGonTrain", [] {
    auto* w = new Tquov_WuGonTrain();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageStart([] {
    TeachingData() = TTeachingData{};
    InstallTeachingHooks();
  });
}
