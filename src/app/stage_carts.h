#pragma once
// Names the game stage's coach host to the scene controller, which makes it
// with the world managers of each game stage.
void RegisterStageCarts();
