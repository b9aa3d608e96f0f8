#pragma once
// The Q-pet's remarks: the game data file "Dat\PetRemark.dat" holds the
// texts one a line (GBK), rows of 11: row 0 the idle remarks, then the work
// activities', then the pet's own words. Message 183 sub-code 32 has the
// active pet say one of them.
#include <cstddef>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

inline constexpr size_t kPetRemarkColumns = 11, kPetRemarkCount = 159;

// The remark at row x 11 + column: empty for a slot the file leaves empty
// or does not reach; false for an index outside the table (a column past
// 10 reaches into the next row, as the server counts).
bool PetRemark(size_t row, size_t column, std::string& text);
// The file is read again on the next remark (a new data folder).
void ForgetPetRemarks();

void HandlePetRemark(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterPetRemarks(TClientRegistry& registry);
