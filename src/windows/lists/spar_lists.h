#pragma once
// Spar invitations and sect merges. The spar command offers close or long
// range; the invitation goes out for a picked or named player, alone or with
// the own party, and a countdown dialog waits 60 seconds for the answer,
// withdrawing the invitation when the player cancels or the time runs out.
// A sect leader picks a self-created sect to merge with, and answers such
// an invitation.
#include <cstdint>
#include <functional>
#include <string>

class TMorv_Form;

// The countdown question of the shared timed dialog: OK hidden when
// `withOk` is false, Cancel moved to `cancelLeft` (0: where it stands).
void AskTimedQuestion(int32_t tag, const std::string& prompt, int32_t seconds, bool withOk,
                      int32_t cancelLeft, std::function<void(bool ok, int32_t tag)> answer);

// The spar command's list: close or long range.
void ShowSparModeList();
void OnSparModeChosen(TMorv_Form& list, int32_t line);
void OnSparNameEntered(bool ok, const std::string& name);
// The waiting dialog closed; without OK the invitation of `tag` is
// withdrawn.
void OnInviteWaitClosed(bool ok, int32_t tag);

// The sects players founded (ids from 99 up; below are the built-in ones),
// to pick the one to merge with; lines carry the sect leader's role id in
// FLineTags.
constexpr int16_t kFirstFoundedSect = 99;
void ShowMergeSectList();
void OnMergeSectChosen(TMorv_Form& list, int32_t line);
void OnMergeInviteAnswered(bool ok);
