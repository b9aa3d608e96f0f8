#pragma once
// The storage service's deposit dialogs and the collector rights: the two
// lists of depositable items the server sends, the count and confirmation
// questions of a chosen line, the deposit requests, and the grant and
// revoke of another player's right to collect.
#include <cstdint>
#include <string>
#include <vector>

class TMorv_Form;

struct TStorageEntry {
  int32_t Key = 0;
  uint16_t Count = 0;
  std::string Name;  // GBK
};

struct TStorageLists {
  static constexpr size_t kFirstMax = 100, kSecondMax = 500;
  // The bank's items (48) and another player's centre (51).
  std::vector<TStorageEntry> First, Second;
  int32_t OtherParty = 0;  // whose the second list is
  // The staging record: item key and count, sent as it lies.
  int32_t StagedKey = 0;
  uint16_t StagedCount = 0;
  // The collector operation waiting for the server's answer: 1 grant,
  // 2 revoke, 0 none.
  uint8_t PendingCollector = 0;
};
TStorageLists& StorageLists();

// Message 188 subs 47, 48, 51 and 52 (the body after the sub-code): the
// bank's items to deposit (48) and another player's centre to collect from
// (51, after the owner's id and name), each a count and entries of item
// code, value and count, shown in the list dialog; and the results of a
// deposit (47) and a collection (52), which take the amount off the chosen
// line. A field past the end drops the rest of the message.
void HandleStorageMessage(uint8_t sub, const std::string& rest);

// The count entry and the confirmation of the first list and of the
// second (another player's centre).
void StoreCountCallback(bool ok, int32_t count);
void StoreCountCallback2(bool ok, int32_t count);
void StoreConfirmCallback(bool ok);
void StoreConfirmCallback2(bool ok);
// The collector name's answers (installed by the collector listing).
void GrantCollectorCallback(TMorv_Form* form, bool ok, const std::string& name);
void RevokeCollectorCallback(TMorv_Form* form, bool ok, const std::string& name);

// Installs the list dialog's deposit hooks.
void InstallStorageDialogs();
