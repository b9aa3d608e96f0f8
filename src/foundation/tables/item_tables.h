#pragma once
// The constant texts of items and crafting: materials, tools, potions and
// elixirs with their notices, repair, enhancement, inner pills and gems.
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include "foundation/tables/text_table.h"

// 2 entries: failure messages of a purchase (not enough money, too many items).
extern const TextTable TradeFailureMessages;
// 5 entries: labels of a gun's description lines.
extern const TextTable GunDescriptionLabels;
// 2 entries: notices that the other player agreed to a repair.
extern const TextTable RepairAgreeMessages;
// 2 entries: notices that the other player cancelled or refused a repair.
extern const TextTable RepairCancelMessages;
// 30 entries: names of the 30 grades of sun stones (crafting material).
extern const TextTable SunStoneNames;
// 30 entries: names of the 30 grades of moon stones.
extern const TextTable MoonStoneNames;
// 30 entries: names of the 30 grades of star stones.
extern const TextTable StarStoneNames;
// 30 entries: names of the 30 grades of sun wood.
extern const TextTable SunWoodNames;
// 30 entries: names of the 30 grades of moon wood.
extern const TextTable MoonWoodNames;
// 30 entries: names of the 30 grades of star wood.
extern const TextTable StarWoodNames;
// 30 entries: names of the 30 kinds of fish.
extern const TextTable FishNames;
// 2 entries: results of restoring an item.
extern const TextTable RestoreResultMessages;
// 2 entries: names of two accessory kinds (ring, necklace).
extern const TextTable AccessoryKindNames;
// 30 entries: names of the 30 sun-element seeds.
extern const TextTable SunSeedNames;
// 30 entries: names of the 30 moon-element seeds.
extern const TextTable MoonSeedNames;
// 30 entries: names of the 30 star-element seeds.
extern const TextTable StarSeedNames;
// 6 entries: names of the six grades of virtual treasure.
extern const TextTable VirtualTreasureGradeNames;
// 4 entries: notices of the bread and water effects (start, last a day, run out).
extern const TextTable FoodDrinkEffectMessages;
// 3 entries: three help paragraphs of alchemy.
extern const TextTable AlchemyHelpTexts;
// 2 entries: the two book kinds of the compose window (secret book, treasure book).
extern const TextTable SecretBookKindNames;
// 4 entries: numbered choices of an item-use menu (realgar, colour crystal, storm stone, recall).
extern const TextTable ItemUseChoices;
// 22 entries: two tool names for each of the eleven life skills, in life-skill order (empty where a
// skill has only one tool).
extern const TextTable ToolNames;
// 2 entries: choices of a storage grant (take items, remove a grantee).
extern const TextTable StorageGrantChoices;
// 4 entries: status lines of the four element elixirs while active.
extern const TextTable ElixirActiveTexts;
// 4 entries: notices when an element elixir starts working (+200 defence).
extern const TextTable ElixirStartMessages;
// 4 entries: notices when an element elixir stops working.
extern const TextTable ElixirEndMessages;
// 2 entries: column headings of a prize list (prize, points needed).
extern const TextTable PrizeListHeadings;
// 17 entries: status lines of the seventeen timed potions while active.
extern const TextTable PotionActiveTexts;
// 17 entries: notices when a timed potion starts working.
extern const TextTable PotionStartMessages;
// 17 entries: notices when a timed potion stops working.
extern const TextTable PotionEndMessages;
// 3 entries: names of the three element treasure boxes.
extern const TextTable BoxNames;
// 6 entries: condition grades of an item (excellent to about to break).
extern const TextTable ConditionNames;
// 4 entries: column headings of the box list.
extern const TextTable BoxListHeadings;
// 3 entries: names of the three repair packs.
extern const TextTable RepairPackNames;
// 6 entries: weapon kinds that can be made.
extern const TextTable WeaponMakeChoices;
// 6 entries: names of the six ancient weapons.
extern const TextTable AncientWeaponNames;
// 6 entries: results of setting item attribute points.
extern const TextTable AttributeSetResults;
// 12 entries: names of twelve ice-element repair crystals.
extern const TextTable IceRepairCrystalNames;
// 4 entries: item categories of a store (weapons, armour, other, materials).
extern const TextTable ItemCategoryNames;
// 3 entries: names of the three storage chest sizes.
extern const TextTable StorageChestNames;
// 8 entries: eight poisons.
extern const TextTable PoisonItemNames;
// 27 entries: 27 advanced tool sets.
extern const TextTable ToolSetNames;
// 6 entries: six golden tools offered by the word-card exchange.
extern const TextTable GoldenToolNames;
// 2 entries: effect enabled or not.
extern const TextTable EffectStateTexts;
// 4 entries: offline practice labels.
extern const TextTable OfflinePracticeLabels;
// 2 entries: set successful or failed.
extern const TextTable SetResultMessages;
// 3 entries: ancient weapon refusals.
extern const TextTable AncientWeaponRefusals;
// 4 entries: inner pill labels.
extern const TextTable InnerPillLabels;
// 6 entries: none and the five elements.
extern const TextTable FiveElementNames;
// 4 entries: inner pill effect text parts.
extern const TextTable InnerPillEffectParts;
// 6 entries: inner pill actions.
extern const TextTable InnerPillMenu;
// 4 entries: inner pill refusals.
extern const TextTable InnerPillRefusals;
// 2 entries: inner pill prompts.
extern const TextTable InnerPillPrompts;
// 2 entries: conversion results.
extern const TextTable ConvertResultMessages;
// 2 entries: inner pill gain messages.
extern const TextTable InnerPillGainMessages;
// 5 entries: five bonuses.
extern const TextTable BonusNames;
// 2 entries: level and effect labels.
extern const TextTable LevelEffectLabels;
// 3 entries: enhance state texts.
extern const TextTable EnhanceStateTexts;
// 4 entries: enhance results.
extern const TextTable EnhanceResultMessages;
// 2 entries: two tokens.
extern const TextTable TokenNames;
// 2 entries: gain message parts.
extern const TextTable GainMessageParts;
// 2 entries: enhance results.
extern const TextTable EnhanceResultMessagesB;
// 8 entries: eight gem grades.
extern const TextTable GemGradeNames;
// 7 entries: what one attribute point gives.
extern const TextTable AttributePointEffects;
// 2 entries: make or enhance a Tianqin weapon.
extern const TextTable TianqinWeaponChoices;
// 10 entries: ten refine rates.
extern const TextTable RefineRates;
