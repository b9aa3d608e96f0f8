// What happens after the player clicked a spot or a character for an item
// or a command that waited for a target, or answered its prompt: the
// checks of the point or the person, the refusal lines, the request.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/map_view/map_fireworks.h"
#include "world/map_view/text_fireworks.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kSubCell = 16;
constexpr int32_t kPlaceReach = 100;
constexpr int32_t kLaunchReach = 300;
constexpr size_t kWishBytes = 32;
// The text fireworks item: always of value 0 and grade 200.
constexpr uint16_t kTextFireworks = 37012;
constexpr uint8_t kTextFireworksGrade = 200;

// The text without its leading and trailing blanks: every byte up to 32
// and the wide blank, the two-byte pair A1 40. Two-byte characters are
// stepped whole, so a 40 that ends another character is no blank.
std::string TrimWideBlanks(const std::string& text) {
  size_t first = std::string::npos, end = 0;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    const size_t step = c >= 128 && i + 1 < text.size() ? 2 : 1;
    const bool blank =
        step == 1 ? c <= 32 : c == 0xA1 && static_cast<uint8_t>(text[i + 1]) == 0x40;
    if (!blank) {
      if (first == std::string::npos) first = i;
      end = i + step;
    }
    i += step;
  }
  return first == std::string::npos ? std::string() : text.substr(first, end - first);
}

void ResetCursor() {
  if (qel_Cursor) qel_Cursor->Reset();
}

bool SubCellBlocked(int32_t cx, int32_t cy) {
  return qel_MapDrawer && qel_MapDrawer->IsBlockedCell(cx, cy);
}

struct TPlacement {
  const char* Here;
  const char* Spacing;
  bool BothAxes;  // refused only when both axes are too far
  uint8_t Sub;
};

// The placing of a campfire, pumpkin, tree, snowman or sand castle: the
// six sub-cells from two above to three below must be free, the spot clear
// of other placed objects, and the player near enough.
void Place(const TPlacement& what) {
  const TPoint p = MouseMapPoint();
  const int32_t cx = p.X / kSubCell, cy = p.Y / kSubCell;
  for (int32_t dy = -2; dy <= 3; ++dy)
    if (SubCellBlocked(cx, cy + dy)) {
      TellPlayerUtf8(what.Here);
      ResetCursor();
      return;
    }
  const auto& taken = CommandWindows().ItemNpcSpotTaken;
  if (taken && taken(p.X, p.Y)) {
    TellPlayerUtf8(what.Spacing);
    ResetCursor();
    return;
  }
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own) {
    ResetCursor();
    return;
  }
  const bool farX = std::abs(own->GetX() - p.X) > kPlaceReach;
  const bool farY = std::abs(own->GetY() - p.Y) > kPlaceReach;
  if (what.BothAxes ? (farX && farY) : (farX || farY)) {
    TellPlayerUtf8("距离太远");
    ResetCursor();
    return;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCode152(
        what.Sub, TRequestBody().u16(static_cast<uint32_t>(p.X)).u16(static_cast<uint32_t>(p.Y)).s);
  ResetCursor();
}

}  // namespace

void Tqel_CommandForm::PlaceCampfire() {
  Place({"此地不能生火", "此地不能生火", true, 16});
}
void Tqel_CommandForm::PlantPumpkin() {
  Place({"此地不能种南瓜", "南瓜之间不能太靠近", false, 90});
}
void Tqel_CommandForm::PlantTree() {
  Place({"此地不能种", "树之间不能太靠近", false, 90});
}
void Tqel_CommandForm::BuildSnowman() {
  Place({"此地不能堆雪人", "雪人之间不能太靠近", false, 90});
}
void Tqel_CommandForm::BuildSandCastle() {
  Place({"此地不能堆沙堡", "沙堡之间不能太靠近", false, 90});
}

void Tqel_CommandForm::PickLaunchPoint() {
  ResetCursor();
  const TPoint p = MouseMapPoint();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own) return;
  if (std::abs(own->GetX() - p.X) > kLaunchReach || std::abs(own->GetY() - p.Y) > kLaunchReach) {
    TellPlayerUtf8("距离太远，无法出海");
    return;
  }
  // Only a sea tile whose walk sub-cell is blocked takes a boat.
  const bool sea = qel_MapDrawer && qel_MapDrawer->IsWaterAt(p.X, p.Y);
  if (!sea || !SubCellBlocked(p.X / kSubCell, p.Y / kSubCell)) return;
  if (qel_Cursor) {
    qel_Cursor->CommandArg1 = static_cast<uint16_t>(p.X);
    qel_Cursor->CommandArg2 = static_cast<int16_t>(p.Y);
  }
  if (qel_MsgSender)
    qel_MsgSender->SendShipRequest(
        54, TRequestBody().u16(static_cast<uint32_t>(p.X)).u16(static_cast<uint32_t>(p.Y)).s);
}

// ------------------------------------------------------------------ arrest

