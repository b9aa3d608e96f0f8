#pragma once
// Placed furniture in use (see home_furniture_use.cpp).
class TClientRegistry;

// Whether the own character is the house's tenant, or its owner while the
// house has no tenant.
bool IsHouseOwnerOrTenant();
// The answers to the rest and game-board questions: each sends its request.
void RestAnswer();
void OwnerRestAnswer();
void BoardAnswer();
// The priced questions of a bed and a game board (188/38, 188/39).
void RegisterHomeFurnitureUse(TClientRegistry& registry);
