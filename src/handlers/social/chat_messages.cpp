#include "handlers/social/chat_messages.h"

#include <algorithm>
#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "battle/zarn_fight.h"
#include "features/events/war_roster.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/string_utils.h"
#include "world/rules/server_name_prefix.h"
#include "gui/client_registry.h"
#include "gui/debug_switch.h"
#include "handlers/handler_seams.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/hud/control_form.h"
#include "windows/panels/guide_forms.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/talker_pop.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

enum : uint8_t {
  kChatWorld = 1,
  kChatImmortal = 2,
  kChatWhisper = wire::kChatWhisperKind,
  kChatTeam = 6,
  kChatNearby = 7,
  kChatRumour = 9,
  kChatFlower = 11,
  kChatFriend = 12,
  kChatLantern = 13,
};
// Lines of the flower and lantern channels are shown as kind 14, friends'
// lines as kind 13.
constexpr uint8_t kChatWishLineKind = 14;
constexpr uint8_t kChatFriendLineKind = 13;
// The friend channel shows while special option 27 (option byte 88) is on.
constexpr int kChatFriendOption = 88;
// Senders 100..400 are the game masters' ids.
constexpr int32_t kChatFirstGm = 100;
constexpr int32_t kChatLastGm = 400;
// Ids up to this one are the staff's own roles: with the GM flag they see
// every sender's id, and rumours above the next one hide their speaker.
constexpr int32_t kChatStaffRoleLast = 1100;
constexpr int32_t kChatRumourNamedLast = 1099;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string ChatTag(uint8_t kind) {
  static const char* const kTags[10] = {nullptr, "<全>", "<仙>", "<密>", "<门>",
                                        "<组>",  "<队>", "<轻>", "<卖>", "<谣>"};
  if (kind >= 1 && kind <= 9) return G(kTags[kind]);
  if (kind == kChatFriend) return G("<友>");
  return std::string();
}

Tqel_Player* OnlinePlayer(int32_t roleId) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
}

Tqel_Man* ChatManInView(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

bool IsBlocked(int32_t sender) {
  if (!qel_GameSet) return false;
  const auto& blocked = qel_GameSet->FIgnoreList;
  return std::find(blocked.begin(), blocked.end(), std::to_string(sender)) != blocked.end();
}

uint16_t OwnMapNumber() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

void ChatLine(const std::string& line, uint8_t kind, int32_t sender) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(line, kind, 1, sender);
}

// The line of a flower (kind 11) or sky lantern (kind 13); empty when the
// target is not online, which drops the line.
std::string WishLine(uint8_t kind, const std::string& name, int32_t target, int32_t ownId,
                     const std::string& text) {
  const std::string ownName = qel_Role1 ? qel_Role1->GetName() : std::string();
  const std::string empty = TrimText(text);
  if (kind == kChatFlower) {
    if (target == ownId) return G("<情>") + name + ": " + ownName + ", " + text;
    const Tqel_Player* p = OnlinePlayer(target);
    if (!p) return std::string();
    if (!empty.empty())
      return G("<情>") + name + G("封") + p->GetDisplayName() + G("说") + ": " + text;
    return G("<情>") + name + G("送花给") + p->GetDisplayName();
  }
  const std::string silent = G("<愿>") + name + G("默然不语地送了一个天灯给");
  if (target == ownId)
    return text.empty() ? silent + G("你") : G("<愿>") + name + ": " + ownName + "," + text;
  const Tqel_Player* p = OnlinePlayer(target);
  if (!p) return std::string();
  if (text.empty()) return silent + p->GetDisplayName();
  return G("<愿>") + name + G("为") + p->GetDisplayName() + G("许愿") + ": " + text;
}

bool InRange(uint16_t v, uint16_t lo, uint16_t hi) {
  return v >= lo && v <= hi;
}

// The camp maps of the team hero battle where a camp's own tag names the
// line (besides the mode's first four maps).
bool IsCampMap(uint16_t map) {
  return map == 17128 || map == 17129 || InRange(map, 17164, 17172) || map == 17174 ||
         map == 17175 || InRange(map, 17316, 17333);
}

