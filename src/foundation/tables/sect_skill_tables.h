#pragma once
// The constant texts of sects and sect titles, martial arts, life skills,
// character attributes and states, and the small general vocabularies
// (numerals, punctuation, earthly branches).
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include "foundation/tables/text_table.h"

// 11 entries: names of the eleven life skills (trades), in life-skill order.
extern const TextTable LifeSkillNames;
// 13 entries: the eleven life-skill names followed by two more entries.
extern const TextTable LifeSkillAndServiceNames;
// 10 entries: the steps offered when raising a skill several levels at once (10 levels to 100
// levels).
extern const TextTable LevelStepNames;
// 26 entries: names of the 26 basic martial arts and skills, in skill order.
extern const TextTable BasicArtNames;
// 10 entries: the ten classes of martial arts (poison, medicine, blade, sword, fist and palm, whip,
// staff, stabbing, hidden weapons, spear).
extern const TextTable ArtClassNames;
// 11 entries: names of the eleven advanced life skills.
extern const TextTable AdvancedLifeSkillNames;
// 8 entries: short names of the attack and defence kinds of the sun, moon and star elements and the
// plain ones.
extern const TextTable ElementAttackDefenceNames;
// 3 entries: practice choices of the advanced craftsman skill by element.
extern const TextTable AdvancedCraftPracticeA;
// 3 entries: practice choices of advanced weaving by element.
extern const TextTable AdvancedCraftPracticeB;
// 3 entries: practice choices of advanced tailoring by element.
extern const TextTable AdvancedCraftPracticeC;
// 3 entries: practice choices of advanced smithing by element.
extern const TextTable AdvancedCraftPracticeD;
// 3 entries: practice choices of advanced sword casting by element.
extern const TextTable AdvancedCraftPracticeE;
// 22 entries: 22 full-width punctuation and symbol characters used when building texts.
extern const TextTable TextPunctuation;
// 3 entries: the three elements (sun, moon, star).
extern const TextTable ElementNames;
// 10 entries: the Chinese numerals one to ten.
extern const TextTable ChineseNumeralsA;
// 9 entries: names of the nine equipment positions, in position order 1 to 9.
extern const TextTable EquipPositionNames;
// 5 entries: the five resistances.
extern const TextTable ResistanceNames;
// 12 entries: names of the twelve inner arts.
extern const TextTable InnerArtNames;
// 11 entries: eleven one-character rune names.
extern const TextTable RuneNames;
// 7 entries: ailments of a character (none, weak, bleeding, inner wound, sealed, paralysed,
// confused).
extern const TextTable StatusAilmentNames;
// 11 entries: names of the eleven third-step life skills.
extern const TextTable ThirdLifeSkillNames;
// 3 entries: three sect alliances shown by the control window.
extern const TextTable SectAllianceNames;
// 11 entries: military ranks, from none to centurion.
extern const TextTable MilitaryRankNames;
// 3 entries: labels of the reputation, rank and knowledge fields.
extern const TextTable ReputationLabels;
// 120 entries: 120 picture codes of martial-art animations.
extern const TextTable ArtPictureCodes;
// 18 entries: names of 18 unique martial arts.
extern const TextTable UniqueArtNames;
// 11 entries: the eleven life skills (smithing spelled "打铁").
extern const TextTable LifeSkillNamesB;
// 28 entries: 28 status effects (empty first entry).
extern const TextTable StatusEffectNames;
// 12 entries: the twelve earthly branches.
extern const TextTable EarthlyBranchNames;
// 17 entries: names of the 17 skills of the status window.
extern const TextTable SkillNames;
// 15 entries: the first 15 basic martial arts.
extern const TextTable BasicArtNamesShort;
// 120 entries: 120 move names of martial-art animations.
extern const TextTable ArtMoveNames;
// 10 entries: the Chinese numerals one to ten.
extern const TextTable ChineseNumeralsB;
// 10 entries: ten proficiency titles (novice to grand master).
extern const TextTable ProficiencyTitles;
// 11 entries: the eleven life skills (used with proficiency titles).
extern const TextTable LifeSkillNamesC;
// 16 entries: 16 sect names with spaces between the characters.
extern const TextTable SectNamesSpaced;
// 10 entries: ten levels of inner power to put into an action (10 % to 100 %).
extern const TextTable PowerLevelNames;
// 32 entries: 32 sect names.
extern const TextTable SectNamesFull;
// 7 entries: titles of sect code 25 ("古墓派"), positions 1 to 7.
extern const TextTable SectTitles25;
// 14 entries: titles of sect code 36 ("灵鹫宫"): positions 1 to 7 for men, 8 to 14 for women.
extern const TextTable SectTitles36;
// 7 entries: titles of sect code 32 ("血刀门").
extern const TextTable SectTitles32;
// 7 entries: titles of sect code 26 ("丐帮").
extern const TextTable SectTitles26;
// 14 entries: titles of sect code 33 ("星宿派"): 1 to 7 for men, 8 to 14 for women.
extern const TextTable SectTitles33;
// 7 entries: titles of sect code 21 ("桃花岛").
extern const TextTable SectTitles21;
// 7 entries: titles of sect code 22 ("明教").
extern const TextTable SectTitles22;
// 7 entries: titles of sect code 10 ("少林派").
extern const TextTable SectTitles10;
// 7 entries: titles of sect code 11 ("武当派").
extern const TextTable SectTitles11;
// 7 entries: titles of sect code 12 ("峨嵋派").
extern const TextTable SectTitles12;
// 7 entries: titles of sect code 15 ("华山派").
extern const TextTable SectTitles15;
// 14 entries: titles of sect code 19 ("恒山派"): 1 to 7 for men, 8 to 14 for women.
extern const TextTable SectTitles19;
// 7 entries: titles of sect code 23 ("全真教").
extern const TextTable SectTitles23;
// 7 entries: titles of sect code 27 ("大理段氏").
extern const TextTable SectTitles27;
// 7 entries: titles of sect code 14 ("昆仑派").
extern const TextTable SectTitles14;
// 7 entries: titles of sect code 13 ("逍遥派").
extern const TextTable SectTitles13;
// 16 entries: 16 virtues shown by the status window.
extern const TextTable VirtueNames;
// 109 entries: 109 role attribute names, by attribute position.
extern const TextTable AttributeNames;
// 138 entries: 138 names of martial-art strokes.
extern const TextTable ArtStrokeNames;
// 21 entries: 21 special martial arts.
extern const TextTable SpecialArtNames;
// 7 entries: the seven character attributes with colons.
extern const TextTable AttributeNamesShort;
