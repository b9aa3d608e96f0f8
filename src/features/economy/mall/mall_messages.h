#pragma once
// The item mall's and the important-message ticker's messages and windows,
// registered with the economy area.
class Tqel_StageCtrl;
class TClientRegistry;
class TNetMsgReader;

// 172/52: the three featured goods (u16 each after the sub-code).
void HandleFeaturedMallItems(Tqel_StageCtrl&, int, TNetMsgReader& body);
// 188/66: a new important message, the whole rest of the body.
void HandleImportantMessage(Tqel_StageCtrl&, int, TNetMsgReader& body);

// 172/23..27, 29, 30, 34, 35: the shark race lobby and its table.
void HandleSharkRaceMessage(Tqel_StageCtrl&, int, TNetMsgReader& body);
// 169/212: the zodiac draw's registration result, drawn sign and prize.
void HandleZodiacDraw(Tqel_StageCtrl&, int, TNetMsgReader& body);

// The mall, the ticker, the shark race and the zodiac draw.
void RegisterMallAndTicker(TClientRegistry& registry);
