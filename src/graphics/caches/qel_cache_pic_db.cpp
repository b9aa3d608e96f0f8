#include "graphics/caches/qel_cache_pic_db.h"

#include <algorithm>
#include <strings.h>

Tqel_CachePicDB* qel_CachePicDB = nullptr;

int Tqel_CachePicDB::AddPicture(const std::string& name, int width, int height,
                                std::vector<uint16_t> pixels) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const int existing = IndexOfPic(name);
  Picture p{name, width, height, std::move(pixels)};
  if (existing >= 0) {
    pictures_[static_cast<size_t>(existing)] = std::move(p);
    return existing;
  }
  pictures_.push_back(std::move(p));
  return static_cast<int>(pictures_.size()) - 1;
}

int Tqel_CachePicDB::IndexOfPic(const std::string& name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < pictures_.size(); ++i)
    if (strcasecmp(pictures_[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

const Tqel_CachePicDB::Picture* Tqel_CachePicDB::Find(int pic) const {
  if (pic < 0 || static_cast<size_t>(pic) >= pictures_.size()) return nullptr;
  return &pictures_[static_cast<size_t>(pic)];
}

void Tqel_CachePicDB::DrawPic(int pic, Tqel_PicTarget& target, int x, int y, bool keyed) const {
  const Picture* p = Find(pic);
  if (!p) return;
  DrawPicRect(pic, target, x, y, Tqel_PicRect{0, 0, p->width, p->height}, keyed);
}

void Tqel_CachePicDB::DrawPicRect(int pic, Tqel_PicTarget& target, int x, int y,
                                  const Tqel_PicRect& source, bool keyed) const {
  const Picture* p = Find(pic);
  if (!p || !target.Pixels) return;
  const int left = std::max(source.Left, 0);
  const int top = std::max(source.Top, 0);
  const int right = std::min(source.Right, p->width);
  const int bottom = std::min(source.Bottom, p->height);
  for (int sy = top; sy < bottom; ++sy) {
    const int ty = y + (sy - source.Top);
    if (ty < 0 || ty >= target.Height) continue;
    for (int sx = left; sx < right; ++sx) {
      const int tx = x + (sx - source.Left);
      if (tx < 0 || tx >= target.Width) continue;
      const uint16_t c = p->pixels[static_cast<size_t>(sy) * p->width + sx];
      if (keyed && c == 0) continue;
      target.Pixels[static_cast<size_t>(ty) * target.Pitch + tx] = c;
    }
  }
}

bool Tqel_CachePicDB::IsOpaqueAt(int pic, int x, int y) const {
  const Picture* p = Find(pic);
  if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return false;
  return p->pixels[static_cast<size_t>(y) * p->width + x] != 0;
}

int Tqel_CachePicDB::PicWidth(int pic) const {
  const Picture* p = Find(pic);
  return p ? p->width : 0;
}

int Tqel_CachePicDB::PicHeight(int pic) const {
  const Picture* p = Find(pic);
  return p ? p->height : 0;
}
