// The list-choice dialog's equipment lists: a tool item used on equipment
// (a repair kit, a drill, an inlay remover, a doubling or exchange item)
// lists the pieces the tool accepts, and a click sends the work request for
// that piece.
#include <algorithm>
#include <string>

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_info_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/items/item_classes.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kListRepair = 1, kListPick = 2, kListRepair2 = 37419;
constexpr size_t kListMaxListed = TMorv_Form::kLineItemRecs;
constexpr uint16_t kListHintColour = 31;

bool ListIn(int32_t v, int32_t a, int32_t b) {
  return v >= a && v <= b;
}

// The strengthening level an item reports; false when it reports none.
bool ListEnhancementLevel(uint16_t item, int& level) {
  level = 0;
  return GetItemEnhancement(item, level);
}

// Byte n of the strengthening record of a value; -1 without record.
int ListEnhanceByte(uint16_t value, size_t n) {
  const int i = IndexOfEnhanceRecipe(value);
  if (i < 1 || i > kMaxEnhanceRecipes) return -1;
  const EnhanceRecipeRecord& r = qel_EnhanceRecipes[static_cast<size_t>(i - 1)];
  if (n < 2) return n == 0 ? (r.Code & 0xFF) : (r.Code >> 8);
  return n - 2 < sizeof(r.Data) ? r.Data[n - 2] : -1;
}

int ListHolesDrilled(uint16_t value) {
  const int b = ListEnhanceByte(value, 5);
  return b < 0 ? 0 : b;
}

// Holes in the state word: bits 2-3.
int ListHolesOfValue(uint16_t value) {
  return (value >> 2) & 3;
}

void ListSend(const TNetCommon_Write& w) {
  if (qel_Commute) qel_Commute->Send(w.Data());
}

void ListWriteTriple(TNetCommon_Write& w, const ItemLineRec& it) {
  w.WriteWord(it.ItemNo);
  w.WriteWord(it.Value);
  w.WriteByte(it.Grade);
}

// The hover picture and the two lines of hole counts beside the list.
void ListDrawHoleInfo(const TMorv_Form& f, int holes, int limit) {
  if (!qel_BackSurface) return;
  DrawUiPic(f.FContext, f.Left + 298, f.Top, true);
  if (!qel_Chinese) return;
  if (holes >= limit) {
    qel_Chinese->DrawText(f.Left + 315, f.Top + 30, 0, kListHintColour, 0, 168, 16,
                          plat::Utf8ToGbk("已经到该物品最大上限无法使用"), *qel_BackSurface, true);
    return;
  }
  qel_Chinese->DrawText(f.Left + 312, f.Top + 30, 0, kListHintColour, 0, 168, 16,
                        plat::Utf8ToGbk("目前该装备打洞数: ") + std::to_string(holes),
                        *qel_BackSurface, true);
  qel_Chinese->DrawText(f.Left + 312, f.Top + 60, 0, kListHintColour, 0, 168, 16,
                        plat::Utf8ToGbk("该装备洞数上限: ") + std::to_string(limit),
                        *qel_BackSurface, true);
}

}  // namespace

// The item pop-up of a hovered list line, unless it already shows it.
void ShowTaggedItemInfo(TMorv_Form& form, int32_t line) {
  if (line < 0 || static_cast<size_t>(line) >= form.FLineTags.size() || !qel_ItemInfoForm1) return;
  const auto n = static_cast<size_t>(line);
  const auto code = static_cast<uint16_t>(form.FLineTags[n]);
  const auto value = static_cast<uint16_t>(n < form.FLineValues.size() ? form.FLineValues[n] : 0);
  const auto grade = static_cast<uint8_t>(n < form.FLineValues2.size() ? form.FLineValues2[n] : 0);
  if (qel_ItemInfoForm1->Visible && qel_ItemInfoForm1->FCode == code &&
      qel_ItemInfoForm1->FValue == value && qel_ItemInfoForm1->FGrade == grade)
    return;
  qel_ItemInfoForm1->ShowItemInfo(code, value, grade, 210, 80, -1);
}

