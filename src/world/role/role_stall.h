#pragma once
// What the own role's stall asks of the stall windows: a slot of the stock
// windows refreshed (kind 0: a sale, nothing goes back to the bags), and
// the price waiting for the server's word on an item, in the price table
// of a stall kind (0 the personal stall, 1 the portable one). The economy
// feature installs it.
#include <cstdint>

class TStallWindowService {
 public:
  virtual ~TStallWindowService() = default;
  virtual void RefreshStallSlot(int /*slot*/, uint8_t /*kind*/) {}
  virtual bool PriceRow(uint8_t /*stallKind*/, int16_t /*code*/, int16_t /*value*/,
                        int16_t& /*p1*/, int16_t& /*p2*/, int32_t& /*p3*/) const {
    return false;
  }
};
extern TStallWindowService* qel_StallWindowService;
