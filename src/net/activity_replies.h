#pragma once
// The fixed answers the client gives to a few activity messages (50/26..29
// and 50/82 with byte 2). The server only checks that they arrive; the test
// server checks their bytes.
#include <string>

namespace activity_replies {

constexpr char kCode = 50;
inline const std::string kReply26{kCode, 26};
inline const std::string kReply27{kCode, 27};
inline const std::string kReply28{kCode, 28, 0, 0, 0, 0, 0, 0, 1};
inline const std::string kReply29{kCode, 29};
inline const std::string kReply82{kCode, 82, 2, 0, 0};

}  // namespace activity_replies
