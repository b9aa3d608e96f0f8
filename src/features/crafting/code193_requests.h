#pragma once
// Five small requests of the family 193: the daily-login claim, the
// organisation compose, the bare 193/5, and the challenge invitation and
// its answer. Each builds one message and queues it; none waits for an
// answer or changes local state.
#include <cstdint>

void SendDailyLoginClaim();
// record: the recipe's 1-based record number, never the product.
void SendOrgCompose(uint16_t record);
void SendCode193Sub5();
// Nothing is sent for role id 0.
void SendChallengeInvite(int32_t roleId);
// answer: 1 accept, 2 decline; the withdrawal sends value 2, answer 101.
// Nothing is sent for value 0.
void SendChallengeAnswer(int32_t value, uint8_t answer);
