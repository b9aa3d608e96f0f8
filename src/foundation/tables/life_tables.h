#pragma once
// The constant texts of housing and headquarters, Q-pets, mercenaries, children
// and horses, self-founded sects, masters and apprentices, costumes, confessions,
// sky lanterns, street encounters and the story scenes.
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include "foundation/tables/text_table.h"

// 11 entries: names of the eleven kinds of siege structures of an organisation headquarters
// layout.
extern const TextTable HqSiegeStructureNames;
// 9 entries: names of the nine kinds of defence structures of a headquarters layout.
extern const TextTable HqDefenceStructureNames;
// 34 entries: names of the 34 kinds of house furniture.
extern const TextTable FurnitureNames;
// 2 entries: labels of the two price fields of a house style (total price, down payment).
extern const TextTable HousePriceLabels;
// 3 entries: numbered choices of the house-use grant menu (grant to the organisation, enter a
// name, view the list).
extern const TextTable HouseGrantMenu;
// 4 entries: numbered choices of the house-use revoke menu.
extern const TextTable HouseRevokeMenu;
// 20 entries: one description line for each of the 20 house styles.
extern const TextTable HouseStyleDescriptions;
// 4 entries: results of opening and closing the doors of the first and second floor.
extern const TextTable HouseDoorMessages;
// 2 entries: results of a house rental offer (accepted, refused).
extern const TextTable HouseRentReplies;
// 2 entries: confirmation prompts for renting a house and buying a lot.
extern const TextTable LotConfirmPrompts;
// 13 entries: the numbered sign choices of a house (sect, weapon shop, general store, armour shop,
// carpenter, canteen, none) followed by the six sign names without numbers.
extern const TextTable HouseSignNames;
// 4 entries: reasons why a house cannot be let.
extern const TextTable HouseRentRefusals;
// 6 entries: numbered choices of the combined grant and revoke menu.
extern const TextTable HouseGrantMenuFull;
// 2 entries: confirmation prompts for cancelling a purchase or a sale order of the house stall.
extern const TextTable StallCancelPrompts;
// 2 entries: whether the house is granted to the player's organisation.
extern const TextTable HouseGrantStateTexts;
// 4 entries: numbered choices of a lot owner (sell to the system, build a house, pay the land tax,
// sell to another player).
extern const TextTable LotOwnerMenu;
// 4 entries: results of paying the land tax.
extern const TextTable LandTaxMessages;
// 2 entries: endings of a money notice (added to the character, added to the bank).
extern const TextTable MoneyDestinationTexts;
// 2 entries: results of offering a lot to another player.
extern const TextTable LotSaleReplies;
// 2 entries: results of setting the price of a game board.
extern const TextTable BoardPriceMessages;
// 2 entries: results of setting the price of a bed.
extern const TextTable BedPriceMessages;
// 6 entries: the six errands a Q-pet can run.
extern const TextTable PetErrandNames;
// 2 entries: messages when the pet is too tired.
extern const TextTable PetTiredMessages;
// 6 entries: refusals when the pet lacks the life skill of an errand.
extern const TextTable PetErrandMissingSkillMessages;
// 6 entries: names of the six errand skills of a Q-pet.
extern const TextTable PetErrandSkillNames;
// 7 entries: what the player's pet is doing (six errands and playing).
extern const TextTable PetBusyMessages;
// 2 entries: endings of the notices sent when another player's pet delivers something or finds the
// player.
extern const TextTable PetErrandArrivalTexts;
// 9 entries: the nine animal sounds shown over pets.
extern const TextTable PetSounds;
// 6 entries: numbered choices of the bank clerk (deposit, withdraw, store items, take items,
// remit, leave).
extern const TextTable BankMenu;
// 6 entries: names of six master figures of the setting offered as costumes (first group of the
// costume list window).
extern const TextTable CostumeMasterNames;
// 12 entries: names of twelve heroes and heroines of the setting offered as costumes (second
// group).
extern const TextTable CostumeHeroNames;
// 13 entries: names of thirteen sect elders of the setting offered as costumes (third group).
extern const TextTable CostumeElderNames;
// 13 entries: names of thirteen villains of the setting offered as costumes (fourth group).
extern const TextTable CostumeVillainNames;
// 9 entries: nine town figures offered as costumes (the innkeeper, the apothecary, a constable,
// the post master, the tool merchant, a guard and three named figures of the setting) (fifth
// group).
extern const TextTable CostumeTownsfolkNames;
// 5 entries: results of asking another player to become one's apprentice.
extern const TextTable ApprenticeOfferReplies;
// 5 entries: results of asking another player to become one's master.
extern const TextTable MasterOfferReplies;
// 26 entries: for each of the 26 basic arts: the refusal when the level set for teaching exceeds
// the teacher's own.
extern const TextTable TeachLevelRefusals;
// 7 entries: names of the seven male protagonist costumes.
extern const TextTable CostumeHeroFigureNames;
// 6 entries: names of the six female protagonist costumes.
extern const TextTable CostumeHeroineFigureNames;
// 11 entries: eleven opening lines of a random street encounter.
extern const TextTable EventEncounterTexts;
// 44 entries: 44 answers to the encounter openings (four per opening).
extern const TextTable EventEncounterAnswers;
// 44 entries: 44 outcomes of the encounter answers.
extern const TextTable EventEncounterOutcomes;
// 5 entries: dialogue lines of a story scene in which heroes of the setting meet.
extern const TextTable StoryScriptA;
// 7 entries: dialogue lines of a second story scene.
extern const TextTable StoryScriptB;
// 10 entries: dialogue lines of a third story scene.
extern const TextTable StoryScriptC;
// 9 entries: dialogue lines of a fourth story scene.
extern const TextTable StoryScriptD;
// 6 entries: numbered choices of the Q-pet keeper.
extern const TextTable QPetMenu;
// 4 entries: reasons why a pet cannot carry items.
extern const TextTable PetCarryRefusals;
// 6 entries: the errands with their destinations.
extern const TextTable PetErrandDestinations;
// 18 entries: 18 reports of a pet's errand (under way, done, failed).
extern const TextTable PetErrandReports;
// 7 entries: story scene dialogue.
extern const TextTable StoryScriptE;
// 9 entries: story scene dialogue.
extern const TextTable StoryScriptF;
// 11 entries: story scene dialogue.
extern const TextTable StoryScriptG;
// 8 entries: story scene dialogue.
extern const TextTable StoryScriptH;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptI;
// 3 entries: story scene dialogue.
extern const TextTable StoryScriptJ;
// 3 entries: story scene dialogue.
extern const TextTable StoryScriptK;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptL;
// 11 entries: story scene dialogue.
extern const TextTable StoryScriptM;
// 2 entries: story scene dialogue.
extern const TextTable StoryScriptN;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptO;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptP;
// 5 entries: story scene dialogue.
extern const TextTable StoryScriptQ;
// 6 entries: story scene dialogue.
extern const TextTable StoryScriptR;
// 3 entries: story scene dialogue.
extern const TextTable StoryScriptS;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptT;
// 22 entries: names of 22 furniture kinds of a house layout.
extern const TextTable FurnitureKindNames;
// 2 entries: horse choices (rename, release).
extern const TextTable HorseMenu;
// 12 entries: choices of the child window.
extern const TextTable ChildMenu;
// 13 entries: choices of the self-founded sect leader.
extern const TextTable SectFounderMenu;
// 4 entries: more sect choices (titles, sect mail, pardon, items).
extern const TextTable SectRankMenu;
// 11 entries: choices of a member of a self-founded sect.
extern const TextTable SectMemberMenu;
// 5 entries: the rule subjects of a self-founded sect.
extern const TextTable SectRuleNames;
// 53 entries: 53 messages offered when giving flowers.
extern const TextTable FlowerMessages;
// 8 entries: eight combat modes of a mercenary.
extern const TextTable MercenaryModeNames;
// 8 entries: descriptions of the eight combat modes.
extern const TextTable MercenaryModeDescriptions;
// 10 entries: descriptions of the ten mercenaries (origin and signature art).
extern const TextTable MercenaryDescriptions;
// 26 entries: 26 wish titles of sky lanterns.
extern const TextTable LanternWishTitles;
// 102 entries: 102 wish texts of sky lanterns.
extern const TextTable LanternWishTexts;
// 49 entries: 49 lines spoken by pets.
extern const TextTable PetTalkTexts;
// 2 entries: save and load headquarters layout labels.
extern const TextTable HqLayoutLabels;
// 5 entries: the five record slots of the chooser that saves and loads a headquarters layout (the
// chooser is labelled "纪录名称").
extern const TextTable LayoutSlotNames;
// 2 entries: killed and killer notices.
extern const TextTable KillNoticeKinds;
// 2 entries: confession prompt parts.
extern const TextTable ConfessionPromptParts;
// 4 entries: story scene dialogue.
extern const TextTable StoryScriptU;
// 7 entries: story scene dialogue.
extern const TextTable StoryScriptV;
// 5 entries: confession board choices.
extern const TextTable ConfessionBoardMenu;
// 3 entries: confession refusals.
extern const TextTable ConfessionRefusals;
// 1 entry: confession letter title.
extern const TextTable ConfessionLetterTitle;
// 1 entry: delete prompt.
extern const TextTable ConfessionDeletePrompt;
// 4 entries: delete and cheer results.
extern const TextTable ConfessionResults;
// 2 entries: confession list titles.
extern const TextTable ConfessionListTitles;
// 3 entries: confession list headings.
extern const TextTable ConfessionListHeadings;
// 5 entries: confession detail labels.
extern const TextTable ConfessionDetailLabels;
// 1 entry: not enough money.
extern const TextTable NotEnoughMoneyText;
// 3 entries: cheer prompt parts.
extern const TextTable CheerPromptParts;
// 1 entry: confession letter title.
extern const TextTable ConfessionLetterTitleB;
// 1 entry: already confessed.
extern const TextTable AlreadyConfessedText;
// 1 entry: no confession.
extern const TextTable NoConfessionText;
// 1 entry: confession quota full.
extern const TextTable ConfessionFullText;
// 1 entry: post failed.
extern const TextTable PostFailedText;
