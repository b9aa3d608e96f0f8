#include "net/role_sync_info.h"

#include <algorithm>

#include "net/net_common.h"

std::vector<ExchangeEntry> ExchangeList;
std::vector<THobb_Bracket> MallBrackets;
std::vector<THobb_Bulletin> MallBulletins;

int ExchangeListCount() {
  return static_cast<int>(ExchangeList.size());
}

void ClearSyncLists() {
  ExchangeList.clear();
  MallBrackets.clear();
  MallBulletins.clear();
}

namespace {

// Every bracket, series and item takes at least four bytes of the body (two
// counts or two values), so a count larger than a quarter of what is left
// cannot be real; bounding it keeps ten bytes from asking for billions of
// empty items.
size_t BoundedCount(uint32_t count, const std::string& body, const TNetCommon_Read& r) {
  const int64_t left = static_cast<int64_t>(body.size()) - (r.Pos() - 1);
  const size_t fit = left > 0 ? static_cast<size_t>(left) / 4 : 0;
  return std::min<size_t>(count, fit);
}

std::string MallName(TNetCommon_Read& r) {
  std::string s = r.ReadString();
  if (s.size() > kMallNameMax) s.resize(kMallNameMax);
  return s;
}

void BuildSyncRequest(uint8_t sub, std::string& out) {
  TNetCommon_Write w;
  w.Clear();
  w.WriteByte(kSyncRequestCode);
  w.WriteByte(kSyncRequestSub);
  w.WriteByte(sub);
  out = w.GetData();
}

}  // namespace

void TRole_SyncInfo::DecodeExchangeList(const std::string& body) {
  if (body.empty()) return;
  TNetCommon_Read r;
  r.SetData(body, 1);
  // The count is 16-bit, so even a cut-short body asks for little: its
  // missing entries read as zeros.
  ExchangeList.resize(r.ReadWord());
  for (ExchangeEntry& e : ExchangeList) {
    e.ItemNo = r.ReadWord();
    e.Points = r.ReadWord();
  }
  ExchangeListReceived = 1;
}

void TRole_SyncInfo::DecodeMallCatalogue(const std::string& body) {
  if (body.empty()) return;
  TNetCommon_Read r;
  r.SetData(body, 1);
  const uint8_t brackets = r.ReadByte();
  MallBrackets.resize(BoundedCount(brackets, body, r));
  for (THobb_Bracket& b : MallBrackets) {
    b.Name = MallName(r);
    const uint16_t series = r.ReadWord();
    b.Series.resize(BoundedCount(series, body, r));
    for (THobb_Series& s : b.Series) {
      s.Name = MallName(r);
      const uint16_t items = r.ReadWord();
      s.Items.resize(BoundedCount(items, body, r));
      for (MallItem& it : s.Items) {
        it.ItemNo = r.ReadWord();
        it.Price = r.ReadWord();
      }
    }
  }
  MallCatalogueReceived = 1;
}

void TRole_SyncInfo::BuildExchangeListRequest(std::string& out) {
  BuildSyncRequest(kSyncExchangeList, out);
}

void TRole_SyncInfo::BuildMallCatalogueRequest(std::string& out) {
  BuildSyncRequest(kSyncMallCatalogue, out);
}
