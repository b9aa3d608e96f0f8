#include "testserver/pet_trade_desk.h"

#include <algorithm>

#include "platform/le_bytes.h"

namespace testserver {

namespace {

using namespace lebytes;

constexpr uint8_t kPtPetRequest = 151, kPtPetFamily = 183;
constexpr uint8_t kPtPick = 21, kPtButton = 22, kPtOffer = 23, kPtMoney = 24;
constexpr uint8_t kPtClose = 0, kPtConfirm = 1, kPtCancel = 2;
constexpr uint8_t kPtAdd = 1, kPtRemove = 2;
// Message 183's trade sub-codes and the states of sub-code 31.
constexpr uint8_t kPtOpened = 27, kPtOffered = 28, kPtPaid = 29, kPtDone = 30, kPtState = 31;
constexpr uint8_t kPtSaidCancel = 0, kPtSaidConfirm = 1, kPtSaidFull = 4;

bool PetTradeIsPetKind(uint16_t code) {
  return code >= 52001 && code <= 52019;
}

std::string PetTradeOpened(int32_t owner, int32_t buyer, const TPetState& pet) {
  std::string b;
  PutU8(b, kPtOpened);
  PutI32(b, owner);
  PutI32(b, buyer);
  PutU8(b, pet.Tameness);
  PutI32(b, pet.Growth);
  for (uint8_t v : {pet.Satiety, pet.Fatigue, pet.Learning, pet.Strength, pet.Stamina, pet.Speed,
                    pet.MoodValue, pet.Sickness, pet.GrowthPoints})
    PutU8(b, v);
  PutU16(b, pet.Kind);
  b += pet.Name;
  return b;
}

std::string PetTradeState(uint8_t state, int32_t id) {
  std::string b;
  PutU8(b, kPtState);
  PutU8(b, state);
  if (state <= 3) PutI32(b, id);
  return b;
}

// A message to both sides; the town's pet buyer has no client.
void PetTradeToBoth(TTradeMessages& out, int32_t a, int32_t b, bool scripted,
                    const std::string& body) {
  out.push_back({a, kPtPetFamily, body});
  if (!scripted) out.push_back({b, kPtPetFamily, body});
}

}  // namespace

bool TPetTradeDesk::IsRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kPtPetRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub >= kPtPick && sub <= kPtMoney;
}

TPetTradeDesk::Trade* TPetTradeDesk::Find(int32_t role) {
  for (Trade& t : FTrades)
    if (t.Owner == role || t.Buyer == role) return &t;
  return nullptr;
}

bool TPetTradeDesk::Trading(int32_t role) const {
  return std::any_of(FTrades.begin(), FTrades.end(),
                     [role](const Trade& t) { return t.Owner == role || t.Buyer == role; });
}

void TPetTradeDesk::End(int32_t role) {
  std::erase_if(FTrades, [role](const Trade& t) { return t.Owner == role || t.Buyer == role; });
}

TTradeMessages TPetTradeDesk::Leave(int32_t role) {
  TTradeMessages out;
  Trade* t = Find(role);
  if (!t) return out;
  const int32_t other = t->Owner == role ? t->Buyer : t->Owner;
  out.push_back({other, kPtPetFamily, PetTradeState(kPtSaidCancel, role)});
  End(role);
  return out;
}

TTradeMessages TPetTradeDesk::Complete(Trade& t, const TRoles& roles) {
  TTradeMessages out;
  const int32_t owner = t.Owner, buyer = t.Buyer;
  const bool scripted = t.Scripted;
  PetTradeToBoth(out, owner, buyer, scripted, std::string(1, static_cast<char>(kPtDone)));
  TPetState* ownerPet = roles.PetOf(owner);
  TPetState* buyerPet = scripted ? nullptr : roles.PetOf(buyer);
  // The pet leaves its owner the way an abandoned one does ...
  out.push_back({owner, kPtPetFamily, std::string{char(15), char(1)}});
  if (buyerPet && ownerPet) {
    // ... and follows the buyer as a bought one, with its record and made
    // active.
    const uint32_t money = roles.MoneyOf(buyer);
    std::string bought;
    PutU8(bought, 10);
    PutU8(bought, 0);
    PutU8(bought, 1);
    PutU32(bought, money > t.Money ? money - t.Money : 0);
    out.push_back({buyer, kPtPetFamily, bought});
    *buyerPet = *ownerPet;
    for (auto& [code, body] : PetArrivalMessages(*buyerPet))
      if (code == kPtPetFamily) out.push_back({buyer, kPtPetFamily, std::move(body)});
  }
  if (ownerPet) ownerPet->Present = false;
  End(owner);
  return out;
}

