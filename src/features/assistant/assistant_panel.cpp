#include "features/assistant/assistant_panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/stage_ctrl.h"
#include "net/qel_msg_sender.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/assistant/assistant_widgets.h"
#include "features/crafting/code193_requests.h"
#include "features/crafting/recipe_table.h"
#include "features/growth/kf_manager.h"
#include "net/assistant_travel.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_label.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "scene/battle_view_service.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role_data_messages.h"

TForm3* Form3 = nullptr;

using namespace assistui;

namespace {

constexpr const char* kSection = "AutoUse";
constexpr int32_t kTabY = 24, kTabWidth = 90, kTabHeight = 20;
// The caption bar's height, and how much of it is kept on the 800 x 600
// frame while the panel is moved.
constexpr int32_t kCaptionHeight = 21, kCaptionGrip = 40, kPanelFrameWidth = 800,
                  kPanelFrameHeight = 600;
constexpr const char* kTabCaptions[TForm3::kTabs] = {"自动加药", "移动地图", "自动合成"};
// The battle command the rest step selects, and where it never rests.
constexpr uint8_t kRestCommand = 9;
constexpr uint8_t kExcludedBattleKind = 12, kExcludedJoinMode = 3;
constexpr int32_t kExcludedBattleValue = 100;
constexpr int32_t kExcludedMap = 2807;
constexpr int64_t kRestSpacingMs = 500;
// Below a fifth of jing or shen the player must look after it himself.
constexpr double kLowVitals = 0.2;

const std::vector<uint16_t> kRowItems[TForm3::kRows] = {
    {31011, 31165, 31906, 31908, 31909},
    {31094, 31165, 31032, 31035, 31037, 31039, 31158, 31159, 31160, 31101},
    {31122, 31123, 31124, 31139, 31140, 58400},
    {31165, 31909, 31101},
    {31165, 31909},
    {28254, 28196},
    {28254, 28196},
};
constexpr const char* kRowLabels[TForm3::kBattleRows] = {"血低于", "内低于", "杀气低于", "精低于",
                                                         "神低于"};
// The keys of the rows' check box, list and value, in the file's order.
struct TRowKeys {
  const char* Check;
  const char* Item;
  const char* Value;
};
constexpr TRowKeys kRowKeys[TForm3::kBattleRows] = {
    {"Check_Life", "Item_Life", "Value_Life_Low"},
    {"Check_InPower", "Item_InPower", "Value_InPower_Low"},
    {"Check_Kill", "Item_Kill", "Value_Kill_Low"},
    {"Check_Spirit", "Item_Spirit", "Value_Spirit_Low"},
    {"Check_God", "Item_God", "Value_God_Low"},
};

// The compose list: products 49053..49063 are listed but never composed
// automatically.
std::vector<uint16_t> ComposeItems() {
  std::vector<uint16_t> v;
  for (uint16_t i = 49053; i <= 49063; ++i) v.push_back(i);
  for (uint16_t i = 49009; i <= 49022; ++i) v.push_back(i);
  v.push_back(49025);
  v.push_back(49026);
  for (uint16_t i = 49064; i <= 49070; ++i) v.push_back(i);
  return v;
}
constexpr uint16_t kFirstManualOnly = 49053, kLastManualOnly = 49063;
constexpr int64_t kLeastComposeMs = 1000;
constexpr uint32_t kTravelSpacingMs = 3000;
constexpr int32_t kComposeAbove = 999;
// An organisation post at or above this admits a role the list does not
// hold (the requirement is loose).
constexpr uint16_t kLoosePost = 5;
constexpr const char* kMaterialNames[4] = {"木材", "石头", "钢铁", "炭火"};
constexpr uint16_t kMaterialItems[4] = {37155, 37152, 37154, 37153};

std::string PanelGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string ItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text();
}

// An interval field: empty or not a number counts as 0.
int32_t Lenient(const TAssistEdit* e) {
  int32_t v = 0;
  return plat::ParseIniInteger(e->Text, v) ? v : 0;
}

// A threshold field the step has found not empty: text that is not a
// number (only pasting puts it there) ends the panel's step for the frame.
int32_t Strict(const TAssistEdit* e) {
  int32_t v = 0;
  if (!plat::ParseIniInteger(e->Text, v))
    throw EConvertError("'" + e->Text + "' is not a valid integer");
  return v;
}

bool InBattleUnderWay() {
  return ZarnFight != nullptr && !Zarn().FOver;
}

int32_t OwnValue(const Tqel_Role& r, int32_t row) {
  switch (row) {
    case TForm3::kQi:
      return r.FQi;
    case TForm3::kInnerPower:
      return r.FInnerPower;
    case TForm3::kKill:
      return r.FKillValue;
    case TForm3::kJing:
      return r.FJing;
    default:
      return r.FShen;
  }
}

}  // namespace

