#pragma once
// The constant texts of windows, commands and chat: the command panel's names
// and button pictures, chat channels and switches, game options, emotes, help
// topics, GM commands and the menus of bank, safe box, escort agency and stall.
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include "foundation/tables/text_table.h"

// 7 entries: the master's menu of the command panel (teach, conditions, take an apprentice, send
// and cancel warnings, expel, query apprentices).
extern const TextTable MasterMenu;
// 2 entries: two ways to choose a player for a command (click the player, type the name).
extern const TextTable PlayerTargetChoices;
// 4 entries: labels of the gun information lines of the command panel.
extern const TextTable GunInfoLabels;
// 2 entries: where to deposit (bank, safe box).
extern const TextTable DepositPlaceChoices;
// 7 entries: numbered choices of the safe-box kiosk.
extern const TextTable SafeBoxMenu;
// 3 entries: numbered choices of the escort agency.
extern const TextTable EscortAgencyMenu;
// 2 entries: numbered choices for a GM target (jump to the player, watch the battle).
extern const TextTable GmTargetChoices;
// 21 entries: the 21 GM commands in menu order.
extern const TextTable GmCommandNames;
// 26 entries: the 26 capital letters A to Z.
extern const TextTable LetterNames;
// 4 entries: four time values shown by the control window.
extern const TextTable TimeLimitValues;
// 160 entries: 160 single characters of a sword poem that the control window shows.
extern const TextTable SwordPoemCharacters;
// 3 entries: column headings of a points exchange list.
extern const TextTable PointExchangeHeadings;
// 6 entries: six lines shown while studying a secret manual.
extern const TextTable StudyProgressTexts;
// 4 entries: four chat channels of the table-game window.
extern const TextTable ChatChannelNamesShort;
// 8 entries: eight chat channels.
extern const TextTable ChatChannelNames;
// 8 entries: the chat channels whose text colour the player can set.
extern const TextTable ChatColourChannelNames;
// 8 entries: the chat channel hot-key switches, each name followed by " 开" (on).
extern const TextTable ChannelHotKeyOnTexts;
// 8 entries: the chat channel hot-key switches, each name followed by " 关" (off).
extern const TextTable ChannelHotKeyOffTexts;
// 14 entries: 14 help topics.
extern const TextTable HelpTopicNames;
// 13 entries: 13 chat commands.
extern const TextTable ChatMenu;
// 31 entries: names of the 31 buttons of command group 2 of the command panel, in button order
// (their command numbers come from `CommandRemapA` in number_tables.h).
extern const TextTable CommandMenuA;
// 31 entries: picture names of the 31 buttons of command group 2, in the same order.
extern const TextTable CommandButtonPicturesA;
// 26 entries: 26 emotes.
extern const TextTable EmoteNames;
// 29 entries: 29 organisation commands.
extern const TextTable OrganisationCommandNames;
// 12 entries: the twelve chat channel switches, each followed by " 开" (on).
extern const TextTable ChannelOnTexts;
// 12 entries: the twelve chat channel switches, each followed by " 关" (off).
extern const TextTable ChannelOffTexts;
// 32 entries: the 32 game options, each followed by " 开" (on).
extern const TextTable OptionOnTexts;
// 32 entries: the 32 game options, each followed by " 关" (off).
extern const TextTable OptionOffTexts;
// 252 entries: 252 emote texts (for the actor, the others and the target).
extern const TextTable EmoteTexts;
// 4 entries: four stall commands.
extern const TextTable StallMenu;
// 5 entries: labels of five stall call lines.
extern const TextTable StallLineLabels;
// 4 entries: the four inlay and enhancement choices of the inlay window.
extern const TextTable InlayMenu;
// 2 entries: bank lock messages.
extern const TextTable BankLockMessages;
// 5 entries: day, hour, minute, second, none.
extern const TextTable TimeUnitNames;
// 5 entries: place labels of the control window.
extern const TextTable PlaceLabels;
// 2 entries: the two inlay commands of the command panel.
extern const TextTable InlayCommandNames;
// 2 entries: role deletion choices.
extern const TextTable RoleDeleteChoices;
// 2 entries: refusals during the martial-arts assembly.
extern const TextTable AssemblyBattleRefusals;
// 12 entries: names of the 12 buttons of command group 3, in button order.
extern const TextTable CommandMenuB;
// 12 entries: picture names of the 12 buttons of command group 3.
extern const TextTable CommandButtonPicturesB;
// 25 entries: names of the 25 buttons of command group 8, in button order (their command numbers
// come from `CommandRemapC` in number_tables.h). Position 8 is the practice of an advanced skill,
// 9 the gun loading.
extern const TextTable CommandMenuC;
// 25 entries: picture names of the 25 buttons of command group 8.
extern const TextTable CommandButtonPicturesC;
