#pragma once
// The one way the economy windows ask for a quantity or an amount of money:
// the shared number dialog with at most ten digits, read back digits only
// and saturating, so that a number too large for 32 bits counts as the
// largest one (and is refused as over the limit) instead of as no number.
#include <cstdint>
#include <functional>
#include <string>

constexpr int32_t kAmountDigits = 10;

// Digits only: -1 for an empty text or any other character; a value above
// INT32_MAX becomes INT32_MAX.
int32_t ParseAmount(const std::string& text);

// Asks with the shared text-input dialog; answer(ok, amount) runs once, with
// ok false when the dialog was cancelled or replaced. Nothing happens
// without the dialog.
void AskAmount(const std::string& prompt, std::function<void(bool ok, int32_t amount)> answer);