TForm3& AssistantPanel() {
  if (!Form3) Form3 = new TForm3();
  return *Form3;
}

void FreeAssistantPanel() {
  TForm3* w = Form3;
  if (!w) return;
  Form3 = nullptr;
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(w)) {
    if (qel_MenuHandler->ModalWindow == w) qel_MenuHandler->SetModal(false, w);
    qel_MenuHandler->RemoveWindow(w);
  }
  delete w;
}

TForm3::TForm3() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Caption = PanelGbk("内挂");
  BuildMedicineTab();
  BuildComposeTab();
  BuildTravelTab();
  BuildHiddenTabs();
  FCloseBox = new TAssistButton(this, kWidth - 24, 3, 20, "X");
  FCloseBox->OnPress = [this] { FormClose(); };
  ShowTab(0);
  SetEnabled(true);
  SetVisible(false);
}

TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

Tqel_Label* TForm3::Text(int32_t page, int32_t x, int32_t y, const char* utf8) {
  auto* l = new Tqel_Label(this);
  l->SetPos(x, y);
  l->SetFontColor(kBlack);
  l->SetBackColor(kFaceGrey);
  l->SetCaption(PanelGbk(utf8));
  return OnPage(page, l);
}

void TForm3::BuildMedicineTab() {
  // The lists first: the first children are drawn last, so an open list
  // lies over the rows under it and takes their clicks.
  for (int32_t row = 0; row < kRows; ++row) {
    const bool periodic = row >= kPeriodic1;
    const int32_t y = periodic ? 262 + 28 * (row - kPeriodic1) : 122 + 26 * row;
    TItemRow& r = FRows[static_cast<size_t>(row)];
    r.Items = kRowItems[row];
    r.Search = periodic ? 3 : 1;
    r.List = OnPage(0, new TAssistChoice(this, periodic ? 262 : 100, y - 2, 150));
    for (uint16_t item : r.Items) r.List->AddEntry(ItemName(item));
    r.List->Select(0);
    r.List->OnChange = [this, row] { UseRowItem(row, false); };
  }
  Text(0, 12, 52, "战斗内自动");
  Text(0, 16, 72, "设定侦测速度");
  Edit1 = OnPage(0, new TAssistEdit(this, 112, 70, 50, "300"));
  Text(0, 166, 72, "毫秒(1秒=1000毫秒，请勿设太低，以免影响游戏逻辑效率)");
  CheckBox1 = OnPage(0, new TAssistCheckBox(this, 16, 96, PanelGbk("自动休")));
  Text(0, 96, 96, "血低于");
  Edit2 = OnPage(0, new TAssistEdit(this, 146, 94, 50, ""));
  Text(0, 200, 96, "休");
  Text(0, 224, 96, "直到血多于");
  Edit3 = OnPage(0, new TAssistEdit(this, 310, 94, 50, ""));
  Text(0, 364, 96, "停");
  for (int32_t row = 0; row < kRows; ++row) {
    TItemRow& r = FRows[static_cast<size_t>(row)];
    if (row < kBattleRows) {
      const int32_t y = 122 + 26 * row;
      r.Check = OnPage(0, new TAssistCheckBox(this, 16, y, PanelGbk("自动使用")));
      Text(0, 262, y, kRowLabels[row]);
      r.Value = OnPage(0, new TAssistEdit(this, 330, y - 2, 50, ""));
      Text(0, 384, y, "使用");
      r.Count = Text(0, 420, y, "数量:0");
    } else {
      const int32_t y = 262 + 28 * (row - kPeriodic1);
      r.Check = OnPage(0, new TAssistCheckBox(this, 16, y, PanelGbk("每隔几秒自动使用物品")));
      r.Value = OnPage(0, new TAssistEdit(this, 196, y - 2, 40, "60"));
      Text(0, 240, y, "秒");
      r.Count = Text(0, 420, y, "数量:0");
    }
  }
  // The escape row is kept in the settings; nothing acts on it.
  CheckBox7 = new TAssistCheckBox(this, 16, 252, PanelGbk("自动逃离"));
  FNeverShown.push_back(CheckBox7);
  Edit9 = new TAssistEdit(this, 146, 250, 50, "");
  FNeverShown.push_back(Edit9);
  Button1 = OnPage(0, new TAssistButton(this, 480, 260, 80, PanelGbk("使用物品")));
  Button1->OnPress = [this] { Button1Click(); };
  Button2 = OnPage(0, new TAssistButton(this, 480, 288, 80, PanelGbk("使用物品")));
  Button2->OnPress = [this] { Button2Click(); };
  Text(0, 16, 324, "可使用的物品有:宝典,秘本,残张，XX之心，正露丸，寒冰丹.....");
}

