#include "features/social/friends/stop_listen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/shell/game_set.h"
#include "app/shell/per_character_files.h"
#include "app/stage_ctrl.h"
#include "features/social/mail/mail_forms.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

TMorv_StopListen* Morv_StopListen1 = nullptr;

namespace {

constexpr uint8_t kIgnoreMode = 1, kFriendMode = 2, kBlockMode = 3;
constexpr uint8_t kSubBlockAdd = 4, kSubBlockRemove = 5;
constexpr int32_t kPickCursor = 6;
constexpr int32_t kLastStaffId = 300;
constexpr size_t kNameBytes = 16;
constexpr uint16_t kTitleColour = 0x07FF, kHoverText = 0x07E0, kHoverBack = 0xF800;
constexpr uint16_t kMarkBack = 0x001F, kHintText = 0x0841;
constexpr const char* kTalkMark = "“";  // the talk-target mark, stored in GBK
constexpr const char* kNoMark = "__";

void ListText(int32_t x, int32_t y, uint16_t colour, int32_t back, const std::string& text,
              int32_t width = 224, bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool transparent = back < 0;
  const int32_t bg = transparent ? 0 : back;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, bg, width, 24, text, *qel_BackSurface, transparent);
  else
    qel_Chinese->DrawText(x, y, 0, colour, bg, width, 20, text, *qel_BackSurface, transparent);
}

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

int32_t OwnRoleId() {
  return qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
}

bool SameName(const std::string& a, const std::string& b) {
  return UpperCaseLetters(a) == UpperCaseLetters(b);
}

bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& n) { return SameName(n, name); });
}

void SendBlock(uint8_t sub, const std::string& name) {
  if (qel_MsgSender) qel_MsgSender->SendCode163(sub, name);
}

const char* Title(uint8_t mode) {
  return mode == kIgnoreMode ? "拒听名单" : mode == kFriendMode ? "好友名单" : "拒收名单";
}

std::pair<const char*, const char*> ButtonTexts(uint8_t mode) {
  if (mode == kIgnoreMode) return {"设定拒听者", "点选拒听者"};
  if (mode == kFriendMode) return {"设定好友", "点选好友"};
  return {"设定拒收者", "点选拒收者"};
}

}  // namespace

TMorv_StopListen::TMorv_StopListen() : TMailPickForm(60, 78, 78, 350 - 50) {}

TMorv_StopListen::~TMorv_StopListen() {
  if (Morv_StopListen1 == this) Morv_StopListen1 = nullptr;
}

const std::vector<std::string>& TMorv_StopListen::ShownNames() const {
  return FMode == kFriendMode ? FFriendNames : FNames;
}

void TMorv_StopListen::Recount() {
  FCount = static_cast<int32_t>(ShownNames().size());
}

void TMorv_StopListen::ResetScroll() {
  FTopRow = 0;
  FVisibleRows = std::min(FCount, kShownRows);
  SyncThumb();
}

void TMorv_StopListen::Remodal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_StopListen::OpenList(uint8_t mode, const std::string& data) {
  FMode = mode;
  FNames.clear();
  FIgnoreIds.clear();
  FFriendNames.clear();
  FFriendMarks.clear();
  FFriendIds.clear();
  FSelected = -1;
  if (mode == kIgnoreMode) {
    bool incomplete = false;
    for (const charfiles::TIgnoredTalker& t : charfiles::ReadIgnoreList(OwnRoleId(), &incomplete)) {
      FNames.push_back(t.Name);
      FIgnoreIds.push_back(std::to_string(t.Id));
    }
    if (incomplete) TellPlayerUtf8("读档不完整");
  } else if (mode == kFriendMode) {
    bool incomplete = false;
    charfiles::TFriendList list = charfiles::ReadFriendList(OwnRoleId(), &incomplete);
    FFriendNames = std::move(list.Names);
    FFriendMarks = std::move(list.Marks);
    FFriendIds = std::move(list.Ids);
    if (incomplete) TellPlayerUtf8("读档不完整");
  } else {
    // Whole names only: a length that runs past the body ends the list.
    for (size_t at = 0; at < data.size();) {
      const size_t n = static_cast<uint8_t>(data[at]);
      if (at + 1 + n > data.size()) break;
      FNames.push_back(data.substr(at + 1, n));
      at += 1 + n;
    }
  }
  Recount();
  ResetScroll();
  Remodal();
}

