#pragma once
// Line handlers of the list-choice dialog when it lists people of a sect
// (members, the pardon list, the warning blacklist, trainees), mentors and
// friends, and the ship menu. Each handler gets the 1-based line; the
// people lists keep a player id per line in FLineTags.
#include <cstdint>
#include <functional>
#include <string>

class TMorv_Form;

// The line's name: its first `width` bytes without their blanks.
std::string LineName(const std::string& line, size_t width);

// The line is a player's name: an online player becomes the whisper target.
void WhisperToLinePlayer(TMorv_Form& form, int32_t line);
// The same for member lists: the line is cut to its name first.
void WhisperToLineName(TMorv_Form& form, int32_t line);
// The pardon list: asks first; on OK faction request 15 and the line goes.
void AskPardon(TMorv_Form& form, int32_t line);
// The pardon's answer, for the line AskPardon kept in FHoverIndex.
void PardonConfirmed(TMorv_Form& form, bool ok);
// The warning blacklist: one vote per member; on OK faction request 35 and
// the line's vote count (bytes 41..46) goes up by one.
void AskExpelVote(TMorv_Form& form, int32_t line);
void ExpelVoteConfirmed(TMorv_Form& form, bool ok);
// The punishment list's OK: the window closes, then faction request 5.
void ClosePunishList(TMorv_Form& form);
// The trainee list: asks first; on OK request 153 "*" with the id and the
// line goes.
void AskExpelTrainee(TMorv_Form& form, int32_t line);
void ExpelTraineeConfirmed(TMorv_Form& form, bool ok);
// The ship menu: 1 repairs (ship request 27), 2 buys (ship request 66).
void ShipMenuChoice(TMorv_Form& form, int32_t line);

// The sect personnel list's hover (0-based): an online member's row gets
// "上线中" drawn beside the list.
void MarkOnlineMember(TMorv_Form& form, int32_t index);

// What the ships-for-sale list needs of the ship purchase window.
// The ship market (TMorv_MainSelForm) fills the first three while it is
// open; the sea area installs PartName from the ship part table.
struct TShipPurchaseHooks {
  // The chosen entry is still for sale, under the name the window keeps.
  std::function<bool(std::string& name)> ChosenStillForSale;
  // The naming question's answer.
  std::function<void(bool ok, const std::string& name)> NameEntered;
  // The purchase window takes the input again.
  std::function<void()> BackToWindow;
  // The name of a ship part by its number in the window's part table;
  // empty when the table has none.
  std::function<std::string(uint8_t part)> PartName;
};
TShipPurchaseHooks& ShipPurchaseHooks();
// The ships-for-sale list's OK: names the ship while it is still for sale.
void NameBoughtShip(TMorv_Form& form);
// The ships-for-sale list's Cancel: back to the purchase window.
void CloseToShipList(TMorv_Form& form);
