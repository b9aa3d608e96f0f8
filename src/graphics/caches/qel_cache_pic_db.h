#pragma once
// The UI picture cache as far as the widgets use it: pictures looked up by
// name once, then drawn and hit-tested by number. This holds pictures that
// were handed to it in memory (tests and the standard windows' fallbacks);
// loading them from the picture archives comes with the cache's own work.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A 16-bit RGB565 drawing target: the display's back surface for windows.
struct Tqel_PicTarget {
  uint16_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  int Pitch = 0;  // in pixels
};

// A source rectangle in picture pixels, half-open (right and bottom outside).
struct Tqel_PicRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class Tqel_CachePicDB {
 public:
  // Registers a picture held in memory; returns its number. A name given
  // again replaces the pixels of the earlier picture and keeps its number.
  int AddPicture(const std::string& name, int width, int height, std::vector<uint16_t> pixels);

  // Number of the named picture, -1 when none holds it (an empty name: -1).
  int IndexOfPic(const std::string& name) const;
  // Draws the whole picture at (x, y), clipped to the target; pixels of the
  // key colour 0 are skipped when keyed. A number below 0 draws nothing.
  void DrawPic(int pic, Tqel_PicTarget& target, int x, int y, bool keyed) const;
  void DrawPicRect(int pic, Tqel_PicTarget& target, int x, int y, const Tqel_PicRect& source,
                   bool keyed) const;
  // True when the picture's pixel at (x, y) is not the key colour; false
  // outside the picture or for an unknown picture.
  bool IsOpaqueAt(int pic, int x, int y) const;
  int PicWidth(int pic) const;
  int PicHeight(int pic) const;

 private:
  struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
  };
  const Picture* Find(int pic) const;
  std::vector<Picture> pictures_;
};

// The one UI picture cache; null before the display is set up.
extern Tqel_CachePicDB* qel_CachePicDB;
