#pragma once
// What the lower layers ask of the NPC shop: an opener (an NPC's shop
// effect, the Q-pet service list) makes the shop record before it asks the
// server for the shop; the server's "no room or too heavy" result lets the
// shop window close again; a battle start closes the shop. The economy
// feature installs the one service while the game stage's world lives;
// with nothing installed the openers make nothing and nothing closes.
#include <cstdint>

class TNpcStoreService {
 public:
  virtual ~TNpcStoreService() = default;
  // A new shop record as the current shop, replacing an open one. An
  // effect token (0: none) names the scene effect that waits for the shop
  // window to close.
  virtual void NewStore(uint32_t /*effectToken*/) {}
  // The server refused a purchase for space or load: the window may close.
  virtual void LoadRefused() {}
  // A battle starts: record and window go, the waiting effect is dropped.
  virtual void CloseForBattle() {}
  // The shop window exists (the stage's busy test).
  virtual bool WindowExists() const { return false; }
};

extern TNpcStoreService* qel_NpcStoreService;

// The calls as the lower layers make them; nothing without the service.
void NewNpcStoreRecord(uint32_t effectToken);
void NpcStoreLoadRefused();
void CloseNpcStoreForBattle();
bool NpcStoreWindowExists();
