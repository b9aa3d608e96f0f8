#pragma once
// The first-level handlers of the role data messages, one per message code,
// each taking the message body (the bytes after the code). The stage
// controller's dispatcher calls them; a body that ends early raises
// ERangeError at the first missing field, and what was stored before stays.
#include <cstdint>
#include <string>

class TNetMsgReader;
struct KongfuSlot;

// One 9-byte martial-art slot as the server lays it: flag, level,
// proficiency, art id.
void ReadKongfuSlot(TNetMsgReader& r, KongfuSlot& k);
constexpr size_t kKongfuSlotBytes = 9;

// Message 29: the server refills a role (the own one: bags and attributes).
void HandleRoleDataMessage(const std::string& body);
// Message 30: the own role enters the world with everything it carries.
void HandleEnterWorldMessage(const std::string& body);
// Message 159: the own role's attributes alone.
void HandleRoleRefreshMessage(const std::string& body);

constexpr size_t kAttributeBlockSize = 879;
constexpr size_t kEnterWorldTailSize = 22;
constexpr size_t kEnterRecordSize = 50;
constexpr int kWarningLetterA = 58137;
constexpr int kWarningLetterB = 58119;

// Switches from the tail of message 30, held until the player leaves the game.
extern uint8_t qel_OrgFightDayOpen;      // below 1 the fight-day window is not open yet
extern uint8_t qel_CommandPanelVariant;  // non-zero: 13 buttons in the first group
extern int32_t qel_AssistantEnabled;     // non-zero lets the assistant panel open
