#pragma once
// The list-choice dialog's item menus: the find-a-player item, the
// advanced-skill book and recipe menus, the book binding, combining and
// restoring lists, the point exchange, the authorised-person menu and the
// owl messenger. The pending item is the command panel's: the item whose
// use opened the menu.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TMorv_Form;

// A recipe record of the advanced-skill recipe list.
struct TSkillRecipe {
  uint16_t Value0 = 0;  // offset 0
  uint16_t Value2 = 0;  // offset 2
  uint16_t Value4 = 0;  // offset 4
  uint8_t Byte6 = 0;    // offset 6
};

// What the menus keep between the list and the click: the book lists, the
// recipes and the authorised persons of the advanced life skill's menus.
// They are kept here, in the windows' layer, so that these handlers and the
// menus' fillers above share them without the windows reaching up into the
// life skills (whose object keeps the owl's state).
struct TItemMenuData {
  uint8_t BookListKind = 0;       // 1 secret books, 2 treasure books
  std::vector<uint16_t> BookIds;  // per line
  std::vector<TSkillRecipe> Recipes;
  int32_t ChosenRecipe = -1;
  std::array<std::string, 20> AuthorisedNames;  // persons 1..20
};
TItemMenuData& ItemMenuData();

// The secret books (57001..57280) and treasure books (from 57701) of the
// item table, in table order: at most 245 and 243.
std::vector<uint16_t> SecretBookIds();
std::vector<uint16_t> TreasureBookIds();
// A fixed list of secret books that cannot be exchanged.
bool IsUnexchangeableBook(uint16_t book);
// The secret book a treasure book is made from, 0 for none.
uint16_t SecretBookOfTreasureBook(uint16_t book);
// The point exchange's price of an entry, 0 for an entry without one.
int32_t ExchangePrice(int32_t entry);

void ShowTaggedItemInfo(TMorv_Form& form, int32_t line);
void SendFindPlayer(bool ok, const std::string& name);
void SkillBookMenuChoice(int32_t line);
void SkillRecipeClicked(int32_t line);
void ShowBindBookList(int32_t line);
void SecretBookClicked(int32_t line);
void SendCombineBook(int32_t line);
void ChooseOwlTrip(int32_t line);
