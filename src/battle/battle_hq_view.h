#pragma once
// The besieged headquarters in the battle view: a zone battle's buildings
// and traps are the headquarters drawer's own pictures, drawn with the
// drawer's cells laid on the battle's cells (a layout cell (x, y) is the
// battle cell of major x, minor y). Traps lie on the ground under the units;
// the standing objects are sorted with the units by the screen y of their
// feet. The building under the hovered cell is drawn brightened.
#include <cstdint>
#include <vector>

class TZarn_Fight;
class Tqel_PlainPic;

struct TBattleHQCell {
  int Index = 0;     // standing-object cell of the drawer
  int32_t Feet = 0;  // screen y it sorts by
};

// The drawer's view origin that puts its cells on the field's cells; false
// outside a zone battle or without a headquarters drawer holding a map.
bool BattleHQView(const TZarn_Fight& f, int32_t& viewX, int32_t& viewY);
// The traps, all of them, where the field's view shows them.
void DrawBattleHQTraps(const TZarn_Fight& f);
// The standing-object cells near the view with their sort keys.
void CollectBattleHQObjects(const TZarn_Fight& f, std::vector<TBattleHQCell>& out);
// One standing-object cell, brightened when its building is under the
// hovered cell.
void DrawBattleHQObject(const TZarn_Fight& f, int index);
// The health bars of the zone objects whose footprint holds the hovered
// cell: the structure gauge's points filled over a dark bar, centred over
// the anchor cell and the object's height (16-pixel steps) above it.
void DrawZoneObjectBars(const TZarn_Fight& f, Tqel_PlainPic& target);
