#include "windows/lists/event_lists.h"

#include <algorithm>
#include <bit>
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "windows/hud/info_form_parts.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/chat/note_form.h"
#include "world/crafting_service.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kEventRequest = 0x31;
constexpr uint8_t kElixirSub = 0xAF, kElixirTake = 0x01, kElixirConvert = 0x07;
constexpr uint8_t kPlayTimeSub = 0x85, kOfflineStudySub = 0xB5, kTokenSub = 0xBD, kKeepRoleSub = 0xC3;
constexpr uint16_t kWorkshopRecipes = 201;
constexpr uint16_t kElixirBase = 37308;  // elixir n is item 37308 + n
constexpr int32_t kElixirCount = 5;

void SendEventQuery(uint8_t sub) {
  lc::Send(lc::TBody().u8(kEventRequest).u8(sub));
}

// The calendar date of a day count, without its time of day.
std::string DeletionDateText(double date) {
  const std::string text = StatusDateText(date);
  return text.substr(0, text.find(','));
}

// The command panel's two small query menus share their frame.
void ShowQueryMenu(const char* first, const char* second,
                   void (*chosen)(TMorv_Form&, int32_t)) {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(302, 228, 196, 144);
  f.FPicName = "add004";
  f.AddLine(lc::Gbk(first));
  f.AddLine(lc::Gbk(second));
  TMorv_Form* list = &f;
  f.OnLineClick = [list, chosen](int32_t line) { chosen(*list, line); };
  f.ShowForm(1);
  f.SetPageLines(30);
  f.SetTextTop(50);
}

}  // namespace

void ShowDeathNoticeMenu() {
  ShowQueryMenu("被杀公告", "杀人公告", &OnDeathNoticeChosen);
}

void ShowPlayTimeMenu() {
  ShowQueryMenu("查询防沉迷系统累积时间", "查询离线自修剩余时间  ", &OnPlayTimeQueryChosen);
}

void OnWorkshopChosen(TMorv_Form&, int32_t line) {
  if (line == 1) {
    if (qel_Cursor) qel_Cursor->SetKind(0);
    if (qel_CraftingService) qel_CraftingService->OpenForTool(kWorkshopRecipes);
  } else if (line == 2) {
    // The Tianqin enhancement takes the inlay window afresh.
    OpenFeatureWindow("THobb_Inlay", {2});
  }
}

void OnDeathNoticeChosen(TMorv_Form& list, int32_t line) {
  list.SetBounds(150, 120, 500, 400);
  list.FPicName = "ash005";
  list.FHeader1 = lc::Gbk("注:此公告只纪录最近期死亡资讯");
  list.FHeader1X = 15;
  list.FTitleColor = 0xF800;
  list.FHeader1Color = 0xF800;
  list.FLargeTitle = true;
  list.FLineColor = 31;
  list.FLineIndent = 15;
  list.FHighlight = false;
  list.MoveScrollBar(0, 10);
  if ((line == 1 || line == 2) && qel_NoteForm) {
    list.FTitle = lc::Gbk("死亡公告查询-") + lc::Gbk(line == 1 ? "被杀公告" : "杀人公告");
    for (const std::string& note : line == 1 ? qel_NoteForm->FDeathNotes : qel_NoteForm->FKillNotes)
      list.AddLine(note);
  }
  list.ShowForm(2);
}

void OnElixirChosen(TMorv_Form&, int32_t line) {
  if (line < 1 || line > kElixirCount) return;
  lc::Send(lc::TBody().u8(kEventRequest).u8(kElixirSub).u8(kElixirTake).u8(line));
}

void OnElixirConvertChosen(TMorv_Form& list, int32_t line) {
  // The list leaves the carried elixir out; without a carried one the
  // lines cannot be mapped to elixirs.
  const int32_t carried = list.FContext;
  if (carried < 1 || carried > kElixirCount || line < 1 || line >= kElixirCount) return;
  const int32_t elixir = line < carried ? line : line + 1;
  if (qel_Role1 && qel_Role1->CountItemEntries(static_cast<uint16_t>(kElixirBase + elixir)) != 0) return;
  lc::Send(lc::TBody().u8(kEventRequest).u8(kElixirSub).u8(kElixirConvert).u8(elixir));
}

void OnPlayTimeQueryChosen(TMorv_Form&, int32_t line) {
  if (line == 1) SendEventQuery(kPlayTimeSub);
  if (line == 2) SendEventQuery(kOfflineStudySub);
}

void OnTokenQueryChosen(TMorv_Form&, int32_t line) {
  if (line == 1 || line == 2) lc::Send(lc::TBody().u8(kEventRequest).u8(kTokenSub).u8(line));
}

void OnDeletionNoticeChosen(TMorv_Form&, int32_t line) {
  if (line == 4) SendEventQuery(kKeepRoleSub);
}

double qel_RoleDeletionDate = 0;

void HandleRoleDeletionNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string bytes = body.ReadBytes(8);
  const uint64_t bits =
      static_cast<uint64_t>(lebytes::U32(lebytes::Bytes(bytes), 0)) |
      static_cast<uint64_t>(lebytes::U32(lebytes::Bytes(bytes), 4)) << 32;
  qel_RoleDeletionDate = std::bit_cast<double>(bits);
  if (qel_RoleDeletionDate == 0 || !qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 140, 326, 295);
  f.FPicName = "cwugon2";
  f.FTitle = lc::Gbk("您的角色将于下列时间被删除");
  f.FTitleColor = 2113;
  f.FTitleY = 60;
  f.FHeader2 = DeletionDateText(qel_RoleDeletionDate);
  f.FHeader2Color = 2113;
  f.FHeader2Y = 90;
  const int32_t x = f.Width / 2 - 4 * static_cast<int32_t>(f.FHeader2.size());
  f.FHeader2X = static_cast<uint8_t>(std::clamp(x, 0, 255));
  f.FLineColor = 31;
  for (const char* line : {"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""})
    f.AddLine(lc::Gbk(line));
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnDeletionNoticeChosen(*list, line); };
  f.ShowForm(1);
}
