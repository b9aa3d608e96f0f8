#include "features/gmtools/gm_form.h"

#include "foundation/files/resource_paths.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/ini.h"
#include "scene/battle_request.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

TLorn_GMForm* Lorn_GMForm = nullptr;
TDOSK_SelForm* DOSK_SelForm = nullptr;
bool Lorn_GMMonitorOn = false;
uint32_t Lorn_GMStoredTarget = 0;
uint16_t Lorn_GMChosenItem = 0;

namespace {

std::string FormG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

struct TIdRange {
  int32_t First, Last;
};
constexpr TIdRange kGroupA[] = {{40, 50}, {53, 55}, {57, 58}, {61, 65}, {67, 70}};
constexpr TIdRange kGroupB[] = {{51, 52}, {56, 56}, {59, 60}, {66, 66}, {127, 129}};
constexpr TIdRange kGroupC[] = {{71, 126}, {130, 470}};

template <size_t N>
bool InGroup(const TIdRange (&group)[N], int32_t id) {
  for (const TIdRange& r : group)
    if (id >= r.First && id <= r.Last) return true;
  return false;
}

bool Within(int32_t id, int32_t first, int32_t last) {
  return id >= first && id <= last;
}

constexpr const char* kLabels[TLorn_GMForm::kCommands] = {
    "禁言",       "解言",         "跳到身边", "断线",   "锁帐号",           "查询同场景玩家ID",
    "查玩家IP",   "抓某人到身边", "帮玩家改名字", "查询玩家被锁状况", "关人", "放人",
    "要物品",     "删组织",       "查玩家ID", "查玩家属性", "查玩家被关状况", "观战",
    "解鎖",       "地表透明",     "戰鬥插槽", "查询实战经验"};

constexpr const char* kNoRight = "(无此权限)";

std::vector<std::string> GroupLabels(char group) {
  std::vector<std::string> out;
  for (int p = 1; p <= TLorn_GMForm::kCommands; ++p) {
    std::string label = kLabels[p - 1];
    if (group == 'A' && p == 9) label += kNoRight;
    if (group == 'C' && (p == 1 || p == 2 || p == 5 || p == 9 || p == 10 || p == 11 || p == 12 ||
                         p == 19))
      label += kNoRight;
    if ((group == 'B' || group == 'C') && (p == 13 || p == 14)) label = "无";
    out.push_back(FormG(label.c_str()));
  }
  return out;
}

Tqel_TextInputForm* Ask() {
  return qel_TextInputForm;
}

// The window's callbacks act on the window that asked; a window closed
// before the answer is left alone.
bool Alive(const TLorn_GMForm* w) {
  return w && Lorn_GMForm == w;
}

}  // namespace

std::string GmInternalAddress() {
  const plat::IniFile ini(qel_VevivPath + "GameSetting.ini");
  return ini.ReadString("GM", "InternalAddress", "");
}

TLorn_GMForm::TLorn_GMForm() : TLorn_GMListForm(223, 322) {
  Lorn_GMForm = this;
  FHostAddress = GetLocalIPAddress();
  const std::string internal = GmInternalAddress();
  FInternal = !internal.empty() && internal == FHostAddress;
  FRows = LabelsFor(OwnId(), FInternal);
  FMonitorAllowed = Within(OwnId(), 370, 470);
}

TLorn_GMForm::~TLorn_GMForm() {
  if (Lorn_GMForm == this) Lorn_GMForm = nullptr;
}

int32_t TLorn_GMForm::OwnId() const {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

std::vector<std::string> TLorn_GMForm::LabelsFor(int32_t id, bool internal) {
  std::vector<std::string> rows;
  if (InGroup(kGroupA, id)) rows = GroupLabels('A');
  if (InGroup(kGroupB, id)) rows = GroupLabels('B');
  if (InGroup(kGroupC, id)) rows = GroupLabels('C');
  if (internal) {
    const std::vector<std::string> b = GroupLabels('B');
    rows.insert(rows.end(), b.begin(), b.end());
  }
  // The window shows 22 rows: a group's own labels come first.
  if (rows.size() > static_cast<size_t>(kCommands)) rows.resize(kCommands);
  return rows;
}

uint8_t TLorn_GMForm::CodeOfPosition(int32_t p) {
  if (p >= 1 && p <= 5) return static_cast<uint8_t>(p);
  if (p == 6) return 22;
  if (p >= 7 && p <= 22) return static_cast<uint8_t>(p - 1);
  return 0;
}

void TLorn_GMForm::PaintHeader() {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 35, Top + 15, 0, 0x07FF, 0, 300, 24, FormG("苍澜GM特异功能"),
                               *qel_BackSurface, true);
}

