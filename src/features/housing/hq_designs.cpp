// Saved headquarters designs: on the grounds 9606..9613 the editing player
// keeps up to ten designs per ground on the local disk and loads one into
// the editor. The file holds the names first, then the designs; a design is
// the transferable objects of an edit layout (the built-in ones never).
#include <algorithm>
#include <cstdio>
#include <functional>

#include "features/housing/pelk_kdraw.h"
#include "features/housing/pelk_zone_forms.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

namespace {

constexpr size_t kNameBytes = 33;
constexpr size_t kNameText = 32;
constexpr int kGrounds = 9;  // 9606..9614 by the file's layout; 9606..9613 in use
constexpr int kPlaces = 10;
constexpr size_t kNamesBytes = kNameBytes * kGrounds * kPlaces;  // 2970
constexpr size_t kEntryBytes = 6;
constexpr size_t kDesignBytes = kEntryBytes * kHQLayoutEntries;  // 9000
constexpr size_t kFileBytes = kNamesBytes + kDesignBytes * kGrounds * kPlaces;
constexpr const char* kDesignFile = "prlfile\\Altar.dat";

const char* const kGroundNames[8] = {"破军", "贪狼", "天魁", "艮山", "巽风", "光明顶", "大燕城", "五毒城"};

int GroundIndex() {
  const int32_t m = OwnMapNumber();
  return m >= 9606 && m <= 9613 ? static_cast<int>(m - 9606) : -1;
}

size_t NameAt(int ground, int place) {
  return kNameBytes * static_cast<size_t>(10 * ground + place);
}

size_t DesignAt(int ground, int place) {
  return kNamesBytes + kDesignBytes * static_cast<size_t>(10 * ground + place);
}

std::string DefaultDesigns() {
  std::string bytes(kFileBytes, '\0');
  const std::string name = plat::Utf8ToGbk("清除总坛布置");
  for (int g = 0; g < kGrounds; ++g)
    for (int p = 0; p < kPlaces; ++p) {
      const size_t at = NameAt(g, p);
      bytes[at] = static_cast<char>(name.size());
      bytes.replace(at + 1, name.size(), name);
    }
  return bytes;
}

// One design entry, checked: a kind the store knows and a cell on the grid.
bool ReadDesignEntry(const std::string& bytes, size_t at, int& kind, int& x, int& y) {
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data()) + at;
  kind = static_cast<int16_t>(lebytes::U16(b, 0));
  x = static_cast<int16_t>(lebytes::U16(b, 2));
  y = static_cast<int16_t>(lebytes::U16(b, 4));
  return kind >= 1 && kind < kHQKinds && x >= 0 && x < kHQGrid && y >= 0 && y < kHQGrid;
}

}  // namespace

void TPelk_ZoneWorkForm::LoadDesigns() {
  FDesigns = DefaultDesigns();
  FDesignPlace = -1;
  std::string bytes;
  const std::string path = plat::ResolvePath(qel_SharePath + kDesignFile);
  if (!plat::FileExists(path)) return;
  if (!plat::ReadWholeFile(path, bytes) || bytes.size() != kFileBytes) {
    WriteErrorLogLine(std::string(kDesignFile) + ": " + std::to_string(bytes.size()) +
                      " bytes instead of " + std::to_string(kFileBytes) +
                      "; the saved designs are not used");
    return;
  }
  FDesigns = bytes;
}

std::string TPelk_ZoneWorkForm::DesignName(int ground, int place) const {
  if (ground < 0 || ground >= kGrounds || place < 0 || place >= kPlaces) return std::string();
  const size_t at = NameAt(ground, place);
  const size_t len = std::min<size_t>(static_cast<uint8_t>(FDesigns[at]), kNameText);
  return FDesigns.substr(at + 1, len);
}

bool TPelk_ZoneWorkForm::ChooserOpen() const {
  return qel_ChooseForm != nullptr && qel_ChooseForm->Visible;
}

