#include "features/growth/light_builder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <set>

#include "features/growth/art_creation.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "features/growth/light_preview.h"
#include "features/growth/self_made_form.h"
#include "features/minigames/game_kit.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TMorv_BuildLight* Morv_BuildLight1 = nullptr;
TMorv_LightForm* Morv_LightForm1 = nullptr;

namespace {

constexpr const char* kLightArchive = "pic\\MorvGame4.mrg";
constexpr uint32_t kLightFrameMs = 200;
constexpr uint8_t kLightFrames = 6;
constexpr int32_t kCell = 80;
constexpr int32_t kSlotTop = 98, kGalleryTop1 = 204, kGalleryTop2 = 288;

TRect LightFrameRect(uint8_t frame) {
  return TRect{0, kCell * (frame - 1), kCell, kCell * frame};
}

int32_t GalleryX(int32_t cell) {
  return cell <= 8 ? 84 * cell - 18 : 84 * cell - 690;
}

int32_t GalleryY(int32_t cell) {
  return cell <= 8 ? kGalleryTop1 : kGalleryTop2;
}

void SetSceneKind(uint8_t kind) {
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kind;
}

uint8_t SceneKindNow() {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : 0;
}

int32_t DrawSound() {
  static std::mt19937 draw(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return std::uniform_int_distribution<int32_t>(1, kArtSounds)(draw);
}

std::string LightBytes(const TMorv_BuildLight& b) {
  std::string s;
  for (int32_t light : b.FSlots) s += static_cast<char>(light);
  return s;
}

std::string U16Field(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

}  // namespace

TLightOffer LightOfferFor(int32_t lightLevel) {
  TLightOffer o;
  if (lightLevel < 35) return o;
  // Each five levels from 35 add a row of eight pieces and ten sounds, up
  // to 18 rows and all 120 sounds.
  const int32_t step = std::min<int32_t>((lightLevel - 35) / 5 + 1, 10);
  o.Rows = 8 + step;
  o.Pieces = 8 * o.Rows;
  o.Sounds = std::min<int32_t>(30 + 10 * step, kArtSounds);
  return o;
}

int32_t CreationLightLevel(int32_t baseLevel, int32_t innerLevel, int32_t refLevel) {
  // 0.025 b + 0.025 i + 0.45 r is (b + i + 18 r) / 40: worked in whole
  // numbers, so that a sum of exactly one half rounds to even and not by the
  // binary error of 0.025 and 0.45 (60, 28, 94 is 44.5: 44, not 45).
  const int64_t n = static_cast<int64_t>(baseLevel) + innerLevel + 18 * static_cast<int64_t>(refLevel);
  int64_t q = n / 40, m = n % 40;
  if (m < 0) {
    m += 40;
    --q;
  }
  if (m > 20 || (m == 20 && (q & 1) != 0)) ++q;
  return static_cast<int32_t>(q);
}

// ---------------------------------------------------------------- builder

TMorv_BuildLight::TMorv_BuildLight() {
  FArchive = minigames::OpenGameArchive(kLightArchive);
  FTitle = minigames::LoadGamePic(FArchive.get(), "cwtitle");
  FBackground = minigames::LoadGamePic(FArchive.get(), "cwugon");
  // The background covers the whole screen: no colour key.
  if (FBackground) FBackground->SetTransparent(false);
  for (auto& pic : FSlotPics) pic = std::make_unique<Tqel_Mem8bit>();
  for (auto& pic : FGallery) pic = std::make_unique<Tqel_Mem8bit>();
  FDragged = std::make_unique<Tqel_Mem8bit>();
  FRow = 1;
  FFirstLight = 1;
  LoadGallery();
}

TMorv_BuildLight::~TMorv_BuildLight() {
  if (Morv_BuildLight1 == this) Morv_BuildLight1 = nullptr;
}

std::string TMorv_BuildLight::LightEntryName(int32_t light) {
  char name[16];
  std::snprintf(name, sizeof name, "L%.2d", light);
  return name;
}

bool TMorv_BuildLight::LoadLightPicture(Tqel_Mem8bit& target, const std::string& entry) {
  if (!FArchive) return false;
  try {
    Tqel_Mem8bit loaded;
    if (!LoadPalettePicture(*FArchive, entry, loaded) || loaded.FWidth <= 0) return false;
    // A piece that loads replaces the old one whole; one that fails leaves
    // the old picture in place.
    LoadPalettePicture(*FArchive, entry, target);
    target.SetTransparent(true);
    return true;
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("light piece ") + entry + ": " + e.what());
    return false;
  }
}

void TMorv_BuildLight::LoadGallery() {
  for (int32_t i = 0; i < 16; ++i)
    LoadLightPicture(*FGallery[static_cast<size_t>(i)], LightEntryName(FFirstLight + i));
}

void TMorv_BuildLight::SetupChange(uint16_t art) {
  FRefArt = art;
  FArtName = KFManager().GetSkillName(art);
  FMode = 3;
  ComputeOffer();
}

void TMorv_BuildLight::ComputeOffer() {
  if (FMode == 3)
    FLightLevel = qel_Role1 ? qel_Role1->GetKongfuLevel(FRefArt) : 0;
  else
    FLightLevel = static_cast<uint16_t>(CreationLightLevel(
        FBaseLevel, qel_Role1 ? qel_Role1->FSpecialSkills[5].Level : 0, FRefLevel));
  const TLightOffer o = LightOfferFor(FLightLevel);
  FRows = o.Rows;
  FSoundCount = o.Sounds;
}

void TMorv_BuildLight::RowDown() {
  if (FRow >= FRows) return;
  ++FRow;
  if (FRow >= 3) {
    FFirstLight += 8;
    LoadGallery();
  }
}

void TMorv_BuildLight::RowUp() {
  if (FRow <= 1) return;
  --FRow;
  if (FRow >= 2) {
    FFirstLight -= 8;
    LoadGallery();
  }
}

int32_t TMorv_BuildLight::GalleryCellAt(int32_t x, int32_t y) {
  for (int32_t i = 1; i <= 16; ++i) {
    const int32_t gx = GalleryX(i), gy = GalleryY(i);
    if (x >= gx && x < gx + kCell && y >= gy && y < gy + kCell) return i;
  }
  return 0;
}

int32_t TMorv_BuildLight::SlotAt(int32_t x, int32_t y) {
  for (int32_t s = 1; s <= 4; ++s) {
    const int32_t sx = 160 * s - 40;
    if (x >= sx && x < sx + kCell && y >= kSlotTop && y < kSlotTop + kCell) return s;
  }
  return 0;
}

void TMorv_BuildLight::MouseDown(int32_t x, int32_t y) {
  const int32_t cell = GalleryCellAt(x, y);
  if (cell == 0 || !Morv_LightForm1) return;
  LoadLightPicture(*FDragged, LightEntryName(FFirstLight + cell - 1));
  Morv_LightForm1->FSelected = cell;
}

void TMorv_BuildLight::MouseMove(int32_t x, int32_t y) {
  if (!Morv_LightForm1 || Morv_LightForm1->FSelected == 0) return;
  FDragX = x;
  FDragY = y;
}

void TMorv_BuildLight::MouseUp(int32_t x, int32_t y) {
  const int32_t held = Morv_LightForm1 ? Morv_LightForm1->FSelected : 0;
  const int32_t slot = SlotAt(x, y);
  if (held != 0 && slot != 0) {
    const int32_t light = FFirstLight + held - 1;
    FSlots[static_cast<size_t>(slot - 1)] = light;
    LoadLightPicture(*FSlotPics[static_cast<size_t>(slot - 1)], LightEntryName(light));
  }
  if (Morv_LightForm1) Morv_LightForm1->FSelected = 0;
  FDragX = 0;
  FDragY = 0;
}

void TMorv_BuildLight::Tick() {
  if (qel_NowTime - FFrameTime > kLightFrameMs) {
    FFrame = FFrame >= kLightFrames ? 1 : static_cast<uint8_t>(FFrame + 1);
    FFrameTime = qel_NowTime;
  }
}

void TMorv_BuildLight::Draw() {
  if (FBackground) minigames::DrawGamePic(*FBackground, 0, 0, Keying::Off);
  if (qel_Chinese) {
    qel_Chinese->DrawTextToPic(750, 263, 1, 0x0841, 0, 20, 20, std::to_string(FRow),
                               qel_FrameBuffer, true);
    qel_Chinese->DrawTextToPic(750, 278, 1, 0x0841, 0, 20, 20, "/", qel_FrameBuffer, true);
    qel_Chinese->DrawTextToPic(750, 293, 1, 0x0841, 0, 20, 20, std::to_string(FRows),
                               qel_FrameBuffer, true);
  }
  if (FTitle) {
    const int32_t band = IsSimplifiedChinese(false) ? 60 : 0;
    minigames::DrawGamePicRect(*FTitle, 255, 27, TRect{0, band, 294, band + 60});
  }
  const TRect frame = LightFrameRect(FFrame);
  for (size_t s = 0; s < FSlots.size(); ++s)
    if (FSlots[s] != 0)
      minigames::DrawGamePicRect(*FSlotPics[s], 160 * static_cast<int32_t>(s + 1) - 40, kSlotTop,
                                 frame);
  for (int32_t i = 1; i <= 16; ++i)
    minigames::DrawGamePicRect(*FGallery[static_cast<size_t>(i - 1)], GalleryX(i), GalleryY(i),
                               frame);
  const bool holding = Morv_LightForm1 && Morv_LightForm1->FSelected != 0;
  if (holding && (FDragX != 0 || FDragY != 0))
    minigames::DrawGamePicAdditive(*FDragged, FDragX - 40, FDragY - 40, frame);
}

// ---------------------------------------------------------------- chooser

TMorv_LightForm::TMorv_LightForm() {
  SetBounds(0, 380, 800, 120);
  FSavedSceneKind = SceneKindNow();
  const bool simplified = IsSimplifiedChinese(false);
  FFinish = GrowthButton(this, "yes001", 302, 66, 48, 20, [this] { Finish(); });
  FCancelButton = GrowthButton(this, "yes002", 450, 66, 48, 20, [this] { Cancel(); });
  FArrow = GrowthButton(this, "ivt005", 332, 18, 17, 20, [this] { ShowSoundList(); });
  FListen = GrowthButton(this, simplified ? "cwugon18" : "cwugon17", 435, 16, 90, 25,
                         [this] { Listen(); });
  FPreview = GrowthButton(this, simplified ? "cwugon14" : "cwugon13", 575, 16, 90, 25,
                          [this] { Preview(); });
  FRowUp = GrowthButton(this, "cwugon8", 744, -147, 21, 31, [this] { RowUp(); });
  FRowDown = GrowthButton(this, "cwugon9", 744, -72, 21, 31, [this] { RowDown(); });
  FListFrame = UiPicIndex("cwugon26");
  FGalleryFrame = UiPicIndex("cwugon28");
  FSoundList = new TMorv_WugonPop(2);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FSoundList);
  SetVisible(true);
}

