#pragma once
// The quiz challenge and the event NPC markers of the activity message
// (50): questions, results, the closing summary, scores and sign-up; the
// event NPCs shown, hidden and moved on their maps.
class TClientRegistry;

void RegisterQuizAndMarkers(TClientRegistry& registry);
