#include "app/shell/game_set.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "foundation/files/program_logs.h"
#include "app/shell/per_character_files.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "graphics/sound/sound_form.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"

Tqel_GameSet* qel_GameSet = nullptr;

namespace {

using namespace lebytes;

// Option byte of channel-window switch n (1..13).
constexpr int kChannelWindowByte[14] = {0, 21, 28, 22, 24, 25, 26, 23, 27, 29, 30, 31, 32, 33};

// Special switch n (1..32) -> option byte; 0 for switch 23 (the display mode).
constexpr int kSpecialByte[33] = {0,  65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                                  75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85,
                                  86, 0,  89, 90, 91, 88, 92, 93, 94, 95, 96};
constexpr uint8_t kSpecialDefault[33] = {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1,
                                         1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1};

// Material codes of the filter and the offsets of their flags.
const std::vector<std::pair<uint16_t, int>>& FilterTable() {
  static const std::vector<std::pair<uint16_t, int>> table = [] {
    std::vector<std::pair<uint16_t, int>> t;
    auto add = [&t](std::initializer_list<std::pair<int, int>> ranges, int offset) {
      for (auto [lo, hi] : ranges)
        for (int c = lo; c <= hi; ++c) t.emplace_back(static_cast<uint16_t>(c), offset++);
    };
    add({{44151, 44156}, {44169, 44169}}, 0);
    add({{44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}}, 50);
    add({{44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}}, 100);
    add({{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}}, 150);
    add({{61724, 61744}}, 200);
    add({{61745, 61765}}, 300);
    add({{59601, 59607}, {59634, 59640}, {59667, 59673}}, 400);
    add({{59501, 59507}}, 500);
    return t;
  }();
  return table;
}

bool InList(uint16_t code, std::initializer_list<std::pair<int, int>> ranges) {
  for (auto [lo, hi] : ranges)
    if (code >= lo && code <= hi) return true;
  return false;
}

void SetChannelButton(Tqel_GameSet& set, uint8_t channel) {
  static const char* const captions[] = {"千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈",
                                         "队伍交谈", "好友交谈", nullptr,    "天外飞仙"};
  // On the reconnect socket without the cross link only the first channel
  // reaches the server.
  if (qel_Commute && qel_Commute->FUseReconnectSocket && !qel_Commute->FCrossServer) channel = 0;
  set.FChannelButton = channel;
  if (qel_ControlForm == nullptr) return;
  const char* caption = channel < 9 ? captions[channel] : nullptr;
  qel_ControlForm->ShowChannel(channel, caption ? plat::Utf8ToGbk(caption) : std::string());
}

void ShowCommandPage(const Tqel_GameSet& set) {
  if (qel_ControlForm == nullptr) return;
  for (int b = 0; b < 8; ++b)
    qel_ControlForm->SetCommandButton(b, set.FCommands[set.FCommandPage][b]);
}

int32_t OwnRoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

}  // namespace

Tqel_GameSet::Tqel_GameSet() {
  for (auto& page : FCommands)
    for (int16_t& c : page) c = -1;
}

uint8_t& Tqel_GameSet::ReceiveSwitch(int n) {
  if (n < 1 || n > 13) throw ERangeError();
  return FOptions[kChannelWindowByte[n]];
}

uint8_t& Tqel_GameSet::Option(int n) {
  if (n < 4 || n > 96) throw ERangeError();
  return FOptions[n];
}

void Tqel_GameSet::SetDefaults() {
  FOptions[4] = 1;
  FOptions[5] = 1;
  for (int ch = 1; ch <= 13; ++ch) {
    uint8_t on = (ch == 8 || ch == 10) ? 0 : 1;
    FOptions[5 + ch] = on;
    FOptions[kChannelWindowByte[ch]] = on;
  }
  for (int n = 34; n <= 63; ++n) FOptions[n] = 1;
  for (int s = 1; s <= 32; ++s)
    if (kSpecialByte[s] != 0) FOptions[kSpecialByte[s]] = kSpecialDefault[s];
  FOptions[85] = qel_StageCtrl && !qel_StageCtrl->FRememberedLogin.empty() ? 1 : 0;
  FOptions[87] = 1;
  static const uint16_t colours[9] = {2046, 2002, 2016, 40928, 65028, 61471, 63488, 65504, 63510};
  for (int i = 0; i < 30; ++i) FColours[i] = i < 9 ? colours[i] : 0;
  SetChannelButton(*this, 2);
  static const int16_t page1[8] = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
  for (int b = 0; b < 8; ++b) {
    FCommands[1][b] = page1[b];
    if (qel_ControlForm) qel_ControlForm->SetCommandButton(b, page1[b]);
  }
  FCommands[2][0] = 3002;
  FCommands[2][1] = 2000;
  FCommands[2][2] = 2007;
}