TMorv_LightForm::~TMorv_LightForm() {
  if (Morv_LightForm1 == this) Morv_LightForm1 = nullptr;
  if (TMorv_WugonPop* list = FSoundList) {
    FSoundList = nullptr;
    FreeWindowNow(list);
  }
}

void TMorv_LightForm::FillSoundList() {
  const int32_t count =
      std::clamp<int32_t>(Morv_BuildLight1 ? Morv_BuildLight1->FSoundCount : 30, 1, kArtSounds);
  std::set<int32_t> drawn;
  while (static_cast<int32_t>(drawn.size()) < count) drawn.insert(DrawSound());
  FOffered.clear();
  for (int32_t n : drawn) FOffered.push_back(std::to_string(n));
  std::sort(FOffered.begin(), FOffered.end());
  FSoundList->FItems.clear();
  for (size_t k = 0; k < FOffered.size(); ++k)
    FSoundList->FItems.push_back(std::to_string(k + 1) + "." +
                                 CustomArtSoundTitle(std::stoi(FOffered[k])));
  FSoundList->SetItemCount(static_cast<int32_t>(FSoundList->FItems.size()));
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMorv_LightForm::SelectSound(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(FOffered.size())) return;
  FSoundText = FSoundList->FItems[static_cast<size_t>(index)];
  FSoundNumber = static_cast<uint8_t>(std::stoi(FOffered[static_cast<size_t>(index)]));
  FSoundFile = CustomArtSoundName(FSoundNumber);
}

