#include "testserver/service_answers.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "net/net_common.h"

namespace testserver {

namespace {

constexpr uint8_t kServiceFamily = 185, kHousingFamily = 188;

struct TServiceReader {
  const std::string& b;
  size_t at = 2;  // after the code and the sub-code
  size_t left() const { return at < b.size() ? b.size() - at : 0; }
  uint8_t u8() { return at < b.size() ? static_cast<uint8_t>(b[at++]) : 0; }
  uint16_t u16() {
    const uint16_t lo = u8();
    return static_cast<uint16_t>(lo | u8() << 8);
  }
  std::string str8() {
    const size_t n = std::min<size_t>(u8(), left());
    std::string s = b.substr(at, n);
    at += n;
    return s;
  }
};

void EnsureRole(const SampleRole& role, TServiceState& s) {
  if (s.HasRole) return;
  s.HasRole = true;
  s.Money = role.Attributes.Money;
  s.Items = role.Items;
  s.Jewels = SampleJewels();
}

// Takes n pieces of the item from the role's items; false (nothing taken)
// when it holds fewer.
bool TakeItems(TServiceState& s, uint16_t code, int32_t n) {
  const auto held = std::count_if(s.Items.begin(), s.Items.end(),
                                  [code](const RoleItem& i) { return i.Code == code; });
  if (n <= 0 || held < n) return false;
  for (int32_t k = 0; k < n; ++k)
    s.Items.erase(std::find_if(s.Items.begin(), s.Items.end(),
                               [code](const RoleItem& i) { return i.Code == code; }));
  return true;
}

std::string ServiceSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

std::string JewelBody(const TServiceState& s) {
  TNetCommon_Write w;
  w.WriteByte(79);
  for (const auto& [item, count] : s.Jewels) {
    w.WriteWord(item);
    w.WriteByte(count);
  }
  return w.Data();
}

std::string NamesBody(const TServiceState& s) {
  TNetCommon_Write w;
  w.WriteByte(53);
  for (const std::string& n : s.Authorised) {
    w.WriteByte(static_cast<uint8_t>(n.size()));
    w.WriteRaw(n);
  }
  return w.Data();
}

// The role's data (29) with the given items first: the role data lists
// each bag in order, so they take their bags' first cells whatever the
// bags held before.
std::string RoleDataWithFirst(const SampleRole& role, TServiceState& s,
                              const std::vector<uint16_t>& first) {
  SampleRole listed = role;
  std::vector<RoleItem> items;
  for (uint16_t code : first) items.push_back({code, 0, 200});
  items.insert(items.end(), role.Items.begin(), role.Items.end());
  listed.Items = std::move(items);
  s.Items = listed.Items;
  return BuildRoleDataBody(listed);
}

}  // namespace

const std::string kSampleTeachingIntro =
    "\xb5\xb6\xb7\xa8\xc4\xda\xb9\xa6\xa3\xac\xc7\xe3\xc4\xd2\xcf\xe0\xca\xda";

std::vector<std::pair<uint16_t, uint8_t>> SampleJewels() {
  return {{59201, 3}, {59202, 1}};
}

bool IsServiceRequest(const std::string& body) {
  if (body.size() < 2) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  if (code == 153)
    return sub == 20 || sub == 36 || sub == 37 || sub == 38 || sub == 39 || sub == 44;
  if (code == 158) return sub == 43 || sub == 47 || sub == 63 || sub == 65 || sub == 66;
  return false;
}

TServiceMessages ServiceAnswer(const std::string& body, const SampleRole& role, TServiceState& s) {
  EnsureRole(role, s);
  TServiceMessages out;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  TServiceReader r{body};
  if (code == 153) {
    switch (sub) {
      case 20: {  // the master's own teaching, asked with his own id
        if (r.left() < 4) break;
        const uint16_t lo = r.u16();
        const int32_t id = static_cast<int32_t>(lo | static_cast<uint32_t>(r.u16()) << 16);
        if (id != role.RoleId) break;
        TNetCommon_Write arts;
        arts.WriteByte(12);
        for (const auto& [art, level] : kSampleTeaching) {
          arts.WriteWord(art);
          arts.WriteWord(level);
        }
        out.emplace_back(kServiceFamily, arts.Data());
        out.emplace_back(kServiceFamily, ServiceSub(15) + kSampleTeachingIntro);
        break;
      }
      case 39: {  // the fee of one piece
        TNetCommon_Write w;
        w.WriteByte(37);
        w.WriteWord(r.u16());
        w.WriteInt32(kSampleServiceFee);
        out.emplace_back(kServiceFamily, w.Data());
        break;
      }
      case 37: {  // stored: rows of code, value, grade and a count byte
        // Each stored row is told as the bank's store result (40, 0), which
        // takes the pieces out of the bag.
        while (r.left() >= 6) {
          const uint16_t item = r.u16();
          const uint16_t value = r.u16();
          const uint8_t grade = r.u8();
          const uint8_t n = r.u8();
          const uint32_t fee = static_cast<uint32_t>(kSampleServiceFee) * n;
          if (s.Money < fee || !TakeItems(s, item, n)) break;
          s.Money -= fee;
          TNetCommon_Write w;
          w.WriteByte(0);
          w.WriteWord(item);
          w.WriteWord(value);
          w.WriteWord(n);
          w.WriteUInt32(s.Money);
          w.WriteByte(grade);
          out.emplace_back(40, w.Data());
        }
        break;
      }
      case 36: {  // the application: the price and a code
        const std::string code8 = r.str8();
        if (s.SafeBoxRented || s.Money < kSafeBoxPrice) break;
        s.Money -= kSafeBoxPrice;
        s.SafeBoxRented = true;
        s.SafeBoxCode = code8;
        break;
      }
      case 38:
      case 44: {  // a withdrawal or the rent's end, with the code
        const std::string given = r.str8();
        if (!s.SafeBoxRented || given != s.SafeBoxCode) break;
        if (sub == 44) {
          s.SafeBoxRented = false;
          s.SafeBoxCode.clear();
        }
        break;
      }
      default:
        break;
    }
    return out;
  }
  switch (sub) {
    case 47:
      out.emplace_back(kHousingFamily, NamesBody(s));
      break;
    case 43: {  // 1 grants, 2 withdraws a name
      const uint8_t op = r.u8();
      const std::string name = body.substr(std::min(body.size(), size_t{3}));
      auto at = std::find(s.Authorised.begin(), s.Authorised.end(), name);
      if (op == 1 && at == s.Authorised.end() && s.Authorised.size() < 5 && !name.empty())
        s.Authorised.push_back(name);
      if (op == 2 && at != s.Authorised.end()) s.Authorised.erase(at);
      break;
    }
    case 63:  // a wish on an empty lantern
      out.emplace_back(kHousingFamily, ServiceSub(76) + ServiceSub(r.u8()));
      break;
    case 65:
    case 66: {
      const uint16_t item = r.u16();
      const uint8_t n = r.u8();
      auto at = std::find_if(s.Jewels.begin(), s.Jewels.end(),
                             [item](const auto& j) { return j.first == item; });
      if (sub == 65 && n > 0) {
        if (at == s.Jewels.end() && s.Jewels.size() < 30 && TakeItems(s, item, n))
          s.Jewels.emplace_back(item, n);
        else if (at != s.Jewels.end() && at->second + n <= 5 && TakeItems(s, item, n))
          at->second = static_cast<uint8_t>(at->second + n);
      } else if (sub == 66 && at != s.Jewels.end() && n > 0 && n <= at->second) {
        at->second = static_cast<uint8_t>(at->second - n);
        for (int k = 0; k < n; ++k) s.Items.push_back({item, 0, 0});
        if (at->second == 0) s.Jewels.erase(at);
      }
      break;
    }
    default:
      break;
  }
  return out;
}

TServiceMessages ServiceCueMessages(TServiceCue cue, const SampleRole& role, TServiceState& s) {
  EnsureRole(role, s);
  switch (cue) {
    case TServiceCue::KeeperStorage:
      return {{kServiceFamily, ServiceSub(40)}};
    case TServiceCue::SafeBoxApply: {
      // The player first takes the box's price out of the bank (38/1), so
      // that the application finds the money in the purse.
      TNetCommon_Write w;
      w.WriteByte(1);
      w.WriteInt32(static_cast<int32_t>(kSafeBoxCuePurse));
      w.WriteInt32(static_cast<int32_t>(kSafeBoxCuePurse));
      s.Money = kSafeBoxCuePurse;
      return {{38, w.Data()}, {kServiceFamily, ServiceSub(34)}};
    }
    case TServiceCue::JewelBox:
      return {{kHousingFamily, JewelBody(s)}};
    case TServiceCue::SafeBoxRent: {
      TNetCommon_Write w;
      w.WriteByte(39);
      w.WriteInt32(10000);
      return {{kServiceFamily, w.Data()}};
    }
    case TServiceCue::Kiosks:
      return {{29, RoleDataWithFirst(role, s, {std::begin(kCueKiosks), std::end(kCueKiosks)})}};
    case TServiceCue::PortableStall:
      return {{29, RoleDataWithFirst(role, s, {kCuePortableStall})}};
    case TServiceCue::PorterGoods:
      return {{29, RoleDataWithFirst(role, s,
                                     std::vector<uint16_t>(kPorterStack, kCuePorterGoods))}};
    case TServiceCue::Snowballs:
      return {{29, RoleDataWithFirst(role, s,
                                     std::vector<uint16_t>(kCueSnowballCount, kCueSnowball))}};
    case TServiceCue::SnowballsBack:
      return {{29, RoleDataWithFirst(role, s, {})}};
    case TServiceCue::StrongRole: {
      SampleRole strong = role;
      strong.Attributes.Base[0] = kCueStrongArm;
      s.Items = strong.Items;
      return {{29, BuildRoleDataBody(strong)}};
    }
    case TServiceCue::RetreatMaster:
    case TServiceCue::SharkKeeper:
      return {};  // the server itself sends these
  }
  return {};
}

bool TServiceShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TServiceCue> kOptions[] = {
      {"--keeper-storage-on-shot", TServiceCue::KeeperStorage},
      {"--safe-box-on-shot", TServiceCue::SafeBoxApply},
      {"--jewel-box-on-shot", TServiceCue::JewelBox},
      {"--safe-box-rent-on-shot", TServiceCue::SafeBoxRent},
      {"--kiosks-on-shot", TServiceCue::Kiosks},
      {"--retreat-master-on-shot", TServiceCue::RetreatMaster},
      {"--portable-stall-on-shot", TServiceCue::PortableStall},
      {"--strong-role-on-shot", TServiceCue::StrongRole},
      {"--shark-keeper-on-shot", TServiceCue::SharkKeeper},
      {"--porter-goods-on-shot", TServiceCue::PorterGoods},
      {"--snowball-bag-on-shot", TServiceCue::Snowballs},
      {"--snowball-bag-end-on-shot", TServiceCue::SnowballsBack}};
  return ParseFrom(kOptions, option, value);
}

