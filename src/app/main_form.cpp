#include "app/main_form.h"

#include "gui/client_registry.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <typeinfo>

#include "foundation/files/program_logs.h"
#include "app/agreement_form.h"
#include "app/font_order_loader.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_frame.h"
#include "app/stage_ctrl.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/files/effect_table.h"
#include "foundation/system/windows_sys_version.h"
#include "foundation/tables/day_login_items.h"
#include "foundation/tables/npc_table.h"
#include "foundation/text/common_ini.h"
#include "gui/text/qel_chinese_fonts.h"
#include "foundation/files/resource_paths.h"
#include "graphics/sound/sound_form.h"
#include "graphics/sprites/sprite_composer_setup.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "app/standard_windows.h"
#include "app/message_dispatcher.h"
#include "net/link_services.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "world/rules/kongfu_timing.h"
#include "world/rules/rules_host.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "gui/text/qel_chinese.h"
#include "platform/memory_status.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/msgbox.h"
#include "scene/battle_view_service.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "foundation/tables/item_table.h"
#include "world/role/special_art_slot.h"
#include "gui/widgets/qel_form.h"
#include "world/ground/ground_items.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/effect_manager.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The effect table, loaded at start-up and kept for the whole run.
std::unique_ptr<TEffectTBManager>& EffectTable() {
  static std::unique_ptr<TEffectTBManager> table;
  return table;
}

// Runs one shutdown step; a failure is logged and the next step runs.
template <typename F>
void Step(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("shutdown, ") + what + ": " + e.what());
  } catch (...) {
    WriteErrorLogLine(std::string("shutdown, ") + what + ": unknown exception");
  }
}

std::string TenDigits(int32_t id) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%010d", id);
  return buf;
}

}  // namespace

std::string ReconnectPassword() {
  plat::IniFile ini(qel_VevivPath + "GameSetting.ini");
  return ini.ReadString("Connect", "ReconnectPassword", "470958");
}

void RunReconnectStep(Tqel_Commute* link, bool& reconnectTried) {
  if (!link) return;
  if (link->FUseReconnectSocket && !reconnectTried && !link->FReconnectSocket.IsOpen()) {
    link->ResetLink();
    link->FRecvCodes.clear();
    link->FRecvBodies.clear();
    link->FNormalQueue.clear();
    link->FPriorityQueue.clear();
    if (qel_MsgSender) qel_MsgSender->ResetSerials();
    if (qel_StageCtrl) {
      // The own role id as the login reply gave it to the stage controller.
      qel_StageCtrl->ConnectServer(std::to_string(qel_StageCtrl->FOwnRoleId), ReconnectPassword());
    }
    reconnectTried = true;
  }
  if (link->FReconnectRequested) {
    link->FUseReconnectSocket = true;
    link->FReconnectRequested = false;
  }
}

TForm1::TForm1(DisplayFactory makeDisplay, Clock clock)
    : DXSound1(std::make_unique<plat::SoundDevice>()),
      FMakeDisplay(std::move(makeDisplay)),
      FClock(std::move(clock)) {}

TForm1::~TForm1() {
  if (!FDestroyed) FormDestroy();
  RulesWorld().EditionFlag = nullptr;
}

void TForm1::Stop(const std::string& message, int status) {
  if (!message.empty()) plat::MessageBox(message, plat::Utf8ToGbk("Vestrand"));
  FExitStatus = status;
}

