#include "graphics/archive/jpeg_entry.h"

// libjpeg's headers need FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

namespace {

// Pictures past these sizes are refused at load: nothing the game shows is
// near them, and the decoder's working memory grows with the picture.
constexpr int64_t kMaxJpegSide = 16384;
constexpr int64_t kMaxJpegPixels = int64_t{1} << 25;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}
// Warnings (corrupt data that the decoder works around) are not reported.
void OnMessage(j_common_ptr, int) {}

// Receives decoded rows: row y of the clipped part, its pixels.
using RowSink = void (*)(void* context, int32_t y, const uint8_t* pixels);

struct HeaderInfo {
  int32_t width = 0, height = 0, channels = 0;
};

// All libjpeg work happens in these two functions. They hold no C++ objects
// with destructors, because the decoder leaves them by longjmp on errors.
// Each returns 0 or the decoder's error code.
int ReadHeader(const std::string& data, HeaderInfo& info) {
  jpeg_decompress_struct cinfo;
  ErrorManager jerr;
  cinfo.err = jpeg_std_error(&jerr.pub);
  jerr.pub.error_exit = OnError;
  jerr.pub.emit_message = OnMessage;
  if (setjmp(jerr.jump)) {
    const int code = jerr.pub.msg_code;
    jpeg_destroy_decompress(&cinfo);
    return code == 0 ? -1 : code;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  info.width = static_cast<int32_t>(cinfo.image_width);
  info.height = static_cast<int32_t>(cinfo.image_height);
  info.channels = cinfo.num_components;
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

// Decodes the part clip (inside the picture, not empty) with out channels
// (1 = grey, 3 = BGR) and hands each row to sink.
int DecodeRows(const std::string& data, const plat::TRect& clip, int channels, RowSink sink,
               void* context) {
  jpeg_decompress_struct cinfo;
  ErrorManager jerr;
  cinfo.err = jpeg_std_error(&jerr.pub);
  jerr.pub.error_exit = OnError;
  jerr.pub.emit_message = OnMessage;
  if (setjmp(jerr.jump)) {
    const int code = jerr.pub.msg_code;
    jpeg_destroy_decompress(&cinfo);
    return code == 0 ? -1 : code;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_EXT_BGR;
  cinfo.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&cinfo);
  // Only the columns and rows of the rectangle are expanded; the crop starts
  // at the block boundary at or left of clip.Left.
  JDIMENSION xoffset = static_cast<JDIMENSION>(clip.Left);
  JDIMENSION width = static_cast<JDIMENSION>(clip.Width());
  jpeg_crop_scanline(&cinfo, &xoffset, &width);
  if (clip.Top > 0) jpeg_skip_scanlines(&cinfo, static_cast<JDIMENSION>(clip.Top));
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * cinfo.output_components, 1);
  const size_t skip = (static_cast<size_t>(clip.Left) - xoffset) * cinfo.output_components;
  for (int32_t y = 0; y < clip.Height(); ++y) {
    jpeg_read_scanlines(&cinfo, row, 1);
    sink(context, y, row[0] + skip);
  }
  jpeg_abort_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

}  // namespace

std::string TIJL_JpgToBmp::ErrorText(int code) {
  jpeg_error_mgr err;
  jpeg_std_error(&err);
  std::string text = "Unknown JPEG error";
  if (code > 0 && code <= err.last_jpeg_message && err.jpeg_message_table[code] != nullptr)
    text = err.jpeg_message_table[code];
  return text + "(" + std::to_string(code) + ")";
}

void TIJL_JpgToBmp::LoadFromBytes(std::string bytes) {
  FReady = false;
  FWidth = FHeight = FChannels = 0;
  data_ = std::move(bytes);
  HeaderInfo info;
  if (ReadHeader(data_, info) != 0) return;
  // Four-channel pictures (CMYK) are not shown.
  if (info.channels != 1 && info.channels != 3) return;
  if (info.width <= 0 || info.height <= 0 || info.width > kMaxJpegSide ||
      info.height > kMaxJpegSide || static_cast<int64_t>(info.width) * info.height > kMaxJpegPixels)
    return;
  FWidth = info.width;
  FHeight = info.height;
  FChannels = info.channels;
  FReady = true;
}

void TIJL_JpgToBmp::LoadFromEntry(TEntrySource& entry) {
  FReady = false;
  const int64_t size = entry.Size();
  if (size < 0 || size > INT32_MAX) return;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0) entry.ReadAt(bytes.data(), static_cast<int32_t>(size), 0);
  LoadFromBytes(std::move(bytes));
}

