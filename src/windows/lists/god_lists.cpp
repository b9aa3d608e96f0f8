#include "windows/lists/god_lists.h"

#include <string>

#include "foundation/tables/game_tables.h"
#include "windows/chat/note_form.h"
#include "windows/lists/list_choice_support.h"
#include "world/role/guardian_gods.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kGodRequest = 0x31;
constexpr uint8_t kGodOffer = 0x8D, kGodFlower = 0x8E, kGodShrine = 0x94, kGodDismiss = 0x95;
constexpr uint8_t kGodCharm = 0xAC;
constexpr uint16_t kGodFlowerItem = 37185;
constexpr uint8_t kGodTopLevel = 10;

// A kind outside the table's six names shows no name.
std::string GodName(uint8_t kind) {
  return GuardianGodNames.HasPosition(kind) ? GuardianGodNames.At(kind) : std::string();
}

// The slot a line of a god list names, 0 past the list.
int32_t GodSlotOfLine(const TMorv_Form& list, int32_t line) {
  return lc::Code(list, line - 1);
}

void ShowGodCharmList(const char* header, bool level, void (*chosen)(TMorv_Form&, int32_t)) {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.FPicName = "cwugon1";
  f.SetBounds(290, 115, 274, 184);
  f.FTitleY = 35;
  f.FHeader1Y = 64;
  f.FHeader1X = 64;
  f.FLineIndent = 72;
  f.FTitleColor = 31;
  f.FHeader1Color = 0xF800;
  f.FLineColor = 2113;
  f.FTitle = lc::Gbk("请选择守护神");
  f.FHeader1 = lc::Gbk(header);
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const TGuardianGod& g = *qel_GuardianGods.Slot(slot);
    if (g.Kind == 0) continue;
    const std::string value =
        level ? std::to_string(g.Level) + "/10" : std::to_string(g.Devotion) + "/100";
    f.AddLine(GodName(g.Kind) + "    " + value);
    f.FLineTags.push_back(slot);
  }
  TMorv_Form* list = &f;
  f.OnLineClick = [list, chosen](int32_t line) { chosen(*list, line); };
  f.ShowForm(1);
  f.SetTextTop(93);
  f.SetPageLines(25);
}

// The confirmation family: "确定选择「name」？" with the line as tag; OK
// sends with the slot of that line.
void AskGodConfirm(TMorv_Form& list, int32_t line, void (*confirmed)(TMorv_Form&, bool, int32_t)) {
  if (GodSlotOfLine(list, line) == 0) return;  // past the list
  TMorv_Form* target = &list;
  lc::Ask(line, lc::Chosen(lc::Name(list, line - 1)),
          [target, confirmed](int32_t tag) { confirmed(*target, true, tag); });
}

void SendGodSlot(TMorv_Form& list, int32_t tag, lc::TBody body) {
  const int32_t slot = GodSlotOfLine(list, tag);
  if (slot == 0) return;
  lc::Send(body.u8(slot));
}

}  // namespace

void ShowGodDevotionList() {
  ShowGodCharmList(" 守护神    虔诚度", false, &OnGodDevotionChosen);
}

void ShowGodLevelList() {
  ShowGodCharmList(" 守护神    等级", true, &OnGodLevelChosen);
}

void OnGodOfferChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > list.FLineTags.size()) return;
  lc::Send(lc::TBody()
               .u8(kGodRequest)
               .u8(kGodOffer)
               .u16(lc::Code(list, line - 1))
               .u8(qel_GuardianGods.Current));
}

void OnGodFlowerChosen(TMorv_Form&, int32_t) {
  lc::Send(lc::TBody().u8(kGodRequest).u8(kGodFlower).u16(kGodFlowerItem).u8(qel_GuardianGods.Current));
}

void OnGodEnshrineChosen(TMorv_Form& list, int32_t line) {
  AskGodConfirm(list, line, &OnGodEnshrineConfirmed);
}

void OnGodRecallChosen(TMorv_Form& list, int32_t line) {
  AskGodConfirm(list, line, &OnGodRecallConfirmed);
}

void OnGodDismissChosen(TMorv_Form& list, int32_t line) {
  AskGodConfirm(list, line, &OnGodDismissConfirmed);
}

void OnGodEnshrineConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (ok) SendGodSlot(list, tag, lc::TBody().u8(kGodRequest).u8(kGodShrine).u8(1));
}

void OnGodRecallConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (ok) SendGodSlot(list, tag, lc::TBody().u8(kGodRequest).u8(kGodShrine).u8(2));
}

void OnGodDismissConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (ok) SendGodSlot(list, tag, lc::TBody().u8(kGodRequest).u8(kGodDismiss));
}

void OnGodDevotionChosen(TMorv_Form& list, int32_t line) {
  SendGodSlot(list, line, lc::TBody().u8(kGodRequest).u8(kGodCharm).u16(kDevotionCharm));
}

void OnGodLevelChosen(TMorv_Form& list, int32_t line) {
  const TGuardianGod* god = qel_GuardianGods.Slot(GodSlotOfLine(list, line));
  if (!god) return;
  if (god->Level >= kGodTopLevel) return TellPlayerUtf8("守护神等级已达上限");
  SendGodSlot(list, line, lc::TBody().u8(kGodRequest).u8(kGodCharm).u16(kLevelCharm));
}