void Tqel_GameSet::SendSwitches() const {
  std::string channels;
  for (int ch = 1; ch <= 13; ++ch) {
    channels.push_back(static_cast<char>(ch));
    channels.push_back(static_cast<char>(ch == 9 ? 2 : (FOptions[5 + ch] ? 1 : 0)));
  }
  if (qel_MsgSender) qel_MsgSender->SendChannelSwitches(channels);
  static const std::pair<int, int> options[] = {{7, 1},   {6, 2},   {3, 3},   {4, 4},
                                                {8, 9},   {10, 16}, {11, 17}, {12, 19},
                                                {13, 20}, {14, 22}, {15, 25}, {16, 8}};
  std::string pairs;
  for (auto [option, sw] : options) {
    bool on = FOptions[kSpecialByte[sw]] != 0;
    if (option == 14) on = !on;  // sent inverted
    pairs.push_back(static_cast<char>(option));
    pairs.push_back(static_cast<char>(on ? 1 : 2));
  }
  if (qel_MsgSender) qel_MsgSender->SendPlayerOptions(pairs);
}

void Tqel_GameSet::SetMusic(uint8_t on) {
  FOptions[4] = on;
  if (qel_SoundForm && qel_SoundForm->MusicOn() != (on != 0)) qel_SoundForm->ToggleMusic();
  int kind = 0;
  if (qel_SceneCtrl) {
    kind = qel_SceneCtrl->GetMusicKind();
    qel_SceneCtrl->FMusicKind = kind;
  }
  if (qel_CustomMusic) {
    PlayMusic(qel_CustomMusicName);
    return;
  }
  static const char* const names[] = {nullptr, "BAK001", "SCENE1", "sea", "SCENE2"};
  if (kind >= 1 && kind <= 4) PlayMusic(names[kind]);
}

void Tqel_GameSet::SetEffects(uint8_t on) {
  FOptions[5] = on;
  if (qel_SoundForm && qel_SoundForm->EffectsOn() != (on != 0)) qel_SoundForm->ToggleEffects();
}

void Tqel_GameSet::BuildFilteredCodes() {
  FFilteredCodes.clear();
  for (auto [code, offset] : FilterTable())
    if (FFilterFlags[offset] == 0) FFilteredCodes.push_back(code);
}

bool Tqel_GameSet::IsItemUnstorable(bool checkClass, uint16_t code) const {
  if (InList(code, {{28019, 28019},
                    {28032, 28032},
                    {28041, 28041},
                    {28062, 28062},
                    {35053, 35053},
                    {38101, 38105},
                    {40322, 40322},
                    {40781, 40781},
                    {40840, 40840},
                    {40916, 40916},
                    {43086, 43086},
                    {45018, 45027},
                    {48005, 48009}}))
    return true;
  if (code == 40943 && qel_Role1 && qel_Role1->IsWaistPouchUsed()) {
    TellPlayerUtf8("请先卸下霹雳腰包上的东西");
    return true;
  }
  if (!checkClass) return false;
  uint16_t index;
  uint8_t cls = GetItemRecord(code, index).DropClass;
  return cls == 4 || cls == 5 || (cls >= 8 && cls <= 12);
}

void Tqel_GameSet::CollectListedItems(std::vector<uint16_t>& list) const {
  static const std::initializer_list<std::pair<int, int>> listed = {
      {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035},
      {12041, 12041}, {13015, 13016}, {14003, 14004}, {15012, 15015}, {16001, 16004},
      {16006, 16006}, {16024, 16024}, {18001, 18004}, {22002, 22004}, {22008, 22009},
      {22016, 22016}, {22020, 22020}, {23001, 23001}, {23022, 23022}, {24001, 24001},
      {25001, 25001}, {25007, 25007}, {25012, 25012}, {25017, 25019}, {26001, 26005},
      {27001, 27001}, {27007, 27007}, {27010, 27010}, {27024, 27024}, {27036, 27036},
      {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024},
      {28026, 28027}, {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004},
      {31001, 31003}, {31007, 31010}, {31031, 31031}, {31061, 31061}, {31063, 31063},
      {31070, 31072}, {32001, 32011}, {33001, 33002}, {34001, 34003}, {37001, 37012},
      {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007}, {44013, 44014},
      {44020, 44021}, {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209},
      {44211, 44212}, {44218, 44220}, {44226, 44226}, {44228, 44228}, {44231, 44231},
      {44252, 44267}, {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328},
      {44330, 44330}, {45001, 45007}, {45009, 45017}, {45295, 45295}, {54001, 54010},
      {54012, 54017}, {55001, 55003}, {55028, 55048}};
  for (const ItemRecord& r : qel_ItemTable)
    if ((r.DropClass == 1 || r.DropClass == 2) && InList(r.Code, listed)) list.push_back(r.Code);
}

