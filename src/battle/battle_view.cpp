#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "graphics/pictures/qel_graph.h"

void TZarn::DrawBattle() {
  if (ZarnFight) DrawView(qel_FrameBuffer);
}

void TZarn::DrawView(Tqel_PlainPic&) {}
