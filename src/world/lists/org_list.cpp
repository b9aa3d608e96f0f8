// The organisation list, its headquarters owners, and the callbacks that
// finish the organisation commands.
#include <algorithm>
#include <cctype>

#include "graphics/caches/qel_cache_pic_db.h"
#include "foundation/util/string_utils.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/lists/hq_pictures.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/world_services.h"

static_assert(kHqPictureNames.size() == Tqel_OrgManager::kHeadquarters + 1);

namespace {

constexpr int32_t kPostBySlot[Tqel_Organization::kMembers] = {1, 2, 2, 3, 3, 3, 3, 4,
                                                              4, 4, 4, 4, 4, 4, 4};
constexpr const char* kOrgDialogSeparator = "@#@";
// Names of 8 double-byte characters at most.
constexpr size_t kOrgNameMaxBytes = 16;
// The bid board numbers that may be sent ("9 or less": the extra owner's
// board is the ninth).
constexpr uint8_t kLastBidBoard = 9;

const Tqel_Player* ListedPlayer(const std::string& name) {
  if (!qel_Players) return nullptr;
  return qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name));
}

int32_t OwnRoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}
uint16_t OwnOrgId() {
  return qel_Role1 ? qel_Role1->GetOrgId() : 0;
}

constexpr std::string_view kOrgBlanks = " \t\r\n";

// GBK text with full-width spaces turned into spaces, trimmed.
std::string TrimmedName(const std::string& text) {
  const std::string wide = plat::Utf8ToGbk("\u3000");
  std::string s;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, wide.size(), wide) == 0) {
      s += ' ';
      i += wide.size();
    } else if (static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size()) {
      s += text.substr(i, 2);
      i += 2;
    } else {
      s += text[i++];
    }
  }
  return TrimChars(s, kOrgBlanks);
}

}  // namespace

bool SplitOrgDialogAnswer(const std::string& text, std::string& name, std::string& value) {
  const size_t sep = text.find(kOrgDialogSeparator);
  if (sep == std::string::npos || sep == 0 || sep > 4) return false;
  size_t n = 0;
  for (size_t i = 0; i < sep; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    n = n * 10 + static_cast<size_t>(text[i] - '0');
  }
  const size_t start = sep + 3;
  // The length must fit the text it names.
  if (n > text.size() - start) return false;
  name = text.substr(start, n);
  value = text.substr(start + n);
  return true;
}

void Tqel_Organization::ReadRecord(std::string& body) {
  TNetMsgReader r(body);
  std::array<int32_t, kMembers> members{};
  for (int32_t& id : members) id = r.ReadInt32();
  const std::string name = r.ReadString8();
  FMembers = members;
  std::copy(std::begin(kPostBySlot), std::end(kPostBySlot), FPosts.begin());
  FName.Assign(name);
  body.erase(0, body.size() - r.Remaining());
}

int32_t Tqel_Organization::GetMemberPost(int32_t roleId) const {
  for (size_t i = 0; i < FMembers.size(); ++i)
    if (FMembers[i] == roleId) return FPosts[i];
  return -1;
}

Tqel_OrgManager::Tqel_OrgManager() : FOrgs(kMaxOrgs) {
  for (size_t i = 0; i < FHqPictures.size(); ++i)
    FHqPictures[i] = UiPicIndex(kHqPictureNames[i]);
}

Tqel_OrgManager::~Tqel_OrgManager() = default;

int Tqel_OrgManager::IndexOfOrg(int16_t orgId) const {
  for (int i = 0; i < FListEnd; ++i)
    if (FOrgs[static_cast<size_t>(i)] && FOrgs[static_cast<size_t>(i)]->FOrgId == orgId) return i;
  return -1;
}

