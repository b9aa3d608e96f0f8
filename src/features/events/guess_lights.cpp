#include "features/events/guess_lights.h"

#include <algorithm>

#include "features/events/festival_quiz.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/ground/ground_shared.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/scene_object_service.h"
#include "world/role/role.h"

TMorv_GuessLightHandler* Morv_GuessLightHandler1 = nullptr;

namespace {

constexpr int32_t kFrames = 5;
constexpr uint32_t kStepMs = 250;
// The request kind that asks the server for a lantern's riddle.
constexpr uint8_t kAskRiddle = 15;
// The map's celebration that a right guess sets off.
constexpr int16_t kCelebrationSteps = 70;
constexpr size_t kPrizeNoticeBytes = 74;

constexpr int32_t LanternSpots[kGuessLights][2] = {
    {103, 760},  {213, 723},  {323, 677},  {447, 633},  {551, 597},
    {655, 562},  {751, 528},  {843, 497},  {928, 469},  {1022, 441},
    {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457}, {1487, 485},
    {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945}};

uint16_t SceneMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The map view and the overlay pass reach the lanterns through this.
class TGuessLightHooks : public TMapSceneObjectService {
 public:
  void AddToDrawList(int32_t vx, int32_t vy) override {
    if (Morv_GuessLightHandler1) Morv_GuessLightHandler1->AddToDrawList(vx, vy);
  }
  void DrawOverlays(int32_t vx, int32_t vy) override {
    if (Morv_GuessLightHandler1) Morv_GuessLightHandler1->DrawOverlays(vx, vy);
  }
  void EndEvent() override { FreeGuessLights(); }
};

TGuessLightHooks& GuessLightHooks() {
  static TGuessLightHooks hooks;
  return hooks;
}

}  // namespace

// ------------------------------------------------------------- lantern

TMorv_GuessLight::TMorv_GuessLight() : Tqel_MapObject(TMapObjectClass::GuessLight) {}

void TMorv_GuessLight::Draw(int32_t vx, int32_t vy) {
  if (qel_NowTime - FLastStep > kStepMs) {
    FLastStep = qel_NowTime;
    FFrame = (FFrame + 1) % kFrames;
    FBlink ^= 1;
  }
  const int32_t sx = FX - vx, sy = FY - vy;
  if (qel_CachePicDB && FPicture >= 0 && qel_FrameBuffer.FPixels)
    qel_CachePicDB->DrawRectToPic(
        FPicture, qel_FrameBuffer, sx, sy,
        plat::Rect(0, kGuessLightH * FFrame, kGuessLightW, kGuessLightH * FFrame + kGuessLightH),
        PicKeying::Transparent);
  if (FActive) AddLight(1, sx + 45, sy + 90);
  if (!qel_MenuHandler || !qel_CachePicDB || FPicture < 0) return;
  const int32_t mx = qel_MenuHandler->MouseX - sx, my = qel_MenuHandler->MouseY - sy;
  // The lantern's shape is measured in its first frame, whichever shows.
  if (mx >= 0 && my >= 0 && mx < kGuessLightW && my < kGuessLightH &&
      qel_CachePicDB->IsOpaqueAt(FPicture, mx, my))
    qel_HoverState.FHoveredControl = static_cast<const Tqel_MapObject*>(this);
}

void TMorv_GuessLight::AddLight(int set, int32_t cx, int32_t cy) const {
  if (set < 1 || set > 4) return;
  const Tqel_Man* own = OwnMan();
  if (!own || SceneMap() != own->NowMap) return;
  const Tqel_PlainPic* mask = qel_LightMasks[set - 1][FBlink % 2 == 1 ? 1 : 0].get();
  Tqel_PlainPic& layer = qel_LightMap;
  if (!mask || !mask->FPixels || !layer.FPixels) return;
  const int32_t left = cx - mask->FWidth / 2, top = cy - mask->FHeight / 2;
  TRect dest;
  if (!plat::IntersectRect(dest, TRect{left, top, left + mask->FWidth, top + mask->FHeight},
                           TRect{0, 0, layer.FWidth, layer.FHeight}))
    return;
  const TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMaxDoubled16(mask->FPixels, layer.FPixels, src, dest.Left, dest.Top, mask->FPitch,
                   layer.FPitch);
}

