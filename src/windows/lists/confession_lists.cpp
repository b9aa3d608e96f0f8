#include "windows/lists/confession_lists.h"

#include <algorithm>
#include <exception>

#include "gui/widgets/morv_scroll_bar.h"
#include "windows/chat/note_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/social_windows_service.h"
#include "windows/lists/spar_lists.h"
#include "windows/dialogs/valent_note_pop.h"
#include "world/lists/confession_board.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kBoardRequest = 0x31, kBoardSub = 0xAA;
constexpr uint8_t kBoardRanking = 1, kBoardList = 3, kBoardDelete = 4, kBoardCheer = 5;
constexpr size_t kBoardLineBytes = 25;
constexpr size_t kConfessorColumn = 12, kTargetColumn = 11;
constexpr uint32_t kBoardFee = 10000, kPostMoney = 100000;
constexpr uint16_t kLetterPaper = 37280, kPostedSeal = 64588, kCheerToken = 64589;
// The timed dialog's Cancel button where it stands when nothing moved it.
constexpr int32_t kTimedCancelHome = 107;

void SendBoard(uint8_t what) {
  lc::Send(lc::TBody().u8(kBoardRequest).u8(kBoardSub).u8(what));
}

std::string BoardPadded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

uint32_t BoardMoney() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

bool BoardHolds(uint16_t item) {
  return qel_Role1 && qel_Role1->CountItemEntries(item) > 0;
}

// The ranking's and the list's common frame.
TMorv_Form& BoardList(int32_t left, const char* title) {
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(left, 140, 280, 295);
  f.FPicName = "cwugon2";
  f.FTitle = lc::Gbk(title);
  f.FLargeTitle = true;
  f.FTitleColor = 1344;
  f.FTitleY = 30;
  f.FLineColor = 31;
  f.FLineIndent = 40;
  f.FHeader1 = lc::Gbk("告白者") + std::string(6, ' ') + lc::Gbk("对象") + std::string(6, ' ') +
               lc::Gbk("人气");
  f.FHeader1Color = 2113;
  f.FHeader1X = 40;
  f.FScrollBar->SetBounds(272, 70, 15, 230);
  return f;
}

void ShowBoardList(TMorv_Form& f) {
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(80);
}

void ShowRanking() {
  TMorv_Form& f = BoardList(170, "告白排行榜");
  TMorv_Form* list = &f;
  f.OnLineHover = [list](int32_t index) { ShowConfessionDetail(*list, index); };
  for (const ConfessionRecord& r : ConfessionRanking) {
    if (r.Id == 0) break;
    f.AddLine(BoardPadded(r.Confessor, kConfessorColumn) + BoardPadded(r.Target, kTargetColumn) +
              std::to_string(r.Popularity));
  }
  ShowBoardList(f);
}

void ShowCheerList() {
  TMorv_Form& f = BoardList(230, "告白名单");
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnConfessionCheerChosen(*list, line); };
  for (const ConfessionEntry& e : ConfessionList) {
    if (e.RoleId == 0) break;
    f.AddLine(BoardPadded(e.Confessor, kConfessorColumn) + BoardPadded(e.Target, kTargetColumn) +
              std::to_string(e.Popularity));
  }
  ShowBoardList(f);
}

void AskPost() {
  if (ConfessionListCount >= 999)
    return TellPlayerUtf8("『告白名额已满，请等待有空的名额，再告白。』");
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  for (const ConfessionEntry& e : ConfessionList)
    if (e.RoleId != 0 && e.RoleId == own) return TellPlayerUtf8("您已经告白过了");
  if (!BoardHolds(kLetterPaper) || BoardHolds(kPostedSeal) || BoardMoney() < kPostMoney)
    return TellPlayerUtf8("您的条件不符合，请参考月老的刊登告白教学。");
  if (qel_SocialWindowsService) qel_SocialWindowsService->OpenConfessionComposer();
}

}  // namespace

