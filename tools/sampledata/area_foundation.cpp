// The sample files of the foundation's tables and settings readers.
#include "sampledata/area_writers.h"
#include "sampledata/effect_file_writer.h"
#include "sampledata/event_place_writer.h"
#include "sampledata/item_files.h"
#include "sampledata/mall_bulletin_writer.h"
#include "sampledata/npc_file_writer.h"
#include "sampledata/question_file_writer.h"
#include "sampledata/reward_files_writer.h"
#include "sampledata/reward_travel_writer.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/server_ini_writer.h"
#include "sampledata/setting_ini_writer.h"
#include "sampledata/tip_file_writer.h"

namespace sampledata {

void WriteFoundationArea(const std::string& base) {
  WriteNpcFiles(base);
  WriteEffectFile(base);
  WriteItemFiles(base);
  WriteGameSettingIni(base);
  WriteSettingIni(base);
  WriteServerIni(base);
  WriteDirtyWords(base);
  WriteDayLoginAndTravelFiles(base);
  WriteTipFile(base);
  WriteMallBulletin(base);
  // The festival quizzes' question files.
  WriteQuestionFiles(base);
  // The hidden event NPCs' places.
  WriteEventPlaceFile(base);
  // The item exchange's offers and the card album's sets and bonuses.
  WriteRewardFiles(base);
}

}  // namespace sampledata
