#include "windows/hud/sys_button.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/hud/info_form.h"
#include "windows/hud/info_form2.h"
#include "windows/items/item_form.h"
#include "windows/hud/sys_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "windows/panels/guide_forms.h"
#include "world/world_services.h"
#include "world/housing_service.h"

std::array<Tqel_SysButton*, 6> qel_SysButtons{};

std::vector<Tqel_GrBasic*>& HudCompanionWindows() {
  // Never destroyed: a window leaves the list in its destructor, and an
  // owner made before the list's first use (a stage held by a static) may
  // free its windows at exit after the list would be gone.
  static auto* windows = new std::vector<Tqel_GrBasic*>();
  return *windows;
}

namespace {

constexpr float kSlidePixelsPerMs = 0.08f;
constexpr uint32_t kHoverFramePeriod = 150;
// Frames of the picture strip.
constexpr int32_t kFrameNormal = 0;
constexpr int32_t kFrameToggleHover = 1;
constexpr int32_t kFramePressed = 2;
constexpr int32_t kFirstHoverFrame = 3;
constexpr int32_t kLastHoverFrame = 8;
constexpr int32_t kToggleTag = 5;

struct TColumnPlace {
  int32_t Left, Top, Width, Height;
  const char* Simplified;
  const char* Traditional;
};
constexpr TColumnPlace kColumnPlaces[6] = {
    {756, 0, 44, 61, "yu036", "yu031"},   {756, 61, 44, 61, "yu037", "yu032"},
    {756, 122, 44, 61, "yu038", "yu033"}, {756, 183, 44, 61, "yu039", "yu034"},
    {756, 244, 44, 65, "yu040", "yu035"}, {767, 315, 24, 24, "yu013", "yu013"},
};

std::array<std::unique_ptr<Tqel_SysButton>, 6>& StageColumn() {
  static std::array<std::unique_ptr<Tqel_SysButton>, 6> buttons;
  return buttons;
}

int32_t ColumnMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

bool ColumnInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

// The frames in which the column is neither drawn nor clickable: a battle,
// and the maps whose own screens take the right edge.
// They go by the own character's map, which changes with the character's
// own move, while the clicks go by the scene's.
bool ColumnStopped() {
  if (ColumnInBattle()) return true;
  const Tqel_Man* own = OwnMan();
  const int32_t map = own ? own->NowMap : 0;
  // On maps 9606..9613 the headquarters layout editor's palette takes the
  // right edge while it is open.
  if (map >= 9606 && map <= 9613 && qel_HousingService &&
      qel_HousingService->HeadquartersPaletteOpen())
    return true;
  return map >= 17011 && map <= 17090;
}

void HideWindow(Tqel_GrBasic* window) {
  if (window) window->SetVisible(false);
}

void FocusWindow(Tqel_GrBasic* window) {
  if (!window) return;
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(window)) {
    qel_MenuHandler->SetWindowVisible(window, true);
    qel_MenuHandler->SetFocus(window);
  } else {
    window->SetVisible(true);
  }
}

bool ColumnQuizRunning() {
  // The quiz challenge window stops the buttons while it exists, as does
  // the role's quiz flag.
  const auto& quizOpen = CommandWindows().QuizChallengeOpen;
  return (quizOpen && quizOpen()) || (qel_Role1 && qel_Role1->FQuizActive == 1);
}

}  // namespace

void HideArtWindow() {
  if (qel_ArtWindowService) qel_ArtWindowService->Hide();
}

void HideStatusWindows() {
  if (qel_InfoForm1) {
    // The point-allocation lock is cleared here; nothing in the protocol
    // sets it.
    qel_InfoForm1->FPointLock = 0;
    qel_InfoForm1->SetVisible(false);
  }
  HideWindow(qel_InfoForm21);
}