const char* TServiceShotCues::Usage() {
  return "  --keeper-storage-on-shot FILE  the storage keeper's window opens once FILE exists\n"
         "  --safe-box-on-shot FILE  the safe box's application asks its code once FILE exists\n"
         "  --jewel-box-on-shot FILE  the treasure box opens with its contents once FILE exists\n"
         "  --safe-box-rent-on-shot FILE  the safe box's rent falls due once FILE exists\n"
         "  --kiosks-on-shot FILE  the portable bank, express and escort kiosks fill bag 3's first\n"
         "                         cells once FILE exists\n"
         "  --retreat-master-on-shot FILE  the player stands before the retreat master once FILE\n"
         "                                 exists\n"
         "  --portable-stall-on-shot FILE  the portable stall item fills bag 4's first cell and\n"
         "                                 the stalls are told again once FILE exists\n"
         "  --strong-role-on-shot FILE  the role's data again with a load well above what it\n"
         "                              carries once FILE exists\n"
         "  --shark-keeper-on-shot FILE  the player gets a shark and stands before the shark\n"
         "                               keeper once FILE exists\n"
         "  --porter-goods-on-shot FILE  a porter's stack of iron ore fills bag 4's first cells\n"
         "                               once FILE exists\n"
         "  --snowball-bag-on-shot FILE  the player stands at the town's entry with snowballs in\n"
         "                               bag 4's first cells once FILE exists\n"
         "  --snowball-bag-end-on-shot FILE  the role's items as the sample has them, without the\n"
         "                                   snowballs left over, once FILE exists\n";
}

}  // namespace testserver