void TMorv_GuessLight::DrawTexts() const {
  if (!qel_Chinese || !qel_BackSurface || !qel_MapCtrl) return;
  const int32_t sx = FX - qel_MapCtrl->FViewX, sy = FY - qel_MapCtrl->FViewY;
  const int32_t rows = static_cast<int32_t>((FQuestion.size() + 15) / 16);
  const int32_t l = 20 * rows;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawText(sx, sy + 40, 0, 0xFFFF, 31, 128, 18, FQuestion, s, true);
  qel_Chinese->DrawText(sx, sy + l + 40, 0, 0xFFFF, 0xF800, 128, 18, FAnswer, s, true);
  if (FAnswer.empty()) return;
  qel_Chinese->DrawText(sx, sy + l + 60, 0, 0xFFFF, 31, 240, 18, Gbk("答对者：") + FWinner, s,
                        true);
  qel_Chinese->DrawText(sx, sy + l + 80, 0, 0xFFFF, 1344, 240, 18, Gbk("奖品：") + FPrize, s,
                        true);
}

void TMorv_GuessLight::Click() {
  TMorv_GuessLightHandler* h = Morv_GuessLightHandler1;
  if (!h || h->FQuizOpen || !FActive) return;
  h->FSelected = static_cast<uint8_t>(FNumber);
  if (qel_MsgSender) qel_MsgSender->SendCode148(kAskRiddle, 0, static_cast<uint8_t>(FNumber));
}

// ------------------------------------------------------------- handler

TMorv_GuessLightHandler::TMorv_GuessLightHandler() {
  for (int n = 1; n <= kGuessLights; ++n) {
    auto light = std::make_unique<TMorv_GuessLight>();
    light->FX = LanternSpots[n - 1][0];
    light->FY = LanternSpots[n - 1][1];
    light->FNumber = n;
    light->FActive = 1;
    light->FPicture = UiPicIndex(n <= 11 ? "glt002" : "glt001");
    FLights[static_cast<size_t>(n - 1)] = std::move(light);
  }
  FRiddles = ReadQuestionFile(QuestionFileOfKind(2).Name, &DescrambleRiddleText);
}

void TMorv_GuessLightHandler::FreeAll() {
  // The destructor frees the lanterns and lets go of the global reference.
  delete this;
}

TMorv_GuessLightHandler::~TMorv_GuessLightHandler() {
  for (auto& light : FLights) {
    // The window manager must not keep a freed lantern under the mouse.
    if (light && qel_MenuHandler) {
      if (qel_MenuHandler->Hovered == light.get()) qel_MenuHandler->Hovered = nullptr;
      if (qel_MenuHandler->PrevHovered == light.get()) qel_MenuHandler->PrevHovered = nullptr;
    }
    if (light && qel_HoverState.FHoveredControl == light.get())
      qel_HoverState.FHoveredControl = nullptr;
    light.reset();
  }
  if (Morv_GuessLightHandler1 == this) Morv_GuessLightHandler1 = nullptr;
}

TMorv_GuessLight* TMorv_GuessLightHandler::Light(int32_t n) const {
  return n >= 1 && n <= kGuessLights ? FLights[static_cast<size_t>(n - 1)].get() : nullptr;
}

const TQuestionRecord* TMorv_GuessLightHandler::Riddle(int32_t n) const {
  return n >= 1 && static_cast<size_t>(n) <= FRiddles.size() ? &FRiddles[static_cast<size_t>(n - 1)]
                                                             : nullptr;
}

void TMorv_GuessLightHandler::AddToDrawList(int32_t vx, int32_t vy) {
  if (SceneMap() != kGuessLightMap || !qel_MapCtrl) return;
  for (const auto& light : FLights)
    if (light && light->FX >= vx - kGuessLightW && light->FX < vx + 895 &&
        light->FY >= vy - kGuessLightH && light->FY < vy + 744)
      qel_MapCtrl->AddDrawItem(light.get(), 0, light->FX, light->FY);
}

void TMorv_GuessLightHandler::DrawOverlays(int32_t, int32_t) const {
  if (SceneMap() != kGuessLightMap || !qel_MenuHandler) return;
  for (const auto& light : FLights)
    if (light && qel_MenuHandler->Hovered == light.get()) light->DrawTexts();
}

void TMorv_GuessLightHandler::SetLanterns(const std::string& rest) {
  TNetMsgReader r(rest);
  for (int n = 1; n <= kGuessLights && r.Remaining() >= 2; ++n) {
    TMorv_GuessLight& light = *Light(n);
    const uint16_t riddle = r.ReadWord();
    light.FActive = 1;
    light.FRiddle = riddle;
    if (riddle != 0) {
      const TQuestionRecord* q = Riddle(riddle);
      light.FQuestion = q ? q->Question : std::string();
    } else {
      light.FActive = 0;
      light.FQuestion = Gbk("已被答过！");
    }
  }
}

