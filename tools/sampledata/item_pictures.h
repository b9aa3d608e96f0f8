#pragma once
// Writer of the item picture archives "pic\items.mrg", "pic\add.mrg" and
// "pic\add2.mrg" to "pic\add10.mrg": for every sample item its 36 x 36 icon
// ("bm" + the five-digit picture number, a raw picture entry), its 120 x 120
// picture ("jg" + the number, a JPEG entry) and its 36 x 36 map picture
// (named by the item record).
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

// "bm00123" / "jg00123" for picture number 123.
std::string ItemIconName(uint16_t pictureNo);
std::string ItemPictureName(uint16_t pictureNo);

// The icon of an item: a rounded tile in the colour of its kind with the
// first character of its name; the corners are transparent (0).
std::vector<uint16_t> ItemIconPixels(const ItemSpec& item);
// The big picture as RGB triples: a panel in the kind's colour with the
// first character large and the whole name below.
std::vector<uint8_t> ItemPictureRgb(const ItemSpec& item);
// A map picture: a tied bundle in a colour taken from the name, on a
// transparent ground.
std::vector<uint16_t> MapPicturePixels(const std::string& name);

// The item carried by "pic\add3.mrg" as well as "pic\add.mrg", in another
// frame colour there: the add3 icon wins.
inline constexpr uint16_t kSampleOverriddenIcon = 31101;

// Writes the eleven item archives under root (ending with '/').
void WriteItemPictures(const std::string& root);

}  // namespace sampledata