void Tqel_CommandForm::PickArrestTarget() {
  if (HoveredNothing()) return;
  Tqel_Man* man = HoveredMan();
  if (!man) {
    TellPlayerUtf8("欲抓拿门派公敌请点选玩家");
    return;
  }
  if (IsInnMap(qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0)) {
    TellPlayerUtf8("客栈内无法攻击");
    return;
  }
  if (man->IsOwnMan) {
    TellPlayerUtf8("欲抓拿门派公敌请点选玩家");
    return;
  }
  if (!qel_Role1 || qel_Role1->GetFactionId() == 0) {
    TellPlayerUtf8("你目前未加入任何门派，不可使用抓拿公敌指令");
    return;
  }
  if (man->FRoleID == -1) return;
  // The man is looked up again by his role id when the server answers: his
  // slot may hold another man by then.
  FArrestTargetId = man->FRoleID;
  FArrestTargetIndex = qel_Mans ? qel_Mans->IndexOfMan(man->FRoleID) : -1;
  if (qel_MsgSender) qel_MsgSender->SendCatchEnemy(static_cast<uint32_t>(man->FRoleID));
}

void Tqel_CommandForm::PickArtTarget() {
  Tqel_Man* man = HoveredMan();
  if (!man || !qel_MsgSender) return;
  if (qel_Players)
    if (const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(man->FRoleID)))
      FActionText = p->GetName();
  qel_MsgSender->SendCode148(FArtCommand == 3010 ? 23 : 12, static_cast<uint32_t>(man->FRoleID));
}

// ---------------------------------------------------------------- prompts

void Tqel_CommandForm::HuntNameEntered(bool ok, const std::string& text) {
  if (!ok || text.empty() || !qel_Role1) return;
  if (text == qel_Role1->GetName()) return;
  const int index = qel_Players ? qel_Players->IndexOfPlayerName(text) : -1;
  const Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(index) : nullptr;
  if (!p) {
    TellPlayer(text + plat::Utf8ToGbk("不在线上..."));
    return;
  }
  const TPendingItem& item = FPending;
  if (qel_MsgSender)
    qel_MsgSender->SendCode158(
        87, TRequestBody().i32(p->FRoleId).u16(item.Code).u16(item.Value).u8(item.Grade).s);
}

void Tqel_CommandForm::WishTextEntered(bool ok, const std::string& text) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(16);
  if (!ok) return;
  if (TrimWideBlanks(text).empty()) return;
  FActionText = CutGbk(text, kWishBytes);
  if (!qel_Cursor) return;
  if (qel_Cursor->ItemSlot != -1 && qel_Cursor->Host)
    qel_Cursor->Host->EmptyShortcutSlot(qel_Cursor->ItemSlot);
  qel_Cursor->LoadSlot(58, "cursor\\Cur62_02.ani");
  qel_Cursor->SetKind(58);
  qel_Cursor->BeginPickTarget(nullptr);
}

void Tqel_CommandForm::FireworksTextEntered(bool ok, const std::string& text) {
  if (ok) {
    if (text.empty()) return;
    FFireworksText = text;
    LaunchFireworks(kTextFireworks, 0, kTextFireworksGrade);
    return;
  }
  // Used from a shortcut slot, the item left the slot before the prompt:
  // a cancel puts it back (the item is still in the bag).
  if (!qel_Cursor || qel_Cursor->ItemSlot < 0 || qel_Cursor->ItemSlot > 7 || !qel_Role1) return;
  const int bag = Tqel_Role::BagOfItem(kTextFireworks);
  if (bag < 1 || bag > 4) return;
  for (int i = 0; i < qel_Role1->FBagLength[bag]; ++i) {
    const BagEntry& e = qel_Role1->Bag(bag)[i];
    if (e.ItemCode == kTextFireworks && e.Value == 0 && e.Grade == kTextFireworksGrade &&
        EntryState(e) == kStateIdle)
      return qel_Role1->SetShortcutSlot(qel_Cursor->ItemSlot, bag, i);
  }
}

// ---------------------------------------------------------------- fireworks

namespace {

constexpr uint16_t kFirstFireworks = 37006;
constexpr uint16_t kFirstFestivalFireworks = 37013, kLastFestivalFireworks = 37015;
// The men who are to see a show: within this reach of the own man.
constexpr int32_t kViewersReachX = 500, kViewersReachY = 400;
constexpr uint8_t kMostViewers = 255;
// The sparks that go up before the own text show.
constexpr int32_t kTextShowBurst = 7;
constexpr uint8_t kTextShowSize = 1;
constexpr uint8_t kTextShowColours = 6;
constexpr uint8_t kShowPatterns = 5;

// 1..n from the map view's effect stream.
uint8_t OneTo(uint8_t n) {
  const int32_t r = qel_MapCtrl ? qel_MapCtrl->EffectRandom(n) : std::rand() % n;
  return static_cast<uint8_t>(1 + r);
}

std::vector<uint32_t> ShowViewers(const Tqel_Man& own) {
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  if (qel_Mans)
    qel_Mans->CollectMenAround(own.GetX() - kViewersReachX, own.GetY() - kViewersReachY,
                               own.GetX() + kViewersReachX, own.GetY() + kViewersReachY,
                               kMostViewers, count, ids);
  std::vector<uint32_t> out;
  for (uint8_t i = 0; i < count; ++i) out.push_back(static_cast<uint32_t>(ids[i]));
  return out;
}

uint16_t Word(int32_t v) {
  return static_cast<uint16_t>(v);
}

}  // namespace