void TForm3::BuildComposeTab() {
  cbb1 = OnPage(2, new TAssistChoice(this, 100, 90, 150));
  for (uint16_t item : ComposeItems()) cbb1->AddEntry(ItemName(item));
  cbb1->Select(0);
  cbb1->OnChange = [this] { Cbb1Change(); };
  cbb2 = OnPage(2, new TAssistChoice(this, 100, 200, 100));
  for (const char* name : kMaterialNames) cbb2->AddEntry(PanelGbk(name));
  cbb2->Select(0);
  cbb2->OnChange = [this] {
    const uint16_t item = MaterialItem();
    ShowMaterialCount(item != 0 && qel_Role1 ? qel_Role1->CountItemEntries(item) : 0);
  };
  Text(2, 12, 52, "总坛合成物品");
  chk1 = OnPage(2, new TAssistCheckBox(this, 16, 70, PanelGbk("开始自动合成")));
  Text(2, 16, 92, "合成物品");
  Text(2, 16, 118, "合成速度：");
  edt1 = OnPage(2, new TAssistEdit(this, 100, 116, 60, "1000"));
  Text(2, 164, 118, "毫秒");
  lbl10 = Text(2, 16, 144, "成功：0");
  lbl11 = Text(2, 120, 144, "失败：0");
  Text(2, 12, 180, "捐物资");
  Text(2, 16, 202, "物资");
  Text(2, 210, 202, "数量");
  Edit16 = OnPage(2, new TAssistEdit(this, 250, 200, 60, ""));
  btn1 = OnPage(2, new TAssistButton(this, 320, 199, 50, PanelGbk("捐")));
  btn1->OnPress = [this] { Btn1Click(); };
  lbl12 = Text(2, 380, 202, "数量:0");
  Text(2, 12, 240, "捐钱给组织");
  edt2 = OnPage(2, new TAssistEdit(this, 16, 262, 100, ""));
  btn2 = OnPage(2, new TAssistButton(this, 124, 261, 60, PanelGbk("捐钱")));
  btn2->OnPress = [this] { Btn2Click(); };
  btn3 = OnPage(2, new TAssistButton(this, 190, 261, 60, PanelGbk("领钱")));
  btn3->OnPress = [this] { Btn3Click(); };
}

void TForm3::BuildTravelTab() {
  TreeView1 = OnPage(1, new TAssistTree(this, 12, 52, 260, 410));
  TreeView1->OnDblClick = [this] { TreeView1DblClick(); };
  TPlugIn_Common places;
  places.LoadFromFile(qel_SharePath + "dat\\PlugIn_MoveMap.dat");
  FPlaces = places.Points();
  bool underHeading = false;
  for (size_t i = 0; i < FPlaces.size(); ++i) {
    TMoveMapPoint& p = FPlaces[i];
    p.Index = static_cast<int32_t>(i);
    if (p.IsHeading) underHeading = true;
    TreeView1->Nodes.push_back({p.Name, !p.IsHeading && underHeading});
  }
  // The place-holders of a later version; nothing acts on them.
  Text(1, 290, 56, "目前场景:");
  Text(1, 370, 56, "1111");
  Text(1, 290, 76, "X轴:");
  Text(1, 370, 76, "1111");
  Text(1, 290, 96, "Y轴:");
  Text(1, 370, 96, "1111");
}

void TForm3::BuildHiddenTabs() {
  // The options tab's boxes exist and are never shown; only the quick walk
  // and the clear button act.
  for (size_t k = 0; k < FOptionBoxes.size(); ++k) {
    FOptionBoxes[k] =
        new TAssistCheckBox(this, 16, 52 + 20 * static_cast<int32_t>(k), std::string());
    FNeverShown.push_back(FOptionBoxes[k]);
  }
  CheckBox14 = FOptionBoxes[2];
  CheckBox14->Caption = PanelGbk("快速行走");
  CheckBox14->OnClick = [this] { CheckBox14Click(); };
  CheckBox51 = new TAssistCheckBox(this, 16, 330, PanelGbk("自修中.."));
  FNeverShown.push_back(CheckBox51);
  ComboBox16 = new TAssistChoice(this, 120, 328, 150);
  FNeverShown.push_back(ComboBox16);
  ComboBox16->OnChange = [this] {
    FillArtList();
    CheckBox51->Checked = false;
  };
}

void TForm3::FillArtList() {
  // Filled anew at every call: appending would repeat the role's arts once
  // more at each toggle, and the list would grow without end.
  ComboBox16->Entries.clear();
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu)
      if (k.KongfuId != 0) ComboBox16->AddEntry(KFManager().GetSkillName(k.KongfuId));
  ComboBox16->Select(0);
}

