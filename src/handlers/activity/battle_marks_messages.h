#pragma once
// The battle's part of the activity message (50): the kill list of the
// own role, the server's marks and values on the battle units, and the
// battle bytes.
class TClientRegistry;

void RegisterBattleMarksMessages(TClientRegistry& registry);
