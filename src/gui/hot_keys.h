#pragma once
// The pieces of the global hot keys that stand on their own: the request
// body of the GM repeat key and the names the GM commands are shown with.
#include <cstdint>
#include <string>

// The GM command's name for notices (GBK); empty for numbers without one.
std::string GmCommandName(int command);

// The request of the GM repeat key for the remembered command c (target t,
// value v, byte b, text s), starting with the GM request code 115; empty
// when the command is not repeated by a body of its own. Commands 12 and 13
// are repeated only for the GM characters allowed them (itemsAllowed).
std::string GmRepeatBody(uint8_t c, uint32_t t, uint32_t v, uint8_t b, const std::string& s,
                         bool itemsAllowed);

// "scene-seconds" as the headquarters prompt's answer; false when the text
// is not two numbers joined by a "-".
bool ParseSceneSeconds(const std::string& text, int32_t& scene, int32_t& seconds);
