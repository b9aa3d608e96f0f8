#pragma once
// The small message families: the prison's rescue answers and figures
// (message 175 sub-codes 2, 4, 5), an organisation disbanded (133), an
// item's effect over a man (158) and a line of the guest channel (199).
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// Family 175: the reader starts at the sub-code.
void HandleRescueResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleRescued(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePrisonerFigure(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Whole codes: the reader starts at the body's first byte.
void HandleOrgDisbanded(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleManItemEffect(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleGuestChatMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSmallFamilies(TClientRegistry& registry);

// A battle starts (message 209): the list windows of the social and prison
// services are hidden, the training window is closed, the auction house is
// left, the place-name entry is closed, and on the cross-server link the
// camp selection and the lobby close.
void CloseWindowsForBattle(Tqel_StageCtrl& stage);
// The flower, prison list, face-off, mercenary and sky-lantern pop-ups are
// queued to hide when shown (the battle start, the cancelled actions).
void HideSocialPopUps();