std::string Tqel_GameSet::EncodeOptionBlock() const {
  std::string b(kOptionFileSize, '\0');
  auto put = [&b](size_t at, uint8_t v) { b[at] = static_cast<char>(v); };
  put(0, FOptions[4]);
  put(1, FOptions[5]);
  put(2, qel_ControlForm ? static_cast<uint8_t>(qel_ControlForm->FChannelTag) : FChannelButton);
  for (int ch = 1; ch <= 13; ++ch) put(2 + ch, FOptions[kChannelWindowByte[ch]]);
  for (size_t i = 16; i <= 52; ++i) put(i, 1);
  for (int s = 1; s <= 18; ++s) put(52 + s, FOptions[kSpecialByte[s]]);
  put(71, FOptions[kSpecialByte[19]] ? 0 : 1);
  put(72, FOptions[kSpecialByte[20]]);
  put(73, 1);
  put(74, FOptions[kSpecialByte[22]]);
  put(75, FOptions[87]);
  put(77, FOptions[kSpecialByte[24]] ? 0 : 1);
  put(78, FOptions[kSpecialByte[25]] ? 0 : 1);
  put(79, FOptions[kSpecialByte[26]] ? 0 : 1);
  put(80, 1);
  put(81, FOptions[kSpecialByte[28]]);
  for (int s = 29; s <= 32; ++s) put(53 + s, FOptions[kSpecialByte[s]]);
  put(86, FOptions[kSpecialByte[27]]);
  for (size_t i = 87; i <= 102; ++i) put(i, 1);
  for (int n = 1; n <= 30; ++n) put(102 + n, FOptions[33 + n]);
  put(133, static_cast<uint8_t>(FCommandPage));
  for (int p = 1; p <= 9; ++p)
    for (int k = 0; k < 8; ++k) {
      uint32_t v = static_cast<uint32_t>(static_cast<int32_t>(FCommands[p][k]));
      for (int i = 0; i < 4; ++i) put(136 + 32 * (p - 1) + 4 * k + i, (v >> (8 * i)) & 0xFF);
    }
  for (int i = 0; i < 30; ++i) {
    put(424 + 2 * i, FColours[i] & 0xFF);
    put(425 + 2 * i, FColours[i] >> 8);
  }
  for (int i = 0; i < 7; ++i) put(484 + i, static_cast<uint8_t>(i + 1));
  std::memcpy(b.data() + kOptionRecordSize, FFilterFlags, kFilterFlagCount);
  return b;
}

void Tqel_GameSet::ApplyOptionRecord(const std::string& record) {
  const uint8_t* p = Bytes(record);
  SetMusic(p[0]);
  SetEffects(p[1]);
  for (int ch = 1; ch <= 13; ++ch) {
    FOptions[5 + ch] = p[2 + ch];
    FOptions[kChannelWindowByte[ch]] = p[2 + ch];
  }
  for (int s = 1; s <= 18; ++s) FOptions[kSpecialByte[s]] = p[52 + s];
  FOptions[kSpecialByte[19]] = p[71] ? 0 : 1;
  FOptions[kSpecialByte[20]] = p[72];
  FOptions[kSpecialByte[22]] = p[74];
  FOptions[87] = p[75];
  FOptions[kSpecialByte[24]] = p[77] ? 0 : 1;
  FOptions[kSpecialByte[25]] = p[78] ? 0 : 1;
  FOptions[kSpecialByte[26]] = p[79] ? 0 : 1;
  FOptions[kSpecialByte[28]] = p[81];
  for (int s = 29; s <= 32; ++s) FOptions[kSpecialByte[s]] = p[53 + s];
  FOptions[kSpecialByte[27]] = p[86];
  for (int n = 1; n <= 30; ++n) FOptions[33 + n] = p[102 + n];
  FOptions[85] = qel_StageCtrl && !qel_StageCtrl->FRememberedLogin.empty() ? 1 : 0;
  // The command page indexes the command table: a stored page outside 1..9
  // is a range error like any other bad store, and the defaults take over.
  if (p[133] < 1 || p[133] > 9) throw ERangeError();
  FCommandPage = p[133];
  for (int pg = 1; pg <= 9; ++pg)
    for (int k = 0; k < 8; ++k)
      FCommands[pg][k] = static_cast<int16_t>(I32(p, 136 + 32 * (pg - 1) + 4 * k));
  ShowCommandPage(*this);
  SetChannelButton(*this, p[2]);
  for (int i = 0; i < 30; ++i) FColours[i] = U16(p, 424 + 2 * i);
  if (FColours[8] == 0) FColours[8] = 63510;
  SendSwitches();
}

