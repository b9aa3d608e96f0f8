#pragma once
class TClientRegistry;

// The stalls' and the drop-down text dialog's messages and windows.
void RegisterStalls(TClientRegistry& registry);
