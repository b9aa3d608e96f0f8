#include "platform/cursor_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/le_bytes.h"

namespace plat {

namespace {

using lebytes::U16;
using lebytes::U32;

[[noreturn]] void Fail(const std::string& what) {
  throw ECursorFileError("Cursor file: " + what);
}

const uint8_t* Data(const std::string& s) {
  return lebytes::Bytes(s);
}

bool Has(size_t size, size_t at, size_t count) {
  return at <= size && count <= size - at;
}

bool TagIs(const uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

// Bits of a packed row, most significant bit first (1, 4 and 8 bits).
uint32_t PackedIndex(const uint8_t* row, int x, int bpp) {
  const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bpp);
  const uint8_t byte = row[bit / 8];
  const int shift = 8 - bpp - static_cast<int>(bit % 8);
  return (byte >> shift) & ((1u << bpp) - 1);
}

// A device-independent picture with its 1-bit transparency mask below the
// colour rows, both stored bottom row first.
CursorFrame ParseDib(const uint8_t* p, size_t size) {
  if (size < 40) Fail("picture header cut short");
  const uint32_t headerSize = U32(p, 0);
  const int32_t width = lebytes::I32(p, 4);
  const int32_t doubleHeight = lebytes::I32(p, 8);
  const int bpp = U16(p, 14);
  const uint32_t compression = U32(p, 16);
  const uint32_t colorsUsed = U32(p, 32);
  if (headerSize < 40 || headerSize > size) Fail("bad picture header size");
  if (width < 1 || width > kMaxCursorSide) Fail("bad picture width");
  if (doubleHeight < 2 || doubleHeight / 2 > kMaxCursorSide) Fail("bad picture height");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) Fail("unsupported bit depth");
  if (compression != 0) Fail("compressed pictures are not supported");
  const int height = doubleHeight / 2;

  size_t paletteCount = 0;
  if (bpp <= 8) {
    const uint32_t full = 1u << bpp;
    if (colorsUsed > full) Fail("palette too large");
    paletteCount = colorsUsed ? colorsUsed : full;
  }
  const size_t paletteAt = headerSize;
  const size_t xorAt = paletteAt + paletteCount * 4;
  const size_t xorStride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  const size_t andStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const size_t andAt = xorAt + xorStride * height;
  if (!Has(size, xorAt, xorStride * height)) Fail("colour rows cut short");
  // 32-bit pictures may leave out the mask and carry alpha instead.
  const bool hasMask = Has(size, andAt, andStride * height);
  if (!hasMask && bpp != 32) Fail("mask rows cut short");

  CursorFrame frame;
  frame.Width = width;
  frame.Height = height;
  frame.Argb.assign(static_cast<size_t>(width) * height, 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = p + xorAt + xorStride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t argb = 0;
      if (bpp <= 8) {
        const uint32_t index = PackedIndex(row, x, bpp);
        if (index < paletteCount) {
          const uint8_t* c = p + paletteAt + index * 4;
          argb = (static_cast<uint32_t>(c[2]) << 16) | (c[1] << 8) | c[0];
        }
      } else if (bpp == 24) {
        const uint8_t* c = row + x * 3;
        argb = (static_cast<uint32_t>(c[2]) << 16) | (c[1] << 8) | c[0];
      } else {
        argb = U32(row, static_cast<size_t>(x) * 4);
        if (argb >> 24) anyAlpha = true;
      }
      frame.Argb[static_cast<size_t>(y) * width + x] = argb;
    }
  }
  for (int y = 0; y < height; ++y) {
    const uint8_t* mask = hasMask ? p + andAt + andStride * (height - 1 - y) : nullptr;
    for (int x = 0; x < width; ++x) {
      uint32_t& argb = frame.Argb[static_cast<size_t>(y) * width + x];
      if (bpp == 32 && anyAlpha) continue;
      const bool transparent = mask && PackedIndex(mask, x, 1) != 0;
      // A masked pixel with colour inverts the screen; a colour cursor
      // cannot, so it shows black, which stays visible on the game's maps.
      if (!transparent)
        argb = (argb & 0xFFFFFF) | 0xFF000000u;
      else
        argb = (argb & 0xFFFFFF) ? 0xFF000000u : 0;
    }
  }
  return frame;
}

}  // namespace

