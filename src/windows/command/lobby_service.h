#pragma once
// What the core windows ask of the game-table hall and its dialogs, which
// live in the table-games area: the game-kind dialog that command 2024
// opens, and the two windows the input routing names. The area installs its
// owner at registration; until then nothing opens and neither window
// exists.
class Tqel_GrBasic;

class TLobbyService {
 public:
  virtual ~TLobbyService() = default;
  // Opens the game-kind dialog (nothing while a hall dialog is open).
  virtual void OpenGameKindMenu() {}
  virtual Tqel_GrBasic* HallWindow() const { return nullptr; }
  virtual Tqel_GrBasic* MenuWindow() const { return nullptr; }
};

extern TLobbyService* qel_LobbyService;
