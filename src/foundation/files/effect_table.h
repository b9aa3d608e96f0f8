#pragma once
// The table of timed effects (pills, experience bonuses, training states,
// damage relief...), loaded once at start-up from "dat\Effect.dat". Each
// record carries its names and texts and up to four parameter lists written
// as text ("name:value;name:value"), which the loader parses into slots.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kEffectRecordSize = 1957;
constexpr int kEffectParamLists = 4;
constexpr int kEffectParamSlots = 8;

struct TEffectParam {
  int32_t Kind = 0;  // a kind of TEffectTBManager::ParamKindOf
  int32_t Value = 0;
};

struct TEffectRecord {
  int32_t Id = 0;
  int32_t Kind = 0;
  std::string ListName;    // GBK, shown in the list of running effects
  std::string NoticeName;  // GBK, put before notice texts
  std::string Message;     // GBK, shown when the effect is added
  std::array<std::string, kEffectParamLists> ParamText;
  std::array<int32_t, kEffectParamLists> ParamCount{};
  // Slots above a list's count keep the file's bytes and are not meaningful.
  std::array<std::array<TEffectParam, kEffectParamSlots>, kEffectParamLists> Params{};
};

// The base of the own role's timed-effect manager; it holds nothing itself.
class TEffectBasicManager {
 public:
  virtual ~TEffectBasicManager() = default;
};

class TEffectTBManager {
 public:
  TEffectTBManager() = default;  // an empty table

  // False when the file does not exist (the table stays as it was);
  // otherwise replaces the table with the file's records, parses their
  // parameter texts and returns true. A file holding fewer records than its
  // count says loads the whole records it has and reports the rest.
  bool LoadFromFile(const std::string& fileName);
  // The same from the file's bytes; `source` names them in reports.
  void LoadFromBytes(const std::string& bytes, const std::string& source);
  // The first record with this number, or nullptr. The table owns it.
  const TEffectRecord* FindEffect(int32_t id) const;
  void ParseParams();
  static int ParamKindOf(const std::string& name);
  // Fills one record's counts and slots from its texts.
  static void ParseRecordParams(TEffectRecord& record);

  int Count() const { return static_cast<int>(records_.size()); }
  const std::vector<TEffectRecord>& Records() const { return records_; }

 private:
  std::vector<TEffectRecord> records_;
};

// Parses one record from kEffectRecordSize little-endian bytes, as stored
// (the parameter slots are taken as stored, not yet parsed from the texts).
TEffectRecord ParseEffectRecord(const uint8_t* bytes);
