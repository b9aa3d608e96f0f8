#pragma once
// Message 188's sect-merge notices and the owl's find: a sect agreeing to a
// merge, the merge done (the own sect takes the new number and the old sect
// leaves the list), a sect store too full to be merged, the vote called,
// the sect master's consent, and what the hired owl found.
class TClientRegistry;

void RegisterMergeOwlMessages(TClientRegistry& registry);
