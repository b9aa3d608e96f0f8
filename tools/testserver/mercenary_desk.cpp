#include "testserver/mercenary_desk.h"

#include "platform/le_bytes.h"

namespace testserver {

namespace {

using lebytes::PutU32;
using lebytes::PutU8;

constexpr uint8_t kRequest = 151, kFamily = 183;
constexpr uint8_t kHire = 1, kList = 3, kClaim = 4, kDismiss = 5, kOrder = 6, kInfo = 26;
constexpr uint8_t kDone = 1, kRefused = 2;
constexpr size_t kPlaces = 4;
constexpr size_t kNameBytes = 10;
// The hire table's prices, levels, experience and qi by hire number.
struct THire {
  uint32_t Price;
  uint8_t Level;
  int32_t Exp, Qi;
};
constexpr THire kHires[10] = {{3000, 2, 48, 200},       {5000, 4, 320, 300},
                              {6000, 5, 600, 350},      {7000, 7, 1568, 450},
                              {8000, 10, 4400, 600},    {10000, 12, 7488, 700},
                              {13000, 16, 17408, 900},  {14000, 18, 24624, 1000},
                              {20000, 25, 65000, 1350}, {21000, 27, 81648, 1450}};

uint8_t At(const std::string& body, size_t i) {
  return i < body.size() ? static_cast<uint8_t>(body[i]) : 0;
}

}  // namespace

bool TMercenaryDesk::IsMercenaryRequest(const std::string& body) {
  if (body.size() < 2 || At(body, 0) != kRequest) return false;
  switch (At(body, 1)) {
    case kHire:
    case kList:
    case kDismiss:
    case kOrder:
    case kInfo:
      return true;
    case kClaim:
      // The list dialog's answer shares the sub-code with a longer body.
      return body.size() == 3;
    default:
      return false;
  }
}

std::string TMercenaryDesk::ListBody(uint8_t sub) const {
  std::string b;
  PutU8(b, sub);
  PutU8(b, static_cast<uint8_t>(FHired.size()));
  for (const Entry& e : FHired) {
    PutU8(b, e.Number);
    PutU8(b, static_cast<uint8_t>(e.Name.size()));
    b += e.Name;
    PutU8(b, e.Level);
    PutU32(b, static_cast<uint32_t>(e.Exp));
    PutU32(b, static_cast<uint32_t>(e.Qi));
    PutU32(b, static_cast<uint32_t>(e.QiMax));
    PutU8(b, e.Mode);
  }
  return b;
}

TMercenaryDesk::TMessages TMercenaryDesk::Answer(const std::string& body, uint32_t money) {
  TMessages out;
  if (!IsMercenaryRequest(body)) return out;
  const uint32_t held = money >= FSpent ? money - FSpent : 0;
  switch (At(body, 1)) {
    case kHire: {
      const uint8_t number = At(body, 2);
      const std::string name = body.size() > 3 ? body.substr(3, kNameBytes) : std::string();
      const bool ok = number >= 1 && number <= 10 && !name.empty() && FHired.size() < kPlaces &&
                      held >= kHires[number - 1].Price;
      if (ok) {
        const THire& h = kHires[number - 1];
        FSpent += h.Price;
        FHired.push_back({number, name, h.Level, h.Exp, h.Qi, h.Qi, 0});
      }
      std::string b;
      PutU8(b, kHire);
      PutU8(b, 0);
      PutU8(b, ok ? kDone : kRefused);
      PutU32(b, ok ? held - kHires[number - 1].Price : held);
      b += name;
      out.emplace_back(kFamily, b);
      break;
    }
    case kList:
      out.emplace_back(kFamily, ListBody(kList));
      break;
    case kClaim: {
      const uint8_t place = At(body, 2);
      if (place < 1 || place > FHired.size()) break;
      FActive = place;
      out.emplace_back(kFamily, ListBody(7));
      std::string b;
      PutU8(b, 4);
      PutU8(b, FActive);
      out.emplace_back(kFamily, b);
      break;
    }
    case kDismiss: {
      const uint8_t place = At(body, 2);
      const bool ok = place >= 1 && place <= FHired.size();
      if (ok) {
        FHired.erase(FHired.begin() + (place - 1));
        if (FActive == place)
          FActive = 0;
        else if (FActive > place)
          --FActive;
      }
      std::string b;
      PutU8(b, kDismiss);
      PutU8(b, place);
      PutU8(b, ok ? kDone : kRefused);
      out.emplace_back(kFamily, b);
      break;
    }
    case kOrder: {
      const uint8_t mode = At(body, 2);
      const bool ok = FActive != 0 && mode <= 7;
      if (ok) FHired[FActive - 1].Mode = mode;
      std::string b;
      PutU8(b, kOrder);
      PutU8(b, mode);
      PutU8(b, ok ? kDone : kRefused);
      out.emplace_back(kFamily, b);
      break;
    }
    case kInfo: {
      if (FActive == 0) break;
      const Entry& e = FHired[FActive - 1];
      std::string b;
      PutU8(b, 8);
      PutU8(b, e.Level);
      PutU32(b, static_cast<uint32_t>(e.Exp));
      PutU32(b, static_cast<uint32_t>(e.Qi));
      PutU32(b, static_cast<uint32_t>(e.QiMax));
      out.emplace_back(kFamily, b);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace testserver