Tqel_SysButton::Tqel_SysButton(int32_t tag) {
  const TColumnPlace& p = kColumnPlaces[std::clamp(tag, 0, 5)];
  SetBounds(p.Left, p.Top, p.Width, p.Height);
  BorderWidth = 0;
  ClickTag = tag;
  Tag = tag;
  Enabled = true;
  Picture = ScriptPicIndex(p.Traditional, p.Simplified);
  if (tag == kToggleTag) FTogglePicture = UiPicIndex("yu012");
}

void Tqel_SysButton::ToggleSlide() {
  FSlidUp = FSlidUp ? 0 : 1;
  FSlideStart = qel_NowTime;
}

void Tqel_SysButton::StepSlide() {
  const float moved = kSlidePixelsPerMs * static_cast<float>(qel_NowTime - FSlideStart);
  if (FSlidUp && FSlideOffset > kSlideEnd)
    FSlideOffset = std::max(
        kSlideEnd, static_cast<int32_t>(std::trunc(static_cast<float>(FSlideOffset) - moved)));
  else if (!FSlidUp && FSlideOffset < 0)
    FSlideOffset =
        std::min(0, static_cast<int32_t>(std::trunc(static_cast<float>(FSlideOffset) + moved)));
}

void Tqel_SysButton::Paint() {
  if (Pressed == kFramePressed && ++FPaintCount > 1) {
    Pressed = kFrameToggleHover;
    FPaintCount = 0;
  }
  if (FHovering) {
    if (Pressed < kFramePressed) {
      Pressed = kFirstHoverFrame;
      FAnimTime = qel_NowTime;
    }
    if (qel_NowTime - FAnimTime > kHoverFramePeriod) {
      ++Pressed;
      FAnimTime = qel_NowTime;
    }
    if (Pressed > kLastHoverFrame) Pressed = kFirstHoverFrame;
  }
  if (ClickTag == kToggleTag) DrawUiPic(FTogglePicture, Left - 9, Top + FSlideOffset - 10, true);
  DrawUiPicRect(Picture, Left, Top + FSlideOffset,
                plat::Rect(Pressed * Width, 0, Pressed * Width + Width, Height), true);
}

void Tqel_SysButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (ColumnStopped()) return;
  StepSlide();
  if (!Visible) return;
  Paint();
  const int32_t x = handler.MouseX - Left;
  const int32_t y = handler.MouseY - (Top + FSlideOffset);
  // Clicks go through the transparent pixels of the frame shown.
  if (x >= 0 && y >= 0 && x < Width && y < Height && UiPicOpaqueAt(Picture, x + Width * Pressed, y))
    handler.Hovered = this;
}

void Tqel_SysButton::MouseEnter() {
  if (ClickTag == kToggleTag) {
    FHovering = 0;
    Pressed = kFrameToggleHover;
  } else {
    FHovering = 1;
  }
}

void Tqel_SysButton::MouseLeave() {
  FHovering = 0;
  Pressed = kFrameNormal;
}

void Tqel_SysButton::MouseDown(TShiftState, int32_t, int32_t) {
  Pressed = kFramePressed;
  FPaintCount = 0;
  const bool window = ClickTag <= 3;
  if (window && ColumnQuizRunning()) {
    TellPlayerUtf8("「智力大挑战活动尚未结束」");
    return;
  }
  if (window && SharkLobbyShown()) return;
  const int32_t map = ColumnMap();
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && ColumnQuizRunning()) {
    TellPlayerUtf8("「智力大挑战活动尚未结束」");
    return;
  }
  if (window && ((map >= 1741 && map <= 1743) || map == 6457)) {
    TellPlayerUtf8("特殊场景不能使用此指令");
    return;
  }
  if (map == 17004 || (map >= 17011 && map <= 17090)) return;
  OpenWindow();
}