void TForm3::ShowTab(int32_t tab) {
  if (tab < 0 || tab >= kTabs) return;
  FTab = tab;
  for (int32_t p = 0; p < kTabs; ++p)
    for (Tqel_GrBasic* c : FPages[static_cast<size_t>(p)]) c->SetVisible(p == tab);
  for (Tqel_GrBasic* c : FNeverShown) c->SetVisible(false);
}

// ------------------------------------------------------------ open, close

void TForm3::TogglePanel(bool toggle) {
  if (qel_AssistantEnabled == 0) {
    if (toggle) TellPlayer(PanelGbk("内挂功能暂时未开放"));
    return;
  }
  if (!FSettingsLoaded) {
    FSettingsLoaded = true;
    LoadSettings();
    Refresh();
  }
  FillArtList();
  if (!toggle) return;
  if (Visible) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  if (qel_MenuHandler) {
    if (!qel_MenuHandler->IsRegistered(this)) qel_MenuHandler->AddWindow(this);
    // Kept above the other windows whenever it shows.
    qel_MenuHandler->SetFocus(this);
  }
  // Showing the form shows every child: the other tabs hide again.
  ShowTab(FTab);
}

void TForm3::FormClose() {
  SetVisible(false);
  SaveSettings();
}

std::string TForm3::SettingsPath(int32_t roleId) {
  char name[48];
  std::snprintf(name, sizeof name, "\\mainpic\\PlugIn_%d.ini", roleId);
  // Appended to the game folder, whose own separator is dropped first.
  std::string folder = qel_SharePath;
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + name;
}

namespace {

int32_t OwnRoleId() {
  return qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
}

void ReadEdit(const plat::IniFile& ini, const char* key, TAssistEdit* e) {
  int32_t current = 0;
  const bool numeric = plat::ParseIniInteger(e->Text, current);
  const std::string text = ini.ReadString(kSection, key, e->Text);
  int32_t v = 0;
  if (!plat::ParseIniInteger(text, v)) return;  // the control keeps its value
  if (!numeric || v != current) e->SetText(std::to_string(v));
}

void ReadCheck(const plat::IniFile& ini, const char* key, TAssistCheckBox* c) {
  c->Checked = ini.ReadInteger(kSection, key, c->Checked ? 1 : 0) == 1;
}

void ReadList(const plat::IniFile& ini, const char* key, TAssistChoice* l) {
  const int32_t v = ini.ReadInteger(kSection, key, l->ItemIndex);
  if (v >= 0 && v < static_cast<int32_t>(l->Entries.size())) l->Select(v);
}

}  // namespace

void TForm3::LoadSettings() {
  const plat::IniFile ini(SettingsPath(OwnRoleId()));
  ReadEdit(ini, "RunTime_Medicine", Edit1);
  ReadCheck(ini, "Check_Rest", CheckBox1);
  ReadEdit(ini, "Value_Rest_Low", Edit2);
  ReadEdit(ini, "Value_Rest_High", Edit3);
  for (int32_t row = 0; row < kBattleRows; ++row) {
    const TItemRow& r = FRows[static_cast<size_t>(row)];
    ReadCheck(ini, kRowKeys[row].Check, r.Check);
    ReadList(ini, kRowKeys[row].Item, r.List);
    ReadEdit(ini, kRowKeys[row].Value, r.Value);
  }
  ReadCheck(ini, "Check_Escape", CheckBox7);
  ReadEdit(ini, "Value_Escape_Low", Edit9);
  const char* periodicKeys[2][3] = {{"Check_UseItm1", "Time_UseItm1", "Item_UseItm1"},
                                    {"Check_UseItm2", "Time_UseItm2", "Item_UseItm2"}};
  for (int32_t k = 0; k < 2; ++k) {
    const TItemRow& r = FRows[static_cast<size_t>(kPeriodic1 + k)];
    ReadCheck(ini, periodicKeys[k][0], r.Check);
    ReadEdit(ini, periodicKeys[k][1], r.Value);
    ReadList(ini, periodicKeys[k][2], r.List);
  }
}

