#pragma once
// What the own role's portable stall asks of the stall windows: a slot of
// the goods window refreshed, and the price table's row of an item. The
// windows install it while they live; without them nothing is refreshed
// and no row is found.
// SEAM: the stall windows come with the economy feature and install it.
#include <cstdint>

class TStallWindowService {
 public:
  virtual ~TStallWindowService() = default;
  virtual void RefreshStallSlot(int /*slot*/, uint8_t /*kind*/) {}
  virtual bool PriceRow(int16_t /*code*/, int16_t /*value*/, int16_t& /*p1*/, int16_t& /*p2*/,
                        int32_t& /*p3*/) const {
    return false;
  }
};
extern TStallWindowService* qel_StallWindowService;