std::vector<std::string> CutConfessionLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0, at = 0;
  while (at < text.size()) {
    at += static_cast<uint8_t>(text[at]) > 0x7F ? 2 : 1;
    if (at - start >= kBoardLineBytes) {
      at = std::min(at, text.size());
      lines.push_back(text.substr(start, at - start));
      start = at;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void ShowConfessionMenu() {
  if (!qel_MorvForm) return;
  OpenConfessionMenu();
  SendBoard(kBoardRanking);
  SendBoard(kBoardList);
}

void OpenConfessionMenu() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 120, 238, 210);
  f.FPicName = "add005";
  f.FTitle = lc::Gbk("您要使用下列哪一项功能");
  f.FTitleColor = 1397;
  f.FLineColor = 31;
  f.FLineIndent = 0;
  for (const char* option : {"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"})
    f.AddLine(lc::Gbk(option));
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnConfessionMenuChosen(*list, line); };
  f.ShowForm(1);
  f.SetPageLines(30);
  f.SetTextTop(70);
  ConfessionRankingCount = 0;
  ConfessionListCount = 0;
}

void OnConfessionMenuChosen(TMorv_Form& list, int32_t line) {
  list.CloseForm();
  switch (line) {
    case 1:
      SendBoard(kBoardRanking);
      if (ConfessionRankingCount == 0) return TellPlayerUtf8("目前没有任何告白");
      return ShowRanking();
    case 2:
      return AskPost();
    case 3:
      SendBoard(kBoardList);
      if (ConfessionListCount == 0) return TellPlayerUtf8("目前没有任何告白");
      return ShowCheerList();
    case 4:
      return AskTimedQuestion(0, lc::Gbk("确定要删除告白？ 需要手续费1万两。"), 0, true,
                              kTimedCancelHome,
                              [](bool ok, int32_t) { OnConfessionDeleteConfirmed(ok); });
    default:
      return;
  }
}

void ShowConfessionDetail(TMorv_Form& list, int32_t index) {
  TValentNotePop* pop = list.FNotePop;
  if (!pop) return;
  if (index < 0 || index >= static_cast<int32_t>(kConfessionRankingMax)) {
    pop->SetVisible(false);
    return;
  }
  try {
    pop->ClearDetail();
    const ConfessionRecord& r = ConfessionRanking[static_cast<size_t>(index)];
    if (r.Id == 0) return;
    std::vector<std::string>& lines = pop->FDetailLines;
    lines.push_back("");
    lines.push_back(lc::Gbk("告白者：") + r.Confessor);
    lines.push_back(lc::Gbk("对象 ： ") + r.Target);
    lines.push_back(lc::Gbk("标题：") + r.Subject);
    for (std::string& l : CutConfessionLines(lc::Gbk("内容：") + r.Content)) lines.push_back(std::move(l));
    lines.push_back("");
    if (!r.Reply.empty()) {
      lines.push_back(r.Target + lc::Gbk(" 的回覆："));
      for (std::string& l : CutConfessionLines(r.Reply)) lines.push_back(std::move(l));
    }
    pop->ShowDetail();
  } catch (const std::exception&) {
    pop->SetVisible(false);
  }
}

void OnConfessionDeleteConfirmed(bool ok) {
  if (!ok) return;
  if (BoardMoney() < kBoardFee) return TellPlayerUtf8("身上金钱不足。");
  SendBoard(kBoardDelete);
}

void OnConfessionCheerChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(kConfessionListMax)) return;
  const ConfessionEntry& e = ConfessionList[static_cast<size_t>(line - 1)];
  if (e.RoleId == 0 || e.Confessor.empty()) return;
  AskTimedQuestion(e.RoleId, lc::Gbk("确定要为") + e.Confessor + lc::Gbk("加油？") + lc::Gbk("需要手续费1万两"),
                   0, true, kTimedCancelHome, [](bool ok, int32_t tag) { OnConfessionCheerConfirmed(ok, tag); });
  list.CloseForm();
}

void OnConfessionCheerConfirmed(bool ok, int32_t roleId) {
  if (!ok) return;
  if (!BoardHolds(kCheerToken)) return TellPlayerUtf8("您今日已经加油过了。");
  if (BoardMoney() < kBoardFee) return TellPlayerUtf8("身上金钱不足");
  lc::Send(lc::TBody().u8(kBoardRequest).u8(kBoardSub).u8(kBoardCheer).u32(roleId));
}