void TForm3::SaveSettings() {
  // The whole file is composed first and written once, every key in the
  // table's order.
  std::string text = std::string("[") + kSection + "]\r\n";
  const auto put = [&](const char* key, int32_t value) {
    text += std::string(key) + "=" + std::to_string(value) + "\r\n";
  };
  const auto edit = [&](const char* key, const TAssistEdit* e) { put(key, Lenient(e)); };
  const auto check = [&](const char* key, const TAssistCheckBox* c) {
    put(key, c->Checked ? 1 : 0);
  };
  const auto list = [&](const char* key, const TAssistChoice* l) { put(key, l->ItemIndex); };
  edit("RunTime_Medicine", Edit1);
  check("Check_Rest", CheckBox1);
  edit("Value_Rest_Low", Edit2);
  edit("Value_Rest_High", Edit3);
  for (int32_t row = 0; row < kBattleRows; ++row) {
    const TItemRow& r = FRows[static_cast<size_t>(row)];
    check(kRowKeys[row].Check, r.Check);
    list(kRowKeys[row].Item, r.List);
    edit(kRowKeys[row].Value, r.Value);
  }
  check("Check_Escape", CheckBox7);
  edit("Value_Escape_Low", Edit9);
  const TItemRow& p1 = FRows[kPeriodic1];
  const TItemRow& p2 = FRows[kPeriodic2];
  check("Check_UseItm1", p1.Check);
  edit("Time_UseItm1", p1.Value);
  list("Item_UseItm1", p1.List);
  check("Check_UseItm2", p2.Check);
  edit("Time_UseItm2", p2.Value);
  list("Item_UseItm2", p2.List);
  // A settings folder that cannot be written loses the change, not the
  // game; the writer thread saves it, so the click never waits for the disk.
  plat::WriteWholeFileSoon(SettingsPath(OwnRoleId()), std::move(text),
                           [] { WriteErrorLogLine("assistant settings not saved"); });
}

void TForm3::Refresh() {
  for (int32_t row = 0; row < kRows; ++row) UseRowItem(row, false);
  const uint16_t material = MaterialItem();
  ShowMaterialCount(material != 0 && qel_Role1 ? qel_Role1->CountItemEntries(material) : 0);
  FCompose.Start();
  FDetect.Start();
  FPeriodic1.Start();
  FPeriodic2.Start();
  FSpare.Start();
  FRest.Start();
}

// -------------------------------------------------------------- the rows

uint16_t TForm3::RowItem(int32_t row) const {
  const TItemRow& r = FRows[static_cast<size_t>(row)];
  const int32_t i = r.List->ItemIndex;
  return i >= 0 && i < static_cast<int32_t>(r.Items.size()) ? r.Items[static_cast<size_t>(i)] : 0;
}

void TForm3::ShowCount(int32_t row, int32_t count) {
  Tqel_Label* l = FRows[static_cast<size_t>(row)].Count;
  l->SetCaption(PanelGbk("数量:") + std::to_string(count));
  l->SetFontColor(count > 0 ? kBlack : kRed);
}

void TForm3::UseRowItem(int32_t row, bool use) {
  TItemRow& r = FRows[static_cast<size_t>(row)];
  const uint16_t item = RowItem(row);
  int32_t count = item != 0 && qel_Role1 ? qel_Role1->CountItemEntries(item) : 0;
  if (use && count > 0) {
    qel_Role1->UseItemByCode(r.Search, item);
    --count;
  }
  ShowCount(row, count);
  // A row whose item ran out switches itself off, so an empty bag never
  // sends a use.
  if (count <= 0) r.Check->Checked = false;
}

void TForm3::UsePeriodicNow(int32_t row) {
  const uint16_t item = RowItem(row);
  const int32_t count = item != 0 && qel_Role1 ? qel_Role1->CountItemEntries(item) : 0;
  if (count <= 0) return;
  qel_Role1->UseItemByCode(FRows[static_cast<size_t>(row)].Search, item);
  ShowCount(row, count - 1);
}

// ------------------------------------------------------------- automation

void TForm3::AutoRest() {
  Tqel_Role& role = *qel_Role1;
  if (!CheckBox1->Checked || Edit3->Text.empty() || Edit2->Text.empty()) return;
  // The arena's fight to the death, where the battle itself refuses to rest.
  const bool excluded = ZarnFight->FBattleType == kExcludedBattleKind &&
                        ZarnFight->FJoinMode == kExcludedJoinMode &&
                        ZarnFight->FBattleMap == kExcludedBattleValue && qel_SceneCtrl &&
                        qel_SceneCtrl->FMapNo == kExcludedMap;
  if (excluded) return;
  if (Strict(Edit3) > role.FQiMax) Edit3->SetText(std::string());
  if (Strict(Edit2) <= role.FQi) return;
  const bool lowJing =
      role.FJingMax > 0 && static_cast<double>(role.FJing) / role.FJingMax < kLowVitals;
  const bool lowShen =
      role.FShenMax > 0 && static_cast<double>(role.FShen) / role.FShenMax < kLowVitals;
  if (lowJing || lowShen) {
    CheckBox1->Checked = false;
    return;
  }
  if (!FRest.IsTimeUp(kRestSpacingMs)) return;
  FRest.Start();
  ZarnFight->FSelectedCommand = kRestCommand;
  ZarnFight->RunCommand(false);
}