CursorFrame ParseCurFile(const std::string& bytes) {
  const uint8_t* p = Data(bytes);
  const size_t size = bytes.size();
  if (size < 6) Fail("header cut short");
  const uint16_t type = U16(p, 2);
  const uint16_t count = U16(p, 4);
  if (U16(p, 0) != 0 || (type != 1 && type != 2)) Fail("not a cursor or icon file");
  if (count == 0) Fail("no pictures");
  if (!Has(size, 6, 16)) Fail("directory cut short");
  // The game's cursors hold one picture; the first entry is the one shown.
  const uint8_t* entry = p + 6;
  const uint32_t length = U32(entry, 8);
  const uint32_t offset = U32(entry, 12);
  if (!Has(size, offset, 8)) Fail("picture outside the file");
  const size_t available = std::min<size_t>(length, size - offset);
  if (std::memcmp(p + offset, "\x89PNG", 4) == 0) Fail("PNG pictures are not supported");
  CursorFrame frame = ParseDib(p + offset, available);
  if (type == 2) {
    frame.HotX = std::min<int>(U16(entry, 4), frame.Width - 1);
    frame.HotY = std::min<int>(U16(entry, 6), frame.Height - 1);
  }
  return frame;
}

CursorAnimation ParseAniFile(const std::string& bytes) {
  const uint8_t* p = Data(bytes);
  const size_t size = bytes.size();
  if (size < 12 || !TagIs(p, "RIFF") || !TagIs(p + 8, "ACON")) Fail("not an animated cursor");
  const size_t end = std::min<size_t>(size, static_cast<size_t>(U32(p, 4)) + 8);

  bool haveHeader = false;
  uint32_t declaredSteps = 0, defaultRate = 0, flags = 0;
  std::vector<uint32_t> rates, sequence;
  CursorAnimation animation;

  auto readList = [&](size_t at, uint32_t length, std::vector<uint32_t>& out) {
    if (length / 4 > kMaxCursorFrames) Fail("too many steps");
    out.clear();
    for (uint32_t i = 0; i < length / 4; ++i) out.push_back(U32(p, at + i * 4));
  };

  size_t at = 12;
  while (at + 8 <= end) {
    const uint8_t* tag = p + at;
    const uint32_t length = U32(p, at + 4);
    const size_t body = at + 8;
    if (!Has(end, body, length)) Fail("chunk cut short");
    if (TagIs(tag, "anih")) {
      if (length < 36) Fail("header chunk cut short");
      declaredSteps = U32(p, body + 8);
      defaultRate = U32(p, body + 28);
      flags = U32(p, body + 32);
      haveHeader = true;
    } else if (TagIs(tag, "rate")) {
      readList(body, length, rates);
    } else if (TagIs(tag, "seq ")) {
      readList(body, length, sequence);
    } else if (TagIs(tag, "LIST") && length >= 4 && TagIs(p + body, "fram")) {
      size_t sub = body + 4;
      const size_t listEnd = body + length;
      while (sub + 8 <= listEnd) {
        const uint32_t subLength = U32(p, sub + 4);
        if (!Has(listEnd, sub + 8, subLength)) Fail("frame cut short");
        if (TagIs(p + sub, "icon")) {
          if (animation.Frames.size() >= kMaxCursorFrames) Fail("too many frames");
          animation.Frames.push_back(ParseCurFile(bytes.substr(sub + 8, subLength)));
        }
        sub += 8 + static_cast<size_t>(subLength) + (subLength & 1);
      }
    }
    at = body + length + (length & 1);
  }

  if (!haveHeader) Fail("header chunk missing");
  // Without the icon flag the frames would be bare pictures, which the
  // game's files never use.
  if (!(flags & 1)) Fail("raw picture frames are not supported");
  if (animation.Frames.empty()) Fail("no frames");
  const size_t frames = animation.Frames.size();
  size_t steps = declaredSteps ? declaredSteps : frames;
  if (steps > kMaxCursorFrames) Fail("too many steps");
  const bool useSequence = (flags & 2) != 0;
  if (useSequence && sequence.size() < steps) Fail("sequence shorter than the steps");
  for (size_t i = 0; i < steps; ++i) {
    const uint32_t frame = useSequence ? sequence[i] : static_cast<uint32_t>(i % frames);
    if (frame >= frames) Fail("sequence names a missing frame");
    uint32_t jiffies = i < rates.size() ? rates[i] : defaultRate;
    // A zero rate would stop the clock on one frame; one jiffy is the least.
    jiffies = std::clamp<uint32_t>(jiffies, 1, 60u * 3600u);
    animation.Steps.push_back(CursorStep{static_cast<int>(frame), jiffies * 1000 / 60});
  }
  return animation;
}