void TLorn_GMForm::Forget() {
  if (Lorn_GMForm == this) Lorn_GMForm = nullptr;
}

void TLorn_GMForm::Close() {
  if (DOSK_SelForm) DOSK_SelForm->CloseWindow();
  TLorn_GMListForm::Close();
}

void TLorn_GMForm::OpenWith(const int32_t*, size_t) {
  Lorn_GMMonitorOn = false;
  Open();
}

void TLorn_GMForm::RowClicked(int32_t entry) {
  if (entry < 0 || entry >= FRowCount) return;
  FSelectedRow = entry;
  RunCommand(entry);
}

void TLorn_GMForm::Refuse() {
  TellPlayer(FormG("无此权限"));
}

void TLorn_GMForm::AskNumberThen(const char* prompt, int32_t maximum,
                                 std::function<void(TLorn_GMForm&, int32_t)> then) {
  if (!Ask()) return;
  Ask()->AskNumber(FormG(prompt), maximum, [this, then](bool ok, int32_t n) {
    if (ok && n >= 0 && Alive(this)) then(*this, n);
  });
}

void TLorn_GMForm::AskTextThen(const char* prompt,
                               std::function<void(TLorn_GMForm&, const std::string&)> then) {
  if (!Ask()) return;
  Ask()->AskText(FormG(prompt), [this, then](bool ok, const std::string& text) {
    if (ok && Alive(this)) then(*this, text);
  });
}

void TLorn_GMForm::AskId(std::function<void(TLorn_GMForm&, uint32_t)> then) {
  AskNumberThen("请输入玩家ID", 0, [then](TLorn_GMForm& w, int32_t id) {
    then(w, static_cast<uint32_t>(id));
  });
}

void TLorn_GMForm::SendSimple(uint32_t id) {
  if (qel_MsgSender) qel_MsgSender->SendGMCommand(id, FPendingCommand, FWindowText);
}

