#pragma once
// Whole-text conversion between GB and Big5 through the system code pages,
// changing the script on the way. It serves texts that the system itself
// shows or produces (captions, message boxes, formatted dates), as opposed to
// texts drawn with the client's bitmap fonts, which use the tables of
// gb_big5.h.
#include <string>

class TGBBIG5Convert {
 public:
  TGBBIG5Convert() = delete;

  // A Big5 text as GB in the simplified script. The text ends at its first 0 byte.
  static std::string Big5ToSimplifiedGB(const std::string& text);
  // A GB text as Big5 in the traditional script. The text ends at its first 0 byte.
  static std::string GBToTraditionalBig5(const std::string& text);
};