CursorAnimation ParseCursorFile(const std::string& bytes) {
  if (bytes.size() >= 4 && TagIs(Data(bytes), "RIFF")) return ParseAniFile(bytes);
  CursorAnimation animation;
  animation.Frames.push_back(ParseCurFile(bytes));
  animation.Steps.push_back(CursorStep{0, 0});
  return animation;
}

int FrameAtTime(const std::vector<CursorStep>& steps, uint32_t elapsedMs) {
  if (steps.empty()) return 0;
  uint64_t cycle = 0;
  for (const CursorStep& s : steps) cycle += s.DurationMs;
  if (cycle == 0) return steps.front().Frame;
  uint64_t t = elapsedMs % cycle;
  for (const CursorStep& s : steps) {
    if (t < s.DurationMs) return s.Frame;
    t -= s.DurationMs;
  }
  return steps.back().Frame;
}

// ---------------------------------------------------------------------------

namespace {
// The cursor SDL shows now, so that a frame is set only when it changes.
SDL_Cursor* g_shown = nullptr;
}  // namespace

OsCursor::~OsCursor() {
  for (void* c : cursors_) {
    if (c == g_shown) {
      SDL_SetCursor(SDL_GetDefaultCursor());
      g_shown = nullptr;
    }
    SDL_FreeCursor(static_cast<SDL_Cursor*>(c));
  }
}

std::unique_ptr<OsCursor> OsCursor::Create(const CursorAnimation& animation, std::string& error) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    error = "no video system";
    return nullptr;
  }
  std::unique_ptr<OsCursor> cursor(new OsCursor());
  for (const CursorFrame& f : animation.Frames) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(f.Argb.data()), f.Width, f.Height,
                                           32, f.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* c = surface ? SDL_CreateColorCursor(surface, f.HotX, f.HotY) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!c) {
      error = SDL_GetError();
      return nullptr;
    }
    cursor->cursors_.push_back(c);
  }
  cursor->steps_ = animation.Steps;
  return cursor;
}

void ShowOsCursor(const OsCursor* cursor, uint32_t elapsedMs) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_Cursor* wanted = nullptr;
  if (cursor && !cursor->cursors_.empty()) {
    const int frame = FrameAtTime(cursor->steps_, elapsedMs);
    const size_t i = static_cast<size_t>(frame) < cursor->cursors_.size() ? frame : 0;
    wanted = static_cast<SDL_Cursor*>(cursor->cursors_[i]);
  }
  if (wanted == g_shown && (wanted || SDL_GetCursor() == SDL_GetDefaultCursor())) return;
  SDL_SetCursor(wanted ? wanted : SDL_GetDefaultCursor());
  g_shown = wanted;
}

}  // namespace plat

namespace plat {
void SetOsCursorHidden(bool hidden) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}
}  // namespace plat
