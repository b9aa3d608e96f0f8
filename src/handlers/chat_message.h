#pragma once
// Message 4, a chat line of a channel: the sender and the item links are
// read, the line gets its channel tag and the sender's name, and it goes to
// the chat log. Built so far: senders with a GM id (100..400), online
// senders and the immortal channel; the camps and rosters of battle maps,
// the whisper probe, the chat filter, bubbles and the flower and lantern
// lines come with the chat handlers.
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleChatMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& r);
