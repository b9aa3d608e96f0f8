#pragma once
// The server's messages of the games of chance (message 50's sub-codes of
// the ring machine, poke-a-prize and the wheels; 169, 189 and 190 of the
// coupon machine) and the area's registration.
#include <cstdint>

class TClientRegistry;

// The coupon machine's result (169/184, and 169/151 kind 58): spins the
// open machine towards the item.
void CouponSpinResult(uint16_t item);

void RegisterChanceGames(TClientRegistry& registry);
