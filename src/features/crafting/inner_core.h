#pragma once
// The server's side of the multi-mode panel's inner core: the status it
// keeps and the results of the core's actions, and the exchange results.
class TClientRegistry;

void RegisterInnerCore(TClientRegistry& registry);
