#pragma once
// The moving sprite of the pet-shark games (THobb_GameUnit): the shark, the
// bombs, the sinking food, the racing sharks, the branches, the finish
// buoys and the scrolling water. Each has a strip of frames side by side, a
// position, a target and a motion mode; its game calls Update once a tick
// and Draw once a frame. The field it moves in is its game's.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;

// The rectangle a game's sprites move in, the kind of game it is (which
// decides where a sprite enters) and the archive its pictures come from.
struct THobbField {
  enum Kind : uint8_t { Training, Feeding, Race };
  int32_t L = 0, T = 0, R = 0, B = 0;
  Kind Owner = Training;
  Tqel_MrgFile* Archive = nullptr;
};

class THobb_GameUnit {
 public:
  // Create: the picture is loaded when the name is not empty.
  THobb_GameUnit(const std::string& picture, int32_t frameCount, const THobbField* owner);
  ~THobb_GameUnit();
  THobb_GameUnit(const THobb_GameUnit&) = delete;
  THobb_GameUnit& operator=(const THobb_GameUnit&) = delete;

  void Init(int32_t x, int32_t y, int32_t width, int32_t height, int32_t speed, uint8_t mode);
  void Spawn(int32_t x, int32_t y, const std::string& picture, int32_t speed, int32_t width,
             int32_t height);
  void Launch(int32_t x, int32_t y, int32_t speed);
  void Update();
  void Draw() const;

  std::unique_ptr<Tqel_Mem8bit> FPicture;
  bool FSecond = false;  // the wrapping scroll draws its second part
  int32_t X = 0, Y = 0;
  int32_t Width = 0, Height = 0;
  int32_t Speed = 0;
  int32_t RacePace = 0;
  double RaceSpeed = 0;
  int32_t SecondX = 0;
  uint8_t Mode = 0;
  bool Visible = false;
  bool Stopped = false;
  plat::TRect Src{0, 0, 0, 0}, Src2{0, 0, 0, 0};
  const THobbField* Owner = nullptr;
  uint8_t FrameCount = 1, Frame = 0;
  uint32_t LastFrameTime = 0, FrameInterval = 300, LastStepTime = 0;
  int32_t PosX = 0, PosY = 0;
  int32_t TargetX = 0, TargetY = 0;
  uint8_t Kind = 0;

 private:
  void LoadPicture(const std::string& name);
  void Scroll();
  void CrossH();
  void CrossV();
  void Follow(bool sideways);
  void Race();
  void Buoy();
  void FitRaceFrame();
};