TTradeMessages TPetTradeDesk::Answer(int32_t own, const std::string& body, const TRoles& roles) {
  TTradeMessages out;
  if (!IsRequest(body)) return out;
  const uint8_t* p = Bytes(body);
  const auto sub = static_cast<uint8_t>(body[1]);
  if (sub == kPtPick) {
    if (body.size() < 6) return out;
    const int32_t target = I32(p, 2);
    const bool scripted = target == kTownPetBuyerId;
    TPetState* pet = roles.PetOf(own);
    // One trade at a time on either side, nobody trades with himself, and
    // only a pet that follows its owner is traded.
    if (target == own || Trading(own) || Trading(target) || !pet || !pet->Present) return out;
    TPetState* theirs = scripted ? nullptr : roles.PetOf(target);
    if (!scripted && !theirs) return out;
    if (theirs && theirs->Present) {
      out.push_back({own, kPtPetFamily, PetTradeState(kPtSaidFull, 0)});
      return out;
    }
    Trade t;
    t.Owner = own;
    t.Buyer = target;
    t.Scripted = scripted;
    FTrades.push_back(t);
    PetTradeToBoth(out, own, target, scripted, PetTradeOpened(own, target, *pet));
    return out;
  }
  Trade* t = Find(own);
  if (!t) return out;
  const bool owner = t->Owner == own;
  const int32_t a = own, b = owner ? t->Buyer : t->Owner;
  const bool scripted = t->Scripted;
  switch (sub) {
    case kPtButton: {
      if (body.size() < 3) return out;
      const auto button = static_cast<uint8_t>(body[2]);
      if (button == kPtClose || button == kPtCancel) {
        PetTradeToBoth(out, a, b, scripted, PetTradeState(kPtSaidCancel, a));
        End(own);
      } else if (button == kPtConfirm) {
        (owner ? t->OwnerConfirmed : t->BuyerConfirmed) = true;
        PetTradeToBoth(out, a, b, scripted, PetTradeState(kPtSaidConfirm, a));
        if (scripted && t->PetOffered && !t->BuyerConfirmed) {
          t->BuyerConfirmed = true;
          out.push_back({a, kPtPetFamily, PetTradeState(kPtSaidConfirm, t->Buyer)});
        }
        if (t->OwnerConfirmed && t->BuyerConfirmed) {
          for (auto& m : Complete(*t, roles)) out.push_back(std::move(m));
        }
      }
      return out;
    }
    case kPtOffer: {
      // Offers stand still once a side has confirmed.
      if (body.size() < 3 || t->OwnerConfirmed || t->BuyerConfirmed) return out;
      const auto mode = static_cast<uint8_t>(body[2]);
      if (mode != kPtAdd && mode != kPtRemove) return out;
      std::string moved;
      PutU8(moved, kPtOffered);
      PutI32(moved, a);
      PutU8(moved, mode);
      const size_t head = moved.size();
      const TPetState* pet = roles.PetOf(t->Owner);
      for (size_t at = 3; at + 6 <= body.size(); at += 6) {
        const TEntry e{U16(p, at), U16(p, at + 2), p[at + 4]};
        if (e.Code == 0) continue;
        if (owner) {
          // The owner gives his own pet, once, and nothing else.
          if (mode != kPtAdd || t->PetOffered || !pet || e.Code != pet->Kind) continue;
          t->PetOffered = true;
        } else {
          if (PetTradeIsPetKind(e.Code)) continue;
          if (mode == kPtAdd) {
            t->Items.push_back(e);
          } else {
            const auto it = std::find_if(t->Items.begin(), t->Items.end(), [&](const TEntry& x) {
              return x.Code == e.Code && x.Value == e.Value && x.Grade == e.Grade;
            });
            if (it == t->Items.end()) continue;
            t->Items.erase(it);
          }
        }
        PutU16(moved, e.Code);
        PutU16(moved, e.Value);
        PutU8(moved, e.Grade);
        PutU8(moved, 1);
      }
      if (moved.size() == head) return out;
      PetTradeToBoth(out, a, b, scripted, moved);
      if (scripted && owner) {
        // The town's buyer answers the pet with his goods and money.
        std::string goods;
        PutU8(goods, kPtOffered);
        PutI32(goods, t->Buyer);
        PutU8(goods, kPtAdd);
        PutU16(goods, kTownPetBuyerGoods);
        PutU16(goods, 0);
        PutU8(goods, 0);
        PutU8(goods, 1);
        out.push_back({a, kPtPetFamily, goods});
        t->Items.push_back({kTownPetBuyerGoods, 0, 0});
        t->Money = kTownPetBuyerMoney;
        std::string paid;
        PutU8(paid, kPtPaid);
        PutI32(paid, t->Buyer);
        PutU32(paid, t->Money);
        out.push_back({a, kPtPetFamily, paid});
      }
      return out;
    }
    case kPtMoney: {
      if (body.size() < 6 || owner || t->OwnerConfirmed || t->BuyerConfirmed) return out;
      const uint32_t amount = U32(p, 2);
      // Nobody offers more than he holds.
      if (amount > roles.MoneyOf(own)) return out;
      t->Money = amount;
      std::string paid;
      PutU8(paid, kPtPaid);
      PutI32(paid, a);
      PutU32(paid, amount);
      PetTradeToBoth(out, a, b, scripted, paid);
      return out;
    }
    default:
      return out;
  }
}

}  // namespace testserver