TStartResult TForm1::FormCreate(const std::vector<std::string>& args) {
  // 1. Fields: the edition switches run as 1, 1, 0, 0.
  FReconnectToken = kNoReconnectTokenValue;
  FServerKindFlags[0] = 0;
  FEditionFlag1 = FEditionFlag2 = FEditionFlag3 = FEditionFlag4 = 0;
  FEditionFlag1 = 1;
  FEditionFlag2 = 1;
  // The rules of the books and manuals read the switches.
  RulesWorld().EditionFlag = [this](int k) {
    const uint8_t flags[] = {FEditionFlag1, FEditionFlag2, FEditionFlag3, FEditionFlag4};
    return k >= 1 && k <= 4 && flags[k - 1] != 0;
  };
  LinkServices().NowTime = [] { return qel_NowTime; };
  InBattleNow = [] { return IsInBattleNow(); };
  LinkServices().BattleRunning = [] {
    return qel_BattleViewService && qel_BattleViewService->InBattle();
  };
  LinkServices().AccountPrefix = [] { return qel_Account; };
  LinkServices().ReconnectToken = [this] { return FReconnectToken; };
  LinkServices().SetReconnectToken = [this](int32_t token) { FReconnectToken = token; };
  LinkServices().SetActivityFlag = [this] { FActivityFlag = 1; };
  LinkServices().ActivityFlagOn = [this] { return FActivityFlag != 0; };
  // A tool put to use (95) sets the own role's work-tool kind first; an item
  // that is no tool clears it.
  LinkServices().RecordUsedItemKind = [](uint16_t item) {
    if (qel_Role1) qel_Role1->SetToolKind(item);
  };
  LinkServices().SpecialArtSlot = [](uint8_t slot, int16_t art) {
    GetSpecialArtSlot(slot, art);
    return slot;
  };

  // 2. The program's version text goes with the login request.
  GetFileVersionText(plat::ExeFolder(), qel_ClientVersion);
  if (qel_ClientVersion.empty()) {
    Stop(plat::Utf8ToGbk("请仔细查验执行文件的版本信息！"), 1);
    return TStartResult::Stopped;
  }
  ReadLanguageType();
  ParseCommandLine(args);
  // The glyph set of the chosen script, and the choice written back.
  SetChineseType(static_cast<uint16_t>(ChineseType));
  LoadFontOrderTables();
  // Every drawing path is portable code, so no processor feature is checked.
  if (!HasExpansionData()) {
    FHalting = true;
    Stop(ExpansionMessage(), 1);
    return TStartResult::Stopped;
  }
  // Codes 15 and 17 (Windows 8 and 8.1) would set up the display their own
  // way; this platform reports no Windows version, so the code is 0.
  FWindowsVersion = GetWindowsVersionCode();
  const TOtherDat other = ReadOtherDat();
  ApplyOtherDat(other);
  FAutoSwitch = other.AutoSwitch;
  FOtherDatRead = true;
  // The frame is always RGB565 and the system's display mode is left alone,
  // so the 16-bit question never arises.
  qel_SavedDisplayMode = TDisplayModeRec{};

  FCaption = qel_LoginServerName + " " + qel_GameServerName;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (qel_ShowContract) {
    const TStartResult agreed = ShowAgreement();
    if (agreed != TStartResult::Running) return agreed;
  }
  StartGameClock();
  qel_NowTime = FClock();
  UpdateImeName();

  LoadItemTable();
  BuildItemCodeIndex();
  LoadNpcTables(0);
  BuildNpcIndexById();

  EffectTable() = std::make_unique<TEffectTBManager>();
  if (!EffectTable()->LoadFromFile(qel_SharePath + "dat\\Effect.dat")) {
    Stop("do not find <dat\\Effect.dat>", 1);
    return TStartResult::Stopped;
  }
  delete EffectManager1;
  EffectManager1 = new TEffectManager(EffectTable().get());
  delete qel_DayLoginItems;
  qel_DayLoginItems = new TDayLoginItemTBManager();
  if (!qel_DayLoginItems->LoadFromFile(qel_SharePath + "dat\\DayLoginItem.dat")) {
    Stop("do not find <dat\\DayLoginItem.dat>", 1);
    return TStartResult::Stopped;
  }
  FClosing = false;
  if (qel_DirtyWord) qel_DirtyWord->LoadFromFile(qel_SharePath + "Dat\\DirtyWord.Dat");

  std::string error;
  FWindow = FMakeDisplay(qel_FullScreen ? plat::WindowMode::FullScreen : plat::WindowMode::Windowed,
                         error);
  if (!FWindow) {
    Stop(error, 1);
    return TStartResult::Stopped;
  }
  if (WrapDisplay) FDisplay = WrapDisplay(*FWindow);
  DXDraw1Initialize();
  if (FExitStatus != 0) return TStartResult::Stopped;
  DXDraw1InitializeSurface();
  return TStartResult::Running;
}

void TForm1::UpdateImeName(const std::string& description) {
  if (description.size() > kImeDescriptionBytes) throw std::length_error("not enough length");
  FImeName = description.empty() ? plat::Utf8ToGbk("英数") : description.substr(0, 4);
}

