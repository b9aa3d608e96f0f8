#pragma once
#include <array>
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// 185/39: the safe box's monthly rent falls due; yes pays it.
void HandleSafeBoxRent(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// 185/48: a prompt list the server built.
void HandleServicePromptList(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// 188/53: the names the express lets collect; the mode the express menu
// stored says whether to authorise, withdraw or list them.
void HandleExpressListing(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
constexpr size_t kExpressAuthorised = 5;
std::array<std::string, kExpressAuthorised>& ExpressAuthorised();

void RegisterServiceMessages(TClientRegistry& registry);
