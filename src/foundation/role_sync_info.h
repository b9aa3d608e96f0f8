#pragma once
// The role synchronisation decoder owned by the own role record. The record
// only creates it, initialises it and frees it; decoding is added with the
// foundation's synchronisation messages.
#include <cstdint>

class TRole_SyncInfo {
 public:
  void Init() { FInitialised = 1; }
  uint8_t FInitialised = 0;
};
