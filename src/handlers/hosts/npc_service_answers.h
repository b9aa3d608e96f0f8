#pragma once
// Fills the NPC services' answers (questions, the windows that exist, the
// man under the mouse) from the windows and features; the handlers'
// registration calls it once.
void InstallNpcServiceAnswers();
