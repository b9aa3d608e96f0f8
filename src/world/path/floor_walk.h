#pragma once
// Planning a walk on a diamond floor (the house and headquarters drawers):
// the own man and the own child both walk there by a floor path found in
// the cells round the view, smoothed to the turns a straight line cannot
// cut, or, with no path, as far along the straight line as the floor lets.
#include <cstdint>

class Tqel_FindDiamondPath;

// False when both points lie in one floor cell: the walker goes straight
// there and f is left alone. Otherwise f holds the walk's waypoints, none
// when no step of the way is free.
bool PlanFloorWalk(Tqel_FindDiamondPath& f, int32_t fromX, int32_t fromY, int32_t x, int32_t y);