int32_t TMorv_StopListen::RowAt(int32_t x, int32_t y, int32_t from) const {
  for (int32_t r = 0; r < FVisibleRows; ++r) {
    const int32_t top = Top + 80 + 21 * r;
    if (Inside(x, y, Left + from, top, Left + 224, top + 16)) {
      const int32_t i = FTopRow + r;
      return i < FCount ? i : -1;
    }
  }
  return -1;
}

void TMorv_StopListen::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t width = FMode == kFriendMode ? 64 : 80;
  const bool full = FMode == kBlockMode && static_cast<int32_t>(FNames.size()) >= kMaxBlocked;
  if (Inside(x, y, Left + 44, Top + 50, Left + 44 + width, Top + 70)) {
    if (full) return TellPlayerUtf8("设定人数已满");
    if (!qel_TextInputForm) return;
    const char* prompt = FMode == kIgnoreMode   ? "请输入拒听者名字"
                         : FMode == kFriendMode ? "请输入好友名字"
                                                : "请输入拒收者名字";
    const bool block = FMode == kBlockMode;
    qel_TextInputForm->AskText(plat::Utf8ToGbk(prompt), [block](bool ok, const std::string& text) {
      if (!Morv_StopListen1) return;
      if (block) {
        if (ok) Morv_StopListen1->BlockAdd(text);
        Morv_StopListen1->Remodal();
      } else if (ok) {
        Morv_StopListen1->AddByName(text);
      } else {
        Morv_StopListen1->Remodal();
      }
    });
    return;
  }
  if (Inside(x, y, Left + 140, Top + 50, Left + 140 + width, Top + 70)) {
    if (full) return TellPlayerUtf8("设定人数已满");
    if (!qel_Cursor) return;
    qel_Cursor->SetKind(kPickCursor);
    qel_Cursor->BeginPickTarget([] {
      if (Morv_StopListen1) Morv_StopListen1->Pick();
    });
    return;
  }
  if (FMode == kFriendMode) {
    const int32_t mark = RowAt(x, y, 0);
    if (mark >= 0 && x < Left + 30) {
      std::string& m = FFriendMarks[static_cast<size_t>(mark)];
      m = m == plat::Utf8ToGbk(kTalkMark) ? kNoMark : plat::Utf8ToGbk(kTalkMark);
      return;
    }
  }
  const int32_t row = RowAt(x, y, 30);
  if (row < 0 || !qel_OKCancelForm) return;
  FSelected = row;
  const std::string& name = ShownNames()[static_cast<size_t>(row)];
  const bool block = FMode == kBlockMode;
  qel_OKCancelForm->Ask(row, plat::Utf8ToGbk("确定要移除「") + name + plat::Utf8ToGbk("」"),
                        [block](bool ok, int32_t) {
                          if (!Morv_StopListen1) return;
                          if (ok) {
                            if (block)
                              Morv_StopListen1->BlockRemove();
                            else
                              Morv_StopListen1->Remove();
                          }
                          Morv_StopListen1->Remodal();
                        });
}