void Tqel_SysButton::OpenWindow() {
  switch (ClickTag) {
    case 0:
      if (OwnFigureIsMerchant()) {
        TellPlayerUtf8("商人,不能使用此指令");
        return;
      }
      if (qel_ArtWindowService) qel_ArtWindowService->Open();
      HideStatusWindows();
      HideWindow(qel_CommandForm);
      HideWindow(qel_SysForm1);
      HideWindow(qel_ItemForm1);
      break;
    case 1:
      if (OwnFigureIsMerchant()) {
        FocusWindow(qel_InfoForm21);
        if (qel_InfoForm21) qel_InfoForm21->Refresh();
      } else {
        FocusWindow(qel_InfoForm1);
        if (qel_InfoForm1) {
          qel_InfoForm1->Refresh();
          qel_InfoForm1->FPointLock = 0;
        }
      }
      HideWindow(qel_CommandForm);
      HideWindow(qel_SysForm1);
      HideArtWindow();
      HideWindow(qel_ItemForm1);
      break;
    case 2: {
      if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == 9) return;
      // An escort consignment picks from its own copy of the bags.
      if (qel_CommandForm && qel_CommandForm->FItemWindowFlag == 0) return;
      // The own character's state byte and the advanced life skill's busy
      // value also keep the inventory shut; the protocol names no message
      // that writes either of them (the state-icon byte is not the former),
      // so neither is read here.
      // The inventory's own opening compacts the bags, focuses it and
      // hides the command panel.
      if (qel_ItemForm1) qel_ItemForm1->Open();
      HideStatusWindows();
      HideWindow(qel_SysForm1);
      HideArtWindow();
      // The bonuses of the worn items are counted afresh, gems included.
      if (qel_RoleSkillService) {
        qel_RoleSkillService->RecalcEquipBonuses(false);
        qel_RoleSkillService->RecalcRateBonuses(false);
      }
      break;
    }
    case 3:
      if (qel_CommandForm) qel_CommandForm->Open();
      HideStatusWindows();
      HideWindow(qel_SysForm1);
      HideArtWindow();
      HideWindow(qel_ItemForm1);
      break;
    case 4:
      FocusWindow(qel_SysForm1);
      HideWindow(qel_CommandForm);
      HideStatusWindows();
      HideArtWindow();
      HideWindow(qel_ItemForm1);
      break;
    case kToggleTag:
      ToggleSysButtonSlides();
      Pressed = kFrameNormal;
      break;
    default:
      break;
  }
}

void ToggleSysButtonSlides() {
  for (Tqel_SysButton* b : qel_SysButtons)
    if (b) b->ToggleSlide();
}

bool SysButtonsSlidUp() {
  return qel_SysButtons[0] && qel_SysButtons[0]->FSlidUp != 0;
}

void SetSysButtonsSlidUp(bool up) {
  for (Tqel_SysButton* b : qel_SysButtons)
    if (b) b->FSlidUp = up ? 1 : 0;
}

void BuildSysButtons() {
  FreeSysButtons();
  if (qel_Commute && qel_Commute->FCrossServer) return;
  auto& owned = StageColumn();
  for (int32_t tag = 0; tag < 6; ++tag) {
    owned[static_cast<size_t>(tag)] = std::make_unique<Tqel_SysButton>(tag);
    Tqel_SysButton* b = owned[static_cast<size_t>(tag)].get();
    qel_SysButtons[static_cast<size_t>(tag)] = b;
    if (qel_MenuHandler) {
      qel_MenuHandler->AddWindow(b);
      qel_MenuHandler->SetWindowVisible(b, true);
    } else {
      b->SetVisible(true);
    }
  }
}

void FreeSysButtons() {
  auto& owned = StageColumn();
  for (size_t i = 0; i < owned.size(); ++i) {
    if (owned[i] && qel_MenuHandler) qel_MenuHandler->RemoveWindow(owned[i].get());
    owned[i].reset();
    qel_SysButtons[i] = nullptr;
  }
}

void BuildHudWindows() {
  BuildSysButtons();
  BuildInfoForm();
  BuildInfoForm2();
  BuildSysForm();
}

void FreeHudWindows() {
  FreeGuideWindows();
  FreeSysForm();
  FreeInfoForm2();
  FreeInfoForm();
  FreeSysButtons();
}