void TMorv_LightForm::ShowSoundList() {
  FSoundList->SetItemCount(static_cast<int32_t>(FSoundList->FItems.size()));
  FSoundList->ShowAt(164, 37 + Top);
  FSoundList->SetVisible(true);
}

void TMorv_LightForm::Listen() {
  if (!FSoundText.empty()) PlaySoundEffect(FSoundFile, true);
}

void TMorv_LightForm::Preview() {
  TMorv_BuildLight* b = Morv_BuildLight1;
  if (!b) return;
  for (int32_t light : b->FSlots)
    if (light == 0) return;
  if (FSoundText.empty()) return TellPlayerUtf8("请选择音效");
  if (b->FMode == 2) {
    std::string fields;
    lebytes::PutU32(fields, static_cast<uint32_t>(ArtCreation().PartnerId));
    SendArtRequest(artreq::kPreviewPair, fields + LightBytes(*b) + static_cast<char>(FSoundNumber));
    return;
  }
  SetVisible(false);
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, this);
  StartLightPreview(qel_Role1 ? qel_Role1->FRoleId : 0, 0, FSoundFile, b->FSlots,
                    TPreviewStart::First);
}

void TMorv_LightForm::Finish() {
  TMorv_BuildLight* b = Morv_BuildLight1;
  if (!b) return;
  for (int32_t light : b->FSlots)
    if (light == 0) return TellPlayerUtf8("请挑选武功光影");
  if (FSoundText.empty()) return;
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, GrowthGbk("确定要完成此自创「") + b->FArtName + GrowthGbk("」武功？"),
                        [](bool ok, int32_t) {
                          if (Morv_LightForm1) Morv_LightForm1->FinishAnswered(ok);
                        });
}

