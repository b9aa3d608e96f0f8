#pragma once
// The storage boxes an event gives: the server lists a box's contents
// (169/177) in the shared list window, sorted by item code; a click takes
// one piece out, a right click asks how many. The server then reports the
// pieces taken out (169/178), which go into the bags and come off the
// list, and the pieces stored (169/179), which leave the bags.
#include <array>
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;
class TMorv_Form;

struct TStorageBoxEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
  std::string Name;  // the item table's name, at most 20 bytes
};

struct TStorageBoxState {
  static constexpr size_t kEntries = 100;
  std::array<TStorageBoxEntry, kEntries> Entries{};
  int32_t EntryCount = 0;
  uint8_t BoxKind = 0;
  // The entry the player clicked last (0-based), -1 before any.
  int32_t Picked = -1;
};

TStorageBoxState& StorageBox();

// The list line of an entry: the name left in 24, "x ", the count.
std::string StorageBoxLine(const TStorageBoxEntry& entry);

// The list window's callbacks: one piece, or a count asked for; each
// remembers the entry as the picked one. Lines are 1-based.
void TakeOneStoredItem(TMorv_Form& list, int32_t line);
void AskStoredItemCount(TMorv_Form& list, int32_t line);

// Message 169, sub-codes 177..179; the reader stands at the sub-code.
void HandleStorageBoxMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterStorageBox(TClientRegistry& registry);
void FreeStorageBox();
