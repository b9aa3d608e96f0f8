#pragma once
// The screenshot's stamp file: beside each shot a ".psf" file of 256
// records says when and where it was taken (time, server, the machine's
// address, the own character and everyone in view), masked so that a shot
// can later be matched to what happened.
#include <cstdint>
#include <string>
#include <vector>

class TClientRegistry;

// One character, NPC or battle unit of the stamp.
struct TStampEntry {
  int32_t Id = 0;
  int32_t X = 0, Y = 0;
  std::string Name;
};

// What the stamp records, gathered from the running client.
struct TStampView {
  int32_t Random = 0;  // R, 0..29
  int Kind = 1;        // 1 map, 2 battle
  uint8_t SceneKind = 0;
  bool Simplified = false;
  std::string TimeText, ServerAddress, LocalAddress, ServerName;
  int32_t Map = 0, PixelX = 0, PixelY = 0;
  TStampEntry Own;
  // Battle stamps: the units, the own one among them (which rewrites the
  // own record); map stamps: the characters and NPCs around.
  std::vector<TStampEntry> Entries;
};

class DOSK_PhCamera {
 public:
  // The file's bytes: 9472 for a map or battle stamp, none for a scene
  // that has neither (a mini-game).
  static std::string StampBytes(const TStampView& view);
  // The stamp's name: the shot's last path part's extension becomes ".psf".
  static std::string StampPath(const std::string& shotPath);
  // Gathers the view of the client as it is and writes the stamp of the
  // shot (written whole to a temporary file, then renamed over the old).
  void WriteStamp(const std::string& shotPath, int kind, int64_t captureTime);
  // The characters and NPCs within 400 px left or right and 300 px above
  // or below the own character, at most 250.
  static std::vector<TStampEntry> CollectInView();
};

extern DOSK_PhCamera* DOSK_PhCamera1;

void RegisterPhCamera(TClientRegistry& registry);