void TForm3::Tick() {
  if (qel_AssistantEnabled == 0 || !qel_Role1) return;
  // The first enabled frame loads the settings, as the first toggle would.
  if (!FSettingsLoaded) TogglePanel(false);
  try {
    if (InBattleUnderWay() && FDetect.Elapsed() >= Lenient(Edit1)) {
      FDetect.Start();
      AutoRest();
      for (int32_t row = 0; row < kBattleRows && ZarnFight; ++row) {
        const TItemRow& r = FRows[static_cast<size_t>(row)];
        if (r.Check->Checked && !r.Value->Text.empty() &&
            Strict(r.Value) > OwnValue(*qel_Role1, row))
          UseRowItem(row, true);
      }
    }
    TlornTime_New* watches[2] = {&FPeriodic1, &FPeriodic2};
    for (int32_t k = 0; k < 2; ++k) {
      const TItemRow& r = FRows[static_cast<size_t>(kPeriodic1 + k)];
      if (watches[k]->Elapsed() < static_cast<int64_t>(Lenient(r.Value)) * 1000) continue;
      watches[k]->Start();
      if (r.Check->Checked && !r.Value->Text.empty()) UseRowItem(kPeriodic1 + k, true);
    }
    if (!TreeView1->Enabled && FTravel.IsTimeUp(kTravelSpacingMs)) TreeView1->SetEnabled(true);
    const int64_t composeEvery = std::max<int64_t>(Lenient(edt1), kLeastComposeMs);
    if (FCompose.Elapsed() >= composeEvery) {
      FCompose.Start();
      if (chk1->Checked && !edt1->Text.empty() && Strict(edt1) > kComposeAbove) {
        const uint16_t item = ComposeItem();
        if (item < kFirstManualOnly || item > kLastManualOnly) {
          FComposeTarget = item;
          ComposeOnce();
        }
      }
    }
  } catch (const EConvertError&) {
    // A pasted non-number ends this frame's steps; the next frame tries
    // again.
  }
}

// ---------------------------------------------------------------- hotkeys

uint16_t TForm3::qel_HotkeyModifier = 0;