TStartResult TForm1::ShowAgreement() {
  const std::string fileName = AgreementFileName(qel_LanguageType, qel_VevivPath);
  if (!plat::FileExists(fileName)) return TStartResult::Running;
  TForm2 form;
  form.FormCreate();
  if (!form.LoadAgreement(fileName)) {
    FHalting = true;
    Stop("", 1);
    return TStartResult::Stopped;
  }
  std::string error;
  std::unique_ptr<plat::Display> window =
      MakeAgreementDisplay
          ? MakeAgreementDisplay(plat::WindowMode::Windowed, error)
          : plat::CreateSdlDisplay("Vestrand Contract", TForm2::kWidth, TForm2::kHeight, error,
                                   plat::WindowMode::Windowed);
  if (!window) {
    // The player cannot agree to what he cannot see.
    FHalting = true;
    Stop(error, 1);
    return TStartResult::Stopped;
  }
  std::unique_ptr<plat::Display> wrapper = WrapDisplay ? WrapDisplay(*window) : nullptr;
  FAgreementShowing = true;
  const TModalResult result = form.ShowModal(wrapper ? *wrapper : *window, AgreementFrameLimit);
  FAgreementShowing = false;
  if (result == TModalResult::Ok) return TStartResult::Running;
  WriteLogLine("user agreement declined");
  FHalting = true;
  return TStartResult::Declined;
}

void TForm1::DXDraw1Initialize() {
  InstallDownloadedUpdater();
  FTimerEnabled = true;
  FDisplayReady = true;
  FBack = std::make_unique<plat::Surface>(kScreenWidth, kScreenHeight);
  qel_BackSurface = FBack.get();
  if (!FFirstInit) return;
  UseRgb565Display();
  if (!qel_GameSet) qel_GameSet = new Tqel_GameSet();
  // The option store keeps the classes for whatever sizes itself by them.
  qel_GameSet->Option(kMemoryClassOption) =
      static_cast<uint8_t>(plat::MemoryClassFromKB(plat::InstalledMemoryKB()));
  CreateSoundForm(*DXSound1);
  // The one sprite composer, kept for the whole run. Without its mandatory
  // part palettes (the composer has told the player which file is missing)
  // no figure can be drawn, so the start-up ends there.
  // What the areas make with the display: the martial-arts manager loads
  // its tables and opens the effect archives here.
  for (const auto& start : ClientRegistry().DisplayStarts()) start();
  std::string error;
  if (!CreateSpriteComposer(qel_GameSet->Option(kMemoryClassOption), error)) {
    WriteErrorLogLine("sprite composer: " + error);
    FExitStatus = 1;
  }
}

void TForm1::DXDraw1InitializeSurface() {
  const uint8_t videoClass =
      static_cast<uint8_t>(plat::VideoMemoryClassFromKB(plat::FreeVideoMemoryKB()));
  const uint8_t memoryClass = qel_GameSet ? qel_GameSet->Option(kMemoryClassOption) : 0;
  if (qel_GameSet) qel_GameSet->Option(kVideoClassOption) = videoClass;
  // The UI picture cache and the text renderer's glyph caches live with the
  // surfaces.
  InitUiPictureSurfaces(memoryClass, videoClass);
  SetGlyphCacheClass(videoClass);
  if (!qel_Chinese) qel_Chinese = new Tqel_Chinese();
  if (FFirstInit) {
    // Without its picture archives the login form and every window are
    // blank: the player is told which files to put back before he meets
    // an empty screen (the log has a line for each).
    if (qel_CachePicDB && !qel_CachePicDB->UnusableArchives().empty()) {
      std::string files;
      for (const std::string& path : qel_CachePicDB->UnusableArchives())
        files += (files.empty() ? "" : ", ") + path;
      plat::MessageBox(plat::Utf8ToGbk("界面图片文件缺失或损坏，窗口将无法显示：") + files,
                       plat::Utf8ToGbk("Vestrand"));
    }
    // The cursor, the window manager and the shared dialogs come first: the
    // stage's windows and messages need them from its first frame.
    CreateStandardWindows();
    qel_StageCtrl = new Tqel_StageCtrl();
    qel_StageCtrl->OnCloseMainWindow = [this] {
      if (Display()) Display()->PostQuit();
    };
    // An accepted login switches the keep-alive on for the rest of the run.
    qel_StageCtrl->OnLoginAccepted = [] {
      if (!qel_Ping) return;
      qel_Ping->FEnabled = true;
      qel_Ping->Start();
    };
    FFirstInit = false;
    return;
  }
  if (qel_StageCtrl && qel_StageCtrl->FStage <= kStageRoleCreation) qel_StageCtrl->LoadBackdrop();
  if (qel_StageCtrl && qel_StageCtrl->FStage == kStageGame) qel_StageCtrl->CreateItemPictureCache();
}

void TForm1::DXDraw1FinalizeSurface() {
  if (qel_StageCtrl && qel_StageCtrl->FStage <= kStageRoleCreation)
    qel_StageCtrl->FBackSurface.reset();
  if (qel_StageCtrl && qel_StageCtrl->FStage == kStageGame) FreeItemPicDB();
  qel_BackSurface = nullptr;
  delete qel_Chinese;
  qel_Chinese = nullptr;
  FinalizeUiPictureSurfaces();
  FBack.reset();
  FDisplayReady = false;
}