void Tqel_CommandForm::LaunchFireworks(uint16_t code, uint16_t value, uint8_t grade) {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own || code < kFirstFireworks || code > kLastFestivalFireworks) return;
  const uint8_t style = OneTo(kShowPatterns);
  const auto kind = static_cast<uint8_t>(code - kFirstFireworks);
  const std::vector<uint32_t> viewers = ShowViewers(*own);
  const int32_t x = own->GetX(), y = own->GetY();
  if (code >= kFirstFestivalFireworks) {
    // A festival barrage over the whole view, in the style of the item.
    const auto showKind = static_cast<uint8_t>(code - kTextFireworks);
    if (qel_MapCtrl) {
      qel_MapCtrl->FBarrageStep = 0;
      qel_MapCtrl->FFireworkStyle = showKind;
      qel_MapCtrl->FFireworksOn = true;
    }
    if (qel_MsgSender)
      qel_MsgSender->SendCode142(5, Word(x), Word(y), grade, value, code, showKind, style, viewers,
                                 std::string());
    return;
  }
  if (code == kTextFireworks) {
    // Ten text shows at most: an eleventh neither shows nor goes out.
    if (!LaunchTextFirework(x, y, kTextShowSize, OneTo(kTextShowColours), kTextShowBurst,
                            FFireworksText))
      return;
    if (qel_MsgSender)
      qel_MsgSender->SendCode142(2, Word(x), Word(y), grade, value, code, kind, style, viewers,
                                 FFireworksText);
    return;
  }
  // A single show where the player clicked; the others see it at that map
  // point, which must lie on the map.
  if (!qel_MapCtrl || !qel_MenuHandler) return;
  qel_MapCtrl->FBarrageStep = kSingleShowStep;
  qel_MapCtrl->FFireworksOn = true;
  const int32_t mouseX = qel_MenuHandler->MouseX, mouseY = qel_MenuHandler->MouseY;
  qel_MapCtrl->LaunchFireworks(mouseX, mouseY, kind, style);
  const int32_t mapX = mouseX + qel_MapCtrl->FViewX, mapY = mouseY + qel_MapCtrl->FViewY;
  if (mapX < 1 || mapY < 1 || !qel_MsgSender) return;
  qel_MsgSender->SendCode142(1, Word(mapX), Word(mapY), grade, value, code, kind, style, viewers,
                             std::string());
}

void Tqel_CommandForm::RecordArtsConfirmed(bool ok, int32_t) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode152(5);
}

// ---------------------------------------------------------- auction lookup

void Tqel_CommandForm::AskLookUpItem() {
  // The drop-down offers the names of the look-up file, most recent first;
  // its editor takes the 30 bytes a name may have.
  Tqel_CommandForm* panel = this;
  AskDropDownText(
      TDropDownKind::LookUp,
      plat::Utf8ToGbk(
          "请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，"
          "效用直到下线，费用一万。输入0取消上次查询，不收费)"),
      [panel](bool ok, const std::string& text) { panel->LookUpItemEntered(ok, text); });
}

void Tqel_CommandForm::LookUpItemEntered(bool ok, const std::string& text) {
  if (!ok || text.empty() || !qel_MsgSender) return;
  size_t b = 0, e = std::min<size_t>(text.size(), 32);
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (text.substr(b, e - b) == "0") {
    qel_MsgSender->SendCode148(17, 0, 0, TRequestBody().u16(0).s);
    return;
  }
  const uint16_t index = FindItemIndexByName(text);
  if (index == 0) {
    TellPlayerUtf8("无此物品");
    return;
  }
  const ItemRecord& r = qel_ItemTable[index];
  const uint8_t cls = r.DropClass;
  if (cls == 4 || cls == 5 || cls == 8 || cls == 9 || cls == 12) {
    TellPlayerUtf8("所查询的物品是不可拍卖的");
    return;
  }
  FLookUpItemName = text;
  qel_MsgSender->SendCode148(17, 0, 0, TRequestBody().u16(r.Code).s);
  RememberLookUpItem();
}

void Tqel_CommandForm::RememberLookUpItem() {
  const std::string text = LookUpFileWithName(ReadLookUpNames(), FLookUpItemName);
  if (text.empty()) return;
  // The write goes to a new file that then replaces the old, so a failed
  // write leaves the old list as it was; the writer thread does it.
  plat::WriteWholeFileSoon(LookUpItemFilePath(), text);
}
