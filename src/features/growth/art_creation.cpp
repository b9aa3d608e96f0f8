#include "features/growth/art_creation.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"

TArtCreation& ArtCreation() {
  static TArtCreation state;
  return state;
}

void ResetArtCreation() {
  ArtCreation() = TArtCreation{};
}

void SendArtRequest(uint8_t sub, const std::string& fields) {
  if (qel_MsgSender) qel_MsgSender->SendSelfMadeArtsRequest(sub, fields);
}

void ArtText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, uint16_t back,
             int32_t wrap, int32_t lineHeight, bool large) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 1, colour, back, wrap, lineHeight, gbk, *qel_BackSurface,
                               true);
  else
    qel_Chinese->DrawText(x, y, 1, colour, back, wrap, lineHeight, gbk, *qel_BackSurface, true);
}
