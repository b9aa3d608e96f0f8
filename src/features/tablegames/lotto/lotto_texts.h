#pragma once
// The lotto's and the word cards' texts: source literals are UTF-8 and
// become GBK once; notices and chat lines go to the chat log.
#include <cstdint>
#include <string>
#include <vector>

// The colour of the purchase lists' lines, on the lists' dark rows.
constexpr uint16_t kLottoListTextColour = 0xFFFF;

std::string LottoGbk(const char* utf8);
// The few texts the game keeps in Big5 among its GBK texts ("請選擇選項",
// "普獎："): their bytes are Big5 on screen as in the original data.
std::string LottoBig5(const char* utf8);
// A lotto chat line: kind 12, attached links only, no speaker.
void LottoChatLine(const std::string& gbk);
// Two digits, a leading 0 below 10.
std::string TwoDigits(uint8_t n);
// Number lines of a purchase record: each number two digits and ",";
// a line is cut after `first` numbers and then after every `later` more;
// the rest, its last "," removed, is one more line (empty when the last
// cut came right after the last number). The draw's purchase list keeps
// the "," that ends a cut line; the claim window drops it.
enum class TCutComma : uint8_t { Keep, Drop };
std::vector<std::string> LottoNumberLines(const std::vector<uint8_t>& numbers, size_t first,
                                          size_t later, TCutComma comma);
