#pragma once
// The storage boxes an event gives: the server lists a box's contents
// (169/177) in the shared list window, sorted by item code; a click takes
// one piece out, a right click asks how many (the list dialog's withdrawal
// handlers). The server then reports the
// pieces taken out (169/178), which go into the bags and come off the
// list, and the pieces stored (169/179), which leave the bags.
#include "windows/lists/box_lists.h"

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The table the list shows is the list dialog's storage table
// (StorageTable); the clicks on its lines are the dialog's withdrawal
// handlers.

// Message 169, sub-codes 177..179; the reader stands at the sub-code.
void HandleStorageBoxMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterStorageBox(TClientRegistry& registry);
void FreeStorageBox();
