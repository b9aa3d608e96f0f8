#pragma once
// Fills the own role's rules' answers from the windows, the stage and the
// martial arts, and the item window's checks of books, scrolls and manuals
// from the rules; the handlers' registration calls it once.
void InstallRulesAnswers();
