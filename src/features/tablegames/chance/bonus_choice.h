#pragma once
// What a line chosen in the bonus window does, by the window's kind: the
// event entry ends or leads on to the exchange, an exchange of A, B or C
// and a reward package are asked about before the request goes out. The
// window answers its clicks through this once the area registers.
#include <cstdint>

class TMorv_Bonus;

void ActOnChoice(TMorv_Bonus& window);

// The package request of kinds 5..7 (152 with a sub-code by kind, the
// chosen line as its byte); 0 for another kind.
uint8_t PackageRequestSub(uint8_t kind);
