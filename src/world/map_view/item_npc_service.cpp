#include "world/map_view/item_npc_service.h"

TItemNpcService* qel_ItemNpcService = nullptr;
void (*qel_PlaceItemNpcStall)(const TItemNpcStall&) = nullptr;
void (*qel_RemoveItemNpcStall)(int32_t) = nullptr;
