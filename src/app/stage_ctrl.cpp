#include "app/stage_ctrl.h"
#include "app/stage_control_bar.h"

#include <cstdlib>
#include <exception>
#include <vector>

#include "foundation/files/program_logs.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_cursor_host.h"
#include "app/stage_frame.h"
#include "app/stage_screen_buttons.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/client_registry.h"
#include "gui/gm_repeat_confirm.h"
#include "gui/qel_menu_handler.h"
#include "app/message_dispatcher.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/memory_status.h"
#include "platform/surface.h"
#include "scene/scene_ctrl.h"
#include "windows/assistant_service.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/gm_tools_service.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/items/item_form.h"
#include "windows/items/save_stuff_form.h"
#include "windows/items/item_info_form.h"
#include "windows/hud/sys_button.h"
#include "windows/panels/group_pic_form.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/talk_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/map/world_map_form.h"
#include "world/items/item_picture_names.h"
#include "world/lists/player_list.h"

Tqel_StageCtrl* qel_StageCtrl = nullptr;

namespace {

// The login wait: a connection that neither opens nor answers the login in
// this time ends the program.
constexpr uint32_t kLoginTimeoutMs = 50000;
// Chat-log kind of the system lines.
constexpr uint8_t kReminderLineKind = 12;

// The ids of the friends of the game settings' list whose talk-target mark
// is set and who are online now (in the player list), in list order.
std::vector<uint32_t> MarkedOnlineFriendIds() {
  std::vector<uint32_t> ids;
  if (!qel_GameSet || !qel_Players) return ids;
  const std::string mark = plat::Utf8ToGbk("“");
  const Tqel_GameSet& set = *qel_GameSet;
  for (size_t i = 0; i < set.FFriendMarks.size() && i < set.FFriendNumbers.size(); ++i) {
    if (set.FFriendMarks[i] != mark) continue;
    const int32_t id = static_cast<int32_t>(std::strtol(set.FFriendNumbers[i].c_str(), nullptr, 10));
    if (id != 0 && qel_Players->IndexOfPlayer(id) >= 0) ids.push_back(static_cast<uint32_t>(id));
  }
  return ids;
}

// Runs one teardown or build step; a failure is logged and dropped so that
// the rest of the stage change still happens.
template <typename F>
void Guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string(what) + ": " + e.what());
  } catch (...) {
    WriteErrorLogLine(std::string(what) + ": unknown exception");
  }
}

// The families whose sub-codes the game stage's areas route.
bool IsGameFamilyCode(int code) {
  static constexpr int kFamilies[] = {133, 151, 158, 169, 175, 183, 184,
                                      186, 187, 188, 189, 191, 194, 199};
  for (int family : kFamilies)
    if (family == code) return true;
  return false;
}

}  // namespace

std::string PlayReminderText(int32_t count) {
  switch (count) {
    case 1:
      return plat::Utf8ToGbk("系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！");
    case 2:
      return plat::Utf8ToGbk("系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧");
    case 3:
      return plat::Utf8ToGbk("系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔.....");
    case 4:
      return plat::Utf8ToGbk("系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了");
    case 5:
      return plat::Utf8ToGbk("系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧");
    default:
      return plat::Utf8ToGbk("系统讯息: 明天再继续玩吧，我好想睡觉喔.....");
  }
}

