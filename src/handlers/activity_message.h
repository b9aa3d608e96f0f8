#pragma once
// Message 50, the activity message: its first body byte is the sub-code.
// Sub-codes below 12 are the stage's challenge invitations; 12 and above go
// to HandleActivityMessage. Built so far: the server switch (66, 67, 69) and
// the drop lock (71); the other sub-codes come with their features.
#include <string>

class Tqel_StageCtrl;

// The dispatch-table entry of code 50. An empty body raises ERangeError.
void RouteHandleMessage50(Tqel_StageCtrl& stage, int code, const std::string& body);

// The whole body, sub-code first. Sub-codes without a handler are ignored.
void HandleActivityMessage(const std::string& body);

// The server-switch message's address field: a length byte and up to this
// many characters.
constexpr size_t kSwitchAddressMax = 15;