void TLorn_GMForm::RunCommand(int32_t r) {
  const int32_t p = r + 1;
  if (p < 1 || p > kCommands) return;
  const int32_t own = OwnId();
  if (!FInternal) {
    const auto in = [p](std::initializer_list<int32_t> set) {
      for (int32_t v : set)
        if (v == p) return true;
      return false;
    };
    if (Within(own, 421, 430)) {
      if (!in({3, 6, 7, 16})) return;
    } else if (InGroup(kGroupB, own)) {
      if (in({1, 2, 5, 10, 11, 12, 19})) return Refuse();
    } else if (InGroup(kGroupA, own) || InGroup(kGroupC, own)) {
      if (in({1, 2, 5, 9, 10, 11, 12, 19})) return Refuse();
    }
  }
  const uint8_t code = CodeOfPosition(p);
  // The last name typed (commands 8 and 14) stays with the window: every
  // later command of this window carries it as its trailing text.
  FPendingCommand = code;
  switch (code) {
    case 1:
    case 2:
    case 4:
    case 6:
    case 7:
    case 11:
      return AskId([](TLorn_GMForm& w, uint32_t id) { w.SendSimple(id); });
    case 21:
      // The combat-experience query is the server's command 20.
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        if (qel_MsgSender) qel_MsgSender->SendGMCommand(id, 20, w.FWindowText);
      });
    case 18:
      // Unlocking is the server's command 17.
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        if (qel_MsgSender) qel_MsgSender->SendGMCommand(id, 17, w.FWindowText);
      });
    case 3:
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        w.FJumpTarget = id;
        w.SendSimple(id);
      });
    case 5:
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        Lorn_GMStoredTarget = id;
        w.AskNumberThen("请输入锁帐号时间(分钟)", 65535, [](TLorn_GMForm&, int32_t minutes) {
          if (qel_MsgSender)
            qel_MsgSender->SendGMCommandWithValue(Lorn_GMStoredTarget, 5,
                                                  static_cast<uint16_t>(minutes));
        });
      });
    case 8:
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        Lorn_GMStoredTarget = id;
        w.AskTextThen("请输入新名字", [](TLorn_GMForm& w2, const std::string& name) {
          w2.FWindowText = name;
          if (qel_MsgSender) qel_MsgSender->SendGMCommand(Lorn_GMStoredTarget, 8, w2.FWindowText);
        });
      });
    case 9:
    case 16:
      // The two list queries name no player: the id field carries the code.
      SendSimple(code);
      Close();
      return;
    case 10:
      return AskId([](TLorn_GMForm& w, uint32_t id) {
        Lorn_GMStoredTarget = id;
        w.AskNumberThen("请输入天数(3 or 7)", 255, [](TLorn_GMForm&, int32_t days) {
          if (qel_MsgSender)
            qel_MsgSender->SendGMCommandWithDays(Lorn_GMStoredTarget, 10,
                                                 static_cast<uint8_t>(days));
        });
      });
    case 12:
      // The recipient, the item number and the count are asked in turn;
      // nothing is sent before the last answer.
      return AskNumberThen("请输入ID", 0, [](TLorn_GMForm& w, int32_t id) {
        w.FItemRecipient = static_cast<uint32_t>(id);
        w.AskNumberThen("请输入物品名称", 65535, [](TLorn_GMForm& w2, int32_t item) {
          Lorn_GMChosenItem = static_cast<uint16_t>(item);
          w2.AskNumberThen("请选择数量", 0, [](TLorn_GMForm& w3, int32_t count) {
            if (count < 1 || count > 255 || !qel_MsgSender) return;
            qel_MsgSender->SendGMCommandWithValueAndByte(w3.FItemRecipient, 12, Lorn_GMChosenItem,
                                                         static_cast<uint8_t>(count));
          });
        });
      });
    case 13:
      return AskTextThen("请输入组织名称", [](TLorn_GMForm&, const std::string& name) {
        if (qel_MsgSender) qel_MsgSender->SendGMCommandWithText(Lorn_GMStoredTarget, 13, name);
      });
    case 14:
      return AskTextThen("请输入玩家姓名", [](TLorn_GMForm& w, const std::string& name) {
        w.FWindowText = name;
        if (qel_MsgSender) qel_MsgSender->SendGMCommand(Lorn_GMStoredTarget, 14, w.FWindowText);
      });
    case 15: {
      const auto monitor = [](TLorn_GMForm& w, uint32_t id) {
        Lorn_GMMonitorOn = true;
        w.FMonitorTarget = id;
        w.FMonitorSentAt = qel_NowTime;
        w.SendSimple(id);
      };
      if (!FMonitorAllowed) return AskId(monitor);
      return AskNumberThen("请输入监控时间(分钟)", 65535, [monitor](TLorn_GMForm& w, int32_t m) {
        w.FMonitorMinutes = static_cast<uint16_t>(m);
        w.AskNumberThen("    请输入玩家ID        （Monitor）", 0,
                        [monitor](TLorn_GMForm& w2, int32_t id) {
                          monitor(w2, static_cast<uint32_t>(id));
                        });
      });
    }
    case 17:
      return AskId([](TLorn_GMForm& w, uint32_t id) { w.WatchPlayer(id); });
    case 19:
      if (qel_MenuHandler) {
        qel_MenuHandler->GmLastCommand = 19;
        // The ground (and for the senior GMs the scene's objects and the
        // event NPCs) turn see-through or back.
        if (Within(own, 60, 470) && qel_MenuHandler->Host)
          qel_MenuHandler->Host->GmToggleTransparency(Within(own, 370, 470));
      }
      return;
    case 20:
      if (!Within(own, 60, 470)) return;
      return AskNumberThen("请输入场次号码", 0, [](TLorn_GMForm& w, int32_t number) {
        if (!qel_MsgSender) return;
        qel_MsgSender->SendGMCommand(static_cast<uint32_t>(number), 20, w.FWindowText);
        qel_MsgSender->SendBattleWatchRequest(3, static_cast<uint32_t>(number));
      });
    case 22:
      if (Within(own, 370, 470)) ListSameMapPlayers();
      return;
    default:
      return;
  }
}

void TLorn_GMForm::WatchPlayer(uint32_t id) {
  if (qel_MenuHandler) {
    qel_MenuHandler->GmLastTarget = id;
    qel_MenuHandler->GmLastCommand = 17;
  }
  SendPreparedBattle(PrepareBattle(static_cast<int32_t>(id), 1, 6, 2, 1, 0), 0, 0);
}

void TLorn_GMForm::JumpAgain() {
  if (FJumpTarget == 0 || !qel_MsgSender) return;
  qel_MsgSender->SendGMCommand(FJumpTarget, 3, FWindowText);
}

void TLorn_GMForm::MonitorTick(uint32_t now) {
  if (!Lorn_GMMonitorOn || FMonitorMinutes == 0) return;
  // Minutes up to 65535 stay within 32 bits of milliseconds.
  const uint64_t period = static_cast<uint64_t>(FMonitorMinutes) * 60000u;
  if (static_cast<uint32_t>(now - FMonitorSentAt) < period) return;
  FMonitorSentAt = now;
  if (qel_MsgSender) qel_MsgSender->SendGMCommand(FMonitorTarget, 15, FWindowText);
}

