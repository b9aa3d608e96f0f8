#pragma once
// The scene effects' host in the running client: the effects that open a
// window the client builds reach it here; everything else keeps the neutral
// host's answers (a logged ask). The handlers' registration installs it.
class TEffectHost;

void InstallEffectHostAnswers();
// The installed host, for tests that check what it opens.
TEffectHost& ClientEffectHost();
