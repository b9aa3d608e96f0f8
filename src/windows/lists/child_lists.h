#pragma once
// Line handlers of the list-choice dialog for the family menus: the
// midwife, the nursery, the guardian choice, the children to fetch, the
// child's shop, work skills, battle settings and resource place. Each gets
// the 1-based line; every request is a child request (code 164).
#include <cstdint>
#include <string>

class TMorv_Form;

// "设定监护人": child request 4 with the line (1 father, 2 mother, 3 system).
void GuardianChoice(TMorv_Form& form, int32_t line);
// The children list: a child fetched already (FLineData "1") is named in a
// notice; else child request 7 with its id (FLineTags).
void FetchChild(TMorv_Form& form, int32_t line);
// The child shop's cancel: every line keeps its item name (20 bytes) and
// its count to buy goes back to 0.
void ClearBuyCounts(TMorv_Form& form);
// A shop line: the name in 20 bytes, then the count right-aligned in 10.
std::string ChildShopLine(const std::string& line, int32_t count);

// "产婆功能": 1 delivery (the mother, her money and her husband in a team
// of two), 2 the nursery menu, 3 cancelling a pregnancy after a question,
// 4 the due date, 5 giving the child away after a question and the
// account's passwords.
void MidwifeMenuChoice(TMorv_Form& form, int32_t line);
void CancelPregnancyConfirmed(bool ok);
void GiveChildAwayConfirmed(bool ok);
// "育婴中心": 1 visit, 2 fetch (one child at a time), 3 leave the child
// that follows the player.
void ChildTakeChoice(TMorv_Form& form, int32_t line);
// The child shop: a click asks how many of the line's item to buy, the
// answer is weighed against the child's room and load, OK sends the lines
// with a count (at most 255 of them, the request's one-byte count).
void AskBuyCount(TMorv_Form& form, int32_t line);
void BuyCountEntered(TMorv_Form& form, bool ok, int32_t count);
void SendChildPurchase(TMorv_Form& form);
// "选择技能": lines 1..4 arm the child's work cursor, 5 stops the work.
void ChildSkillMenuChoice(TMorv_Form& form, int32_t line);
// The work cursor's two files, the pick marker on the map and a target
// pick the child manager answers.
void BeginChildCursorPick(const char* cursor, const char* hitCursor, uint8_t mode);
// "战斗辅助": 1 the child menu's pick-up page, 3 the inner-force minimum.
void ChildSettingsChoice(TMorv_Form& form, int32_t line);
void InnerForceMinimumEntered(bool ok, int32_t value);
// "设定资源归放处": the child, the bank or the strongbox (which the role
// must have).
void ResourcePlaceChoice(TMorv_Form& form, int32_t line);

// The most entries one purchase request can carry.
inline constexpr size_t kMaxPurchaseEntries = 255;
