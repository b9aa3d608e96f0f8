#include "windows/dialogs/note_pop.h"

#include <array>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "platform/input_map.h"
#include "scene/events/pelk_event_class.h"
#include "windows/command/command_form.h"
#include "windows/command/command_support.h"
#include "windows/command/lobby_service.h"
#include "windows/social_windows_service.h"
#include "windows/chat/note_form.h"
#include "windows/lists/spar_lists.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

TTalkerListHost* qel_TalkerListHost = nullptr;

namespace {

constexpr uint16_t kPopLabelInk = 0x0841;
constexpr uint16_t kPopHoverText = 0x07E0, kPopHoverBack = 0xF800;
constexpr int32_t kPopEntryPitch = 18, kPopLabelLeft = 7, kPopFirstLabelTop = 12, kPopLineHeight = 15;

struct TNotePopEntryLook {
  const char* Label;  // UTF-8 source text
  int32_t Width;      // wrap width of the label
  int32_t Right, Bottom;  // the colour rectangle's far corner, pop-up relative
};
constexpr std::array<TNotePopEntryLook, TMorv_NotePop::kEntryCount> kNotePopEntries{{
    {"设成拒听者", 96, 87, 28},
    {"设成好友", 96, 71, 46},
    {"设定字型颜色", 128, 103, 64},
    {"邀请对方切磋", 128, 135, 82},
    {"复制", 128, 135, 100},
}};

// Maps where no spar may be asked for: the special scenes, then the others.
constexpr std::array<int32_t, 4> kPopSpecialSceneMaps{1741, 1742, 1743, 6457};
constexpr std::array<int32_t, 15> kPopNoSparMaps{1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                              4385, 5102, 5202, 6460, 6461, 6462, 17108};
// The life-and-death arena: the server spends a card for each spar there.
constexpr int32_t kPopLifeDeathArena = 2807;
constexpr uint8_t kPopSparInviteSub = 20;
constexpr int32_t kPopSparWaitSeconds = 60, kPopSparCancelLeft = 70;

template <size_t N>
bool ListedMap(const std::array<int32_t, N>& maps, int32_t map) {
  for (int32_t m : maps)
    if (m == map) return true;
  return false;
}

int32_t PopLabelTop(int32_t entry) {
  return kPopFirstLabelTop + kPopEntryPitch * (entry - 1);
}

}  // namespace

TMorv_NotePop::TMorv_NotePop() {
  SetBounds(50, 150, 105, 109);
  Picture = UiPicIndex("org009");
  SetVisible(false);
}

int32_t TMorv_NotePop::EntryAt(int32_t x, int32_t y) const {
  if (x < Left + kPopLabelLeft || x >= Left + 87) return 0;
  for (int32_t n = 1; n <= kEntryCount; ++n)
    if (y >= Top + kPopEntryPitch * n - 6 && y < Top + kPopEntryPitch * n + 12) return n;
  return 0;
}

void TMorv_NotePop::MouseDown(TShiftState, int32_t x, int32_t y) {
  RunEntry(EntryAt(x, y));
}

void TMorv_NotePop::RunEntry(int32_t entry) {
  Tqel_NoteForm* log = qel_NoteForm;
  if (!log || entry < kIgnore || entry > kCopy) return;
  // While a map action is armed only the two list entries work.
  if (qel_Cursor && qel_Cursor->Kind != 0 && entry > kFriend) return;
  const bool speaker = log->FSpeakerId > 0;
  switch (entry) {
    case kIgnore:
      if (speaker) log->AddSpeakerToIgnoreList();
      return;
    case kFriend:
      if (speaker) log->AddSpeakerToFriendList();
      return;
    case kColours:
      if (qel_SocialWindowsService) qel_SocialWindowsService->OpenChatColours();
      return;
    case kSpar:
      if (speaker) InviteSpeakerToSpar(log->FSpeakerId);
      return;
    case kCopy:
      log->CopyLineToClipboard();
      return;
    default:
      return;
  }
}