bool TMorv_Form::IsEquipmentListed(uint16_t item, uint16_t /*value*/, uint8_t grade) const {
  int level = 0;
  const int32_t kind = FContext2;
  if (kind == kListRepair || ListIn(kind, 37415, 37417) || kind == kListRepair2)
    return ListEnhancementLevel(item, level) && level != 0;
  if (kind == kListPick) return item == FContext3 && grade == GetItemRecord(item).StandardGrade;
  if (ListIn(kind, 37407, 37414)) return ListEnhancementLevel(item, level) && level == kind - 37406;
  if (ListIn(kind, 37512, 37515)) return GetRefineGroup(item) == kind - 37511;
  return false;
}

void TMorv_Form::ShowEquipChoice(int32_t kind) {
  const bool known = kind == kListRepair || kind == kListRepair2 || kind == kListPick ||
                     ListIn(kind, 37407, 37417) || ListIn(kind, 37512, 37515);
  // A kind outside the lists leaves the dialog as it was.
  if (!known) return;
  FContext2 = kind;
  SetBounds(280, 140, 275, 326);
  FPicName = "cwugon2";
  if (FCloseButton) FCloseButton->SetBounds(260, 18, 16, 16);
  FTitle = plat::Utf8ToGbk("请选择武器装备");
  if (kind == kListRepair || kind == kListRepair2) {
    OnLineHover = [this](int32_t n) { ShowTaggedItemInfo(*this, n); };
    OnLineClick = [this](int32_t n) { RepairClicked(n); };
  } else if (kind == kListPick) {
    OnLineHover = [this](int32_t n) { ShowTaggedItemInfo(*this, n); };
    OnLineClick = [this](int32_t n) { EquipmentPicked(n); };
  } else if (ListIn(kind, 37407, 37414)) {
    OnLineHover = [this](int32_t n) { ShowSocketInfo(n); };
    OnLineClick = [this](int32_t n) { AddSocketClicked(n); };
  } else if (ListIn(kind, 37415, 37417)) {
    OnLineHover = [this](int32_t n) { ShowTaggedItemInfo(*this, n); };
    OnLineClick = [this](int32_t n) { RemoveInlayClicked(n); };
  } else {
    OnLineHover = [this](int32_t n) { ShowTaggedItemInfo(*this, n); };
    OnLineClick = [this](int32_t n) { EnhanceClicked(n); };
  }
  size_t listed = 0;
  if (qel_Role1)
    for (int bag = 1; bag <= 4 && listed < kListMaxListed; ++bag)
      for (int i = 0; i < qel_Role1->FBagLength[bag] && listed < kListMaxListed; ++i) {
        const BagEntry& e = qel_Role1->Bag(bag)[i];
        if (e.ItemCode == 0 || !IsEquipmentListed(e.ItemCode, e.Value, e.Grade)) continue;
        AddLine(GetItemRecord(e.ItemCode).Name.Text());
        SetLineItem(listed++, ItemLineRec{e.ItemCode, e.Value, e.Grade});
      }
  FLineData.clear();
  FLineTags.clear();
  FLineValues.clear();
  FLineValues2.clear();
  for (size_t n = 0; n < listed; ++n) {
    const ItemLineRec it = LineItem(n);
    FLineData.push_back(GetItemRecord(it.ItemNo).Name.Text());
    FLineTags.push_back(it.ItemNo);
    FLineValues.push_back(it.Value);
    FLineValues2.push_back(it.Grade);
  }
  FTitleColor = 2113;
  FTitleY = 42;
  FLineColor = 31;
  if (FContext == 0 && qel_CachePicDB) FContext = qel_CachePicDB->IndexOfPic("add004");
  ShowForm(2);
  SetPageLines(20);
  SetTextTop(58);
}

void TMorv_Form::RepairClicked(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  if (it.Grade >= GetItemRecord(it.ItemNo).StandardGrade) {
    TellPlayerUtf8("此物品良率完整,无须修复");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(159);
  w.WriteByte(57);
  ListWriteTriple(w, it);
  w.WriteByte(FContext2 == kListRepair2 ? 2 : 1);
  ListSend(w);
}

void TMorv_Form::EquipmentPicked(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0 || !qel_MsgSender) return;
  // The value is the opener's: nothing in the protocol opens list kind 2
  // yet, so it stays as the list was reset.
  qel_MsgSender->SendCode27(static_cast<uint16_t>(FContext4), it.ItemNo, it.Value, it.Grade);
}