namespace {

constexpr uint16_t kVkShift = 16, kVkCtrl = 17, kVkAlt = 18, kVkF1 = 112, kVkF4 = 115, kVkF12 = 123;
constexpr int32_t kNoFightMap = 2807;
constexpr uint8_t kQuickWalkOn = 12, kQuickWalkOff = 13;

bool LetterOrDigit(uint16_t key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

bool CaptureFunctionKey(uint16_t key) {
  return key >= kVkF1 && key <= kVkF12 && key != kVkF4;
}

// Each field's battle action: a command number, or a skill hotkey (0
// command with the skill's number), and whether map 2807 bars it.
struct THotkeyAction {
  uint8_t Command;
  uint8_t Skill;
  bool BarredOn2807;
};
constexpr THotkeyAction kHotkeyActions[TForm3::kHotkeys] = {
    {1, 0, false},  {3, 0, false}, {27, 0, false}, {10, 0, true},  {7, 0, false},
    {18, 0, false}, {5, 0, true},  {19, 0, false}, {17, 0, false}, {6, 0, true},
    {9, 0, true},   {0, 1, false}, {0, 2, false},  {0, 3, false},  {4, 0, true},
};

bool ModifierDown(const std::string& word, TShiftState shift) {
  return (word == "Ctrl" && (shift & ssCtrl)) || (word == "Alt" && (shift & ssAlt)) ||
         (word == "Shift" && (shift & ssShift));
}

}  // namespace

void TForm3::CaptureHotkey(int32_t n, uint16_t key, TShiftState shift) {
  std::string& field = Hotkey(n);
  uint16_t& held = qel_HotkeyModifier;
  if (held == 0 && (key == kVkAlt || key == kVkCtrl || key == kVkShift)) held = key;
  const auto pair = [&](uint16_t first, uint16_t second, const char* a, const char* b) {
    if (held == first && key == second) field = std::string(a) + " + " + b;
  };
  pair(kVkAlt, kVkCtrl, "Alt", "Ctrl");
  pair(kVkAlt, kVkShift, "Alt", "Shift");
  pair(kVkCtrl, kVkShift, "Ctrl", "Shift");
  pair(kVkCtrl, kVkAlt, "Ctrl", "Alt");
  pair(kVkShift, kVkCtrl, "Shift", "Ctrl");
  pair(kVkShift, kVkAlt, "Shift", "Alt");
  const char* word = (shift & ssAlt) ? "Alt" : (shift & ssCtrl) ? "Ctrl" : nullptr;
  if (!word) {
    field.clear();
    return;
  }
  if (LetterOrDigit(key))
    field = std::string(word) + " + " + static_cast<char>(key);
  else if (CaptureFunctionKey(key))
    field = std::string(word) + " + F" + std::to_string(key - kVkF1 + 1);
}

void TForm3::ClearDuplicateHotkey(const std::string& text, int32_t n) {
  if (text.empty()) return;
  for (int32_t k = kFirstHotkey; k < kFirstHotkey + kHotkeys; ++k) {
    if (k == n) continue;
    std::string& other = Hotkey(k);
    if (!other.empty() && other.back() == text.back() && other == text) {
      other.clear();
      return;
    }
  }
}

void TForm3::HotkeyKeyDown(int32_t n, uint16_t key, TShiftState shift) {
  if (n < kFirstHotkey || n >= kFirstHotkey + kHotkeys) return;
  CaptureHotkey(n, key, shift);
  if (!Hotkey(n).empty()) ClearDuplicateHotkey(Hotkey(n), n);
}

bool TForm3::HandleBattleHotkey(uint16_t key, TShiftState shift) {
  if (!ZarnFight) return false;
  const bool on2807 = qel_SceneCtrl && qel_SceneCtrl->FMapNo == kNoFightMap;
  for (int32_t i = 0; i < kHotkeys; ++i) {
    const std::string& text = FHotkeyTexts[static_cast<size_t>(i)];
    if (text.empty()) continue;
    const THotkeyAction& action = kHotkeyActions[i];
    if (action.BarredOn2807 && on2807) return false;
    const size_t space = text.find(' ');
    const std::string word = text.substr(0, space);
    const bool matched = ModifierDown(word, shift);
    const std::string rest = space == std::string::npos || text.size() < space + 3
                                 ? std::string()
                                 : text.substr(space + 3);
    bool run = rest.size() >= 2 && rest[0] == 'F' && key == kVkF1 - 1 + std::atoi(rest.c_str() + 1);
    if (!run && matched && word != rest) {
      run = (rest == "Alt" && (shift & ssAlt)) || (rest == "Ctrl" && (shift & ssCtrl)) ||
            (rest == "Shift" && (shift & ssShift));
    }
    if (!run && matched) {
      const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
      run = static_cast<uint16_t>(static_cast<unsigned char>(last)) == key;
    }
    if (!run) continue;
    if (action.Command != 0) {
      ZarnFight->FSelectedCommand = action.Command;
      ZarnFight->FActiveCommand = action.Command;
      ZarnFight->RunCommand(true);
    } else if (qel_BattleViewService) {
      // Skill hotkey n is the battle's Alt+Fn skill key.
      qel_BattleViewService->UseSkillHotkey(static_cast<uint16_t>(kVkF1 + action.Skill - 1));
    }
    return true;
  }
  return false;
}

void TForm3::CheckBox14Click() {
  if (qel_MsgSender)
    qel_MsgSender->SendInnerForceAction(CheckBox14->Checked ? kQuickWalkOn : kQuickWalkOff, 0);
}

void TForm3::Button6Click() {
  for (TAssistCheckBox* c : FOptionBoxes) c->Checked = false;
}

// ----------------------------------------------------------------- travel

void TForm3::TreeView1DblClick() {
  const int32_t record = TreeView1->Selected;
  if (record < 0 || record >= static_cast<int32_t>(FPlaces.size())) return;
  const TMoveMapPoint& p = FPlaces[static_cast<size_t>(record)];
  if (p.IsHeading || !FTravel.IsTimeUp(kTravelSpacingMs)) return;
  FTravel.Start();
  if (p.Index != record) return;
  // Locked until the tick opens it again, so a second double click cannot
  // send a second trip.
  TreeView1->SetEnabled(false);
  SendAssistantTravel(record, p.DestScene, p.DestX, p.DestY);
}

// ---------------------------------------------------------------- compose

uint16_t TForm3::ComposeItem() const {
  const std::vector<uint16_t> items = ComposeItems();
  const int32_t i = cbb1->ItemIndex;
  return i >= 0 && i < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(i)] : 0;
}

uint16_t TForm3::MaterialItem() const {
  // By the shown text, as the list is filled with the material names.
  const int32_t i = cbb2->ItemIndex;
  if (i < 0 || i > 3) return 0;
  for (int32_t k = 0; k < 4; ++k)
    if (cbb2->Entries[static_cast<size_t>(i)] == PanelGbk(kMaterialNames[k]))
      return kMaterialItems[k];
  return 0;
}

void TForm3::ComposeOnce() {
  if (FComposeTarget == 0) {
    chk1->Checked = false;
    return;
  }
  // The panel's own table, read when first needed.
  if (!FRecipes) FRecipes = std::make_unique<TPelk_ComPos>();
  const uint16_t record = FRecipes->RecordOf(FComposeTarget);
  if (record < 1 || record > TPelk_ComPos::kMaxRecords) return;
  const uint16_t required = FRecipes->Record(record).OrgRank;
  if (required != 0) {
    const int32_t post = qel_Orgs ? qel_Orgs->GetOwnOrgPost() : -1;
    const bool admitted = post >= 0 ? post <= required : required >= kLoosePost;
    if (!admitted) {
      TellPlayer(PanelGbk("组织位阶不够"));
      return;
    }
  }
  SendOrgCompose(record);
}

