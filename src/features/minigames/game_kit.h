#pragma once
// What the mini-games use of the pictures, the text renderer, the sounds and
// the scene controller, in the shape the games call them: pictures come out
// of their archives by entry name, everything is drawn into the 800x600
// frame buffer, texts are written here in UTF-8 and drawn as GBK.
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/qel_graph.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;

namespace minigames {

// The archives the games read.
inline constexpr const char* kMorvGame = "pic\\MorvGame.mrg";
inline constexpr const char* kMorvGame2 = "pic\\MorvGame2.mrg";
inline constexpr const char* kMorvGame3 = "pic\\MorvGame3.mrg";
inline constexpr const char* kMorvGame4 = "pic\\MorvGame4.mrg";
inline constexpr const char* kMorvGB = "pic\\MorvGB.mrg";
inline constexpr const char* kMorvGB2 = "pic\\MorvGB2.mrg";
inline constexpr const char* kMorvGB3 = "pic\\MorvGB3.mrg";
inline constexpr const char* kGambleB2 = "pic\\GambleB2.mrg";
inline constexpr const char* kGamble1 = "pic\\Gamble1.mrg";
inline constexpr const char* kGamble2 = "pic\\Gamble2.mrg";

// The games' text colours (RGB565).
inline constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kYellow = 0xFFE0,
                          kCyan = 0x07FF;

// Text styles of the renderer.
inline constexpr uint8_t kPlain = 0, kOutlined = 1;

// An archive the game keeps open while it loads its pictures; null when the
// file is missing or damaged (every picture of it then stays empty).
std::unique_ptr<Tqel_MrgFile> OpenGameArchive(const char* path);
// A palette picture with its colour key (0) on; an empty picture, which
// draws nothing, when the archive or the entry is missing.
std::unique_ptr<Tqel_Mem8bit> LoadGamePic(Tqel_MrgFile* archive, const std::string& entry);
// A JPEG entry decoded as a width x height picture; black when the entry is
// missing or cannot be decoded, so the game still runs.
void LoadGameBackground(const char* archivePath, const std::string& entry, int32_t width,
                        int32_t height, Tqel_PlainPic& picture);

// Draws into the frame buffer. A source rectangle that reaches outside its
// picture is cut to the picture, so frames and cells taken from data never
// read past it; an empty picture draws nothing.
void DrawGamePic(const Tqel_MemSur& picture, int32_t x, int32_t y, Keying keyed = Keying::On);
void DrawGamePicRect(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect,
                     Keying keyed = Keying::On);
// Adds the rectangle's pixels per colour channel (explosions).
void DrawGamePicAdditive(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect);

// The same cut to the game area (74, 4)-(714, 484) of the screen: the
// source rectangle moves in by as much as the destination is cut on each
// side, and nothing is drawn when they do not meet.
void DrawGamePicClipped(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect,
                        Keying keyed = Keying::On);

// The carved strips round the game area that several games lay over their
// field: the left and right strips of "LRframe", the top and bottom ones of
// "UDframe".
void DrawFrameStrips(const Tqel_MemSur& leftRight, const Tqel_MemSur& upDown);
// The four border strips of a 640x480 background, colour-keyed, over what
// was drawn inside it.
void DrawBackgroundBorder(const Tqel_MemSur& background);

// Texts into the frame buffer, 12-pixel cells (large) or 8 (small).
void DrawGameText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrapWidth,
                  int32_t lineHeight, const std::string& utf8);
void DrawGameSmallText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrapWidth,
                       int32_t lineHeight, const std::string& utf8);
// A text in a style with its back colour (the outline of the outlined
// style); the cells' background stays transparent. Large cells unless told.
void DrawGameTextWithBack(int32_t x, int32_t y, uint8_t style, uint16_t colour, uint16_t back,
                          int32_t wrapWidth, int32_t lineHeight, const std::string& utf8,
                          bool large = true);
// The same with an opaque back colour.
void DrawGameTextOn(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrapWidth,
                    int32_t lineHeight, const std::string& utf8);

// The window manager's mouse point on the screen; (0, 0) without one.
void MouseOnScreen(int32_t& x, int32_t& y);
// A colour in the display surface's pixel format (RGB565, or RGB555 on a
// display of that format), for what games draw over the composed frame.
uint16_t DisplayColour(uint8_t r, uint8_t g, uint8_t b);

// Whether more than ms have passed on the frame clock since a time.
bool MsPassed(uint32_t since, uint32_t ms);
// A random number in 0..n-1 from the program's generator.
int32_t GameRandom(uint32_t n);
// Reseeds the program's generator from the clock, so each game's draws differ.
void ReseedGameRandom();

// An effect of the sound archives, with the 720 ms repeat guard on.
void PlayGameSound(const std::string& name);
// The simplified script picks the pictures whose names end in "s".
bool SimplifiedScript();
// The event games' own report: while the control bar shows event kind 3,
// sends "1|", the bar's three event values (16-bit) and 0 for a success or 1
// for a failure, and answers true; otherwise sends nothing and answers false
// (the game then closes like its base game).
bool ReportEventGame(bool succeeded);
// Asks the scene controller to end the running game; the caller touches
// nothing of itself afterwards.
void EndRunningGame();

}  // namespace minigames