void Tqel_GameSet::Load(const std::string& path, int32_t roleId) {
  try {
    LoadFiles(path, roleId);
  } catch (const std::exception& e) {
    // What could not be read stays on disk as it is: the image below holds
    // what was read, so the shutdown save only writes what the player
    // changes afterwards.
    WriteErrorLogLine("Character files of " + std::to_string(roleId) + ": " + e.what());
  }
  FLoadedRoleId = roleId;
  FLoadedBlock = EncodeOptionBlock();
  FLoadedFiles = charfiles::SaveImage(*this, roleId);
}

bool Tqel_GameSet::ApplyOptionBlock(const std::string& bytes) {
  // A block that cannot be read whole (shorter than the record, or cut
  // inside a filter block) leaves the options as they are and sends nothing.
  const size_t n = bytes.size();
  const bool whole = n == kOptionRecordSize || n == kOptionRecordSize + 200 || n >= kOptionFileSize;
  if (!whole) return false;
  if (n >= kOptionRecordSize + 200) std::memcpy(FFilterFlags, bytes.data() + 492, 200);
  if (n >= kOptionFileSize) std::memcpy(FFilterFlags + 200, bytes.data() + 692, 400);
  try {
    ApplyOptionRecord(bytes.substr(0, kOptionRecordSize));
  } catch (const std::exception&) {
    SetDefaults();
    SendSwitches();
  }
  BuildFilteredCodes();
  return true;
}

void Tqel_GameSet::LoadFiles(const std::string& path, int32_t roleId) {
  charfiles::LoadIgnoreAndFriendLists(*this, roleId);
  std::string bytes;
  if (plat::FileExists(path)) {
    if (!plat::ReadWholeFile(path, bytes) || !ApplyOptionBlock(bytes))
      WriteErrorLogLine("Option block " + path + " cannot be read (" +
                        std::to_string(bytes.size()) + " bytes)");
  } else {
    SetDefaults();
    SendSwitches();
  }
  charfiles::LoadRemainingFiles(*this, roleId);
  if (qel_StageCtrl) qel_StageCtrl->FAutoConnect = FOptions[85] != 0;
}

void Tqel_GameSet::Load(const std::string& path) {
  Load(path, OwnRoleId());
}

void Tqel_GameSet::Save(const std::string& path, int32_t roleId) {
  char id10[16];
  std::snprintf(id10, sizeof id10, "%010d", roleId);
  plat::DeleteFileAt(qel_SharePath + "prlfile\\tarn" + id10 + ".btf");
  plat::DeleteFileAt(qel_SharePath + "prlfile\\gn1" + id10 + ".prl");
  const bool sameRole = roleId == FLoadedRoleId && roleId != 0;
  const std::string block = EncodeOptionBlock();
  if (!sameRole || block != FLoadedBlock || !plat::FileExists(path)) {
    if (!plat::WriteWholeFile(path, block)) throw EFCreateError(path);
  }
  charfiles::SaveFiles(*this, roleId, sameRole ? FLoadedFiles : charfiles::TFileImage{});
}

void Tqel_GameSet::Save(const std::string& path) {
  Save(path, OwnRoleId());
}

void Tqel_GameSet::SaveLoaded() {
  if (FLoadedRoleId == 0) return;
  Save(OptionBlockPath(FLoadedRoleId), FLoadedRoleId);
}

int SpecialOptionByte(int n) {
  return n >= 1 && n <= 32 ? kSpecialByte[n] : 0;
}

std::string OptionBlockPath(int32_t roleId) {
  char id10[16];
  std::snprintf(id10, sizeof id10, "%010d", roleId);
  const std::string name = std::string("gn3") + id10 + ".prl";
  const std::string folder = qel_SharePath + "prlfile";
  return plat::DirectoryExists(folder) ? folder + "\\" + name : qel_SharePath + name;
}
