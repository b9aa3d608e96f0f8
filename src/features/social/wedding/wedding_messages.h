#pragma once
// The wedding family (message 174: bookings, gifts, invitations, the
// proposal, divorce, the names of spouse and partner, referrals) and the
// couples' personal family (message 190: love requests, the child
// question, finding a player, the sect reset, timed states and small item
// updates), each sub-code its own route.
class TClientRegistry;

void RegisterWeddingMessages(TClientRegistry& registry);