namespace {

void OpenChooser(TPelk_ZoneWorkForm& form, const char* title, int variant) {
  const int g = GroundIndex();
  if (g < 0 || !qel_KDraw) return;
  form.FDesignPlace = -1;
  qel_KDraw->FEditMode = 0;
  TB_ChooseForm* c = TB_ChooseForm::EnsureCreated();
  c->Ask(plat::Utf8ToGbk(std::string(title) + kGroundNames[g]),
         [&form](uint8_t ok, int32_t place) { form.DesignChosen(ok == 1, place); });
  for (int p = 0; p < 5; ++p) qel_LayoutRecordNames[static_cast<size_t>(p)] = form.DesignName(g, p);
  c->SetupRecordMode(variant, [&form](int32_t place) { form.DesignPicked(place); });
  for (int p = 5; p < kPlaces; ++p) c->AddChoice(form.DesignName(g, p));
  // The names are kept as typed: shown as they are, with no script
  // conversion on the way.
  c->Box->List->OnSelect = [c, &form] {
    c->Box->SetText(c->Box->List->SelectedText);
    form.DesignPicked(c->Box->List->SelectedIndex);
  };
}

}  // namespace

void TPelk_ZoneWorkForm::SaveDesignClick() {
  if (ChooserOpen() || !qel_KDraw) return;
  qel_KDraw->SetPaletteMode(4);
  OpenChooser(*this, "储存总坛布置:", 1);
}

void TPelk_ZoneWorkForm::LoadDesignClick() {
  if (ChooserOpen() || !qel_KDraw) return;
  qel_KDraw->SetPaletteMode(5);
  OpenChooser(*this, "读取总坛布置:", 2);
}

void TPelk_ZoneWorkForm::DesignPicked(int32_t place) {
  const int g = GroundIndex();
  if (g < 0 || place < 0 || place >= kPlaces || !qel_KDraw) return;
  const std::string name = DesignName(g, place);
  if (qel_KDraw->PaletteMode() == 4) {
    if (qel_ChooseForm && qel_ChooseForm->NameEditor) qel_ChooseForm->NameEditor->SetText(name);
  } else if (qel_KDraw->PaletteMode() == 5) {
    if (qel_ChooseForm && qel_ChooseForm->RedLabel) {
      qel_ChooseForm->RedLabel->SetCaption(name);
      qel_ChooseForm->RedLabel->SetLeft(127 - 4 * static_cast<int32_t>(name.size()));
    }
    ComputeDesignStock(g, place);
    ShowMaterials();
  }
  FDesignPlace = place;
}

void TPelk_ZoneWorkForm::DesignChosen(bool ok, int32_t place) {
  // The chooser finds its place by the name shown, and every unsaved
  // design has the same name: the place picked in the list wins.
  if (FDesignPlace < 0 && place >= 0 && place < kPlaces) FDesignPlace = place;
  if (ok) {
    SaveOrApplyDesign();
  } else if (qel_KDraw && qel_KDraw->PaletteMode() == 5) {
    RefreshPalette();
  }
}

void TPelk_ZoneWorkForm::ComputeDesignStock(int ground, int place) {
  FDesignStock.fill(0);
  TPelk_KDraw* d = qel_KDraw;
  if (!d) return;
  THQObjectGroups& groups = d->Groups();
  size_t line = 0;
  for (THQGroupSet set : {THQGroupSet::A, THQGroupSet::B, THQGroupSet::C})
    for (const THQModelGroup& g : groups.Rows(set))
      if (line < FDesignStock.size()) FDesignStock[line++] = g.Stock;
  for (const FurnitureEntry& e : d->Store().Edit()) AdjustHQDesignStock(e.Kind, +1);
  if (ground < 0 || ground >= kGrounds || place < 0 || place >= kPlaces) return;
  const size_t at = DesignAt(ground, place);
  for (int j = 0; j < kHQLayoutEntries; ++j) {
    int kind = 0, x = 0, y = 0;
    if (ReadDesignEntry(FDesigns, at + kEntryBytes * static_cast<size_t>(j), kind, x, y))
      AdjustHQDesignStock(kind, -1);
  }
}

void TPelk_ZoneWorkForm::AdjustHQDesignStock(int kind, int delta) {
  TPelk_KDraw* d = qel_KDraw;
  if (!d || kind <= 0) return;
  size_t at = 0;
  for (THQGroupSet set : {THQGroupSet::A, THQGroupSet::B, THQGroupSet::C})
    for (const THQModelGroup& g : d->Groups().Rows(set)) {
      if (g.FirstKind == kind && at < FDesignStock.size())
        FDesignStock[at] = static_cast<int16_t>(FDesignStock[at] + delta);
      ++at;
    }
}