void TMorv_StopListen::AddByName(const std::string& text) {
  const std::string trimmed = TrimText(text);
  if (trimmed.empty()) {
    TellPlayerUtf8("姓名不能空白");
    return Remodal();
  }
  const std::string name = trimmed.substr(0, kNameBytes);
  const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* player = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (FMode == kIgnoreMode) {
    if (Listed(FNames, name)) {
      TellPlayerUtf8("已经设定过");
    } else if (!player) {
      TellPlayerUtf8("此人目前不在线上");
    } else {
      // The talk is hidden at once, while the window is still open.
      const std::string id = std::to_string(player->FRoleId);
      FIgnoreIds.push_back(id);
      if (qel_GameSet) qel_GameSet->FIgnoreList.push_back(id);
      FNames.push_back(name);
    }
  } else if (FMode == kFriendMode) {
    if (Listed(FFriendNames, name)) {
      TellPlayerUtf8("已经设定过");
    } else if (!player || player->FRoleId > kLastStaffId) {
      FFriendNames.push_back(name);
      FFriendMarks.push_back(kNoMark);
      FFriendIds.push_back(player ? std::to_string(player->FRoleId) : "0");
    }
  }
  Recount();
  ResetScroll();
  Remodal();
}

void TMorv_StopListen::Pick() {
  const auto* man = qel_MenuHandler ? dynamic_cast<const Tqel_Man*>(qel_MenuHandler->Hovered) : nullptr;
  if (!man || !qel_Players) return;
  const int at = qel_Players->IndexOfPlayer(man->FRoleID);
  const Tqel_Player* player = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (!player) return;
  const std::string name = TrimText(player->GetName());
  if (FMode != kBlockMode && (Listed(FFriendNames, name) || Listed(FNames, name))) {
    TellPlayerUtf8("已经设定过");
    return;
  }
  if (player->FRoleId == OwnRoleId()) return;
  if (FMode == kIgnoreMode) {
    FNames.push_back(name);
    FIgnoreIds.push_back(std::to_string(player->FRoleId));
  } else if (FMode == kFriendMode) {
    if (player->FRoleId <= kLastStaffId) return;
    FFriendNames.push_back(name);
    FFriendMarks.push_back(kNoMark);
    FFriendIds.push_back(std::to_string(player->FRoleId));
  } else {
    if (static_cast<int32_t>(FNames.size()) >= kMaxBlocked) return TellPlayerUtf8("设定人数已满");
    SendBlock(kSubBlockAdd, name);
    CommandPanel().FPendingBlockName = name;
    return;
  }
  Recount();
  ResetScroll();
}

void TMorv_StopListen::Remove() {
  if (FSelected < 0 || FSelected >= FCount) return;
  const auto at = static_cast<std::ptrdiff_t>(FSelected);
  if (FMode == kIgnoreMode) {
    FNames.erase(FNames.begin() + at);
    if (at < static_cast<std::ptrdiff_t>(FIgnoreIds.size())) FIgnoreIds.erase(FIgnoreIds.begin() + at);
  } else if (FMode == kFriendMode) {
    FFriendNames.erase(FFriendNames.begin() + at);
    FFriendMarks.erase(FFriendMarks.begin() + at);
    FFriendIds.erase(FFriendIds.begin() + at);
  }
  FSelected = -1;
  Recount();
  ResetScroll();
}

void TMorv_StopListen::BlockAdd(const std::string& text) {
  if (text.empty()) return;
  const std::string name = text.substr(0, kNameBytes);
  SendBlock(kSubBlockAdd, name);
  CommandPanel().FPendingBlockName = name;
}

void TMorv_StopListen::BlockRemove() {
  if (FSelected < 0 || FSelected >= FCount) return;
  SendBlock(kSubBlockRemove, FNames[static_cast<size_t>(FSelected)]);
  CommandPanel().FPendingBlockIndex = FSelected;
}

void TMorv_StopListen::HandleBlockResult(const std::string& body) {
  // Both bytes are needed: anything shorter is no answer.
  if (body.size() < 2 || FMode != kBlockMode) return;
  const uint8_t op = static_cast<uint8_t>(body[0]), result = static_cast<uint8_t>(body[1]);
  if (result != 1) return TellPlayerUtf8("新增失败");
  if (op == 1) {
    const std::string name = CommandPanel().FPendingBlockName;
    if (name.empty()) return;
    FNames.push_back(name);
    Recount();
    ResetScroll();
    while (FTopRow < FCount - kShownRows) ScrollDown();
  } else if (op == 2) {
    const int32_t at = CommandPanel().FPendingBlockIndex;
    if (at < 0 || at >= FCount) return;
    FNames.erase(FNames.begin() + at);
    Recount();
    ResetScroll();
  }
}

