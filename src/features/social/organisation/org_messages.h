#pragma once
// Messages 78..83, 85..87 and 91: the server announces each change of an
// organisation (recommendations, founding, hand-over, posts, balances,
// titles, join answers, expulsions, leaving, impeachment); the client keeps
// the organisation list, the online players' organisation ids and the own
// role's up to date and tells the player.
class TClientRegistry;

void RegisterOrgMessages(TClientRegistry& registry);
