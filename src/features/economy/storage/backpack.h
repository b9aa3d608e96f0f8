#pragma once
// The backpack: up to 50 entries the server fills for the player, claimed
// one at a time from a text list. A refill may be asked at most once a
// minute and only with at least 20 places free. The controller lives for
// the game stage; command 8035 opens its window.
#include <array>
#include <cstdint>
#include <string>

#include "features/economy/storage/bank_forms.h"
#include "net/net_utils.h"

class TNetMsgReader;
class Tqel_StageCtrl;

struct BackpackEntry {  // 16 bytes as the server sends it
  int32_t Key = 0;
  uint32_t Spare = 0;
  int32_t ItemCode = 0;
  int32_t Count = 0;
  bool Used() const { return Key != 0 && ItemCode != 0; }
};

constexpr int32_t kBackpackPlaces = 50;
constexpr int32_t kBackpackRefreshFree = 20;    // free places a refill needs
constexpr uint32_t kBackpackRefreshMs = 60000;  // between two refills
constexpr uint32_t kBackpackClickMs = 2000;     // between two button or list clicks

class TLorn_BackFormReciveObj;

// The backpack's list: the bank list's twin, clicking a place's line asks
// for that place.
class TLorn_ListBoxBack : public TLorn_BankListBox {
 public:
  explicit TLorn_ListBoxBack(Tqel_GrBasic* parent);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState, int32_t, int32_t) override {}
  bool LineItem(int32_t line, uint16_t& code, uint16_t& value, uint8_t& grade) const override;
  TlornTime_New FClickTimer;
  bool FClicked = false;  // the first click always passes
};

class TLorn_BackFormReciveObj : public Tqel_Form {
 public:
  TLorn_BackFormReciveObj();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void PageUp();
  void PageDown();
  void RefreshClicked();
  // "刷新时间:%d秒" while the minute runs, "刷新时间:可刷新" after.
  static std::string RefreshTimeText(int64_t elapsedMs);

  Tqel_Button* FPageUp = nullptr;
  Tqel_Button* FPageDown = nullptr;
  Tqel_Button* FClose = nullptr;
  Tqel_Button* FCornerClose = nullptr;
  Tqel_Button* FRefresh = nullptr;
  TLorn_ListBoxBack* FList = nullptr;
  TlornTime_New FClickTimer;
  bool FClicked = false;  // the first click always passes
};

class TLorn_BackHandle {
 public:
  TLorn_BackHandle();
  ~TLorn_BackHandle();
  TLorn_BackHandle(const TLorn_BackHandle&) = delete;
  TLorn_BackHandle& operator=(const TLorn_BackHandle&) = delete;

  void Reset();
  void Open();
  void Close();
  void ShowList();
  bool RequestRefresh();
  void Refresh() { RequestRefresh(); }
  int32_t FreePlaces() const { return kBackpackPlaces - FHeld; }
  void SendRefresh(int32_t freePlaces);
  void SendTake(int32_t key, int32_t place);
  void TakeEntry(int32_t place);
  void LoadList(TNetMsgReader& body);
  void TakeResult(TNetMsgReader& body);
  bool AddEntry(const BackpackEntry& e);
  bool RemoveEntries(int32_t key);
  int32_t FindEntry(int32_t key) const;  // 1-based place, 0 for none
  void Compact();
  // Elapsed ms since the last refill request; a cleared mark is long past.
  int64_t SinceRefresh() const;

  int32_t FHeld = 0;
  std::array<BackpackEntry, kBackpackPlaces + 1> FPlaces{};  // 1..50
  uint8_t FFirstOpen = 1;
  TlornTime_New FRefreshTimer;
  bool FRefreshMarked = false;
  TLorn_BackFormReciveObj* FForm = nullptr;
};

extern TLorn_BackHandle* qel_BackHandle;
// The form the controller made; null with it.
extern TLorn_BackFormReciveObj* qel_BackForm;

void CreateBackpack();
void FreeBackpack();
// Message 93 with category 1.
void HandleBackpackNotice(Tqel_StageCtrl&, int, TNetMsgReader& body);
