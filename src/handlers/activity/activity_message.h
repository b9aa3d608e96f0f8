#pragma once
// Message 50, the activity message: its first body byte is the sub-code.
// Sub-codes below 12 are the stage's challenge invitations; 12 and above go
// to HandleActivityMessage. Built so far: the server switch (66, 67, 69) and
// the drop lock (71); the other sub-codes come with their features.
#include <cstddef>

class TClientRegistry;

// Adds the sub-code routes of code 50. An empty body raises ERangeError;
// sub-codes without a handler are ignored.
void RegisterActivityMessage(TClientRegistry& registry);

// The server-switch message's address field: a length byte and up to this
// many characters.
constexpr size_t kSwitchAddressMax = 15;
