#include "world/map_view/item_npc_service.h"

TItemNpcService* qel_ItemNpcService = nullptr;
void (*qel_PlaceItemNpcStall)(const TItemNpcStall&) = nullptr;
bool (*qel_RemoveItemNpcStall)(int32_t) = nullptr;