void TMorv_GuessLightHandler::SetLanternRiddle(int32_t n, uint16_t riddle) {
  TMorv_GuessLight* light = Light(n);
  if (!light) return;
  const TQuestionRecord* q = Riddle(riddle);
  light->FRiddle = riddle;
  light->FQuestion = q ? q->Question : std::string();
  light->FAnswer.clear();
  light->FWinner.clear();
  light->FPrize.clear();
  light->FActive = 1;
}

void TMorv_GuessLightHandler::DisableLantern(int32_t n) {
  if (TMorv_GuessLight* light = Light(n)) light->FActive = 0;
}

void TMorv_GuessLightHandler::ShowResult(const std::string& rest) {
  TNetMsgReader r(rest);
  const uint8_t n = r.ReadByte();
  const int32_t winner = r.ReadInt32();
  const uint16_t prize = r.ReadWord();
  TMorv_GuessLight* light = Light(n);
  if (!light) return;
  light->FActive = 0;
  // A riddle number off the table (none was set, or the file is short)
  // leaves the texts empty rather than reading before the table.
  if (const TQuestionRecord* q = Riddle(light->FRiddle)) {
    light->FQuestion = q->Question;
    light->FAnswer = q->Answers[0];
  } else {
    light->FQuestion.clear();
    light->FAnswer.clear();
  }
  if (qel_Players) {
    const int i = qel_Players->IndexOfPlayer(winner);
    if (i >= 0)
      if (const Tqel_Player* p = qel_Players->GetPlayer(i)) light->FWinner = p->GetName();
  }
  light->FPrize = GroundItemName(prize);
  if (qel_Role1 && winner == qel_Role1->FRoleId) {
    std::string notice = Gbk("获得奖品：") + light->FPrize;
    if (notice.size() > kPrizeNoticeBytes) notice.resize(kPrizeNoticeBytes);
    TellPlayer(notice);
  }
}

// ------------------------------------------------------------ the event

std::string DescrambleRiddleText(const std::string& stored) {
  // The riddle file shares its one-byte key with the festival quiz's
  // reader of the same file.
  const uint8_t key = QuestionFileOfKind(2).Key;
  std::string text = stored;
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return text;
}

void FreeGuessLights() {
  if (Morv_GuessLightHandler1) Morv_GuessLightHandler1->FreeAll();
  Morv_GuessLightHandler1 = nullptr;
}

int32_t SelectedGuessLightRiddle() {
  if (!Morv_GuessLightHandler1) return 0;
  const TMorv_GuessLight* light = Morv_GuessLightHandler1->Light(Morv_GuessLightHandler1->FSelected);
  return light ? light->FRiddle : 0;
}

void SetGuessLightQuizOpen(bool open) {
  if (Morv_GuessLightHandler1) Morv_GuessLightHandler1->FQuizOpen = open ? 1 : 0;
}

namespace {

void HandleGuessLights(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 17) {
    if (!Morv_GuessLightHandler1) Morv_GuessLightHandler1 = new TMorv_GuessLightHandler();
    return;
  }
  if (sub == 18) {
    if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
    FreeGuessLights();
    return;
  }
  // The verdict on a guess needs no lanterns: it is told, or celebrated,
  // whether or not the event still runs here.
  if (sub == 24) {
    if (body.ReadByte() == 1) {
      if (qel_MapCtrl) {
        qel_MapCtrl->FBarrageStep = kCelebrationSteps;
        qel_MapCtrl->FFireworksOn = true;
      }
    } else {
      TellPlayer(Gbk("你猜错了！"));
    }
    return;
  }
  // Everything else speaks of lanterns that only a running event has.
  TMorv_GuessLightHandler* h = Morv_GuessLightHandler1;
  if (!h) return;
  switch (sub) {
    case 19:
    case 25:
      h->SetLanterns(body.ReadRest());
      break;
    case 20:
      while (!body.AtEnd()) h->DisableLantern(body.ReadByte());
      break;
    case 21: {
      const uint8_t n = body.ReadByte();
      const uint16_t riddle = body.ReadWord();
      h->SetLanternRiddle(n, riddle);
      break;
    }
    case 22: {
      const uint8_t n = body.ReadByte();
      if (Morv_StitchQA1 || n == 0 || n != h->FSelected) break;
      StartFestivalQuiz(2, body.ReadRest());
      break;
    }
    case 23:
      h->ShowResult(body.ReadRest());
      break;
    default:
      break;
  }
}

}  // namespace

void RegisterGuessLights(TClientRegistry& registry) {
  qel_EventSceneObjects = &GuessLightHooks();
  registry.AddSubRoute(181, 17, 25, &HandleGuessLights, "HandleGuessLights");
  registry.AddGameStageEnd(FreeGuessLights);
}
