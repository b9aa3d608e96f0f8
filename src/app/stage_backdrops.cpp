// The pictures and objects each stage builds when it is entered.
#include <exception>

#include "foundation/files/program_logs.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "graphics/sound/sound_form.h"
#include "foundation/text/common_ini.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "app/stage_control_bar.h"
#include "app/stage_frame.h"
#include "app/stage_game_host.h"
#include "app/stage_scene_entry.h"
#include "app/stage_screen_buttons.h"
#include "app/stage_special_options.h"
#include "app/stage_talker_lists.h"
#include "app/stage_sys_menu.h"
#include "gui/client_registry.h"
#include "platform/fs.h"
#include "platform/surface.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "windows/hud/sys_button.h"
#include "windows/panels/group_pic_form.h"
#include "windows/dialogs/talk_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/map/world_map_form.h"

void Tqel_StageCtrl::BuildNewsStage() {
  FBackSurface.reset();
  // Opening a missing archive would leave an empty one behind in the data
  // folder; without it the news stage simply stays black.
  const std::string path = qel_SharePath + "pic\\newinfo.mrg";
  if (!plat::FileExists(path)) {
    WriteErrorLogLine("news picture: " + Tqel_MrgFile::DiskPathOf(path) + " not found");
    return;
  }
  try {
    Tqel_MrgFile archive(path);
    const int32_t index = archive.IndexOf(IsSimplifiedChinese(false) ? "ver001s" : "ver001");
    TIJL_JpgToBmp jpeg;
    jpeg.LoadFromMrg(index, archive);
    FBackSurface = SurfaceFromJpeg(jpeg);
  } catch (const std::exception& e) {
    WriteErrorLogLine("news picture: " + Tqel_MrgFile::DiskPathOf(path) + ": " + e.what());
  }
}

void Tqel_StageCtrl::BuildLoginStage() {
  const std::string path =
      qel_VevivPath + (qel_LanguageType == 2 ? "backpic_gat.jpg" : "backpic.jpg");
  std::string bytes;
  std::unique_ptr<plat::Surface> picture;
  if (plat::ReadWholeFile(path, bytes)) {
    TIJL_JpgToBmp jpeg;
    jpeg.LoadFromBytes(std::move(bytes));
    picture = SurfaceFromJpeg(jpeg);
  }
  // A missing or unreadable picture leaves the background empty (black).
  FBackSurface = picture ? std::move(picture) : std::make_unique<plat::Surface>(800, 600);
}

namespace {
// The server's scene-ready message.
constexpr int kSceneReadyCode = 49;
}  // namespace

void Tqel_StageCtrl::BuildGameStage() {
  if (!qel_SceneCtrl) qel_SceneCtrl = new Tqel_SceneCtrl();
  // A scene-ready message that never came is handled as if it had.
  qel_SceneCtrl->OnSceneReadyTimeout = [this] { DispatchMessage(kSceneReadyCode, std::string()); };
  InstallSceneStageHost(*this, *qel_SceneCtrl);
  InstallSceneGameHost(*this, *qel_SceneCtrl);
  // Leaving the game stage frees the request builder; the game stage built
  // again after a server switch needs one as much as the first did.
  if (!qel_MsgSender) qel_MsgSender = new Tqel_MsgSender(*FCommute);
  qel_SceneCtrl->CreateManagers(FOwnRoleId);
  BuildNoteForm();
  BuildNoteForm2();
  BuildStageControlBar(*this);
  BuildHudWindows();
  BuildScreenButtons(FOwnRoleId);
  BuildItemInfoForm();
  BuildItemForm();
  BuildTalkForm();
  BuildTalkerWindows();
  BuildMapForm();
  BuildGroupPicForm();
  InstallStageSpecialOptions();
  InstallStageTalkerLists();
  InstallStageSysMenu();
  // Special option 27, the notice switch, is option byte 88.
  qel_NoteSettings.NoticesOn = [] { return !qel_GameSet || qel_GameSet->Option(88) != 0; };
  qel_NoteSettings.ChannelColour = [](int slot) -> uint16_t {
    return qel_GameSet ? qel_GameSet->FColours[slot] : 0;
  };
  // The character's options and lists. After a server switch the stage is
  // built again for the same role: what the player changed since the first
  // load is kept, not read back over from disk.
  if (qel_GameSet && FOwnRoleId != 0 && qel_GameSet->FLoadedRoleId != FOwnRoleId) {
    // The options' piece starts with the frame's music refill, after the
    // map this message enters has named its own.
    TMusicStartsAtRefill putOff;
    qel_GameSet->Load(OptionBlockPath(FOwnRoleId), FOwnRoleId);
  }
  // Last, so that an area's window that fails to build leaves the stage's
  // own windows whole.
  for (const auto& build : ClientRegistry().GameStageStarts()) build();
}
