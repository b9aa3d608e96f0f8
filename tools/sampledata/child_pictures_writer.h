#pragma once
// The pictures of a child's appear/vanish effect: the flash "207" (15
// frames of 200 x 200, stacked downwards) in the newest map-object archive
// "pic\Pelk_Com12.mrg", and the whirl "wind" (9 frames of 120 x 120) in
// "pic\ItemNpc2.mrg".
#include <string>

namespace sampledata {

// The archives under root (ending with '/').
void WriteChildEffectPictures(const std::string& root);

}  // namespace sampledata
