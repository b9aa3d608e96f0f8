#pragma once
// How the GM repeat key (Alt+Z) asks before it repeats: a repeated lock,
// jail or disconnection acts on a player at once, so the stage installs the
// shared OK/Cancel question here for its lifetime. Without one installed
// the key repeats at once.
#include <functional>
#include <string>

using TGmRepeatConfirm =
    std::function<void(const std::string& prompt, std::function<void()> ok)>;

TGmRepeatConfirm& GmRepeatConfirm();
