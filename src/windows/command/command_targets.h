#pragma once
// What the command panel's picks and answers share: the notice line, the
// object under the mouse, the own figure, the map and item predicates the
// executor, the inventory and the shortcut slots ask, and the file of past
// auction lookups.
#include <cstdint>
#include <string>
#include <vector>

class Tqel_Man;
class Tqel_NPC;
class Tqel_Player;

// The man or NPC under the mouse in the last painted frame; null for
// anything else.
Tqel_Man* HoveredMan();
Tqel_NPC* HoveredNpc();
bool HoveredNothing();
// The online player of a role id or of a name (exact bytes), null when
// he is not online.
const Tqel_Player* OnlinePlayerOf(int32_t roleId);
const Tqel_Player* OnlinePlayerNamed(const std::string& name);
// The id to join or watch the battle of a man by (his team leader's when
// he is in a team), -1 when he is not fighting, is down, or is the own man
// or the own team's leader.
int32_t GetBattleTargetId(const Tqel_Man& man);
// The id a rapport may be asked of: another man with no status bits, in no
// team and not down; else -1.
int32_t GetRapportTargetId(const Tqel_Man& man);
// The own character's figure is one of the merchant figures.
bool OwnFigureIsMerchant();

// --- map and item predicates
bool IsPrisonMap(int32_t map);
// 11..15 for the weapon kinds 1..5, else 0.
uint16_t GetWeaponClass(uint16_t item);
// The own bag 3 holds a wedding invitation (item 40386).
bool HasInvitationCard();
// A sect's prison map; -1 for the sects without one, 0 for unknown sects.
int32_t PrisonMapOfSect(int32_t sect);
// Whether an item may go on the shortcut bar; a refusal with a reason
// shows its notice.
bool CanPutOnShortcutBar(uint16_t code);

// --- the file of past auction lookups, newest first, one name a line
constexpr size_t kLookUpNameBytes = 30;
// The names of the file's text, one a line however many: CR LF or LF line
// ends, each cut to its first 30 bytes at a character boundary; an empty
// line gives an empty name.
std::vector<std::string> ParseLookUpNames(const std::string& text);
// The file's text with name first, or empty when the list already holds
// its stored form (compared without regard to letter case).
std::string LookUpFileWithName(const std::vector<std::string>& names, const std::string& name);
// "prlfile\LookUpItem.txt" under the program folder.
std::string LookUpItemFilePath();
std::vector<std::string> ReadLookUpNames();

// The first `bytes` bytes of a GBK text, shortened so no double-byte
// character is cut in two.
std::string CutGbk(const std::string& text, size_t bytes);
