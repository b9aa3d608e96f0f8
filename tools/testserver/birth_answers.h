#pragma once
// A birth for the sample role (191 sub-codes 95, 99, 61 and 85: the
// pregnancy dates, the mark, the birth and the naming entry) and the answer
// to the name the client sends for the child (164/23: 191/65 with the
// child's id and the name).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

std::vector<std::pair<int, std::string>> BirthMessages(int32_t ownRoleId);
bool IsChildNameRequest(const std::string& body);
std::vector<std::pair<int, std::string>> ChildNameAnswer(const std::string& body,
                                                         int32_t ownRoleId);

}  // namespace testserver
