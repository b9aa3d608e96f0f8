#pragma once
// The own role's and the men's update messages: 110, 114, 118, 119, 123,
// 124, 129, 130, 147 and 167.
class TClientRegistry;

void RegisterRoleUpdates(TClientRegistry& registry);