int Tqel_OrgManager::AddOrg(int16_t orgId) {
  int index = -1;
  if (FUsedCount == FListEnd) {
    if (FListEnd >= kMaxOrgs) return -1;
    index = FListEnd++;
  } else {
    for (int i = 0; i < FListEnd && index < 0; ++i)
      if (!FOrgs[static_cast<size_t>(i)]) index = i;
    if (index < 0) return -1;
  }
  auto record = std::make_unique<Tqel_Organization>();
  record->FOrgId = orgId;
  FOrgs[static_cast<size_t>(index)] = std::move(record);
  ++FUsedCount;
  return index;
}

void Tqel_OrgManager::RemoveOrg(int16_t orgId) {
  const int index = IndexOfOrg(orgId);
  if (index < 0) return;
  FOrgs[static_cast<size_t>(index)].reset();
  --FUsedCount;
  while (FListEnd > 0 && !FOrgs[static_cast<size_t>(FListEnd - 1)]) --FListEnd;
}

Tqel_Organization* Tqel_OrgManager::GetOrg(int index) const {
  if (index < 0 || index >= kMaxOrgs) return nullptr;
  return FOrgs[static_cast<size_t>(index)].get();
}

std::string Tqel_OrgManager::OrgName(uint16_t orgId) const {
  const Tqel_Organization* org = GetOrg(IndexOfOrg(static_cast<int16_t>(orgId)));
  return org ? org->FName.Text() : std::string();
}

int32_t Tqel_OrgManager::GetOwnOrgPost() const {
  const Tqel_Organization* org = GetOrg(IndexOfOrg(static_cast<int16_t>(OwnOrgId())));
  return org ? org->GetMemberPost(OwnRoleId()) : -1;
}

void Tqel_OrgManager::ReadHqOwners(TNetMsgReader& body) {
  const size_t n = std::min<size_t>(body.ReadByte(), FHqOwners.size());
  for (size_t i = 0; i < n && body.Remaining() >= 2; ++i) FHqOwners[i] = body.ReadInt16();
  if (body.Remaining() >= 2) FExtraOwner = body.ReadInt16();
  body.ReadRest();
}

void Tqel_OrgManager::OnNominateName(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqel_Player* p = ListedPlayer(text);
  if (!p) return PostNoticeUtf8("此人目前不在线上");
  if (qel_MsgSender) qel_MsgSender->SendCode68(static_cast<uint32_t>(p->FRoleId));
}

void Tqel_OrgManager::OnCreateOrgName(bool ok, const std::string& text) {
  if (!ok) return;
  if (qel_StageValueService && qel_StageValueService->HasForbiddenWord(text)) {
    qel_StageValueService->ShowMessageDialog(plat::Utf8ToGbk("请输入正确名称"));
    return;
  }
  if (TrimmedName(text).empty()) return PostNoticeUtf8("组织名字不能空白");
  if (text.size() > kOrgNameMaxBytes) return PostNoticeUtf8("名字不能超过8个字");
  if (qel_MsgSender) qel_MsgSender->SendCode69(text);
}

void Tqel_OrgManager::OnHandOverName(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqel_Player* p = ListedPlayer(text);
  if (!p) return PostNoticeUtf8("此人目前不在线上");
  if (p->FRoleId == OwnRoleId()) return PostNoticeUtf8("你已经是帮主了");
  if (qel_MsgSender) qel_MsgSender->SendCode71(static_cast<uint32_t>(p->FRoleId));
}

void Tqel_OrgManager::OnWithdrawAmount(bool ok, uint32_t amount) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode73Sub1(amount);
}

void Tqel_OrgManager::OnDonateAmount(bool ok, uint32_t amount) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode73Sub2(amount);
}

void Tqel_OrgManager::OnRecruitName(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqel_Player* p = ListedPlayer(text);
  if (!p) return PostNoticeUtf8("此人目前不在线上");
  if (p->FOrgId != 0) return PostNoticeUtf8("此人已被招收");
  PostNoticeUtf8("招收讯息已送出");
  if (qel_MsgSender) qel_MsgSender->SendCode78(static_cast<uint32_t>(p->FRoleId));
}