plat::Display* TForm1::Display() {
  return FDisplay ? FDisplay.get() : FWindow.get();
}

void TForm1::AppActivate() {
  FAppActive = true;
  if (!FDisplayReady && !FAgreementShowing && FWindow) {
    DXDraw1Initialize();
    DXDraw1InitializeSurface();
  }
}

void TForm1::AppDeactivate() {
  FAppActive = false;
  if (FDisplayReady) DXDraw1FinalizeSurface();
}

void TForm1::DXTimer1Timer(std::vector<plat::InputEvent>& events) {
  plat::Display* display = Display();
  if (display) {
    if (display->Active() && !FAppActive) AppActivate();
    if (!display->Active() && FAppActive) AppDeactivate();
  }
  // Input arrives between frames: it is handed on before this frame's work.
  for (const plat::InputEvent& e : events) {
    try {
      plat::DispatchInputEvent(e, *this);
    } catch (const std::exception& ex) {
      WriteErrorLogLine(std::string("input: ") + ex.what());
    }
  }
  if (!FTimerEnabled) return;

  qel_NowTime = FClock();
  CountFrameRate();
  if (qel_Ping) qel_Ping->Tick();
  AdvanceServerTime(qel_NowTime);

  Tqel_Commute* link = qel_Commute;
  RunReconnectStep(link, FReconnectTried);
  if (link) link->PollSockets();
  if (qel_StageCtrl) qel_StageCtrl->Tick();

  FDrewLastFrame = false;
  if (!qel_FullScreen && !FDisplayReady) {
    DXDraw1Initialize();
    DXDraw1InitializeSurface();
    return;
  }
  if (FAppActive && FDisplayReady && qel_StageCtrl && qel_StageCtrl->DrawingAllowed()) DrawFrame();
}

void TForm1::DrawFrame() {
  FBack->Fill(0);
  qel_StageCtrl->Draw(*FBack);
  if (qel_MenuHandler) qel_MenuHandler->PaintAll();
  if (qel_Cursor) {
    qel_Cursor->Tick();
    qel_Cursor->DrawCarriedIcon();
  }
  // Pictures not drawn for a while give their pool space back.
  if (qel_CachePicDB) qel_CachePicDB->AgeUseCounts();
  if (qel_GMMode) DrawDebugOverlay();
  if (plat::Display* d = Display()) d->Present(FBack->Pixels(), FBack->Pitch());
  FDrewLastFrame = true;
  if (InBattleNow && InBattleNow()) {
    const uint32_t spent = FClock() - qel_NowTime;
    if (spent < kBattleFrameFloorMs) plat::SleepMs(kBattleFrameFloorMs - spent);
  }
}

void TForm1::CountFrameRate() {
  ++FFramesCounted;
  const uint32_t spent = qel_NowTime - FFrameRateStart;
  if (spent < 1000) return;
  FFrameRate = static_cast<int32_t>(static_cast<uint64_t>(FFramesCounted) * 1000 / spent);
  FFramesCounted = 0;
  FFrameRateStart = qel_NowTime;
}

namespace {

// The name of a window's class as the program declares it.
std::string WindowClassName(const Tqel_Form& form) {
  const char* mangled = typeid(form).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return name;
}

}  // namespace

void TForm1::DrawDebugOverlay() {
  if (!qel_Chinese) return;
  constexpr int32_t kRed = 0xF800, kLine = 20;
  const auto text = [this](int32_t x, int32_t y, const std::string& t) {
    qel_Chinese->DrawText(x, y, 0, kRed, 0, kScreenWidth, kLine, t, *FBack, true);
  };
  text(20, 20, std::to_string(FFrameRate));
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!qel_Role1 || !own) return;
  text(36, 20,
       plat::Utf8ToGbk("人数:") + std::to_string(qel_Mans->FLiveCount) + "/" +
           std::to_string(qel_Players ? qel_Players->FUsedCount : 0) +
           plat::Utf8ToGbk("   地上物:") +
           std::to_string(qel_GdItemManager ? qel_GdItemManager->FItemCount : 0));
  text(20, 40,
       "(" + std::to_string(own->NowMap) + "  " + std::to_string(own->GetX()) + "," +
           std::to_string(own->GetY()) + ")");
  // The battle state keeps no debug counters and the sea area hands out no
  // current zone, so their lines are not drawn.
  const auto* form =
      qel_MenuHandler ? dynamic_cast<const Tqel_Form*>(qel_MenuHandler->Focused) : nullptr;
  if (form) {
    const std::string name = WindowClassName(*form);
    text(400 - 4 * static_cast<int32_t>(name.size()), 20, name);
  }
}

