#pragma once
// What scene entry tells the control bar: the place text of the map entered
// (a battle may show its own place there for a while).
// The bar installs itself for the program's life (a ServiceSlot member,
// world/world_services.h); with nothing installed the text goes nowhere.
#include <string>

class TPlaceTextService {
 public:
  virtual ~TPlaceTextService() = default;
  virtual void SetPlaceText(const std::string& /*text*/) {}
  virtual std::string PlaceText() const { return std::string(); }
};

extern TPlaceTextService* qel_PlaceTextService;
