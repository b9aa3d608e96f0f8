// The installed services of the derived widgets; their owners set them.
#include "gui/grid_item_source.h"
#include "gui/item_info_host.h"

TGridItemSource* qel_GridItemSource = nullptr;
TChildItemSource* qel_ChildItemSource = nullptr;
TItemInfoHost* qel_ItemInfoHost = nullptr;
