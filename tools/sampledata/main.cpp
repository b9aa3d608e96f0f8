// Writes the sample data folder: write_sampledata [--set KIND] <folder>
//
// KIND is the whole set ("all", the default) or one of the parts that tests
// keep a cached copy of on their own ("sprites", "man_pictures",
// "man_overlay_sprites", and the event and mini-game fixtures' "event_scene"
// and "minigames"); tools/test has this optimised program write the
// sanitizer tests' cached sets, which their own writer would take minutes for.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "sampledata/fixture_sets.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/man_pictures_writer.h"
#include "sampledata/sampledata.h"
#include "sampledata/sprite_writers.h"

namespace {

using Writer = void (*)(const std::string&);

struct NamedSet {
  const char* name;
  Writer write;
};

constexpr NamedSet kSets[] = {
    {"all", &sampledata::WriteAll},
    {"sprites", &sampledata::WriteSpriteFiles},
    {"man_pictures", &sampledata::WriteManPictureArchives},
    {"man_overlay_sprites", &sampledata::WriteManOverlaySprites},
    {"event_scene", &sampledata::WriteEventSceneSet},
    {"minigames", &sampledata::WriteMiniGameSet},
};

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--set all|sprites|man_pictures|man_overlay_sprites|event_scene|"
               "minigames] <folder>\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Writer write = &sampledata::WriteAll;
  int folder = 1;
  if (argc == 4 && std::strcmp(argv[1], "--set") == 0) {
    write = nullptr;
    for (const NamedSet& set : kSets)
      if (std::strcmp(argv[2], set.name) == 0) write = set.write;
    if (write == nullptr) return Usage(argv[0]);
    folder = 3;
  } else if (argc != 2) {
    return Usage(argv[0]);
  }
  try {
    write(argv[folder]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_sampledata: %s\n", e.what());
    return 1;
  }
  return 0;
}
