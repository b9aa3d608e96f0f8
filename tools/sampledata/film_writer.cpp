#include "sampledata/film_writer.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/minigame_arena_pictures.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/table_game_pictures.h"
#include "sampledata/self_made_art_pictures.h"

namespace sampledata {

namespace {

constexpr int kFrameWidth = 240, kFrameHeight = 180;
constexpr int kBackWidth = 254, kBackHeight = 194, kBackBorder = 7;

struct TFilmLayout {
  int Frames;
  const char* Prefix;
  int SimplifiedFirst, SimplifiedLast;
  const char* SimplifiedPrefix;
};
constexpr TFilmLayout kFilms[2] = {{157, "T10", 40, 48, "G100"}, {239, "T20", 235, 235, "G20"}};

std::string FrameName(const TFilmLayout& f, int n, bool simplified) {
  char name[16];
  if (simplified)
    std::snprintf(name, sizeof name, "%s%d", f.SimplifiedPrefix, n);
  else
    std::snprintf(name, sizeof name, "%s%03d", f.Prefix, n);
  return name;
}

}  // namespace

std::string FilmFrameJpeg(int film, int number, bool simplified) {
  std::vector<uint8_t> rgb(static_cast<size_t>(kFrameWidth) * kFrameHeight * 3);
  const uint8_t r = static_cast<uint8_t>(film == 0 ? 60 + number : 40),
                g = static_cast<uint8_t>(film == 0 ? 40 : 60 + number % 180),
                b = static_cast<uint8_t>(120 - number % 100);
  const int bar = number * kFrameWidth / kFilms[film].Frames;
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * kFrameWidth + x) * 3];
      const bool inBar = y >= 150 && y < 170 && x < bar;
      const bool band = simplified && y < 24;
      p[0] = inBar || band ? 250 : r;
      p[1] = inBar || band ? 230 : g;
      p[2] = inBar ? 120 : band ? 250 : b;
    }
  return EncodeJpeg(kFrameWidth, kFrameHeight, rgb, 60);
}

void WriteFilmArchives(const std::string& root) {
  std::vector<MrgEntryData> frames;
  for (int film = 0; film < 2; ++film) {
    const TFilmLayout& f = kFilms[film];
    for (int n = 1; n <= f.Frames; ++n) frames.push_back({FrameName(f, n, false), FilmFrameJpeg(film, n, false)});
    for (int n = f.SimplifiedFirst; n <= f.SimplifiedLast; ++n)
      frames.push_back({FrameName(f, n, true), FilmFrameJpeg(film, n, true)});
  }
  WriteMrg(root + "pic/smlanti.mrg", frames);

  // The background: a carved frame of 7 pixels round a keyed middle where
  // the film shows.
  std::vector<uint8_t> indices(static_cast<size_t>(kBackWidth) * kBackHeight, 0);
  for (int y = 0; y < kBackHeight; ++y)
    for (int x = 0; x < kBackWidth; ++x) {
      const bool border = x < kBackBorder || y < kBackBorder || x >= kBackWidth - kBackBorder ||
                          y >= kBackHeight - kBackBorder;
      if (border) indices[static_cast<size_t>(y) * kBackWidth + x] = (x + y) % 6 < 3 ? 1 : 2;
    }
  const std::vector<uint16_t> palette = {0x0000, 0x9A44, 0xC4E8};
  std::vector<MrgEntryData> game4 = {
      {"antibg", Mem8bitEntryBytes(kBackWidth, kBackHeight, kBackWidth, kBackHeight, palette,
                                   PackIndexRows(indices, kBackWidth, kBackHeight))}};
  // The Go and gobang tables and the mini-games read their pictures here
  // too.
  for (MrgEntryData& e : BoardGameEntries()) game4.push_back(std::move(e));
  for (MrgEntryData& e : MorvGame4GameEntries()) game4.push_back(std::move(e));
  // The Chinese chess and mahjong tables.
  for (MrgEntryData& e : ChessAndMahjongEntries()) game4.push_back(std::move(e));
  // The jigsaw's thumbnails.
  for (MrgEntryData& e : MorvGame4ArenaEntries()) game4.push_back(std::move(e));
  for (MrgEntryData& e : SelfMadeLightEntries()) game4.push_back(std::move(e));
  WriteMrg(root + "pic/MorvGame4.mrg", std::move(game4));
}

}  // namespace sampledata
