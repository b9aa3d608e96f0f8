#pragma once
// Message 185 sub-codes 1..11 go to the coach manager.
class TClientRegistry;
void RegisterCartMessages(TClientRegistry& registry);