void Tqel_OrgManager::OnInvitationAnswer(bool ok, const std::string& inviterName) {
  const Tqel_Player* p = ListedPlayer(inviterName);
  if (!p) return;
  if (qel_MsgSender) qel_MsgSender->SendCode79(ok ? 1 : 0, static_cast<uint32_t>(p->FRoleId));
}

void Tqel_OrgManager::OnAppointRank(bool ok, const std::string& text) {
  if (!ok) return;
  std::string name, value;
  if (!SplitOrgDialogAnswer(text, name, value)) return;
  if (name.empty()) return PostNoticeUtf8("姓名不能空白");
  const std::string trimmed = TrimChars(value, kOrgBlanks);
  if (trimmed.empty()) return PostNoticeUtf8("位阶不能空白");
  if (value[0] < '2' || value[0] > '5') return PostNoticeUtf8("请输入2~5数字");
  const auto rank = static_cast<uint8_t>(value[0] - '0');
  const Tqel_Player* p = ListedPlayer(name);
  if (!p) {
    FPendingRankName = name;
    if (qel_MsgSender) qel_MsgSender->SendCode72(0, rank, name);
    return;
  }
  if (p->FRoleId == OwnRoleId()) return PostNoticeUtf8("帮主可以让位，位阶不能改变");
  if (p->FOrgId == OwnOrgId() && p->FOrgId != 0) {
    if (qel_MsgSender)
      qel_MsgSender->SendCode72(static_cast<uint32_t>(p->FRoleId), rank, std::string());
    return;
  }
  PostNoticeUtf8("此人不是帮内人");
}

void Tqel_OrgManager::OnGrantTitle(bool ok, const std::string& text) {
  if (!ok) return;
  std::string name, value;
  if (!SplitOrgDialogAnswer(text, name, value)) return;
  if (name.empty()) return PostNoticeUtf8("姓名不能空白");
  if (name.size() > kOrgNameMaxBytes) return PostNoticeUtf8("不可超过八个字");
  if (TrimChars(value, kOrgBlanks).empty()) return PostNoticeUtf8("封号不能空白");
  const Tqel_Player* p = ListedPlayer(name);
  if (!p) return PostNoticeUtf8("此人目前不在线上");
  if (p->FOrgId != OwnOrgId() || p->FOrgId == 0) return PostNoticeUtf8("此人不是帮内人");
  const Tqel_Organization* org = GetOrg(IndexOfOrg(static_cast<int16_t>(OwnOrgId())));
  if (!org || org->GetMemberPost(p->FRoleId) < 0) return PostNoticeUtf8("此人位阶太低，不足封号");
  if (qel_MsgSender) qel_MsgSender->SendCode77(static_cast<uint32_t>(p->FRoleId), value);
}

void Tqel_OrgManager::OnRankListChoice(bool ok, const std::string& action) {
  if (ok && action == "ViewRank" && qel_MsgSender) qel_MsgSender->SendOrgRankRuleQuery(2);
}

void Tqel_OrgManager::OnRuleListChoice(bool ok, const std::string& action) {
  if (!ok) return;
  if (action == "ViewRule") {
    if (qel_Role1 && qel_Role1->TakeActionSlot() && qel_MsgSender)
      qel_MsgSender->SendOrgRankRuleQuery(3);
  } else if (action == "ChangeRank" && qel_StageValueService) {
    Tqel_OrgManager* self = this;
    qel_StageValueService->AskRankDialog([self](bool yes, const std::string& text) {
      if (qel_Orgs == self) self->OnAppointRank(yes, text);
    });
  }
}

void Tqel_OrgManager::OnHqBidAmount(bool ok, int64_t amount) {
  if (!ok || amount <= 0 || FSelectedHq > kLastBidBoard) return;
  if (qel_MsgSender) qel_MsgSender->SendCode146(2, FSelectedHq, amount);
}
