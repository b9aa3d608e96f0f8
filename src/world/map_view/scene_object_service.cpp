#include "world/map_view/scene_object_service.h"

TMapSceneObjectService* qel_MapSceneObjects = nullptr;
TMapSceneObjectService* qel_EventSceneObjects = nullptr;
