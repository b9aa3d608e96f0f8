// The cursor's armed actions: what a left press performs, what a right press
// cancels, the repeat on a right press on nothing, and the life-skill work
// and practice steps that run through the cursor's kind.
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "gui/cursor/map_object.h"

using namespace cursor_kind;

namespace {

Tqel_MapObject* HoveredObject() {
  return qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
}

Tqel_MapObject* HoveredItemNpc() {
  Tqel_MapObject* o = HoveredObject();
  return o && o->ObjectClass == TMapObjectClass::ItemNpc ? o : nullptr;
}

bool IsPracticeKind(int kind) {
  return kind == 47 || kind == 65 || kind == 67;
}

const char* const kPracticing = "修练中........";

}  // namespace

void Tqel_Cursor::ClickAction() {
  if (PickCallback) {
    // The callback may re-arm the cursor; it runs on its own copy.
    auto callback = PickCallback;
    callback();
  }
  LastAction = (Kind >= 20 && Kind <= 22) ? 20 : Kind == kSecondToolOn ? kSecondTool : Kind;
  const TPoint mouse = Mouse();
  const TPoint point = H().MapPoint(mouse.X, mouse.Y);
  switch (Kind) {
    case kToolWorking:
      if (Tqel_MapObject* npc = HoveredItemNpc()) {
        npc->Click();
        return;
      }
      break;
    case kCommand:
      SetKind(kArrow);
      LastAction = 0;
      H().RunPendingCommand(CommandArg1, CommandArg2, CommandArg3);
      break;
    case kCannon:
      if (InSeaSafeZone(point.X, point.Y))
        H().AddNotice(plat::Utf8ToGbk("安全区域不能炮击"));
      else
        H().SendCannonShot(point.X, point.Y);
      H().EndFireMode();
      SetKind(kArrow);
      LastAction = 0;
      break;
    case 52: {
      Tqel_MapObject* npc = HoveredItemNpc();
      SetKind(kArrow);
      LastAction = 0;
      if (H().DistanceFromOwnMan(point) <= 100) {
        if (npc) H().RunItemNpcAction(*npc);
      } else {
        H().AddNotice(plat::Utf8ToGbk("距离太远"));
      }
      break;
    }
    case 56:
    case 58:
    case kItemNpcWork:
      if (Tqel_MapObject* npc = HoveredItemNpc()) npc->Click();
      if (Kind == kItemNpcWork) return;
      SetKind(kArrow);
      LastAction = 0;
      break;
    case kThrow:
      // One throw a second; a press sooner only ends the armed action.
      if (LastShotTick != 0 && qel_NowTime - LastShotTick < 1000) break;
      H().SendThrow(point.X, point.Y);
      SetKind(kArrow);
      LastAction = 0;
      LastShotTick = qel_NowTime;
      break;
    case 59:
    case 102: {
      const int kind = Kind;
      if (Tqel_MapObject* npc = HoveredItemNpc())
        npc->Click();
      else if (!H().OwnsItemNpc(kind == 59 ? 4 : 6))
        H().CommandFallback(kind);
      SetKind(kArrow);
      LastAction = 0;
      return;
    }
    case 61:
      LoadSlot(61, "cursor\\Cur25_02.ani");
      SetKind(61);
      BeginPickTarget([this] { H().CommandPanelPick(61); });
      return;
    case 64:
      Reset();
      H().ClearMapMarks();
      break;
    case 70:
    case 71: {
      const int kind = Kind;
      SetKind(kArrow);
      LastAction = 0;
      Tqel_MapObject* man = HoveredObject();
      if (man && man->ObjectClass == TMapObjectClass::Man && !man->IsOwnMan) {
        H().UseItemOnMan(ActionItem, kind == 70 ? 11 : 18, *man);
        H().ClearShortcutSlot(ItemSlot);
        return;
      }
      break;
    }
    case 101:
      LoadSlot(101, "cursor\\Cur24_02.ani");
      SetKind(101);
      ActionItem = 101;
      BeginPickTarget([this] { H().CommandPanelPick(101); });
      return;
    default:
      break;
  }
  FinishClick();
}

void Tqel_Cursor::FinishClick() {
  if (Kind != kToolWorking && Kind != kSecondToolOn && Kind != kItemNpcWork)
    H().ClearRoleActionValue();
  if (Kind != kToolWorking && Kind != kItemNpcWork) {
    SetKind(kArrow);
    if (ItemSlot != -1) H().RefreshShortcutSlot(ItemSlot);
  }
  if (H().ListChoicePendingTag()) LastAction = 0;
}