// A listed player's line on the hero battle's maps, under his battle
// unit's name (a unit name never exceeds the 29 characters the line allows);
// empty when the sender is not listed, not a unit of the battle, or on the
// camp maps not of the own unit's camp.
std::string HeroBattleLine(uint16_t map, int32_t sender, int32_t ownId, const std::string& text) {
  if (!ZarnFight || !Warkind19PanelExists() || !IsWarkind19Listed(sender)) return std::string();
  const TZarn_Fight& fight = *ZarnFight;
  const int u = fight.FindMergedUnitByID(sender);
  if (u < 0) return std::string();
  const Human& unit = fight.FAllUnits[u];
  if (InRange(map, 17001, 17004)) return G("<雁门关> ") + unit.ShortName.Text() + ": " + text;
  if (!IsCampMap(map)) return std::string();
  const int own = fight.FindMergedUnitByID(ownId);
  if (own < 0 || fight.FAllUnits[own].Side != unit.Side) return std::string();
  return G(unit.Side == 1 ? "<日月神教> " : "<五岳剑派> ") + unit.ShortName.Text() + ": " + text;
}

}  // namespace

void HandleMessage4(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  uint8_t kind = body.ReadByte();
  const int32_t sender = body.ReadInt32();
  std::string text = body.ReadRest();
  // The server's link probe: answered, never shown. Only the server's own id
  // may ask; the same text from a player is an ordinary whisper.
  if (kind == kChatWhisper && sender == wire::kServerRoleId && text == wire::ChatProbeText()) {
    if (qel_Commute) qel_Commute->Send(wire::ChatProbeReply());
    return;
  }
  if (qel_NoteForm) {
    qel_NoteForm->ReadAttachedItemLinks(text);
  } else if (!text.empty()) {
    text.erase(0,
               std::min(text.size(), 1 + 5 * static_cast<size_t>(static_cast<uint8_t>(text[0]))));
  }
  int32_t target = 0;
  if (kind == kChatFlower || kind == kChatLantern) {
    TNetMsgReader targetField(text);
    target = targetField.ReadInt32();
    text.erase(0, 4);
  }
  // The speaker's name.
  std::string name;
  if (sender < kChatFirstGm || sender > kChatLastGm) {
    const Tqel_Player* player = OnlinePlayer(sender);
    if (!player && kind != kChatImmortal) return;
    if (IsBlocked(sender)) return;
    if (player) name = player->GetDisplayName();
  } else {
    name = "GM" + std::to_string(sender);
  }
  name = stage.MaskNameChars(name);
  if (qel_Role1 && qel_Role1->FGmFlag != 0 && stage.FOwnRoleId < kChatStaffRoleLast + 1)
    name = std::to_string(sender) + " " + name;
  text = Tqel_ControlForm::FilterChatText(text, UpperCaseLetters(text));

  std::string line;
  switch (kind) {
    case kChatFlower:
    case kChatLantern:
      line = WishLine(kind, name, target, stage.FOwnRoleId, text);
      if (line.empty()) return;
      kind = kChatWishLineKind;
      break;
    case kChatFriend:
      if (!qel_GameSet || qel_GameSet->Option(kChatFriendOption) == 0) return;
      line = ChatTag(kind) + name + ": " + text;
      kind = kChatFriendLineKind;
      break;
    case kChatRumour:
      line = stage.FOwnRoleId > kChatRumourNamedLast ? ChatTag(kind) + ": " + text
                                                     : ChatTag(kind) + name + ": " + text;
      break;
    default:
      if (kind >= kChatWorld && kind <= 8) line = ChatTag(kind) + name + ": " + text;
      break;
  }
  if (kind == kChatWhisper && qel_TalkerPop) qel_TalkerPop->AddTalker(sender, name);

  const uint16_t map = OwnMapNumber();
  if (InRange(map, 17334, 17336)) {
    // The cross-server maps: team lines only from the own server's players,
    // with their plain names; nearby lines from a masked man.
    if (kind == kChatTeam) {
      const Tqel_Player* p = OnlinePlayer(sender);
      // The protocol names no message that writes a player's server tag or
      // the list's own: both stay empty, and then every online sender's line
      // passes.
      if (!p || !qel_Players || p->FServerName != qel_Players->FServerName) return;
      line = G("<伺服器>") + p->GetName() + ": " + text;
    } else if (kind == kChatNearby) {
      line = G("<轻>蒙面人: ") + text;
    }
  }
  if (kind == kChatNearby) StartChatBubble(ChatManInView(sender), text, true);
  if (const std::string hero = HeroBattleLine(map, sender, stage.FOwnRoleId, text); !hero.empty()) {
    ChatLine(hero, kChatTeam, sender);
    return;
  }
  if (InRange(map, 17011, 17090)) {
    const int entry = SectWarIndex(sender);
    if (entry >= 0) {
      ChatLine(G("<少林寺> ") + SectWarName(SectWarRoster[static_cast<size_t>(entry)].NameNumber) +
                   ": " + text,
               kChatTeam, sender);
      return;
    }
  }
  ChatLine(line, kind, sender);
}

