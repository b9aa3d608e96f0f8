#include "features/tablegames/chance/chance_common.h"

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "world/rules/shuffled_digits.h"
#include "world/world_services.h"

namespace chance {

void SendRaw(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

void SendChance(uint8_t sub, const std::string& bytes) {
  std::string body{static_cast<char>(kRequest), static_cast<char>(sub)};
  SendRaw(body + bytes);
}

std::string ChanceText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string ChanceBig5(const char* utf8) {
  return plat::ConvertEncoding(utf8, "UTF-8", "BIG5");
}

bool KnownItem(uint16_t code) {
  return code != 0 && GetItemIndex(code) != 0;
}

std::string ItemNameOf(uint16_t code) {
  if (!KnownItem(code)) return std::string();
  return GetItemRecord(code).Name.Text();
}

uint8_t ItemGradeOf(uint16_t code) {
  return KnownItem(code) ? GetItemRecord(code).StandardGrade : 0;
}

WheelPrize ReadWheelPrize(TNetMsgReader& body) {
  WheelPrize p;
  p.Kind = body.ReadByte();
  p.Item = body.ReadWord();
  p.Count = body.ReadByte();
  return p;
}

std::array<uint8_t, 22> ShuffledCells(uint8_t n) {
  std::array<uint8_t, 22> order{};
  if (n > order.size()) n = static_cast<uint8_t>(order.size());
  std::string text;
  MakeShuffledDigitString(n, 1, text);
  for (size_t m = 0; m < n && 2 * m + 1 < text.size(); ++m) {
    const char hi = text[2 * m], lo = text[2 * m + 1];
    order[m] = static_cast<uint8_t>((hi == ' ' ? 0 : hi - '0') * 10 + (lo - '0'));
  }
  return order;
}

std::string PrizeText(const WheelPrize& p) {
  return ItemNameOf(p.Item) + " X " + std::to_string(p.Count);
}

bool ChanceInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

void DrawLarge(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t wrap,
               int32_t line, bool outlined) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, outlined ? 1 : 0, colour, 0, wrap, line, text, *qel_BackSurface,
                             true);
}

void DrawSmall(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
               int32_t wrap, int32_t line, bool outlined) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, outlined ? 1 : 0, colour, back, wrap, line, text, *qel_BackSurface,
                        back == 0);
}

void DrawHint(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back) {
  if (text.empty()) return;
  DrawSmall(x, y, colour, back, text, 12 * static_cast<int32_t>(text.size()), 16);
}

void DrawIcon(int32_t x, int32_t y, uint16_t code) {
  if (!KnownItem(code) || !qel_ItemPicDB || !qel_BackSurface) return;
  qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x, y, code, true);
}

void DrawPicture(int32_t x, int32_t y, uint16_t code) {
  if (!KnownItem(code) || !qel_ItemPicDB || !qel_BackSurface) return;
  qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, x, y, code);
}

void ShowModal(Tqel_GrBasic* window) {
  if (!qel_MenuHandler) return;
  window->SetVisible(true);
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}

}  // namespace chance
