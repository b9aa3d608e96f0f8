#pragma once
// The shared list dialog filled from a server list (the bounty, online-GM
// and mentor lists of messages 115, 121 and 144; a ship's equipment,
// message 186; the sect members and trainees, message 185; message 191's
// sect, pregnancy and guardian lists) or for a small local menu (kind 255:
// the death notes and play-time queries, the online friends, the medicine
// box, the harbour, the sect store, the reconnect warning, the family
// menus, the hundred-patch bag). A fill while the dialog is shown closes
// and resets it first: the new list never lands under the old one's lines
// and handlers. Each case places and dresses the dialog, fills
// its lines and per-line tables the way its choice handlers read them
// back, wires those handlers and shows it.
//
// The per-line tables: FLineTags the numbers (ids, counts, item numbers),
// FLineData the texts ("code@value@grade", "1"/"0" flags).
#include <cstdint>
#include <string>
#include <vector>

class Tqel_StageCtrl;
class TNetMsgReader;

// Fills and shows the dialog for list (kind, sub) from data; any other
// pair does nothing. A body that ends inside a record raises the reader's
// range error; the dialog is then left unshown.
void FillChoiceListByMessage(uint8_t kind, uint8_t sub, const std::string& data);

// Message 191's list sub-codes (8, 17, 24, 43, 49, 63, 64); the reader
// starts at the sub-code.
void HandleSectListMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// The grown-up children to take back (kind 255, sub 117), given as they
// are: a name may hold any bytes. A click on one taken back already names
// it, on another fetches it (child request 7 with its number).
struct TTakeBackChild {
  bool TakenBack = false;
  int32_t Number = 0;
  std::string Name;
};
void ShowTakeBackList(const std::vector<TTakeBackChild>& children);

// The online friends menu (kind 255, sub 101): the character's friends, each
// marked when online; a click whispers. The command panel opens it with the
// game set's friend names.
void ShowOnlineFriends(const std::vector<std::string>& friends);

// Message 186 sub-code 107: the equipment of a ship for sale (kind 181,
// sub 107); the reader starts at the sub-code.
void HandleShipEquipmentMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// The sub-codes of message 191 that carry these lists.
inline constexpr uint8_t kSectListSubs[] = {8, 17, 24, 43, 49, 63, 64};
