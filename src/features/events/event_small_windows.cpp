#include "features/events/event_small_windows.h"

#include <cstdlib>
#include <string>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"

TDosk_ReadBeatifyCard* qel_ReadBeatifyCard = nullptr;
Tdosk_ShowMap* qel_ShowMap = nullptr;
std::array<uint8_t, Tdosk_ShowMap::kSections> qel_MazeSections{};

namespace {

constexpr uint16_t kCardTextColour = 0xFFF2;
constexpr int32_t kCardWrap = 400, kCardLineHeight = 16;

// Six cards of seven lines; "" is an empty line.
constexpr const char* kCardTexts[TDosk_ReadBeatifyCard::kCards * TDosk_ReadBeatifyCard::kCardLines] =
    {"很高兴能与您在苍澜中结下缘分", "愿您在新的一年中", "", "学业进步 身体健康", "", "", "",
     "新的一年又将到来", "是否许下了对自己未来的期许", "要好好期勉自己要努力过日子",
     "精彩过生活喔！", "", "愿您永远平安快乐", "",
     "又是一年的最后", "这也意谓著新的一年又要到来了", "很高兴能在苍澜中",
     "与您共同迎接崭新的一年", "", "祝福您心想事成 事事顺利！", "",
     "虽然常常与您在苍澜中相见", "但还是想要对您说", "玩游戏之外",
     "也要多关心一下身边的家人和朋友喔!", "", "愿您在未来的每一天", "事事都如意 样样都顺心",
     "时光飞逝 岁月如梭", "新的一年又将到来了", "别忘了打个电话或发个mail",
     "给你关心的人，告诉他们你很好", "也要他们保重自己喔！", "", "祝福您 平安幸福快乐顺心",
     "时光匆匆 又到了一年的开始", "快快为自己许下心愿 订下目标吧!", "", "在此先祝福您",
     "新年行大运 发大财", "", ""};

constexpr uint8_t kCompetitionCode = 169, kSubMazeSections = 98;
// The scene kind in which the maze map is not drawn (a battle).
constexpr uint8_t kBattleSceneKind = 2;

void MakeMazeMap() {
  if (qel_ShowMap || !qel_MenuHandler) return;
  // The reconnect link serves a short stay: no maze map on it.
  if (qel_Commute && qel_Commute->FUseReconnectSocket) return;
  qel_ShowMap = new Tdosk_ShowMap();
  qel_MenuHandler->AddWindow(qel_ShowMap);
  qel_MenuHandler->MazeMapWindow = qel_ShowMap;
}

void FreeMazeMap() {
  if (!qel_ShowMap) return;
  Tdosk_ShowMap* map = qel_ShowMap;
  FreeWindowNow(map);
}

void FreeCard() {
  if (!qel_ReadBeatifyCard) return;
  TDosk_ReadBeatifyCard* card = qel_ReadBeatifyCard;
  FreeWindowNow(card);
}

}  // namespace

// ------------------------------------------------------------ the card

TDosk_ReadBeatifyCard::TDosk_ReadBeatifyCard() {
  SetBounds(250, 140, 376, 251);
  Picture = UiPicIndex("Beatify");
  FCard = 1 + std::rand() % kCards;
  qel_ReadBeatifyCard = this;
}

TDosk_ReadBeatifyCard::~TDosk_ReadBeatifyCard() {
  if (qel_ReadBeatifyCard == this) qel_ReadBeatifyCard = nullptr;
}

std::string TDosk_ReadBeatifyCard::CardLine(int card, int line) {
  if (card < 1 || card > kCards || line < 1 || line > kCardLines) return std::string();
  return plat::Utf8ToGbk(kCardTexts[kCardLines * (card - 1) + (line - 1)]);
}

void TDosk_ReadBeatifyCard::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  for (int l = 1; l <= kCardLines; ++l) {
    const std::string text = CardLine(FCard, l);
    if (text.empty()) continue;
    qel_Chinese->DrawText(Left + 55, Top + 18 + 22 * l, 0, kCardTextColour, 0, kCardWrap,
                          kCardLineHeight, text, *qel_BackSurface, true);
  }
  qel_Chinese->DrawText(Left + 230, Top + 200, 0, kCardTextColour, 0, kCardWrap, kCardLineHeight,
                        plat::Utf8ToGbk("苍澜英雄谱敬贺"), *qel_BackSurface, true);
}

void TDosk_ReadBeatifyCard::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TDosk_ReadBeatifyCard::MouseDown(TShiftState, int32_t, int32_t) {
  SetVisible(false);
  if (qel_ReadBeatifyCard == this) qel_ReadBeatifyCard = nullptr;
  DropWindow(this);
}

// ------------------------------------------------------------ the maze map

Tdosk_ShowMap::Tdosk_ShowMap() {
  SetBounds(200, 100, 420, 320);
  FMazePicture = UiPicIndex("maze");
  Picture = FMazePicture;
  for (int n = 1; n <= kSections; ++n)
    FSectionPictures[static_cast<size_t>(n - 1)] = UiPicIndex("maze_" + std::to_string(n));
  SetVisible(false);
}

Tdosk_ShowMap::~Tdosk_ShowMap() {
  if (qel_ShowMap == this) qel_ShowMap = nullptr;
}

void Tdosk_ShowMap::SectionPlace(int section, int32_t& x, int32_t& y) {
  const int row = (section - 1) / 6;
  x = 60 * (section - 6 * row) - 8;
  y = 30 + 90 * row;
}

void Tdosk_ShowMap::Paint() {
  DrawUiPic(FMazePicture, Left, Top, true);
  for (int n = 1; n <= kSections; ++n) {
    if (qel_MazeSections[static_cast<size_t>(n - 1)] == 0) continue;
    int32_t x = 0, y = 0;
    SectionPlace(n, x, y);
    DrawUiPic(FSectionPictures[static_cast<size_t>(n - 1)], Left + x, Top + y, true);
  }
}

void Tdosk_ShowMap::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kBattleSceneKind) return;
  Paint();
  // The map takes the mouse in every frame it shows: the next click is its.
  HitTestSelf(handler, true);
  Tqel_Form::PaintAndHitTest(handler);
}

void HandleMazeSections(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  qel_MazeSections.fill(0);
  while (!body.AtEnd()) {
    const uint8_t section = body.ReadByte();
    if (section >= 1 && section <= Tdosk_ShowMap::kSections) qel_MazeSections[section - 1] = 1;
  }
}

void RegisterEventSmallWindows(TClientRegistry& registry) {
  registry.AddWindowClass("TDosk_ReadBeatifyCard", [] { return new TDosk_ReadBeatifyCard(); });
  registry.AddWindowClass("Tdosk_ShowMap", [] { return new Tdosk_ShowMap(); });
  registry.AddSubRoute(kCompetitionCode, kSubMazeSections, kSubMazeSections, &HandleMazeSections,
                       "HandleMazeSections");
  registry.AddGameStageStart(&MakeMazeMap);
  registry.AddGameStageEnd([] {
    FreeMazeMap();
    FreeCard();
    qel_MazeSections.fill(0);
  });
}