void TMorv_Form::AddSocketClicked(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  int limit = 0;
  ListEnhancementLevel(it.ItemNo, limit);
  if (ListHolesDrilled(it.Value) >= limit) {
    TellPlayerUtf8("已经到该物品最大上限无法使用");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(49);
  w.WriteByte(187);
  w.WriteByte(1);
  ListWriteTriple(w, it);
  w.WriteWord(static_cast<uint16_t>(FContext2));
  ListSend(w);
}

void TMorv_Form::RemoveInlayClicked(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  const size_t stoneByte = FContext2 == 37415 ? 18 : FContext2 == 37416 ? 14 : 10;
  if (ListEnhanceByte(it.Value, stoneByte) <= 0) {
    TellPlayerUtf8("无法敲除，没有相对应的镶嵌石");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(49);
  w.WriteByte(187);
  w.WriteByte(2);
  ListWriteTriple(w, it);
  w.WriteWord(static_cast<uint16_t>(FContext2));
  ListSend(w);
}

void TMorv_Form::EnhanceClicked(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  if (it.Value >= 18) {
    TellPlayerUtf8("已达上限");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(49);
  w.WriteByte(191);
  w.WriteWord(static_cast<uint16_t>(FContext2));
  ListWriteTriple(w, it);
  ListSend(w);
}

void TMorv_Form::ShowSocketInfo(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line));
  if (line < 0 || it.ItemNo == 0) return;
  int limit = 0;
  ListEnhancementLevel(it.ItemNo, limit);
  ListDrawHoleInfo(*this, ListHolesDrilled(it.Value), limit);
}

void TMorv_Form::SendAddSocket(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  // The state word has room for three holes: a fourth cannot be drilled,
  // whatever a record's maximum says.
  const int32_t most = std::min<int32_t>(GetItemRecord(it.ItemNo).SectNumber, 3);
  if (ListHolesOfValue(it.Value) >= most) {
    TellPlayerUtf8("已经到该物品最大上限无法使用");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub81(it.ItemNo, it.Value, it.Grade);
}

void TMorv_Form::SendWeaponSocket(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  int limit = 0;
  if (GetSocketClass(it.ItemNo, limit) == 0) return;
  if (ListHolesOfValue(it.Value) >= limit) {
    TellPlayerUtf8("已经到该物品最大上限无法使用");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(49);
  w.WriteByte(184);
  ListWriteTriple(w, it);
  ListSend(w);
}

void TMorv_Form::SendWeaponExchange(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line - 1));
  if (line < 1 || it.ItemNo == 0) return;
  int limit = 0;
  const int cls = GetSocketClass(it.ItemNo, limit);
  if (cls == 0) return;
  const ItemRecord& rec = GetItemRecord(it.ItemNo);
  if (it.Grade < rec.StandardGrade) {
    TellPlayerUtf8("完整物品方可置换");
    return;
  }
  int effect = 0;
  for (int32_t v : {rec.EffectCode1, rec.EffectCode2, rec.EffectCode3})
    if (effect == 0 && ListIn(v / 100, 21, 23)) effect = v / 100;
  if (effect == 0) return;
  TNetCommon_Write w;
  w.WriteByte(49);
  w.WriteByte(185);
  w.WriteByte(cls);
  w.WriteByte(effect - 20);
  ListWriteTriple(w, it);
  ListSend(w);
}

void TMorv_Form::ShowSocketCount(int32_t line) {
  const ItemLineRec it = LineItem(static_cast<size_t>(line));
  if (line < 0 || it.ItemNo == 0) return;
  int limit = 0;
  if (GetSocketClass(it.ItemNo, limit) == 0) limit = GetItemRecord(it.ItemNo).SectNumber;
  ListDrawHoleInfo(*this, ListHolesOfValue(it.Value), limit);
}

void TMorv_Form::AskDoubleMaterial(int32_t line) {
  if (line < 1 || !qel_OKCancelForm) return;
  const uint16_t item = LineItemNo(static_cast<size_t>(line - 1));
  qel_OKCancelForm->Ask(
      line,
      plat::Utf8ToGbk("确定要加倍吗?(") + GetItemRecord(item).Name.Text() + plat::Utf8ToGbk(")"),
      [this](bool ok, int32_t tag) { DoubleItemConfirmed(ok, tag); });
}

void TMorv_Form::DoubleItemConfirmed(bool ok, int32_t tag) {
  if (!ok || tag < 1 || !qel_MsgSender) return;
  qel_MsgSender->SendCode158Sub79(LineItemNo(static_cast<size_t>(tag - 1)));
}
