#pragma once
// The storage keeper's and the porter's window: the role's four bags over
// the shared storage grid. A click asks the server the storage fee of the
// item and stores it once the player agrees to the fee; in porter mode the
// chosen kinds (three at most) are handed to the porter, who carries them
// in stacks of 50 to the storage or the safe box while he is hired.
#include <cstdint>
#include <string>

#include "windows/dialogs/feature_windows.h"
#include "windows/items/save_stuff_form.h"

class TClientRegistry;

class Tquov_ItemImageForStrongBox : public Tdosk_ItemImageForStrongBox {
 public:
  using Tdosk_ItemImageForStrongBox::Tdosk_ItemImageForStrongBox;
};

class Tquov_SaveStuffForm : public TSaveStuffGrid, public TFeatureWindow {
 public:
  enum : uint8_t { kKeeperMode = 0, kPorterMode = 1 };
  static constexpr int32_t kPorterStack = 50;
  static constexpr int32_t kMostPerStore = 255;

  Tquov_SaveStuffForm();
  ~Tquov_SaveStuffForm() override;

  // The opener's mode: 0 at the storage keeper, 1 setting up a porter.
  void OpenWith(const int32_t* values, size_t count) override;
  void ShowMode(uint8_t mode) { Open(mode); }

  void StoreOne(int32_t column, int32_t row) override;
  void StoreSome(int32_t column, int32_t row) override;
  // The server's fee per piece of the item the last click asked about.
  void TakeFee(uint16_t code, int32_t fee);
  void OnStoreCount(bool ok, int32_t n);
  void Store(bool ok, int32_t n);
  void Close() override;

  bool InPorterMode() const;

  int32_t FFee = 0;
};

// The open window, null when none is open.
Tquov_SaveStuffForm* PorterStorageWindow();
// The storage fee answer (message 185's fee question): continues the store
// dialogue of the open window; nothing when none is open.
void AnswerStorageFee(uint16_t code, int32_t fee);

void RegisterPorterStorage(TClientRegistry& registry);
