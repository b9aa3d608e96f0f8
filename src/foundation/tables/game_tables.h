#pragma once
// The constant texts of events and tournaments, the headquarters siege, battle
// mode 19, battle commands, buffs and effects, runes and guardian gods, the table
// games, lotteries, the word cards and the number lotto.
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include "foundation/tables/text_table.h"

// 30 entries: numbered names of the 30 mini-games listed on the house game board (numbering has
// gaps).
extern const TextTable HouseMiniGameNames;
// 2 entries: replies to an offer of a draw in a board game.
extern const TextTable DrawOfferReplies;
// 8 entries: reasons why a board game is lost (illegal move, leaving, resigning, time) for either
// side.
extern const TextTable BoardGameLossReasons;
// 2 entries: query choices of a team competition (members of the own team, members of other
// teams).
extern const TextTable TeamQueryChoices;
// 6 entries: the six kinds of NPC fighters (attack, defence, hidden weapon, poisoned hidden
// weapon, area hidden weapon, healer).
extern const TextTable NpcFighterKindNames;
// 2 entries: the two career paths offered by a guide NPC.
extern const TextTable CareerPathChoices;
// 2 entries: choices of the quiz event NPC (query score, exchange points).
extern const TextTable QuizEventChoices;
// 6 entries: numbered choices of the headquarters workshop (weapons, upgrades, holy beasts, HQ
// ring, attributes).
extern const TextTable HqWorkshopMenu;
// 2 entries: choices to open or join a famous-sect war.
extern const TextTable FamousWarOpenChoices;
// 3 entries: names of the three camps.
extern const TextTable CampNames;
// 3 entries: queries of the hero boards (leader, overlord, young lord).
extern const TextTable HeroBoardQueryChoices;
// 3 entries: prize exchanges of the three hero titles.
extern const TextTable HeroBoardPrizeChoices;
// 3 entries: numbered element choices of an upgrade (sun, moon, star).
extern const TextTable HqUpgradeElementChoices;
// 8 entries: names of the holy beasts (eight entries, some repeated).
extern const TextTable HolyBeastNames;
// 2 entries: continue or end a task.
extern const TextTable TaskContinueChoices;
// 4 entries: four lines of the task decision prompt.
extern const TextTable TaskDecisionLines;
// 12 entries: twelve items and traps of the battle item bar.
extern const TextTable BattleItemNames;
// 4 entries: the four bomb kinds.
extern const TextTable BombNames;
// 14 entries: the inner arts with their battle effect in brackets (empty entries where none).
extern const TextTable InnerArtBattleEffects;
// 6 entries: battle-experience brackets of the battlefields.
extern const TextTable BattleFieldLevelNames;
// 3 entries: map size labels (large, medium, small).
extern const TextTable MapSizeNames;
// 3 entries: titles of the ranking pages.
extern const TextTable RankingTitles;
// 5 entries: queries of the tournament NPC.
extern const TextTable TournamentQueryChoices;
// 4 entries: kinds of public enemies (thief, demon, golden pig, ghost).
extern const TextTable PublicEnemyNames;
// 3 entries: grades of heavy wounds.
extern const TextTable HeavyWoundNames;
// 4 entries: prize grades of a lottery (first to fourth and common).
extern const TextTable LotteryPrizeNames;
// 17 entries: rune names in 17 slots (empty slots between).
extern const TextTable RuneSlotNames;
// 11 entries: the eleven runes with their conditions.
extern const TextTable RuneDescriptions;
// 11 entries: eleven martial arts shown by the battle view.
extern const TextTable BattleArtNames;
// 3 entries: ways to enter a headquarters in a siege (directly, siege cart, crossbow cart).
extern const TextTable SiegeEntryChoicesFull;
// 2 entries: ways to enter with a siege cart only.
extern const TextTable SiegeEntryChoicesCart;
// 2 entries: ways to enter with a crossbow cart only.
extern const TextTable SiegeEntryChoicesBow;
// 6 entries: labels of a battle-mode-19 hero's statistics.
extern const TextTable HeroStatLabels;
// 52 entries: 52 hero names of battle mode 19 (the first entry is the choice of a random hero; the
// others are figures of the setting).
extern const TextTable Mode19HeroNames;
// 8 entries: eight hot-key letters of battle mode 19.
extern const TextTable Mode19HotKeyLetters;
// 18 entries: names of 18 pictures of battle mode 19.
extern const TextTable Mode19PictureNames;
// 4 entries: help texts of the four battle-mode-19 commands.
extern const TextTable Mode19CommandHelp;
// 4 entries: names of the four battle-mode-19 commands (attack, move, stop, hero ability).
extern const TextTable Mode19CommandNames;
// 2 entries: confirm or cancel an exchange.
extern const TextTable ExchangeConfirmChoices;
// 4 entries: lottery result texts (empty, thanks for playing, consolation prize, first prize).
extern const TextTable LotteryResultTexts;
// 6 entries: refusals when entering a team event (no team allowed, experience, fame, practice,
// coins, online time).
extern const TextTable TeamEntryRefusals;
// 4 entries: team choices (form, join, leave, query).
extern const TextTable TeamMenu;
// 12 entries: names of twelve start pictures of battle mode 19.
extern const TextTable Mode19StartPictureNames;
// 6 entries: names of the six guardian gods.
extern const TextTable GuardianGodNames;
// 6 entries: effects of the six guardian gods.
extern const TextTable GuardianGodEffects;
// 8 entries: names of eight battle buffs.
extern const TextTable BattleBuffNames;
// 48 entries: 48 skill descriptions of battle-mode-19 heroes.
extern const TextTable Mode19SkillDescriptionsA;
// 12 entries: 12 more skill descriptions.
extern const TextTable Mode19SkillDescriptionsB;
// 100 entries: 100 item descriptions of battle mode 19.
extern const TextTable Mode19ItemDescriptions;
// 44 entries: 44 item descriptions of battle mode 19.
extern const TextTable Mode19ItemDescriptionsShort;
// 74 entries: 74 names of battle effects.
extern const TextTable BattleEffectNames;
// 42 entries: 42 lines of the festival greeting cards.
extern const TextTable GreetingCardLines;
// 39 entries: 39 scoring patterns of mahjong with their points.
extern const TextTable MahjongScoreNames;
// 4 entries: queries of the sect tournament.
extern const TextTable TournamentQueryChoicesB;
// 1 entry: one choice: query past results.
extern const TextTable PastResultsChoice;
// 5 entries: five siege time slots.
extern const TextTable SiegeTimeSlots;
// 20 entries: names of the 20 top-ten boards.
extern const TextTable TopTenBoardNames;
// 9 entries: nine phrases of the strength assessment of another character, from the weakest to the
// strongest.
extern const TextTable StrengthAssessmentTexts;
// 110 entries: 110 mood lines of a pet.
extern const TextTable PetMoodTexts;
// 6 entries: six acupoints of a mini-game.
extern const TextTable AcupointNames;
// 22 entries: the 22 one-character lottery word cards (a fixed list of single characters chosen by
// the implementer; the word-card rules and the exchange window refer to them by position).
extern const TextTable WordCardCharacters;
// 19 entries: 19 prizes of the word-card exchange.
extern const TextTable WordCardPrizeNames;
// 19 entries: 19 rules of the word-card exchange (which word cards must be collected for each
// prize).
extern const TextTable WordCardRuleTexts;
// 6 entries: six lotto redeem choices.
extern const TextTable LottoRedeemChoices;
// 4 entries: four stakes of a card table (money).
extern const TextTable CardTableStakesA;
// 7 entries: seven scoring patterns of the card chess game.
extern const TextTable ChessScoreNames;
// 8 entries: eight taunts of the card table.
extern const TextTable CardTableTaunts;
// 2 entries: the two coin kinds.
extern const TextTable CoinKindNames;
// 4 entries: four stakes of a card table (entertainment coins).
extern const TextTable CardTableStakesB;
// 4 entries: four card prices (money).
extern const TextTable CardPriceA;
// 4 entries: four card prices (coins).
extern const TextTable CardPriceB;
// 2 entries: remaining cards label parts.
extern const TextTable CardsLeftLabels;
// 7 entries: seven poker hands.
extern const TextTable PokerHandNames;
// 5 entries: card suits.
extern const TextTable CardSuitNames;
// 7 entries: labels of a racing shark's statistics.
extern const TextTable SharkStatLabels;
// 2 entries: game won or lost.
extern const TextTable GameResultTexts;
// 2 entries: score label parts.
extern const TextTable ScoreLabelParts;
// 4 entries: column headings of the game-table lobby.
extern const TextTable TableListHeadings;
// 3 entries: chip kind choice.
extern const TextTable ChipKindChoices;
// 2 entries: win and loss.
extern const TextTable WinLossTexts;
// 2 entries: table number label parts.
extern const TextTable TableNumberParts;
// 3 entries: shark elixirs.
extern const TextTable SharkElixirNames;
// 2 entries: rank label parts.
extern const TextTable RankLabelParts;
// 6 entries: why a shark cannot be fed.
extern const TextTable SharkFeedRefusals;
// 2 entries: race status labels.
extern const TextTable RaceStatusLabels;
// 2 entries: shark bite notice parts.
extern const TextTable SharkBiteTexts;
// 3 entries: champion, runner-up, third.
extern const TextTable ChampionTitles;
// 2 entries: two queries of accumulated time.
extern const TextTable TimeQueryChoices;
// 19 entries: 19 traps and buffs.
extern const TextTable TrapAndBuffNames;
// 7 entries: battle buffs and their end.
extern const TextTable BuffNamesB;
// 12 entries: twelve zodiac prize names.
extern const TextTable ZodiacPrizeNames;
// 2 entries: zodiac guess notice parts.
extern const TextTable ZodiacGuessParts;
// 35 entries: 35 battle commands with hot keys.
extern const TextTable BattleCommandNames;
// 3 entries: three siege battle commands.
extern const TextTable SiegeBattleCommandNames;
// 9 entries: refusals of automatic battle by place.
extern const TextTable AutoBattleRefusals;
// 25 entries: refusals of automatic battle by art.
extern const TextTable AutoBattleArtRefusals;
// 3 entries: the three hero titles.
extern const TextTable HeroBoardTitles;
// 7 entries: seven rare manuals.
extern const TextTable RareManualNames;
// 23 entries: 23 card attributes.
extern const TextTable CardAttributeNames;
// 12 entries: twelve card picture names.
extern const TextTable CardPictureNames;
// 7 entries: exchange categories.
extern const TextTable ExchangeCategoryNames;
// 5 entries: exchange condition formats.
extern const TextTable ExchangeConditionFormats;
// 3 entries: exchange results.
extern const TextTable ExchangeResultMessages;