void TForm3::Cbb1Change() {
  chk1->Checked = false;
  FComposeSuccesses = 0;
  FComposeFailures = 0;
  lbl10->SetCaption(PanelGbk("成功：0"));
  lbl11->SetCaption(PanelGbk("失败：0"));
}

// The server's answers count only while a compose target is set: an
// answer to something else leaves the counters alone.
void TForm3::ComposeSucceeded() {
  if (FComposeTarget == 0) return;
  lbl10->SetCaption(PanelGbk("成功：") + std::to_string(++FComposeSuccesses));
}

void TForm3::ComposeFailed() {
  if (FComposeTarget == 0) return;
  lbl11->SetCaption(PanelGbk("失败：") + std::to_string(++FComposeFailures));
}

void TForm3::StopAutoCompose() {
  if (FComposeTarget != 0) chk1->Checked = false;
}

void TForm3::ShowMaterialCount(int32_t count) {
  lbl12->SetCaption(PanelGbk("数量:") + std::to_string(count));
  lbl12->SetFontColor(count > 0 ? kBlack : kRed);
}

void TForm3::Btn1Click() {
  if (Edit16->Text.empty() || !qel_Role1) return;
  const int32_t amount = Lenient(Edit16);
  const uint16_t item = MaterialItem();
  if (amount <= 0 || item == 0) return;
  int32_t carried = qel_Role1->CountItemEntries(item);
  // Near the headquarters the server takes a used material as a gift.
  for (int32_t n = std::min(amount, carried); n > 0; --n) {
    qel_Role1->UseItemByCode(1, item);
    ShowMaterialCount(--carried);
  }
}

void TForm3::Btn2Click() {
  if (!edt2->Text.empty() && qel_MsgSender)
    qel_MsgSender->SendCode73Sub2(static_cast<uint32_t>(Lenient(edt2)));
}

void TForm3::Btn3Click() {
  if (!edt2->Text.empty() && qel_MsgSender)
    qel_MsgSender->SendCode73Sub1(static_cast<uint32_t>(Lenient(edt2)));
}

// ---------------------------------------------------------------- drawing

void TForm3::Paint() {
  DrawBox(Left, Top, Width, Height, kFaceGrey, kShadowGrey);
  DrawBox(Left + 1, Top + 1, Width - 2, 20, kSelectBlue, kSelectBlue);
  DrawText(Left + 8, Top + 3, Caption, kWhite);
  for (int32_t t = 0; t < kTabs; ++t) {
    const int32_t x = Left + 8 + (kTabWidth + 2) * t;
    DrawBox(x, Top + kTabY, kTabWidth, kTabHeight, t == FTab ? kWhite : kFaceGrey, kShadowGrey);
    DrawText(x + 13, Top + kTabY + 2, PanelGbk(kTabCaptions[t]), kBlack);
  }
  DrawBox(Left + 4, Top + kTabY + kTabHeight, Width - 8, Height - kTabY - kTabHeight - 4, kFaceGrey,
          kShadowGrey);
}

void TForm3::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TForm3::MouseDown(TShiftState, int32_t, int32_t) {
  if (!qel_MenuHandler) return;
  if (qel_MenuHandler->MouseY - Top < kCaptionHeight) {
    FDragging = true;
    FGrabX = qel_MenuHandler->MouseX - Left;
    FGrabY = qel_MenuHandler->MouseY - Top;
    return;
  }
  const int32_t x = qel_MenuHandler->MouseX - Left - 8, y = qel_MenuHandler->MouseY - Top;
  if (y < kTabY || y >= kTabY + kTabHeight || x < 0) return;
  const int32_t tab = x / (kTabWidth + 2);
  if (tab < kTabs && x % (kTabWidth + 2) < kTabWidth) ShowTab(tab);
}

void TForm3::MouseDrag(TShiftState, int32_t, int32_t) {
  if (!FDragging || !qel_MenuHandler) return;
  // Some of the caption bar stays on the frame, so that it can be taken
  // again.
  SetLeft(std::clamp(qel_MenuHandler->MouseX - FGrabX, 0, kPanelFrameWidth - kCaptionGrip));
  SetTop(std::clamp(qel_MenuHandler->MouseY - FGrabY, 0, kPanelFrameHeight - kCaptionHeight));
}

void TForm3::MouseUp(TShiftState, int32_t, int32_t) {
  FDragging = false;
}