Tqel_StageCtrl::Tqel_StageCtrl()
    : FCommute(std::make_unique<Tqel_Commute>()),
      FDispatcher(std::make_unique<TMessageDispatcher>()) {
  // The GM repeat key asks with the shared OK/Cancel question.
  GmRepeatConfirm() = [](const std::string& prompt, std::function<void()> ok) {
    if (!qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(0, prompt, [ok](bool yes, int32_t) {
      if (yes && ok) ok();
    });
  };
  if (qel_MenuHandler) {
    Tqel_MenuHandler* h = qel_MenuHandler;
    FInput.KeyDown = [h](uint16_t& k, TShiftState s) { h->KeyDown(k, s); };
    FInput.KeyUp = [h](uint16_t& k, TShiftState s) { h->KeyUp(k, s); };
    FInput.MouseDown = [h](int b, TShiftState s, int32_t x, int32_t y) {
      h->MouseDown(b, s, x, y);
    };
    FInput.MouseUp = [h](int b, TShiftState s, int32_t x, int32_t y) { h->MouseUp(b, s, x, y); };
    FInput.MouseMove = [h](TShiftState s, int32_t x, int32_t y) { h->MouseMove(s, x, y); };
    FInput.DblClick = [h] { h->DblClick(); };
    FInput.KeyPress = [h](char c) { h->KeyPress(c); };
    h->Host = this;
    h->Input = ClientRegistry().InputAreas();
  }
  // The cursor's questions about the own man, the scene and the notices
  // are answered here from now on.
  FCursorHost = std::make_unique<Tqel_StageCursorHost>();
  if (qel_Cursor) qel_Cursor->Host = FCursorHost.get();
  qel_Commute = FCommute.get();
  // A standing-position request drops the walk target the throttle holds;
  // the friend chat goes to the marked friends who are online.
  LinkServices().DropPendingWalk = [this] { ClearPendingMove(); };
  LinkServices().MarkedOnlineFriends = [] { return MarkedOnlineFriendIds(); };
  FServerAddress = qel_ServerAddress;
  FServerPort = qel_ServerPort;
  // The GM flag is only set after a login, so a fresh program always starts
  // with the news picture.
  FNextStage = (!qel_ShowContract && qel_GMMode) ? kStageLogin : kStageNews;
  EnterStage();
}

Tqel_StageCtrl::~Tqel_StageCtrl() {
  GmRepeatConfirm() = nullptr;
  LinkServices().DropPendingWalk = [] {};
  LinkServices().MarkedOnlineFriends = [] { return std::vector<uint32_t>(); };
  // What the current stage built goes with the controller, so nothing it
  // registered outlives it.
  if (FStage == kStageGame) Guarded("stage teardown", [&] { TearDown(FStage); });
  FreeLoginForms();
  FreeRoleStage();
  FreeItemForm();
  FreeSaveStuffForm();
  FreeHudWindows();
  FreeScreenButtons();
  FreeStageControlBar();
  FreeNoteForm();
  FreeNoteForm2();
  FreeTalkForm();
  FreeTalkerWindows();
  FreeMapForm();
  FreeGroupPicForm();
  FreeChooserForms();
  FreeItemInfoForm();
  FreeOptionForms();
  // A server may open an area's window before the game (a war window in
  // the login stage): it holds the controller's state, so it goes too.
  if (FStage != kStageGame) {
    for (const auto& free : ClientRegistry().GameStageEnds())
      Guarded("area windows", [&] { free(); });
    Guarded("feature windows", [] { FreeFeatureWindows(); });
  }
  if (qel_MenuHandler && qel_MenuHandler->Host == this) {
    qel_MenuHandler->Host = nullptr;
    qel_MenuHandler->Input = TInputAreas{};
  }
  if (qel_Cursor && qel_Cursor->Host == FCursorHost.get()) qel_Cursor->Host = nullptr;
  if (qel_MsgSender) {
    delete qel_MsgSender;
    qel_MsgSender = nullptr;
  }
  if (qel_Commute == FCommute.get()) qel_Commute = nullptr;
  FCommute.reset();
  FreeBackSurface();
  for (char& c : FPassword) c = '\0';
  if (qel_StageCtrl == this) qel_StageCtrl = nullptr;
}

void Tqel_StageCtrl::LeaveNewsStage() {
  if (FStage == kStageNews) LeaveStage();
}

void Tqel_StageCtrl::EnterStage() {
  FStage = FNextStage;
  WriteLogLine("stage " + std::to_string(FStage));
  if (qel_MenuHandler) qel_MenuHandler->PrevHovered = nullptr;
  switch (FStage) {
    case kStageNews:
      FNextStage = kStageLogin;
      BuildNewsStage();
      break;
    case kStageLogin:
      FNextStage = kStageRoleCreation;
      if (!qel_MsgSender) qel_MsgSender = new Tqel_MsgSender(*FCommute);
      BuildLoginStage();
      BuildLoginForms();
      break;
    case kStageRoleCreation:
      // The login picture stays behind the role creation form.
      FNextStage = kStageGame;
      BuildRoleStage();
      break;
    case kStageGame:
      FGameStartTime = qel_NowTime;
      FAddressReportDue = qel_NowTime + 100000 + static_cast<uint32_t>(std::rand() % 100000);
      FAddressReportSent = false;
      FReminderCount = 0;
      CreateItemPictureCache();
      FNextStage = kStageExit;
      BuildGameStage();
      // After a server switch the stage is built again on the reconnect
      // link; the list was checked at the first entry.
      if (!FCommute->FUseReconnectSocket) CheckServerIni();
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::TearDown(uint8_t stage) {
  switch (stage) {
    case kStageNews:
      FreeBackSurface();
      break;
    case kStageLogin:
      FreeLoginForms();
      // Towards role creation the login picture stays as its background.
      if (FRoleChosen) FreeBackSurface();
      break;
    case kStageRoleCreation:
      FreeRoleStage();
      break;
    case kStageGame:
      StopMusic(qel_SceneCtrl && qel_SceneCtrl->GetMusicKind() == 1 ? "bak001" : "Scene2");
      // The scene controller, the request builder and the item pictures go
      // even when a window teardown failed.
      if (qel_SceneCtrl) Guarded("scene managers", [] { qel_SceneCtrl->FreeManagers(); });
      delete qel_SceneCtrl;
      qel_SceneCtrl = nullptr;
      FreeItemForm();
      FreeSaveStuffForm();
      FreeHudWindows();
      FreeScreenButtons();
      FreeStageControlBar();
      FreeNoteForm();
      FreeNoteForm2();
      FreeTalkForm();
      FreeTalkerWindows();
      FreeMapForm();
      FreeGroupPicForm();
      FreeChooserForms();
      FreeItemInfoForm();
      for (const auto& free : ClientRegistry().GameStageEnds())
        Guarded("area windows", [&] { free(); });
      // Last, what other areas opened by class name and left open.
      Guarded("feature windows", [] { FreeFeatureWindows(); });
      delete qel_MsgSender;
      qel_MsgSender = nullptr;
      FreeItemPicDB();
      // The character's saves are on the disk before another character
      // (or another program on these files) can read them.
      plat::FlushFileWrites();
      break;
    case kStageExit:
      if (OnCloseMainWindow) OnCloseMainWindow();
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::CreateItemPictureCache() {
  CreateItemPicDB(plat::VideoMemoryClassFromKB(plat::FreeVideoMemoryKB()), ItemPictureNamesOf);
}

void Tqel_StageCtrl::LeaveStage() {
  const uint8_t leaving = FStage;
  Guarded("stage teardown", [&] { TearDown(leaving); });
  FTickRunning = false;
  if (leaving == kStageExit) return;  // the main window is closing
  Guarded("stage build", [&] { EnterStage(); });
}

void Tqel_StageCtrl::Tick() {
  FTickRunning = true;
  int code = 0;
  std::string body;
  while (FCommute->TakeMessage(code, body)) {
    // The message families change windows and lists of the game stage
    // only; one that arrives before the game stage or after it is dropped.
    if (FStage != kStageGame && IsGameFamilyCode(code)) continue;
    try {
      DispatchMessage(code, body);
    } catch (const std::exception& e) {
      FDispatcher->LogHandlerError(code, e.what());
    } catch (...) {
      FDispatcher->LogHandlerError(code, "unknown exception");
    }
  }
  FCommute->PumpSendQueue();
  FCommute->FlushSendBuffer();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();

  switch (FStage) {
    case kStageLogin:
      if (FLoginWait && qel_NowTime - FConnectStart > kLoginTimeoutMs) {
        FLoginWait = false;
        WriteLogLine("login timed out");
        ExitGame();
      }
      break;
    case kStageGame:
      ShowPlayReminders();
      if (!FAddressReportSent && static_cast<int32_t>(qel_NowTime - FAddressReportDue) > 0) {
        FAddressReportSent = true;
        if (qel_MsgSender) qel_MsgSender->SendCode2Sub255();
      }
      FlushPendingMove();
      if (qel_SoundForm) qel_SoundForm->UpdateMusic();
      if (qel_SceneCtrl) qel_SceneCtrl->Tick();
      // The assistant panel's automatic steps run whether it shows or not.
      if (qel_AssistantService) qel_AssistantService->Tick();
      if (qel_GmToolsService) qel_GmToolsService->Tick();
      break;
    case kStageExit:
      LeaveStage();
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::DispatchMessage(int code, const std::string& body) {
  FDispatcher->Dispatch(*this, code, body);
}

void Tqel_StageCtrl::ShowPlayReminders() {
  const uint32_t played = qel_NowTime - FGameStartTime;
  const uint64_t due = static_cast<uint64_t>(FReminderCount) * 3600000u + 3000000u;
  if (played <= due) return;
  ++FReminderCount;
  if (qel_NoteForm)
    qel_NoteForm->AddChatLine(PlayReminderText(FReminderCount), kReminderLineKind, 1, -1);
}

void Tqel_StageCtrl::Draw(plat::Surface& back) {
  if (qel_MenuHandler) qel_MenuHandler->UpdateHoverEvents();
  StageBeginFrame(FStage == kStageGame ? FrameBufferUse::Composed : FrameBufferUse::Unread);
  switch (FStage) {
    case kStageNews:
    case kStageLogin:
    case kStageRoleCreation:
      if (FBackSurface) back.Draw(0, 0, *FBackSurface, plat::KeyUse::Ignore);
      break;
    case kStageGame:
      if (qel_SceneCtrl) qel_SceneCtrl->DrawBackground();
      StageComposeFrame(back, qel_SceneCtrl ? qel_SceneCtrl->FTint : 0);
      if (qel_SceneCtrl) qel_SceneCtrl->DrawOverlay();
      if (qel_SceneCtrl) qel_SceneCtrl->DrawGameOverlay(back);
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::LoadBackdrop() {
  if (FStage == kStageNews)
    BuildNewsStage();
  else if (FStage == kStageLogin || FStage == kStageRoleCreation)
    BuildLoginStage();
}

void Tqel_StageCtrl::FreeBackSurface() {
  FBackSurface.reset();
}
