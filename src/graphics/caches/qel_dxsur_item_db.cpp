#include "graphics/caches/qel_dxsur_item_db.h"

Tqel_DXSurItemDB* qel_ItemPicDB = nullptr;

void Tqel_DXSurItemDB::DrawItemIcon(int32_t, int32_t, uint16_t code, bool) {
  FLastIconCode = code;
}

void Tqel_DXSurItemDB::DrawCursorIcon(int32_t x, int32_t y) {
  FLastCursorIconX = x;
  FLastCursorIconY = y;
  ++FCursorIconDraws;
}
