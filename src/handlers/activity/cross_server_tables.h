#pragma once
// The cross-server battle's lobby of the activity message (50): the game
// tables and their seats, the other servers' men and their short names and
// self-created arts, and the winners' history.
class TClientRegistry;

void RegisterCrossServerTables(TClientRegistry& registry);