void TForm1::KeyDown(uint16_t& key, uint16_t shift) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.KeyDown) qel_StageCtrl->FInput.KeyDown(key, shift);
}
void TForm1::KeyUp(uint16_t& key, uint16_t shift) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.KeyUp) qel_StageCtrl->FInput.KeyUp(key, shift);
}
void TForm1::KeyPress(char ch) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.KeyPress) qel_StageCtrl->FInput.KeyPress(ch);
}
void TForm1::MouseDown(int button, uint16_t shift, int32_t x, int32_t y) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.MouseDown)
    qel_StageCtrl->FInput.MouseDown(button, shift, x, y);
}
void TForm1::MouseUp(int button, uint16_t shift, int32_t x, int32_t y) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.MouseUp)
    qel_StageCtrl->FInput.MouseUp(button, shift, x, y);
}
void TForm1::MouseMove(uint16_t shift, int32_t x, int32_t y) {
  if (qel_StageCtrl && qel_StageCtrl->FInput.MouseMove)
    qel_StageCtrl->FInput.MouseMove(shift, x, y);
}
void TForm1::DblClick() {
  if (qel_StageCtrl && qel_StageCtrl->FInput.DblClick) qel_StageCtrl->FInput.DblClick();
}

void TForm1::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  // A run the broken link ended is a failed run.
  if (FExitStatus == 0 && qel_StageCtrl && qel_StageCtrl->FLinkLost) FExitStatus = kExitLinkLost;
  // No reconnect may be armed by the disconnect below.
  FReconnectToken = 0;
  // A stop before "Other.dat" was read would otherwise overwrite the
  // player's choice with the defaults.
  Step("Other.dat", [&] {
    if (!FOtherDatRead) return;
    const bool autoSwitch = qel_StageCtrl ? qel_StageCtrl->FAutoConnect : FAutoSwitch != 0;
    WriteOtherDat(qel_FullScreen, autoSwitch);
  });
  // The display mode was never changed, so there is nothing to restore.
  if (!FHalting) {
    Step("script setting", [] { SaveChineseType(); });
    Step("options", [&] {
      // Only a character the game stage loaded is saved: a run that never
      // reached it leaves the player's files alone.
      if (!qel_GameSet || qel_GameSet->FLoadedRoleId == 0) return;
      const int32_t n = qel_GameSet->FLoadedRoleId;
      const std::string folder = qel_SharePath + "prlfile";
      if (!plat::DirectoryExists(folder)) {
        if (!plat::CreateDir(folder)) throw std::runtime_error("Cannot create " + folder);
        // Older clients kept two per-character files in the working folder.
        char eleven[32];
        std::snprintf(eleven, sizeof eleven, "%011d", n);
        const std::string stp = "tarn" + TenDigits(n) + ".stp";
        const std::string frd = std::string("tarn") + eleven + ".frd";
        std::error_code ec;
        std::filesystem::rename(plat::ResolvePath(stp), plat::ResolvePath(folder + "\\" + stp), ec);
        std::filesystem::rename(plat::ResolvePath(frd), plat::ResolvePath(folder + "\\" + frd), ec);
      }
      qel_GameSet->SaveLoaded();
    });
  }
  Step("disconnect", [&] {
    if (qel_Commute && qel_Commute->FConnected) {
      FClosing = true;
      qel_Commute->Disconnect();
    }
  });
  Step("stage", [&] {
    if (qel_StageCtrl) qel_StageCtrl->Dispatcher().LogDroppedCounts();
    delete qel_StageCtrl;
    qel_StageCtrl = nullptr;
  });
  Step("display", [&] {
    if (FDisplayReady) DXDraw1FinalizeSurface();
  });
  // The windows go with the window manager; then the options store.
  Step("windows", [&] {
    FreeStandardWindows();
    qel_MenuHandler = nullptr;
  });
  Step("options store", [&] {
    delete qel_GameSet;
    qel_GameSet = nullptr;
  });
  delete EffectManager1;
  EffectManager1 = nullptr;
  EffectTable().reset();
  delete qel_DayLoginItems;
  qel_DayLoginItems = nullptr;
  // Last, while the sound device it closes still exists.
  Step("sound", [] { FreeSoundForm(); });
  FDisplay.reset();
  FWindow.reset();
  ResetLinkServices();
}