void TLorn_GMForm::ListSameMapPlayers() {
  TLorn_ShowAtrForm& sheet = FreshShowAtrForm();
  for (int32_t id : SameMapRoleIds()) {
    std::string name;
    const int index = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
    if (const Tqel_Man* m = qel_Mans ? qel_Mans->GetMan(index) : nullptr) name = m->GetName();
    sheet.FRows.push_back(FormG("玩家ID:") + std::to_string(id) + FormG("  暱稱:") + name);
  }
  sheet.FFirstRow = 0;
  sheet.FSelectedRow = -1;
  sheet.Open();
}

// ------------------------------------------------------------ the picker

namespace {

constexpr const char* kChoices[2] = {"1.跳到玩家身边", "2.观战"};

void FreeWindow(Tqel_Form* w) {
  if (!w) return;
  w->SetVisible(false);
  // Without a window manager nobody holds the window: its owner frees it.
  DropWindow(w);
}

}  // namespace

TDOSK_SelForm::TDOSK_SelForm() {
  DOSK_SelForm = this;
  SetBounds(330, 150, 196, 144);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  Tqel_Button* b = new Tqel_Button(this);
  b->SetBounds(66, 100, 20, 48);
  b->Picture = UiPicIndex(IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  if (b->Picture < 0) b->Picture = UiPicIndex("flw003");
  b->SetVisible(true);
  b->SetEnabled(true);
  b->OnPress = [this] { CloseWindow(); };
  SetVisible(false);
}

TDOSK_SelForm::~TDOSK_SelForm() {
  if (DOSK_SelForm == this) DOSK_SelForm = nullptr;
}

void TDOSK_SelForm::CloseWindow() {
  if (DOSK_SelForm == this) DOSK_SelForm = nullptr;
  FreeWindow(this);
}

int32_t TDOSK_SelForm::ChoiceAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 2; ++i) {
    // A choice's hit box ends 12 pixels a byte from the picker's left
    // edge, not from the text's start: its right part is not a hit.
    const int32_t right = 12 * static_cast<int32_t>(FormG(kChoices[i]).size());
    const int32_t top = Top + 45 + 23 * i;
    if (x >= Left + 28 && x < Left + right && y >= top && y < top + 16) return i;
  }
  return -1;
}

void TDOSK_SelForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(Left + 38, Top + 20, 0, 0x001F, 0, 192, 12, FormG("请选择此特殊功能"),
                        *qel_BackSurface, true);
}

void TDOSK_SelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = ChoiceAt(handler.MouseX, handler.MouseY);
  if (qel_Chinese && qel_BackSurface)
    for (int32_t i = 0; i < 2; ++i) {
      const std::string text = FormG(kChoices[i]);
      qel_Chinese->DrawText(Left + 28, Top + 45 + 23 * i, 0, i == hovered ? 0xF800 : 0x001F, 0,
                            12 * static_cast<int32_t>(text.size()), 16, text, *qel_BackSurface,
                            true);
    }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TDOSK_SelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t choice = ChoiceAt(x, y);
  const uint32_t picked = Lorn_GMForm ? static_cast<uint32_t>(Lorn_GMForm->FPickedId) : 0;
  if (choice == 0 && qel_MsgSender)
    qel_MsgSender->SendGMCommand(picked, 3, Lorn_GMForm ? Lorn_GMForm->FWindowText : std::string());
  if (choice == 1 && Lorn_GMForm) Lorn_GMForm->WatchPlayer(picked);
  // Whatever was hit, the picker goes with the sheet and the GM window.
  CloseWindow();
  if (Lorn_ShowAtrForm) Lorn_ShowAtrForm->Close();
  if (Lorn_GMForm) Lorn_GMForm->Close();
}

void OpenGmPicker() {
  if (!DOSK_SelForm) {
    new TDOSK_SelForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(DOSK_SelForm);
  }
  DOSK_SelForm->SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(DOSK_SelForm);
  qel_MenuHandler->SetModal(true, DOSK_SelForm);
}

namespace {

template <class T>
void FreeGmWindowNow(T* w) {
  if (!w) return;
  FreeWindowNow(w);
}

}  // namespace

void FreeGmWindows() {
  FreeGmWindowNow(DOSK_SelForm);
  FreeGmWindowNow(Lorn_ShowAtrForm);
  FreeGmWindowNow(Lorn_LockForm);
  FreeGmWindowNow(Lorn_GMForm);
  Lorn_GMMonitorOn = false;
}