void TMorv_NotePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    for (int32_t n = 1; n <= kEntryCount; ++n) {
      const TNotePopEntryLook& e = kNotePopEntries[static_cast<size_t>(n - 1)];
      const int32_t x = Left + kPopLabelLeft, y = Top + PopLabelTop(n);
      const bool hot = handler.MouseX >= x && handler.MouseX < Left + e.Right &&
                       handler.MouseY >= y && handler.MouseY < Top + e.Bottom;
      qel_Chinese->DrawText(x, y, 0, hot ? kPopHoverText : kPopLabelInk, hot ? kPopHoverBack : 0, e.Width,
                            kPopLineHeight, plat::Utf8ToGbk(e.Label), *qel_BackSurface, !hot);
    }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void InviteSpeakerToSpar(int32_t speakerId) {
  const int32_t map = cmd::SceneMap();
  if (ListedMap(kPopSpecialSceneMaps, map)) return TellPlayerUtf8("特殊场景不能使用此指令");
  if (ListedMap(kPopNoSparMaps, map)) return TellPlayerUtf8("此场景不能使用此指令");
  if (cmd::Refused(2)) return;
  if ((qel_LobbyService && qel_LobbyService->HallWindow()) || SharkLobbyShown()) return;
  if (speakerId <= 0) return;
  bool arenaText = map == kPopLifeDeathArena;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && own->FGroup) {
    if (!own->FIsLeader) return TellPlayerUtf8("你不是队长");
    const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(speakerId));
    if (man && IsMerchantFigure(man->GetFigureKind())) return TellPlayerUtf8("无法与商人进行切磋");
    if (own->FGroup->FMemberCount >= 1) {
      const Tqel_Player* p =
          qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(speakerId)) : nullptr;
      if (p) OnSparNameEntered(true, p->GetName());
      return;
    }
    arenaText = false;
  }
  if (qel_CommandForm) qel_CommandForm->FInviteTag = 0;
  std::string prompt = plat::Utf8ToGbk("等待对方回应中");
  if (arenaText) prompt += plat::Utf8ToGbk("，需扣除一张生死帖");
  AskTimedQuestion(0, prompt, kPopSparWaitSeconds, false, kPopSparCancelLeft, &OnInviteWaitClosed);
  if (qel_MsgSender)
    qel_MsgSender->SendCompetitionRequest(kPopSparInviteSub,
                                          TRequestBody().u32(static_cast<uint32_t>(speakerId)).s);
  if (qel_StageValueService) qel_StageValueService->SetInvitePending(1);
}

// --- the chat log's entries

void Tqel_NoteForm::AddSpeakerToIgnoreList() {
  if (qel_TalkerListHost) qel_TalkerListHost->AddSpeakerToIgnoreList(FSpeakerId);
}

void Tqel_NoteForm::AddSpeakerToFriendList() {
  if (qel_TalkerListHost) qel_TalkerListHost->AddSpeakerToFriendList(FSpeakerId);
}

void Tqel_NoteForm::CopyLineToClipboard() {
  if (FClickedLine < 0 || FClickedLine >= FLineCount || FClickedLine >= kMaxLines) return;
  const int32_t message = FLineInfo[static_cast<size_t>(FClickedLine)].Message;
  if (message < 0 || static_cast<size_t>(message) >= FMessages.size()) return;
  std::string text = FMessages[static_cast<size_t>(message)];
  if (IsSimplifiedChinese(false)) text = Big5ToGB(text);
  plat::SetClipboardText(text);
}

void Tqel_NoteForm::NotifyFriendOnline(int32_t roleId, uint8_t state) {
  // Game masters come and go unannounced.
  if (roleId >= 100 && roleId <= 300) return;
  const Tqel_Player* p =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
  if (!p || !qel_TalkerListHost || !qel_TalkerListHost->IsFriendName(p->GetName())) return;
  AddNotice(plat::Utf8ToGbk("好友：") + p->GetName() +
                plat::Utf8ToGbk(state == 1 ? "  上线罗！" : "  下线罗！"),
            0);
}