void Tqel_Cursor::CancelAction() {
  LastAction = Kind;
  if (ItemSlot != -1 && H().ShortcutSlotInUse(ItemSlot)) H().RefreshShortcutSlot(ItemSlot);
  switch (Kind) {
    case 20:
    case 21:
      H().EndToolChoice();
      break;
    case kSecondTool:
    case kSecondToolOn:
      H().EndSecondToolChoice();
      break;
    case 6:
      H().ShowShipInvite();
      break;
    case kCommand:
      LastAction = 0;
      H().RunPendingCommand(CommandArg1, CommandArg2, CommandArg3);
      break;
    case kCannon:
      LastAction = 0;
      H().EndFireMode();
      break;
    case 50:
      H().AskCombinedArt(plat::Utf8ToGbk("请邀请合体技对象"));
      break;
    case 61:
      LastAction = 0;
      H().SendCode163Sub11();
      break;
    case 64:
      LastAction = 0;
      H().ClearMapMarkingFlag();
      break;
    case 101:
      LastAction = 0;
      break;
    default:
      break;
  }
  SetKind(kArrow);
  H().ClearRoleActionValue();
  if (H().ListChoicePendingTag()) LastAction = 0;
}

void Tqel_Cursor::RepeatAction() {
  if (LastAction == 0) return;
  const int32_t kind = LastAction;
  SetKind(kind);
  PickArmed = true;
  if (ItemSlot != -1 && H().SlotOnCurrentPage(ItemSlot)) H().EmptyShortcutSlot(ItemSlot);
  if (kind == kTool) H().SetMapWorkFlag();
  if (kind != kItemNpcWork) H().SetToolKind(H().HeldToolItem());
}

bool Tqel_Cursor::StartWork(int flag) {
  H().StampSceneActionStart();
  const bool energy = H().HasWorkEnergy();
  if ((energy && H().WorkCheckPasses()) || WorkKind == 4) {
    H().TakeWorkPosition();
    if (flag == 1) {
      H().SendWorkAction(1);
      H().SetSceneWorkStarted(true);
      H().StampSceneActionStart();
      SetKind(kToolWorking);
      WorkState = 1;
    } else {
      H().SendWorkAction(2);
    }
    return true;
  }
  H().SendWorkAction(3);
  H().AddNotice(plat::Utf8ToGbk(energy ? "取消做技能" : "(精力不足)无法工作"));
  WorkState = 0;
  H().ClearRoleWorkValue();
  Reset();
  return false;
}

void Tqel_Cursor::AfterWorkStep() {
  if (WorkState == 2) {
    StartWork(0);
    return;
  }
  if (WorkState == 1 || Kind == 48) return;
  H().SetSceneWorkStarted(false);
  SetActionMode(false);
  H().EndSceneAction();
}

void Tqel_Cursor::WorkAnswer(int type) {
  if (type == 1 && IsPracticeKind(Kind)) {
    H().AddNotice(plat::Utf8ToGbk("黄金PK时间不能使用"));
    Counter = 0;
    PracticeLock = 0;
  } else if (type == 2) {
    H().AddNotice(plat::Utf8ToGbk("条件不符，使用失败"));
  }
  AfterWorkStep();
}

void Tqel_Cursor::ActionProgress() {
  if (!IsPracticeKind(Kind)) return;
  // One practice step every five seconds.
  if (qel_NowTime - LastNoticeTick <= 5000) return;
  ++Counter;
  LastNoticeTick = qel_NowTime;
  if (Kind == 47) {
    if (Counter % 4 != 0) {
      H().AddNotice(plat::Utf8ToGbk(kPracticing));
    } else {
      const int entry = Counter / 12;
      if (entry >= 1 && entry <= 6) H().PracticeNotice(entry);
    }
    return;
  }
  if (Counter % 12 != 0) {
    H().AddNotice(plat::Utf8ToGbk(kPracticing));
    return;
  }
  const int q = Counter / 12;
  const int per = Kind == 65 ? 4 : 3;  // steps of twelve per entry
  if (q >= 1 && q <= 5 * per) H().PracticeNotice((q - 1) / per + 1);
}

void Tqel_Cursor::ActionDone() {
  switch (Kind) {
    case kEffectPick:
      H().HideInventoryWindow();
      break;
    case 40:
      H().SendCode148(11);
      break;
    case 41:
      H().SendCode148(22);
      break;
    case 60:
      H().SendCode148(7);
      break;
    case 66:
      H().SendCode148(5);
      break;
    case 78:
      H().SendTaggedActionEnd();
      break;
    case 45:
      H().TrainingNextStep(false);
      break;
    case 47:
    case 65:
    case 67:
      H().PracticeNotice(6);
      H().SendCode152Sub6();
      Counter = 0;
      PracticeLock = 0;
      break;
    case 48:
      if (!H().ContinueAutoCompose()) H().EndSceneAction();
      break;
    case kItemNpcWork:
      if (H().HasWorkEnergy()) {
        // The resource work goes on with the next step.
        H().StampSceneActionStart();
        H().ContinueResourceWork();
        return;
      }
      H().StopResourceWork();
      H().AddNotice(plat::Utf8ToGbk("(精力不足)好..累..喔...."));
      H().SetLifeSkillState(1);
      SetKind(kArrow);
      PickArmed = false;
      H().SetSceneWorkStarted(false);
      break;
    default:
      if (DisplayMode == 0 && Kind == kArrow) H().TrainingNextStep(true);
      break;
  }
  AfterWorkStep();
}
