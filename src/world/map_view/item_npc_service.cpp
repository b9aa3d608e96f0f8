#include "world/map_view/item_npc_service.h"

TItemNpcService* qel_ItemNpcService = nullptr;