void TMorv_LightForm::FinishAnswered(bool ok) {
  TMorv_BuildLight* b = Morv_BuildLight1;
  if (b && ok) {
    const std::string lights = LightBytes(*b) + static_cast<char>(FSoundNumber);
    switch (b->FMode) {
      case 1:
        SendArtRequest(artreq::kGeneral, U16Field(b->FRefArt) + static_cast<char>(b->FWeaponClass) +
                                             lights + b->FArtName);
        break;
      case 2:
        SendArtRequest(artreq::kCombination, U16Field(b->FRefArt) + U16Field(b->FPartnerArt) +
                                                 static_cast<char>(b->FWeaponClass) + lights +
                                                 b->FArtName);
        break;
      default:
        SendArtRequest(artreq::kChange, U16Field(b->FRefArt) + lights);
        break;
    }
  } else {
    SendArtRequest(artreq::kGiveUp, std::string());
  }
  CloseChooser();
  FreeLightBuilder();
}

void TMorv_LightForm::Cancel() {
  if (Morv_BuildLight1 && Morv_BuildLight1->FMode != 3)
    SendArtRequest(artreq::kGiveUp, std::string());
  CloseChooser();
  FreeLightBuilder();
}

void TMorv_LightForm::RowUp() {
  if (Morv_BuildLight1) Morv_BuildLight1->RowUp();
}

void TMorv_LightForm::RowDown() {
  if (Morv_BuildLight1) Morv_BuildLight1->RowDown();
}

void TMorv_LightForm::CloseChooser() {
  SetSceneKind(FSavedSceneKind);
  if (TMorv_WugonPop* list = FSoundList) {
    FSoundList = nullptr;
    DropWindow(list, TCloseModal::IfHeld, TUnmanaged::Free);
  }
  if (Morv_LightForm1 == this) Morv_LightForm1 = nullptr;
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) {
    DropWindow(this);
  } else {
    delete this;
  }
}

void TMorv_LightForm::Paint() {
  DrawUiPic(FListFrame, Left + 157, Top + 12, true);
  ArtText(Left + 85, Top + 20, GrowthGbk("音效挑选"), 0x001F, 0, 200, 20);
  ArtText(Left + 170, Top + 21, FSoundText, 0xFFE0, 0, 200, 20);
}

void TMorv_LightForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  int32_t cell = FSelected;
  if (cell == 0) cell = TMorv_BuildLight::GalleryCellAt(handler.MouseX, handler.MouseY);
  if (cell != 0) DrawUiPic(FGalleryFrame, GalleryX(cell) - 1, GalleryY(cell) - 1, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ---------------------------------------------------------------- opening

void FreeLightBuilder() {
  delete Morv_BuildLight1;
  Morv_BuildLight1 = nullptr;
}

namespace {

void OpenChooserAndBuilder() {
  if (Morv_LightForm1) Morv_LightForm1->CloseChooser();
  FreeLightBuilder();
  Morv_LightForm1 = new TMorv_LightForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_LightForm1);
  Morv_BuildLight1 = new TMorv_BuildLight();
}

void FinishOpening() {
  Morv_BuildLight1->ComputeOffer();
  Morv_LightForm1->FillSoundList();
  SetSceneKind(kSceneKindLightBuilder);
}

}  // namespace

void OpenLightStage(const TLightStageStart& start) {
  OpenChooserAndBuilder();
  TMorv_BuildLight* b = Morv_BuildLight1;
  b->FRefArt = start.RefArt;
  b->FRefLevel = start.RefLevel;
  b->FBaseLevel = start.BaseLevel;
  b->FArtName = start.ArtName;
  b->FWeaponClass = start.WeaponClass;
  b->FMode = start.Mode;
  b->FPartnerArt = start.PartnerArt;
  FinishOpening();
}

void OpenLightChange(uint16_t art) {
  OpenChooserAndBuilder();
  Morv_BuildLight1->SetupChange(art);
  FinishOpening();
}
