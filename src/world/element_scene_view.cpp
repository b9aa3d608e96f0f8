#include "world/element_scene_view.h"

TElementSceneView* qel_ElementSceneView = nullptr;
