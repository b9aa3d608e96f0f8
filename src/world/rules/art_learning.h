#pragma once
// Whether the own role may learn a martial art from an item: art books,
// sect scrolls and the secret manuals of the thirty special arts. Each check
// answers an empty text when the item may be used, else the refusal the
// caller shows; a manual answers the level it would grant (0: none).
#include <cstdint>
#include <string>

// "身上武功已满,不能习得" when all 50 slots hold an art.
void CheckArtSlotsFull(std::string& text);
// text holds the art number in decimal; it becomes the refusal or empty.
void CheckArtBook(std::string& text);
uint16_t GetManualLevelCap(uint16_t code);
// The known arts a special art's manual asks for: kind 1 at its 200 level,
// kind 3 at its 150 level.
bool HasManualPrerequisite(int32_t art, int kind);
void CheckSectScroll(int16_t code, std::string& text);
bool KnowsKongfuAtLevel(int32_t art, int32_t level);
bool HasThirdTurnMastery();
