#include "testserver/sea_answers.h"

#include <cmath>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kSea = 186;
constexpr int32_t kBias = 30000;

struct Body {
  std::string s;
  Body& u8(uint32_t v) {
    lebytes::PutU8(s, static_cast<uint8_t>(v));
    return *this;
  }
  Body& u16(uint32_t v) {
    lebytes::PutU16(s, static_cast<uint16_t>(v));
    return *this;
  }
  Body& u32(uint32_t v) {
    lebytes::PutU32(s, v);
    return *this;
  }
  Body& name(const char* utf8) {
    const std::string gbk = plat::Utf8ToGbk(utf8);
    return u8(static_cast<uint32_t>(gbk.size())).raw(gbk);
  }
  Body& gbk(const std::string& t) {
    return u8(static_cast<uint32_t>(t.size())).raw(t);
  }
  Body& raw(const std::string& t) {
    s += t;
    return *this;
  }
};

uint16_t Word(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// The sample ship: mast, sail, cannon, food store, repair room, sailors'
// room and ammunition room (parts of the sample part table).
std::string ShipParts() {
  return Body()
      .u8(4).u8(12).u8(100)
      .u8(1).u8(61).u8(50)
      .u8(7).u8(21).u8(60)
      .u8(8).u8(31).u8(50)
      .u8(9).u8(51).u8(40)
      .u8(10).u8(81).u8(40)
      .u8(11).u8(91).u8(80)
      .s;
}

// Where the other warship stops after it sailed west on setting out.
constexpr int32_t kWarshipRestX = 1200, kWarshipRestY = 4750;

std::string SceneChange(uint16_t map, uint16_t x, uint16_t y) {
  return Body().u16(map).u16(x).u16(y).u8(4).s;
}

void SetOut(int32_t own, SeaState& st, TSeaMessages& out) {
  st.Sailing = true;
  st.X = kSeaEntryX;
  st.Y = kSeaEntryY;
  out.push_back({kSea, Body().u8(25).u8(1).s});
  out.push_back({8, SceneChange(kSeaMap, kSeaEntryX, kSeaEntryY)});
  out.push_back({49, std::string()});
  const uint32_t o = static_cast<uint32_t>(own);
  // The captain is aboard: his man is shown as his ship.
  out.push_back({kSea, Body().u8(82).u32(o).u8(1).s});
  out.push_back({kSea, Body()
                           .u8(60)
                           .u32(o).u8(1).name("飞鱼号").u16(420).u16(420).u16(kSeaEntryX).u16(kSeaEntryY)
                           .u32(9001).u8(3).name("破浪号").u16(1500).u16(300).u16(1600).u16(4750)
                           .u32(9002).u8(2).name("沉舟号").u16(1000).u16(1000).u16(1500).u16(4980)
                           .s});
  // The wreck lies south-east of the sea entry, within the first view.
  out.push_back({kSea, Body().u8(77).u32(9002).u8(0).name("沉舟号").u16(1500).u16(4950).u8(0).s});
  out.push_back({kSea, Body()
                           .u8(100)
                           .u32(100000012).u16(1000).u16(1900).u16(4600).u32(0)
                           .s});
  out.push_back({kSea, Body().u8(101).u32(100000031).s});
  out.push_back({kSea, Body().u8(61).u16(45).s});
  // The other warship sails west.
  out.push_back({kSea, Body()
                           .u8(27).u32(9001)
                           .u16(kBias - 40).u16(kBias).u16(0)
                           .u16(1600).u16(4750).u16(1200).u16(4750).u8(2)
                           .s});
}

// The captain boards his ship where he stands and is offered the
// supplies it has aboard.
void Board(uint32_t own, SeaState& st, uint8_t kind, const std::string& nameGbk, TSeaMessages& out) {
  st.Boarded = true;
  out.push_back({kSea, Body().u8(30).u32(own).u8(kind).gbk(nameGbk).raw(ShipParts()).s});
  out.push_back({kSea, Body().u8(33).u8(1).u16(40).u8(2).u16(20).u8(3).u16(12).u8(4).u16(6).s});
  for (uint16_t& v : st.Supplies) v = 0;
  st.Supplies[1] = 40;
  st.Supplies[2] = 20;
  st.Supplies[3] = 12;
  st.Supplies[4] = 6;
}

}  // namespace