void TMorv_StopListen::CloseWindow() {
  const int32_t own = OwnRoleId();
  if (FMode == kIgnoreMode && qel_GameSet) {
    std::vector<charfiles::TIgnoredTalker> list;
    for (size_t i = 0; i < FNames.size(); ++i)
      list.push_back({i < FIgnoreIds.size() ? std::atoi(FIgnoreIds[i].c_str()) : 0, FNames[i]});
    charfiles::WriteIgnoreList(*qel_GameSet, own, list);
  } else if (FMode == kFriendMode && qel_GameSet) {
    charfiles::WriteFriendList(*qel_GameSet, own, {FFriendNames, FFriendMarks, FFriendIds});
  } else if (FMode == kBlockMode) {
    CommandPanel().FPendingBlockName.clear();
    CommandPanel().FPendingBlockIndex = 0;
  }
  if (qel_Cursor) qel_Cursor->SetKind(0);
  if (Morv_StopListen1 == this) Morv_StopListen1 = nullptr;
  EndModal();
}

void TMorv_StopListen::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FTrack, Left + 239, Top + 85, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(FTrack, Left + 239, Top + 125, plat::Rect(0, 100, 10, 296), true);
  ListText(Left + 76, Top + 15, kTitleColour, -1, plat::Utf8ToGbk(Title(FMode)), 224, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  const int32_t hoverWidth = FMode == kIgnoreMode ? 80 : 64;
  const auto [first, second] = ButtonTexts(FMode);
  for (const auto& [x, text] : {std::pair{44, first}, std::pair{140, second}}) {
    const bool over = Inside(mx, my, Left + x, Top + 50, Left + x + hoverWidth, Top + 70);
    ListText(Left + x, Top + 50, over ? kHoverText : kMailYellow, over ? kHoverBack : -1,
             plat::Utf8ToGbk(text), 80);
  }
  const std::vector<std::string>& names = ShownNames();
  for (int32_t r = 0; r < FVisibleRows; ++r) {
    const int32_t i = FTopRow + r;
    if (i >= FCount) break;
    const auto at = static_cast<size_t>(i);
    const int32_t top = Top + 80 + 21 * r;
    const bool over = Inside(mx, my, Left + 10, top, Left + 224, top + 16);
    const uint16_t colour = over || i == FSelected ? kMailYellow : kMailWhite;
    const int32_t back = over ? kHoverBack : -1;
    if (FMode == kFriendMode) {
      ListText(Left + 13, top, kMailWhite, kMarkBack, FFriendMarks[at], 24);
      ListText(Left + 40, top, colour, back, names[at], 184);
    } else {
      ListText(Left + 26, top, colour, back, names[at], 198);
    }
  }
  if (FMode == kFriendMode && RowAt(mx, my, 0) >= 0 && mx < Left + 30)
    ListText(mx + 15, my, kHintText, kMailYellow, plat::Utf8ToGbk("设定交谈对象"), 120);
}

void OpenStopListen(uint8_t mode) {
  if (!Morv_StopListen1) {
    Morv_StopListen1 = new TMorv_StopListen();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_StopListen1);
  }
  Morv_StopListen1->OpenList(mode, std::string());
}

void HandleBlockListMessage(uint8_t sub, const std::string& body) {
  if (sub == kSubBlockAdd) {
    if (Morv_StopListen1) return;
    Morv_StopListen1 = new TMorv_StopListen();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_StopListen1);
    Morv_StopListen1->OpenList(kBlockMode, body);
  } else if (sub == kSubBlockRemove && Morv_StopListen1) {
    Morv_StopListen1->HandleBlockResult(body);
  }
}

void FreeStopListen() {
  TMorv_StopListen* w = Morv_StopListen1;
  if (!w) return;
  Morv_StopListen1 = nullptr;
  FreeWindowNow(w, TCloseModal::Always);
}
