#pragma once
// The shared list dialog filled from a server list (message 191's sect,
// pregnancy and guardian lists) or for a small local menu (kind 255: the
// medicine box, the sect store, the reconnect warning, the family menus,
// the hundred-patch bag). Each case places and dresses the dialog, fills
// its lines and per-line tables the way its choice handlers read them
// back, wires those handlers and shows it.
//
// The per-line tables: FLineTags the numbers (ids, counts, item numbers),
// FLineData the texts ("code@value@grade", "1"/"0" flags).
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;

// Fills and shows the dialog for list (kind, sub) from data; any other
// pair does nothing. A body that ends inside a record raises the reader's
// range error; the dialog is then left unshown.
void FillChoiceListByMessage(uint8_t kind, uint8_t sub, const std::string& data);

// Message 191's list sub-codes (8, 17, 24, 43, 49, 63, 64); the reader
// starts at the sub-code.
void HandleSectListMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// The sub-codes of message 191 that carry these lists.
inline constexpr uint8_t kSectListSubs[] = {8, 17, 24, 43, 49, 63, 64};
