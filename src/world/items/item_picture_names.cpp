#include "world/items/item_picture_names.h"

#include "foundation/tables/item_table.h"

ItemPictureNames ItemPictureNamesOf(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& record = GetItemRecord(code, index);
  return ItemPictureNames{record.PictureNo, record.MapPicture.Text()};
}
