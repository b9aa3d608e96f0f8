// The installed services of the derived widgets; their owners set them.
#include "gui/widgets/grid_item_source.h"
#include "gui/widgets/item_info_popup.h"

TGridItemSource* qel_GridItemSource = nullptr;
TChildItemSource* qel_ChildItemSource = nullptr;
TItemInfoPopup* qel_ItemInfoPopup = nullptr;
