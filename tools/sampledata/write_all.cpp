#include "sampledata/race_lantern_writer.h"
#include "sampledata/sampledata.h"

#include <filesystem>

#include "sampledata/battle_writer.h"
#include "sampledata/cart_files_writer.h"
#include "sampledata/character_files.h"
#include "sampledata/child_pictures_writer.h"
#include "sampledata/child_route_writer.h"
#include "sampledata/cursor_writer.h"
#include "sampledata/effect_file_writer.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/film_writer.h"
#include "sampledata/flash_pic_writer.h"
#include "sampledata/font_writer.h"
#include "sampledata/item_files.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/man_pictures_writer.h"
#include "sampledata/npc_file_writer.h"
#include "sampledata/pet_sprites_writer.h"
#include "sampledata/recipe_writer.h"
#include "sampledata/reward_travel_writer.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/server_ini_writer.h"
#include "sampledata/setting_ini_writer.h"
#include "sampledata/sound_writers.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/startup_files.h"
#include "sampledata/tip_file_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/weather_pictures.h"
#include "sampledata/widget_kit_pictures.h"
#include "sampledata/world_map_writer.h"
#include "sampledata/world_pictures.h"

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
  WriteNpcFiles(root);
  WriteEffectFile(root);
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  WriteItemFiles(base);
  WriteCharacterFiles(base);
  WriteSpriteFiles(base);
  WriteCursorFiles(base);
  // Settings, forbidden words and the font order files.
  WriteGameSettingIni(root);
  WriteSettingIni(root);
  WriteServerIni(root);
  WriteDirtyWords(root);
  WriteAgreementFiles(root);
  WriteFontOrderFiles(root);
  // The bitmap fonts of both scripts, rendered from the installed fonts.
  WriteFonts(root);
  // The news picture, login background, edition, display choice and
  // expansion archives of the start-up.
  WriteStartupFiles(root);
  // Interface pictures, guide pages, light masks and the bones picture.
  WriteUiPictures(base);
  WriteManPictureArchives(base);
  WriteChildEffectPictures(base);
  WriteChildRoutes(base);
  WriteGroundAndItemPictures(base);
  WriteSoundArchives(base);
  WriteWorldMapFiles(base);
  WriteElementScenes(base);
  WriteBattleData(base);
  WriteEventPack(base);
  WriteWeatherArchives(base);
  WriteFlashPicFiles(base);
  WriteFilmArchives(base);
  WriteDayLoginAndTravelFiles(root);
  WriteRecipeFile(base);
  WriteGameKitArchive(base);
  WriteRaceAndLanternFiles(base);
  WriteCartFiles(base);
  WritePetSprites(base);
  WriteManOverlaySprites(base);
  WriteTipFile(base);
}

}  // namespace sampledata
