#pragma once
// The general sub-codes of message 50 that belong to no larger activity:
// exchange results (16, 125), the monster battle (22), the fixed replies
// (26..29), the monster announcement (90), the mall purchase result (95)
// and arts gained (117, 118).
class TClientRegistry;

void RegisterActivityGeneral(TClientRegistry& registry);
