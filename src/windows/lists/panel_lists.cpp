#include "windows/lists/panel_lists.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "net/net_utils.h"
#include "platform/fs.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/hud/small_buttons.h"
#include "world/man/flash_pics.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/effect_manager.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kLightRequestSub = 0x3A, kLightRemove = 0x03;  // request 159
constexpr uint16_t kPanelWhite = 0xFFFF, kPanelYellow = 0xFFE0, kPanelCyan = 2047;
constexpr const char* kPillNames[3] = {"杀气不减丹", "练功丹", "内力不减丹"};
// Effect names are listed in a 16-byte column; longer than 20 they are not
// listed at all.
constexpr size_t kTimedNameMost = 20, kTimedNamePadBelow = 15, kTimedNameColumn = 16;

TFlashPicSlots* OwnFlashPics() {
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? &own->FFlashPics : nullptr;
}

std::string FlashSetName(const TSingleFlashPicDraw& d) {
  const TSingleFlashPicMem* set = d.GetPicture();
  return set && set->Record ? set->Record->DisplayName : std::string();
}

const TSingleFlashPicDraw* OwnFlashShowing(int32_t id) {
  TFlashPicSlots* slots = OwnFlashPics();
  if (!slots) return nullptr;
  for (const TSingleFlashPicDraw& d : *slots)
    if (!d.IsEmpty() && d.GetId() == id) return &d;
  return nullptr;
}

// The effect lists' common frame: a large cyan title, a yellow header and
// white lines.
TMorv_Form& EffectListFrame(int32_t width, const char* picture, const char* title,
                            const char* header, int32_t headerX, int32_t indent) {
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(290, 85, width, 300);
  f.FPicName = picture;
  f.FTitle = lc::Gbk(title);
  f.FLargeTitle = true;
  f.FTitleColor = kPanelCyan;
  f.FHeader1 = lc::Gbk(header);
  f.FHeader1Color = kPanelYellow;
  f.FHeader1X = static_cast<uint8_t>(headerX);
  f.FLineColor = kPanelWhite;
  f.FLineIndent = static_cast<uint8_t>(indent);
  return f;
}

}  // namespace

int32_t Tqel_CommandForm::LoadTips() {
  if (!FTipsLoaded) {
    // Read once: a missing file is looked for again, an empty one is not.
    std::string bytes;
    if (plat::ReadWholeFile(qel_SharePath + kTipFilePath, bytes)) {
      FTipsLoaded = true;
      std::string problem;
      FTips = ParseTipFile(bytes, problem);
      if (!problem.empty()) WriteErrorLogLine("tips file: " + problem);
    }
  }
  return static_cast<int32_t>(FTips.size());
}

void ShowTipList() {
  if (!qel_MorvForm || !qel_CommandForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(260, 150, 353, 217);
  f.FCloseButton->SetBounds(315, 20, 16, 16);
  f.FPicName = "amuse21";
  f.FTitle = lc::Gbk("柏老师的小提醒");
  f.FLineColor = 2113;
  f.FCloseOnClick = false;
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnTipChosen(*list, line); };
  qel_CommandForm->LoadTips();
  for (const TipRecord& t : qel_CommandForm->FTips) {
    char line[128];
    std::snprintf(line, sizeof line, "%s.%-35s", t.Label.c_str(), t.Title.c_str());
    f.AddLine(line);
  }
  f.ShowForm(2);
}

void OnTipChosen(TMorv_Form&, int32_t line) {
  THobb_NormalForm::CloseWindow();
  if (!qel_CommandForm || line < 1 || static_cast<size_t>(line) > qel_CommandForm->FTips.size())
    return;
  const std::string& text = qel_CommandForm->FTips[static_cast<size_t>(line - 1)].Text;
  if (text.empty()) return;
  THobb_NormalForm& panel = NewHobbNormalForm(0);
  panel.SetBounds(280, 112, 316, 288);
  panel.SetPicture("add014");
  panel.SetTipLineGap(10);
  panel.FCloseButton->SetBounds(292, 8, 16, 16);
  panel.SetTipText(text, kPanelYellow, 0, 10, 10);
  panel.Display();
}

void ShowLightEffectList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = EffectListFrame(260, "add010", "显示光影信息", "光影名称", 64, 15);
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnLightEffectChosen(*list, line); };
  FillLightEffectList(f);
  f.ShowForm(2);
}

void FillLightEffectList(TMorv_Form& list) {
  list.ClearLines();
  // FEffectIds: the listed sets' ids by line.
  list.FLineTags.assign(3, 0);
  TFlashPicSlots* slots = OwnFlashPics();
  if (!slots) return;
  size_t n = 0;
  for (const TSingleFlashPicDraw& d : *slots) {
    if (!d.IsReady() || d.IsEmpty()) continue;
    list.AddLine(FlashSetName(d) + "  " + d.FormatRemaining());
    list.FLineTags[n++] = d.GetId();
  }
}

void OnLightEffectChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > 3) return;
  const int32_t id = lc::Code(list, line - 1);
  if (id == 0) return;
  // The effect may have run out since the list was filled.
  const TSingleFlashPicDraw* d = OwnFlashShowing(id);
  if (!d || !d->IsReady()) return;
  TMorv_Form* target = &list;
  const std::string prompt = lc::Gbk("是否要删除光影[") + FlashSetName(*d) + "]";
  lc::Ask(id, prompt, [target](int32_t tag) { OnLightEffectDeleteConfirmed(*target, true, tag); });
}

void OnLightEffectDeleteConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  // The request carries 16 bits: a larger id would name another effect.
  if (tag >= 0 && tag <= 0xFFFF)
    lc::Send(lc::TBody().u8(159).u8(kLightRequestSub).u8(kLightRemove).u16(tag));
  else
    WriteErrorLogLine("light effect " + std::to_string(tag) + " cannot be named in the request");
  list.CloseForm();
}

void ShowTimedEffectList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = EffectListFrame(290, "add011", "效果", "效果名称", 30, 25);
  f.FHeader2 = lc::Gbk("剩余时间");
  f.FHeader2Color = kPanelYellow;
  f.FHeader2X = 157;
  FillTimedEffectList(f, LocalTimeMs64());
  f.ShowForm(2);
}

void FillTimedEffectList(TMorv_Form& list, int64_t nowMs) {
  if (qel_Role1) {
    for (size_t i = 0; i < qel_Role1->FTimedPills.size(); ++i) {
      const auto& pill = qel_Role1->FTimedPills[i];
      if (!pill || !pill->Active) continue;
      const int64_t elapsed = (nowMs - pill->StartMs) / 1000;
      if (elapsed >= pill->Seconds) continue;
      AddTimedLine(list, lc::Gbk(kPillNames[i]), (pill->Seconds - elapsed) * 1000);
    }
  }
  if (!EffectManager1) return;
  for (int n = 1; n <= EffectManager1->GetCount(); ++n) {
    const TEffectOperator* slot = EffectManager1->GetSlot(n);
    if (!slot || !slot->Active()) continue;
    const TEffectRecord* record = slot->GetEffectRecord();
    AddTimedLine(list, record ? record->ListName : std::string(), slot->Record().RemainingMs);
  }
}

void AddTimedLine(TMorv_Form& list, const std::string& name, int64_t ms) {
  if (name.size() > kTimedNameMost) return;
  std::string line = name;
  if (line.size() < kTimedNamePadBelow) line.resize(kTimedNameColumn, ' ');
  std::string time;
  FormatDurationMs(ms, false, time);
  list.AddLine(line + time);
}
