#pragma once
// The sea's fixed camera: the ground plane turned 60 degrees about the x
// axis. World points are ground-plane points whose y is twice the screen y;
// the screen point is the first two components of the matrix applied to the
// world point. The men's leaps and the pair flight use the same transform.
#include "world/path/ground_view.h"

// result = M . source, M = [[1, 0, 0], [0, 0.5, 0.866], [0, -0.866, 0.5]]
// (0.866 as the single-precision value nearest to it).
TGroundVec WorldToView(const TGroundVec& source);
// The inverse on the ground plane: only x and y of the source are read,
// z of the result is 0; gives (x, 2y, 0).
TGroundVec ViewToWorld(const TGroundVec& source);

// The transform as the world's movers ask for it.
TGroundView& SeaGroundView();
