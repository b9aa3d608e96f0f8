#include "testserver/self_made_arts.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/self_made_art_pictures.h"
#include "testserver/role_data.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kArtRequest = 150, kArtMessage = 182;
constexpr uint8_t kGeneral = 4, kInvite = 5, kPreviewPair = 8, kCombination = 9, kChange = 12,
                  kChallenge = 13;
// The palm art's row in the sample attribute table: 1900..1920 in order.
constexpr uint8_t kPalmArtRow = 20;
constexpr size_t kNameBytes = 14;

std::string Msg(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

// The refusal of names on every server group: blanks, 0 and the full-width
// space.
bool RefusedName(const std::string& gbk) {
  if (gbk.empty()) return true;
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto b = static_cast<uint8_t>(gbk[i]);
    if (b < 0x80) {
      if (b == 0 || b == ' ') return true;
      continue;
    }
    if (i + 1 >= gbk.size()) return true;
    if (b == 0xA1 && static_cast<uint8_t>(gbk[i + 1]) == 0x40) return true;
    ++i;
  }
  return false;
}

}  // namespace

bool IsSelfMadeArtRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == kArtRequest &&
         static_cast<uint8_t>(body[1]) >= 4 && static_cast<uint8_t>(body[1]) <= 13;
}

std::string SelfChallengeWonBody() {
  return Msg(7) + '\x01' + '\x01';
}

std::string NewArtSetBody(uint8_t held) {
  return Msg(18) + static_cast<char>(held);
}

TSelfMadeMessages SelfMadeArtAnswer(const std::string& body, int32_t ownId, TSelfMadeState& state) {
  TSelfMadeMessages out;
  const auto sub = static_cast<uint8_t>(body[1]);
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  switch (sub) {
    case kChallenge:
      state.ChallengePending = true;
      return out;
    case kGeneral: {
      // Reference art, class, four lights, sound, name.
      if (body.size() < 2 + 2 + 1 + 4 + 1) return out;
      const std::string name = body.substr(10);
      if (RefusedName(name)) {
        out.push_back({kArtMessage, Msg(4) + '\x02'});
        return out;
      }
      const uint16_t id = state.NextArtId++;
      std::string record;
      lebytes::PutU16(record, id);
      record += static_cast<char>(kPalmArtRow);
      record += '\0';
      record += body.substr(5, 4);  // the lights
      record += body[9];            // the sound
      const std::string shown = name.substr(0, kNameBytes);
      record += static_cast<char>(shown.size());
      record += shown + std::string(kNameBytes - shown.size(), '\0');
      out.push_back({kArtMessage, Msg(4) + '\x01'});
      out.push_back({kArtMessage, Msg(16) + record});
      std::string learn = Msg(15);
      lebytes::PutU16(learn, id);
      lebytes::PutU16(learn, 1);
      out.push_back({kArtMessage, learn});
      return out;
    }
    case kCombination:
      out.push_back({kArtMessage, Msg(10) + '\x01'});
      return out;
    case kChange:
      out.push_back({kArtMessage, Msg(13) + '\x01'});
      return out;
    case kInvite:
      if (body.size() >= 6) {
        std::string answer = Msg(6);
        lebytes::PutU32(answer, lebytes::U32(p, 2));
        answer += '\x02';
        out.push_back({kArtMessage, answer});
      }
      return out;
    case kPreviewPair:
      // Partner id, four lights, sound: announced to the creator.
      if (body.size() >= 2 + 4 + 5) {
        std::string preview = Msg(9);
        lebytes::PutU32(preview, static_cast<uint32_t>(ownId));
        lebytes::PutU32(preview, 0);
        preview += body.substr(6, 5);
        out.push_back({kArtMessage, preview});
      }
      return out;
    default:
      return out;
  }
}

std::string SetOneRoleBody(const SampleRole& role) {
  SampleRole r = role;
  RoleAttributes& a = r.Attributes;
  a.Fame = 2000;
  a.Base[2] = 45;  // comprehension
  a.LearnPoints = 65200;
  a.Skills[5].Level = 60;   // the basic inner power
  a.Skills[11].Level = 60;  // fist fighting: the palm
  a.EquippedKongfu[11] = static_cast<uint16_t>(sampledata::kSamplePalmArt);
  a.Kongfu[a.KongfuCount] = {0, 70, 7000, static_cast<uint16_t>(sampledata::kSamplePalmArt)};
  ++a.KongfuCount;
  return BuildRoleDataBody(r);
}

std::string ArtRecordBody() {
  std::string body(1, '\x05');
  // The palm art and a sabre art the role knows, and one it has lost.
  for (const auto& [id, level] :
       {std::pair<uint16_t, uint16_t>{1920, 90}, {1900, 40}, {2206, 75}}) {
    lebytes::PutU16(body, id);
    lebytes::PutU16(body, level);
  }
  return body;
}

void TestServer::SendSelfMadeStart() {
  SendToClient(29, SetOneRoleBody(OwnSampleRecord()));
  SendToClient(182, NewArtSetBody(0));
}

}  // namespace testserver
