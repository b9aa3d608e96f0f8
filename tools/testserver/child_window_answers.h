#pragma once
// The own child's requests of the child windows (request 164): putting an
// item on the child and taking it off (sub-codes 10 and 11, answered with
// message 191 sub-codes 71 and 72), putting the player's items on the child
// and taking them back (8 and 9: 69 and 70, each with the items as sent),
// the skill list (13: 73 with the child's skill block) and the nursery's
// children (6: 67 with three children, then 84 with their visits). Every
// request is accepted; a body cut short is not answered.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

bool IsChildWindowRequest(const std::string& body);
// The message 191 answers, code and body.
std::vector<std::pair<int, std::string>> ChildWindowAnswer(const std::string& body,
                                                           int32_t ownRoleId);

}  // namespace testserver
