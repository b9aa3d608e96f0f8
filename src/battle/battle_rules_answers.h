#pragma once
// Installs the battle's answers to the own role's battle rules and the
// self-created arts' move bytes for the action timing; the battle area's
// registration calls it once.
void InstallBattleRulesAnswers();