void HandleMessage21(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const std::string nickname = body.ReadRest().substr(0, 16);
  if (Tqel_Player* p = OnlinePlayer(id)) p->SetNickname(nickname);
  if (id == stage.FOwnRoleId) TellPlayer(G("外号更改为 ") + nickname);
}

namespace {

// Entries of a role id and a player record, as long as the record reads.
// A list without room keeps the record's bytes out of the way all the same.
void ReadPlayerEntries(TNetMsgReader& body, bool friendOnline) {
  std::string rest = body.ReadRest();
  while (!rest.empty()) {
    TNetMsgReader idField(rest);
    const int32_t id = idField.ReadInt32();
    rest.erase(0, 4);
    int index = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
    if (index < 0 && qel_Players) index = qel_Players->AddPlayer(id);
    if (Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(index) : nullptr) {
      p->ReadRecord(rest);
    } else {
      Tqel_Player scratch;
      scratch.ReadRecord(rest);
      continue;
    }
    if (friendOnline && qel_NoteForm) qel_NoteForm->NotifyFriendOnline(id, 1);
  }
}

}  // namespace

void HandleMessage64(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReadPlayerEntries(body, false);
}

void HandleMessage96(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReadPlayerEntries(body, true);
}

void HandleMessage150(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t value = body.ReadWord();
  if (Tqel_Player* p = OnlinePlayer(id)) p->FPlayerValue = value;
}

void HandleMessage138(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 1) {
    if (qel_Role1) qel_Role1->AgeItemsOneDay();
  } else if (sub == 2) {
    if (qel_Role1) qel_Role1->RecoveryTick();
  } else if (sub == 3) {
    while (!body.AtEnd()) {
      const int32_t id = body.ReadInt32();
      const int32_t value = body.ReadInt32();
      if (Tqel_Player* p = OnlinePlayer(id)) p->FQiMax = value;
    }
  }
}

void HandleMessage67(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t count = body.ReadWord();
  const std::string records = body.ReadRest();
  if (qel_Factions) qel_Factions->ReadFactions(count, records);
}

void HandleMessage68(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  std::string rest = body.ReadRest();
  const bool simplified = IsSimplifiedChinese(false);
  const std::string carry = G("扛");
  const std::string hundred = G("百");
  while (!rest.empty()) {
    TNetMsgReader idField(rest);
    const int16_t id = idField.ReadInt16();
    rest.erase(0, 2);
    Tqel_Organization scratch;
    Tqel_Organization* org = &scratch;
    if (qel_Orgs) {
      int index = qel_Orgs->IndexOfOrg(id);
      if (index < 0) index = qel_Orgs->AddOrg(id);
      if (Tqel_Organization* listed = qel_Orgs->GetOrg(index)) org = listed;
    }
    org->ReadRecord(rest);
    // The simplified script has no use for the traditional carrying sign in
    // organisation names: it reads as "hundred".
    if (simplified) org->FName.Assign(ReplaceGbkChar(org->FName.Text(), carry, hundred));
  }
  if (qel_Mans) qel_Mans->RefreshOrgNames();
}

void HandleMessage69(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  // The map teams follow the parties even when a bad record ends the list:
  // the records before it are applied and the teams are rebuilt from them.
  struct RebuildTeams {
    ~RebuildTeams() {
      if (qel_Groups) qel_Groups->RebuildFromParties();
    }
  } rebuild;
  while (!body.AtEnd()) {
    const int16_t partyId = body.ReadInt16();
    const int32_t roleId = body.ReadInt32();
    const std::string name = body.ReadString8();
    if (roleId < 0) throw ERangeError("message 69: negative role id");
    if (!qel_Parties) continue;
    const int index = qel_Parties->AddParty(partyId);
    if (index < 0) continue;
    if (index >= kMaxParties) throw ERangeError("message 69: party index");
    Tqel_Party* party = qel_Parties->GetParty(index);
    Tqel_Player* member = OnlinePlayer(roleId);
    party->SetLeader(member, name.substr(0, 20));
  }
}