TSeaMessages BoardAtHarbour(int32_t own, SeaState& st, uint8_t kind, const std::string& nameGbk,
                            uint16_t map, uint16_t x, uint16_t y) {
  TSeaMessages out;
  if (st.Boarded) return out;
  st.HarbourMap = map;
  st.HarbourX = x;
  st.HarbourY = y;
  Board(static_cast<uint32_t>(own), st, kind, nameGbk, out);
  return out;
}

TSeaMessages SeaAnswer(const std::string& b, int32_t own, SeaState& st) {
  TSeaMessages out;
  if (b.size() < 2 || static_cast<uint8_t>(b[0]) != 156) return out;
  const uint8_t sub = static_cast<uint8_t>(b[1]);
  const uint32_t o = static_cast<uint32_t>(own);
  switch (sub) {
    case 54:  // the launch point: the ship is boarded there
      if (b.size() < 6) return out;
      st.HarbourMap = 0;
      Board(o, st, 1, plat::Utf8ToGbk("飞鱼号"), out);
      return out;
    case 18:  // set out (1) or stay (2)
      if (b.size() < 3 || !st.Boarded) return out;
      if (static_cast<uint8_t>(b[2]) == 1) {
        SetOut(own, st, out);
      } else if (!st.Sailing) {
        st.Boarded = false;
        out.push_back({kSea, Body().u8(25).u8(0).s});
      }
      return out;
    case 21: {  // supplies bought: {row, increase} entries
      static constexpr uint32_t kPrice[8] = {0, 10, 500, 200, 400, 600, 700, 800};
      if (!st.Boarded) return out;
      uint64_t cost = 0;
      for (size_t at = 2; at + 3 <= b.size(); at += 3) {
        const uint8_t row = static_cast<uint8_t>(b[at]);
        if (row < 1 || row > 7) return out;
        cost += uint64_t{kPrice[row]} * Word(b, at + 1);
      }
      if (cost > st.Money) return out;
      st.Money -= static_cast<uint32_t>(cost);
      Body r;
      r.u8(41).u32(st.Money);
      for (size_t at = 2; at + 3 <= b.size(); at += 3) {
        const uint8_t row = static_cast<uint8_t>(b[at]);
        st.Supplies[row] = static_cast<uint16_t>(st.Supplies[row] + Word(b, at + 1));
        r.u8(row).u16(st.Supplies[row]);
      }
      out.push_back({kSea, r.s});
      if (st.PendingCrew != 0) {
        out.push_back({kSea, Body().u8(18).u32(static_cast<uint32_t>(st.PendingCrew)).s});
        st.PendingCrew = 0;
      }
      return out;
    }
    case 26:  // a docked ship's supplies
    case 44:  // supplies handed to another ship
      out.push_back({kSea, Body().u8(46).u32(st.Money).u8(1).s});
      return out;
    case 15: {  // crew posts: confirmed as asked
      Body r;
      r.u8(20).u8(1).raw(b.substr(2));
      out.push_back({kSea, r.s});
      return out;
    }
    case 16: {  // steer: heading, x, y, facing
      if (b.size() < 9 || !st.Sailing) return out;
      ++st.SteerRequests;
      const int32_t tx = Word(b, 4), ty = Word(b, 6);
      const double dx = tx - st.X, dy = ty - st.Y, d = std::sqrt(dx * dx + dy * dy);
      const int32_t vx = d > 0 ? static_cast<int32_t>(std::lround(200 * dx / d)) : 0;
      const int32_t vy = d > 0 ? static_cast<int32_t>(std::lround(200 * dy / d)) : 0;
      out.push_back({kSea, Body()
                               .u8(27).u32(o)
                               .u16(static_cast<uint32_t>(kBias + vx)).u16(static_cast<uint32_t>(kBias + vy)).u16(0)
                               .u16(static_cast<uint32_t>(st.X)).u16(static_cast<uint32_t>(st.Y))
                               .u16(static_cast<uint32_t>(tx)).u16(static_cast<uint32_t>(ty))
                               .u8(static_cast<uint8_t>(b[8]))
                               .s});
      return out;
    }
    case 17:  // a mast's heading
      if (b.size() < 9) return out;
      out.push_back({kSea, Body().u8(24).u8(static_cast<uint8_t>(b[6])).u16(Word(b, 7)).s});
      return out;
    case 40:
    case 41:
    case 42:
      if (b.size() < 3) return out;
      out.push_back({kSea, Body().u8(sub == 40 ? 70 : sub == 41 ? 71 : 72)
                               .u8(static_cast<uint8_t>(b[2]) == 1 ? 1 : 0).s});
      return out;
    case 30:  // load a gun: three seconds
      if (b.size() < 8) return out;
      out.push_back({kSea, Body().u8(50).u8(static_cast<uint8_t>(b[6])).u8(3).s});
      return out;
    case 32:    // where the own gun's ball came down
    case 64: {  // where an NPC boat's ball aimed at the own ship came down
      if (b.size() < 9 || !st.Sailing) return out;
      // serial, x + K, y + K, K: the point is taken back from the check
      // byte; the ids the client lists after it are not trusted.
      const uint16_t serial = Word(b, 2);
      const uint8_t k = static_cast<uint8_t>(b[8]);
      const int32_t x = Word(b, 4) - k, y = Word(b, 6) - k;
      const auto near = [&](int32_t px, int32_t py) {
        return std::abs(x - px) <= 150 && std::abs(y - py) <= 150;
      };
      uint32_t hit = 0;
      uint8_t kind = 0;
      uint16_t hp = 0;
      if (sub == 32 && near(kWarshipRestX, kWarshipRestY)) {
        hit = 9001;
        kind = 3;
        hp = 200;
      } else if (sub == 64 && near(st.X, st.Y)) {
        hit = o;
        kind = 1;
        hp = 100;
      }
      out.push_back({kSea, Body().u8(52).u16(serial).u16(static_cast<uint32_t>(x + kBias))
                               .u16(static_cast<uint32_t>(y + kBias)).u32(hit).u8(kind).u8(0).s});
      if (hit != 0) out.push_back({kSea, Body().u8(53).u32(hit).u16(hp).s});
      return out;
    }
    case 60: {  // the hunter's course: id, heading, x, y, facing
      if (b.size() < 13 || st.Hunter == 0 || static_cast<int32_t>(Word(b, 2) | Word(b, 4) << 16) != st.Hunter)
        return out;
      const int32_t tx = Word(b, 8), ty = Word(b, 10);
      const double dx = tx - st.HunterX, dy = ty - st.HunterY, d = std::sqrt(dx * dx + dy * dy);
      const int32_t vx = d > 0 ? static_cast<int32_t>(std::lround(150 * dx / d)) : 0;
      const int32_t vy = d > 0 ? static_cast<int32_t>(std::lround(150 * dy / d)) : 0;
      out.push_back({kSea, Body().u8(27).u32(static_cast<uint32_t>(st.Hunter))
                               .u16(static_cast<uint32_t>(kBias + vx)).u16(static_cast<uint32_t>(kBias + vy)).u16(0)
                               .u16(static_cast<uint32_t>(st.HunterX)).u16(static_cast<uint32_t>(st.HunterY))
                               .u16(static_cast<uint32_t>(tx)).u16(static_cast<uint32_t>(ty))
                               .u8(static_cast<uint8_t>(b[12]) & 7).s});
      return out;
    }
    case 62: {  // the hunter's shot: id, x, y, elevation, 3
      if (b.size() < 12 || st.Hunter == 0 || static_cast<int32_t>(Word(b, 2) | Word(b, 4) << 16) != st.Hunter)
        return out;
      const uint8_t e = static_cast<uint8_t>(b[10]);
      if (e < 15 || e > 85) return out;
      out.push_back({kSea, Body().u8(51).u32(static_cast<uint32_t>(st.Hunter)).u8(1).u16(++st.HunterSerial)
                               .u16(Word(b, 6)).u16(Word(b, 8)).u8(1).u8(3).u8(e).s});
      return out;
    }
    case 52:  // land
      if (b.size() < 6 || !st.Sailing) return out;
      st.Sailing = false;
      st.Boarded = false;
      st.Hunter = 0;
      out.push_back({kSea, Body().u8(82).u32(o).u8(0).s});
      out.push_back({kSea, Body().u8(19).u32(o).s});
      // A ship taken out at a harbour lands its captain there again.
      if (st.HarbourMap != 0) {
        out.push_back({8, SceneChange(st.HarbourMap, st.HarbourX, st.HarbourY)});
        out.push_back({49, std::string()});
        st.HarbourMap = 0;
      }
      return out;
    default:
      return out;
  }
}

