#pragma once
// The film window's pictures: the frames of both films (240 x 180 JPEG
// entries of "pic\smlanti.mrg", the simplified script's own frames among
// them) and its background "antibg" of "pic\MorvGame4.mrg".
#include <string>

namespace sampledata {

// A frame of film `film` (0 or 1), 1-based `number`: a flat colour that
// moves on with the number, a bar that grows with it and, for the
// simplified script's frames, a light band at the top.
std::string FilmFrameJpeg(int film, int number, bool simplified);
// Writes both archives under root (ending with '/').
void WriteFilmArchives(const std::string& root);

}  // namespace sampledata