void TPelk_ZoneWorkForm::ShowMaterials() {
  FList->Clear();
  const THQGroupSet set = HQGroupSetNow();
  const int first = set == THQGroupSet::A ? 0 : set == THQGroupSet::B ? kHQSetARows : kHQSetARows + kHQSetBRows;
  const int rows = set == THQGroupSet::A   ? kHQSetARows
                   : set == THQGroupSet::B ? kHQSetBNamed
                   : set == THQGroupSet::C ? kHQSetCRows
                                           : 0;
  for (int i = 0; i < rows; ++i)
    FList->AddItem(HQPaddedLine(HQGroupName(set, i), 12, FDesignStock[static_cast<size_t>(first + i)]));
}

void TPelk_ZoneWorkForm::SaveOrApplyDesign() {
  TPelk_KDraw* d = qel_KDraw;
  const int g = GroundIndex();
  const int p = FDesignPlace;
  if (!d || g < 0 || p < 0 || p >= kPlaces) return;
  TPelk_KBuildingNPC& store = d->Store();
  const size_t at = DesignAt(g, p);
  if (d->PaletteMode() == 4) {
    std::string design(kDesignBytes, '\0');
    size_t j = 0;
    for (int i = 0; i < kHQLayoutEntries; ++i) {
      if (!store.IsTransferableHQEntry(i)) continue;
      const FurnitureEntry& e = store.Edit()[static_cast<size_t>(i)];
      std::string entry;
      lebytes::PutU16(entry, static_cast<uint16_t>(e.Kind));
      lebytes::PutU16(entry, e.X);
      lebytes::PutU16(entry, e.Y);
      design.replace(kEntryBytes * j++, kEntryBytes, entry);
    }
    std::string name = qel_ChooseForm && qel_ChooseForm->NameEditor ? qel_ChooseForm->NameEditor->Text
                                                                    : std::string();
    if (name.size() > kNameText) name.resize(kNameText);
    std::string field(kNameBytes, '\0');
    field[0] = static_cast<char>(name.size());
    field.replace(1, name.size(), name);
    FDesigns.replace(NameAt(g, p), kNameBytes, field);
    FDesigns.replace(at, kDesignBytes, design);
    // Written beside the file and moved over it, so a failed write leaves
    // the designs saved before.
    const std::string path = plat::ResolvePath(qel_SharePath + kDesignFile);
    const std::string temp = path + ".new";
    plat::CreateDir(plat::ResolvePath(qel_SharePath + "prlfile"));
    if (!plat::WriteWholeFile(temp, FDesigns) || std::rename(temp.c_str(), path.c_str()) != 0) {
      std::remove(temp.c_str());
      WriteErrorLogLine(std::string("cannot write ") + kDesignFile + "; the design is not kept");
      PostNoticeUtf8("储存总坛布置失败");
    }
    ConfirmLayout();
    return;
  }
  if (d->PaletteMode() != 5) return;
  ComputeDesignStock(g, p);
  for (int16_t line : FDesignStock)
    if (line < 0) {
      RefreshPalette();
      PostNoticeUtf8("原料不够");
      return;
    }
  THQLayout& edit = store.Edit();
  std::fill(edit.begin(), edit.end(), FurnitureEntry{});
  int placed = 0;
  for (int j = 0; j < kHQLayoutEntries && placed < kHQEditEntries; ++j) {
    int kind = 0, x = 0, y = 0;
    if (!ReadDesignEntry(FDesigns, at + kEntryBytes * static_cast<size_t>(j), kind, x, y)) continue;
    // The entry takes its piece's footprint, so the walk bitmap and the
    // upload see the object as placed.
    d->SelectPiece(kind);
    FurnitureEntry& e = edit[static_cast<size_t>(placed++)];
    e.Model = HQModelOfKind(kind);
    e.Kind = static_cast<int16_t>(kind);
    e.X = static_cast<uint16_t>(x);
    e.Y = static_cast<uint16_t>(y);
    e.Blocks = d->BlockClass();
    e.XExtent = d->FPiece.XExtent;
    e.YExtent = d->FPiece.YExtent;
  }
  d->SelectPiece(0);
  ConfirmLayout();
}
