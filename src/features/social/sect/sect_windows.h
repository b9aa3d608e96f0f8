#pragma once
// The sect windows' messages: message 191 sub-codes 1 (a sect founded),
// 6 (the rules), 7 (the status), 20 (the feature points) and 27 (the
// notes).
class TClientRegistry;

void RegisterSectWindows(TClientRegistry& registry);
// Every sect window freed at once (the game stage ends).
void FreeSectWindows();
