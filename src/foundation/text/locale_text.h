#pragma once
// Texts that the operating system itself shows (window captions, message
// boxes, list entries of platform controls) follow the system locale, not the
// player's script choice: unchanged on a Chinese (PRC) system, traditional
// Big5 on any other.
#include <string>

std::string GBToLocale(const std::string& text);
// A platform message box with the text converted as by GBToLocale; returns
// when the player closes it.
void ShowLocaleMessage(const std::string& text);