TSeaMessages SnowballThrow(int32_t own, uint16_t& serial, uint16_t x, uint16_t y) {
  ++serial;
  return {{184, Body().u8(160).u32(static_cast<uint32_t>(own)).u16(serial).u16(x).u16(y).s}};
}

TSeaMessages SnowballAnswer(const std::string& b, int32_t own, uint16_t& serial) {
  if (b.size() < 2 || static_cast<uint8_t>(b[0]) != 152) return {};
  const uint8_t sub = static_cast<uint8_t>(b[1]);
  if (sub == 160 && b.size() >= 6) return SnowballThrow(own, serial, Word(b, 2), Word(b, 4));
  if (sub == 161 && b.size() >= 9) {
    const uint8_t k = static_cast<uint8_t>(b[8]);
    const int32_t x = Word(b, 4) - k, y = Word(b, 6) - k;
    if (x < 0 || y < 0) return {};
    return {{184, Body().u8(161).u16(Word(b, 2)).u16(static_cast<uint32_t>(x + kBias))
                       .u16(static_cast<uint32_t>(y + kBias)).u32(0).s}};
  }
  return {};
}

TSeaMessages SeaCueMessages(TSeaCue cue, int32_t own, SeaState& st, uint16_t townMap, uint16_t townX,
                            uint16_t townY) {
  const uint32_t o = static_cast<uint32_t>(own);
  switch (cue) {
    case TSeaCue::Supplies:
      return SeaAnswer(LaunchPointRequest(), own, st);
    case TSeaCue::Crew: {
      TSeaMessages out;
      if (st.Boarded) return out;
      st.HarbourMap = 0;
      Board(o, st, 2, plat::Utf8ToGbk("海燕号"), out);
      st.PendingCrew = kSeaCrewId;
      return out;
    }
    case TSeaCue::Battle: {
      if (!st.Sailing) return {};
      TSeaMessages out;
      // 破浪号 (9001) fires a 迅雷弹 at the own ship; the own first gun
      // fires a 雷火弹 back at it.
      out.push_back({kSea, Body().u8(51).u32(9001).u8(1).u16(501)
                               .u16(static_cast<uint32_t>(st.X)).u16(static_cast<uint32_t>(st.Y))
                               .u8(2).u8(2).u8(35).s});
      out.push_back({kSea, Body().u8(51).u32(o).u8(1).u16(502).u16(1600).u16(4750).u8(2).u8(1).u8(30).s});
      return out;
    }
    case TSeaCue::Sail: {
      if (st.Boarded) return {};
      st.Boarded = true;
      TSeaMessages out;
      out.push_back({kSea, Body().u8(30).u32(o).u8(1).name("飞鱼号").raw(ShipParts()).s});
      out.push_back({kSea, Body().u8(20).u8(1).u32(o).u8(10).s});  // the first gun
      SetOut(own, st, out);
      return out;
    }
    case TSeaCue::Fight: {
      if (!st.Sailing) return {};
      TSeaMessages out;
      out.push_back({kSea, Body().u8(51).u32(9001).u8(1).u16(601)
                               .u16(static_cast<uint32_t>(st.X + 40)).u16(static_cast<uint32_t>(st.Y + 30))
                               .u8(2).u8(2).u8(35).s});
      out.push_back({kSea, Body().u8(51).u32(o).u8(1).u16(602).u16(kWarshipRestX).u16(kWarshipRestY)
                               .u8(2).u8(1).u8(30).s});
      // The NPC boat 海鲨号 turns on the own ship and fires; from now on
      // the player's client drives it.
      st.Hunter = 100000012;
      out.push_back({kSea, Body().u8(102).u32(100000012).u32(o).s});
      out.push_back({kSea, Body().u8(51).u32(100000012).u8(1).u16(603)
                               .u16(static_cast<uint32_t>(st.X)).u16(static_cast<uint32_t>(st.Y))
                               .u8(1).u8(3).u8(25).s});
      return out;
    }
    case TSeaCue::Land: {
      if (!st.Boarded) return {};
      st.Hunter = 0;
      st.Sailing = false;
      st.Boarded = false;
      st.HarbourMap = 0;
      TSeaMessages out;
      out.push_back({kSea, Body().u8(82).u32(o).u8(0).s});
      out.push_back({kSea, Body().u8(19).u32(o).s});
      out.push_back({8, SceneChange(townMap, townX, townY)});
      out.push_back({49, std::string()});
      return out;
    }
  }
  return {};
}

}  // namespace testserver
