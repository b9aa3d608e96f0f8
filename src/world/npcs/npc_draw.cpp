// An NPC on the map: its figure, its labels with the hover test that makes
// it clickable, its ambient line and its speech bubble.
#include "foundation/tables/common_data.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npc_event_state.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kNpcWhite = 0xFFFF, kNpcYellow = 0xFFE0, kNpcCyan = 0x07FF;
constexpr uint16_t kNpcGreen = 0x07E0, kNpcRed = 0xF800, kNpcBlue = 0x001F;

void NpcText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight,
             const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, text, *qel_BackSurface, true);
}

uint8_t NpcKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

// A map event that hides its NPCs on its maps draws none of them there.
bool HiddenByEvent() {
  if (!qel_ControlBarState) return false;
  const Tqel_Man* own = OwnMan();
  const uint16_t map = own ? own->NowMap : qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  return qel_ControlBarState->HidesEventNpcs(map);
}

}  // namespace

void Tqel_NPC::DrawEntry(int32_t viewX, int32_t viewY) {
  const uint8_t kind = NpcKind();
  const int32_t action = FMoving ? 1 : 2;
  const int32_t x = FX - viewX, y = FY - viewY;
  if (qel_MainRole && qel_FrameBuffer.FPixels) {
    if (kind == 0)
      qel_MainRole->DrawNpcSmall(x, y, nullptr, FSprite, action, FDir, FFrame, qel_FrameBuffer, 0,
                                 0, 1, 1, 0, 0);
    else if (kind == 1 || kind == 6 || kind == 8) {
      // The home maps (map groups 21 and 22) draw their figures small.
      const uint16_t group = qel_SceneService ? qel_SceneService->CurrentMap() / 1000 : 0;
      if (group == 21 || group == 22) {
        qel_MainRole->DrawNpcSmall(x, y, nullptr, FSprite, action, FDir, FFrame, qel_FrameBuffer,
                                   0, 0, 1, 1, 0, 0);
        if (FInBattle) NpcText(x - 40, y - 60, kNpcRed, 200, 15, plat::Utf8ToGbk("战役进行中"));
        return;
      }
      if (HiddenByEvent()) return;
      const TControlBarState* bar = qel_ControlBarState;
      uint16_t sprite = FSprite;
      if (bar && FCode >= 60028 && FCode <= 60063 && bar->WarSide() == 3)
        sprite = 20435;
      else if (bar && bar->InEventScene())
        sprite = FSprite2;
      qel_MainRole->DrawNpc(x, y, nullptr, sprite, action, FDir, FFrame, qel_FrameBuffer, 0, 0, 1,
                            1, 0, 0);
    } else {
      return;
    }
  }
  if (FInBattle) NpcText(x - 40, y - 60, kNpcRed, 200, 15, plat::Utf8ToGbk("战役进行中"));
}

void Tqel_NPC::DrawLabels(int32_t viewX, int32_t viewY) {
  if (HiddenByEvent()) return;
  const int32_t x = FX - viewX - 40, y = FY - viewY - 100;
  // The sects with names are 10..37; 52..54 stand for 38..40.
  if ((FSect >= 10 && FSect <= 37) || (FSect >= 52 && FSect <= 54)) {
    const int sect = FSect >= 52 ? FSect - 14 : FSect;
    NpcText(x, y, kNpcGreen, 200, 15, GetSectName(sect));
  }
  const int32_t nameY = y + 18;
  const uint16_t colour = FGoodEvil > 350 ? kNpcWhite : FGoodEvil < -350 ? kNpcCyan : kNpcYellow;
  // The banner statues say their place on the name line and their holder
  // above it; the union statues show the ranked union and its title there.
  const int32_t placeNo = FCode == 41288 ? (FNpcNo == 38 ? 0 : FNpcNo == 39 ? 1 : FNpcNo == 36 ? 2 : -1) : -1;
  if (placeNo >= 0) {
    static const char* const kPlaces[3] = {"冠军", "亚军", "季军"};
    NpcText(x, nameY, colour, 200, 15, plat::Utf8ToGbk(kPlaces[placeNo]));
    if (qel_StatueRankState)
      NpcText(x, nameY - 64, kNpcYellow, 200, 15,
              qel_StatueRankState->HolderName(static_cast<size_t>(placeNo)));
  } else {
    NpcText(x, nameY, colour, 200, 15, FName);
  }
  if (FCode == 41288 && (FNpcNo == 13 || FNpcNo == 14 || FNpcNo == 37) &&
      qel_UnionRankingService && !qel_UnionRankingService->HolderName().empty())
    NpcText(x, nameY - 64, kNpcYellow, 300, 50,
            qel_UnionRankingService->HolderName() + "-" + qel_UnionRankingService->SecondName());
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  const int32_t width = 8 * static_cast<int32_t>(FName.size());
  if (mx >= x && mx < x + width && my >= nameY && my < nameY + 15) {
    qel_HoverState.FHoveredControl = this;
    if (qel_MenuHandler) qel_MenuHandler->Hovered = this;
  }
  // The counter NPCs of map 2885 say whom their spot suits.
  static const char* const kCounterLabels[6] = {"适合实战10万玩家",  "适合实战500万玩家",
                                                "适合实战1千万玩家", "适合实战5千万玩家",
                                                "适合实战1亿玩家",   "适合实战1亿5千万玩家"};
  if (FCode >= 56660 && FCode <= 56665)
    NpcText(FX - viewX - 60, FY - viewY - 60, kNpcYellow, 200, 15,
            plat::Utf8ToGbk(kCounterLabels[FCode - 56660]));
}

void Tqel_NPC::DrawLine(int32_t viewX, int32_t viewY) {
  NpcText(FX - viewX - 80, FY - viewY - 170, kNpcYellow, 160, 18, FLine);
  if (FCode < 56660 || FCode > 56665) return;
  // A counter NPC shows its spot's count, and goes once the count is 0.
  const uint16_t count = qel_NpcEventState ? qel_NpcEventState->SpotCounter(FCounterSlot) : 0;
  FVisible = count != 0;
  if (count == 0 || !qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(FX - viewX - 15, FY - viewY - 20, 0, kNpcBlue, kNpcGreen, 200, 15,
                        std::to_string(count), *qel_BackSurface, false);
}

void Tqel_NPC::DrawBubble(int32_t viewX, int32_t viewY) {
  NpcText(FX + FBubbleDX - viewX + 20, FY + FBubbleDY - viewY + 10, kNpcYellow, 160, 18,
          FBubbleText);
}
