#pragma once
// What scene entry tells the control bar: the place text of the map entered.
// The bar installs itself for the program's life (a ServiceSlot member,
// world/world_services.h); with nothing installed the text goes nowhere.
#include <string>

class TPlaceTextService {
 public:
  virtual ~TPlaceTextService() = default;
  virtual void SetPlaceText(const std::string& /*text*/) {}
};

extern TPlaceTextService* qel_PlaceTextService;