void HandleMessage41(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t permission = body.ReadByte();
  const Tqel_Player* p = OnlinePlayer(id);
  if (!p) return;
  if (permission == 1) TellPlayer(p->GetName() + G("授权你捡取他尸体上的物品"));
  if (permission == 2) TellPlayer(p->GetName() + G("取消授权你捡取他尸体上的物品"));
}

void HandleMessage169(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 1) {
    // Two fixed fields of 10 bytes; a short body gives shorter texts.
    const auto field = [&body] {
      std::string text;
      for (int i = 0; i < 10 && !body.AtEnd(); ++i) text.push_back(static_cast<char>(body.ReadByte()));
      return text.substr(0, text.find('\0'));
    };
    const std::string account = field();
    const std::string password = field();
    ShowRaceSignUp(account, password);
  } else if (sub == 2) {
    SharedMessageForm().ShowTextThen(G("报名失败！"), nullptr);
  }
}

namespace {

// The cross-server battle server's game masters speak with ids 1..400.
// One predicate, so that a flag the server sends can take its place.
bool IsCrossServerGm(int32_t speaker) {
  return speaker >= 1 && speaker <= kChatLastGm;
}

// A chat line of the cross-server battle server (activity message 50,
// sub-code 62): a speaker id, a channel byte (1 all, 2 table, 3 team,
// 4 whisper) and the text. The speaker's name is shown only while the
// debug switch is on; his home server's short name always.
void HandleCrossServerChat(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  static const char* const kTags[5] = {"", "<全>", "<桌>", "<队>", "<密>"};
  static constexpr uint8_t kColours[5] = {1, 1, 7, 5, 3};
  body.ReadByte();
  const int32_t speaker = body.ReadInt32();
  const uint8_t channel = body.ReadByte();
  std::string text = body.ReadRest();
  if (speaker == stage.FOwnRoleId) return;
  const bool gm = IsCrossServerGm(speaker);
  std::string name;
  std::string server;
  if (gm) {
    name = "GM" + std::to_string(speaker);
  } else {
    const Tqel_Player* player = OnlinePlayer(speaker);
    if (!player || IsBlocked(speaker)) return;
    name = player->GetDisplayName();
    // The home server of a speaker whose man is not in view is his player
    // record's, which may be empty.
    const Tqel_Man* man = ChatManInView(speaker);
    server = man ? man->FServerName : player->FServerName;
  }
  name = stage.MaskNameChars(name);
  std::string namePart;
  // Only with the debug switch on does a line name its speaker.
  if (qel_DebugSwitch != 0)
    namePart = stage.FOwnRoleId <= kChatStaffRoleLast ? std::to_string(speaker) + " " + name : name;
  text = Tqel_ControlForm::FilterChatText(text, UpperCaseLetters(text));
  // Another channel makes no line.
  if (channel < 1 || channel > 4) return;
  const std::string line = gm ? G(kTags[channel]) + "GM:" + namePart + ": " + text
                              : G(kTags[channel]) + ShortenServerName(server) + " " + namePart +
                                    ": " + text;
  ChatLine(line, kColours[channel], speaker);
  if (channel == 4 && qel_TalkerPop) qel_TalkerPop->AddTalker(speaker, name);
}

}  // namespace

void RegisterChatMessages(TClientRegistry& registry) {
  registry.AddRoute(4, &HandleMessage4, "HandleMessage4");
  registry.AddRoute(21, &HandleMessage21, "HandleMessage21");
  registry.AddRoute(64, &HandleMessage64, "HandleMessage64");
  registry.AddRoute(96, &HandleMessage96, "HandleMessage96");
  registry.AddRoute(150, &HandleMessage150, "HandleMessage150");
  registry.AddRoute(138, &HandleMessage138, "HandleMessage138");
  registry.AddRoute(67, &HandleMessage67, "HandleMessage67");
  registry.AddRoute(68, &HandleMessage68, "HandleMessage68");
  registry.AddRoute(69, &HandleMessage69, "HandleMessage69");
  registry.AddRoute(41, &HandleMessage41, "HandleMessage41");
  // The race sign-up answers; the rest of the family registers its own
  // sub-codes (competition_messages.cpp and the areas of its events).
  registry.AddSubRoute(169, 1, 2, &HandleMessage169, "HandleMessage169");
  registry.AddSubRoute(50, 62, 62, &HandleCrossServerChat, "HandleCrossServerChat");
}