namespace {

struct BufferTarget {
  uint8_t* buffer;
  size_t stride;     // bytes per row of the caller's buffer
  size_t offset;     // where the clipped part starts in a row
  size_t rowBytes;   // bytes of the clipped part of a row
  int32_t firstRow;  // rows of the rect above the clipped part
};

void ToBuffer(void* context, int32_t y, const uint8_t* pixels) {
  auto* t = static_cast<BufferTarget*>(context);
  std::memcpy(t->buffer + static_cast<size_t>(t->firstRow + y) * t->stride + t->offset, pixels,
              t->rowBytes);
}

struct PicTarget {
  uint16_t* pixels;
  int32_t width;   // picture width
  int32_t offset;  // first column of the clipped part
  int32_t count;   // pixels of the clipped part of a row
  int32_t firstRow;
};

void ToPic(void* context, int32_t y, const uint8_t* bgr) {
  auto* t = static_cast<PicTarget*>(context);
  uint16_t* out = t->pixels + static_cast<size_t>(t->firstRow + y) * t->width + t->offset;
  for (int32_t i = 0; i < t->count; ++i, bgr += 3)
    out[i] = static_cast<uint16_t>((bgr[0] >> 3) | ((bgr[1] >> 2) << 5) | ((bgr[2] >> 3) << 11));
}

struct RowsTarget {
  const TIJL_JpgToBmp::TRowReceiver* receiver;
  int32_t top, left, count;
};

void ToRows(void* context, int32_t y, const uint8_t* bgr) {
  auto* t = static_cast<RowsTarget*>(context);
  (*t->receiver)(t->top + y, t->left, bgr, t->count);
}

// A failed decode is told to the player with the decoder's text and code.
// The decoder is then not ready, so one damaged picture gives one box, not
// one a tile.
void ReportDecodeFailure(int code) {
  plat::MessageBox(TIJL_JpgToBmp::ErrorText(code), plat::Utf8ToGbk("Vestrand"));
}

}  // namespace

void TIJL_JpgToBmp::DecodeRect(uint8_t* buffer, const plat::TRect& rect) {
  if (!FReady || rect.IsEmpty()) return;
  const size_t rowBytes = static_cast<size_t>(rect.Width()) * FChannels;
  const size_t stride = (rowBytes + 3) & ~size_t{3};
  // A rectangle reaching past the picture: the part inside is decoded, the
  // rest of the caller's buffer is cleared.
  plat::TRect clip;
  const bool inside = plat::IntersectRect(clip, rect, plat::TRect{0, 0, FWidth, FHeight});
  if (!inside || clip != rect) std::memset(buffer, 0, stride * rect.Height());
  if (!inside) return;
  BufferTarget target{buffer, stride, static_cast<size_t>(clip.Left - rect.Left) * FChannels,
                      static_cast<size_t>(clip.Width()) * FChannels, clip.Top - rect.Top};
  const int code = DecodeRows(data_, clip, FChannels, ToBuffer, &target);
  if (code != 0) {
    ReportDecodeFailure(code);
    FReady = false;
  }
}

bool TIJL_JpgToBmp::DecodeWholeTo565(uint16_t* pixels, int32_t pitchBytes) {
  if (!FReady || !pixels || FWidth <= 0 || FHeight <= 0 || pitchBytes < FWidth * 2 ||
      pitchBytes % 2 != 0)
    return false;
  PicTarget target{pixels, pitchBytes / 2, 0, FWidth, 0};
  const int code = DecodeRows(data_, plat::TRect{0, 0, FWidth, FHeight}, 3, ToPic, &target);
  if (code != 0) {
    ReportDecodeFailure(code);
    FReady = false;
    return false;
  }
  return true;
}

bool TIJL_JpgToBmp::DecodeRectRows(const plat::TRect& rect, const TRowReceiver& row) {
  if (!FReady) return false;
  plat::TRect clip;
  if (rect.IsEmpty() || !plat::IntersectRect(clip, rect, plat::TRect{0, 0, FWidth, FHeight}))
    return true;
  RowsTarget target{&row, clip.Top, clip.Left, clip.Width()};
  const int code = DecodeRows(data_, clip, 3, ToRows, &target);
  if (code != 0) {
    ReportDecodeFailure(code);
    FReady = false;
    return false;
  }
  return true;
}

void TIJL_JpgToBmp::DecodeRectToPic(Tqel_PlainPic& picture, const plat::TRect& rect) {
  if (rect.IsEmpty()) return;
  if (picture.FWidth != rect.Width() || picture.FHeight != rect.Height() || !picture.FAllocated)
    picture.SetSize(rect.Width(), rect.Height());
  const size_t count = static_cast<size_t>(picture.FWidth) * picture.FHeight;
  plat::TRect clip;
  const bool inside = FReady && plat::IntersectRect(clip, rect, plat::TRect{0, 0, FWidth, FHeight});
  if (!inside || clip != rect) std::memset(picture.FPixels, 0, count * 2);
  if (!inside) return;
  PicTarget target{picture.FPixels, picture.FWidth, clip.Left - rect.Left, clip.Width(),
                   clip.Top - rect.Top};
  const int code = DecodeRows(data_, clip, 3, ToPic, &target);
  if (code != 0) {
    ReportDecodeFailure(code);
    FReady = false;
    std::memset(picture.FPixels, 0, count * 2);
  }
}
