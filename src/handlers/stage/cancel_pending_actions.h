#pragma once
// Ends whatever the own character is busy with before a scene change or a
// fight: the work shown on the cursor, a pairing pick, the windows of trade
// and the pop-ups that belong to the old place; the server hears of it with
// request 160 sub-code 25 every time.
void CancelPendingActions();
