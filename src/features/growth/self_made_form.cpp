#include "features/growth/self_made_form.h"

#include <algorithm>
#include <array>

#include "app/name_chars.h"
#include "features/growth/art_creation.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "features/growth/light_builder.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/sect_skill_tables.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

TMorv_MainWugon* Morv_MainWugon1 = nullptr;

namespace {

constexpr uint16_t kArtBlue = 0x001F, kArtYellow = 0xFFE0, kArtRed = 0xF800, kArtGreen = 0x07E0,
                   kArtGrey = 0x8410, kArtDark = 0x0841;
constexpr uint16_t kLeastRefLevel = 60;
constexpr int kPartnerCursor = 50;
constexpr const char* kPartnerCursorFile = "cursor\\cur24_02.ani";
constexpr int32_t kWeaponSlot = 6;
constexpr int32_t kPalmClass = 11;

struct TWeaponClassRow {
  const char* Label;
  int32_t Class;
  uint8_t OwnKind;      // 0: palm (bare hands or a fist item)
  uint16_t OtherClass;  // GetWeaponClass of a partner's weapon
};
constexpr std::array<TWeaponClassRow, 6> kWeaponClasses{{
    {"剑", 2, 2, 12},
    {"刀", 0, 1, 11},
    {"棍", 4, 3, 13},
    {"掌", 11, 0, 0},
    {"鞭", 3, 5, 15},
    {"枪", 1, 4, 14},
}};

constexpr std::array<uint16_t, 15> kExcludedRefs{3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                 3867, 2511, 3811, 1033, 3808, 3873, 3862};

constexpr std::array<uint16_t, 60> kRefusedCodes{
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

bool FistItem(uint16_t code) {
  return code >= 18000 && code <= 18999;
}

int32_t ArtSetNumber() {
  return qel_CommandForm ? qel_CommandForm->FArtSetNumber : 1;
}

void KeepArtModal(Tqel_GrBasic* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

void AskArt(const char* utf8, Tqel_OKCancelForm::TIntAnswer answer, int32_t tag = 0) {
  if (qel_OKCancelForm) qel_OKCancelForm->Ask(tag, GrowthGbk(utf8), std::move(answer));
}

std::string U16Bytes(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

std::string I32Bytes(int32_t v) {
  std::string s;
  lebytes::PutU32(s, static_cast<uint32_t>(v));
  return s;
}

}  // namespace

// ---------------------------------------------------------------- rules

int32_t WeaponClassAt(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(kWeaponClasses.size())) return -1;
  return kWeaponClasses[static_cast<size_t>(position)].Class;
}

uint16_t RequiredBaseLevel(int32_t set) {
  switch (set) {
    case 2:
      return 80;
    case 3:
      return 100;
    default:
      return 60;
  }
}

bool IsReferenceCandidate(int32_t artId) {
  if (std::find(kExcludedRefs.begin(), kExcludedRefs.end(), artId) != kExcludedRefs.end())
    return false;
  if (artId > 10000) return false;
  const uint8_t drill = KFManager().GetDrillKind(artId);
  if (drill == 1 || drill == 4) return false;
  return KFManager().GetListFlag(artId) != 1;
}

bool IsBadName(const std::string& gbk) {
  if (qel_StageValueService && qel_StageValueService->HasForbiddenWord(gbk)) return true;
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto b = static_cast<uint8_t>(gbk[i]);
    if (b < 0x80) {
      if (b == 0 || b == ' ') return true;
      continue;
    }
    // A lead byte with nothing after it is a broken name.
    if (i + 1 >= gbk.size()) return true;
    const uint16_t code = static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(gbk[i + 1]));
    if (std::find(kRefusedCodes.begin(), kRefusedCodes.end(), code) != kRefusedCodes.end())
      return true;
    ++i;
  }
  return false;
}

// ---------------------------------------------------------------- pick list

TMorv_WugonPop::TMorv_WugonPop(uint8_t kind) : FListKind(kind) {
  SetBounds(90, 50, 184, kind == 2 ? 180 : 120);
  Picture = UiPicIndex(kind == 2 ? "cwugon29" : "cwugon6");
  FTrackPic = UiPicIndex("cwugon21");
  VisibleRows = static_cast<uint8_t>(kind == 2 ? 7 : 4);
  ClickTag = -1;
  Enabled = true;
  SetVisible(false);
  BuildScrollControls();
}

void TMorv_WugonPop::BuildScrollControls() {
  BuildEdgeScrollControls();
  ClickTag = -1;
}

int32_t TMorv_WugonPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + 5 || x > Left + 132) return -1;
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int32_t top = Top + 22 + 20 * r;
    if (y >= top && y <= top + 16) return r;
  }
  return -1;
}

void TMorv_WugonPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (FListKind == 2)
    DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, 184, 180), false);
  else
    DrawUiPic(Picture, Left, Top, false);
  DrawUiPicRect(FTrackPic, Left + Width - 16, Top + 20, plat::Rect(0, 0, 15, Height - 49), true);
  DrawUiPicRect(FTrackPic, Left + Width - 16, Top + Height - 29, plat::Rect(0, 190, 15, 200), true);
  const int32_t hot =
      handler.MouseX >= Left && handler.MouseY >= Top ? RowAt(handler.MouseX, handler.MouseY) : -1;
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int64_t n = static_cast<int64_t>(r) + TopIndex;
    if (n < 0 || n >= static_cast<int64_t>(FItems.size())) break;
    const bool lit = r == hot;
    ArtText(Left + 5, Top + 22 + 20 * r, FItems[static_cast<size_t>(n)], lit ? kArtGreen : kArtBlue,
            lit ? kArtRed : 0, 200, 15);
    if (FLevels && n < static_cast<int64_t>(FLevels->size())) {
      const uint16_t level = (*FLevels)[static_cast<size_t>(n)];
      ArtText(Left + 141, Top + 22 + 20 * r, std::to_string(level),
              level < kLeastRefLevel ? kArtRed : kArtBlue, 0, 128, 15);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_WugonPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t index = row + TopIndex;
  SetVisible(false);
  if (FListKind == 2) {
    if (Morv_LightForm1) Morv_LightForm1->SelectSound(index);
  } else if (Morv_MainWugon1) {
    Morv_MainWugon1->SelectItem(index);
  }
}

// ---------------------------------------------------------------- window

TMorv_MainWugon::TMorv_MainWugon(uint8_t kind, int32_t argument) : FKind(kind) {
  if (FKind < 1 || FKind > 4) FKind = 1;
  FListFrame = UiPicIndex("cwugon26");
  if (FKind == 4) {
    FFrame2 = UiPicIndex("cwugon25");
    FFrame3 = UiPicIndex("cwugon16");
  }
  FPop = new TMorv_WugonPop(1);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  if (FKind == 2 && argument > 0) FCategory = static_cast<uint8_t>(argument);
  if (FKind == 4) {
    FSide = argument == 2 ? 2 : 1;
    FConfirmed = 0;
    FPartnerArt = 0;
    FArtName.clear();
  }
  Layout();
  FillTitles();
  if (FKind == 3 && argument >= 0) {
    FSetupClass = static_cast<uint8_t>(argument);
    CollectReferenceArts(TCollect::Fill, FSetupClass);
  }
  if (FKind == 4) CollectReferenceArts(TCollect::Fill, ArtCreation().WeaponClass);
  SetVisible(true);
}

TMorv_MainWugon::~TMorv_MainWugon() {
  if (Morv_MainWugon1 == this) Morv_MainWugon1 = nullptr;
  // A window freed without closing (the stage going) takes its list along.
  if (TMorv_WugonPop* pop = FPop) {
    FPop = nullptr;
    FreeWindowNow(pop);
  }
}

void TMorv_MainWugon::Layout() {
  const bool partner = FKind == 4 && FSide == 2;
  auto button = [this](const char* pic, int32_t x, int32_t y, int32_t w, int32_t h,
                       TNotifyEvent e) {
    return GrowthButton(this, pic, x, y, w, h, std::move(e));
  };
  const char* proceedPic = IsSimplifiedChinese(false) ? "cwugon12" : "cwugon11";
  switch (FKind) {
    case 1:
    case 2:
      SetBounds(280, 130, 274, 184);
      Picture = UiPicIndex("cwugon1");
      FArrow = button("ivt005", 213, 86, 17, 20, [this] { ShowList(); });
      FOk = button("yes001", 67, 135, 48, 20, [this] { NextStep(); });
      FCancel = button("yes002", 157, 135, 48, 20, [this] { CloseForm(); });
      break;
    case 3:
      SetBounds(280, 110, 295, 326);
      Picture = UiPicIndex("cwugon2");
      FArrow = button("ivt005", 223, 127, 17, 20, [this] { ShowList(); });
      FProceed = button(proceedPic, 102, 259, 90, 25, [this] { ConfirmName(); });
      FClose = button("cls002", 264, 15, 16, 16, [this] { CloseForm(); });
      break;
    default:
      SetBounds(190, 90, 520, 361);
      Picture = UiPicIndex("cwugon3");
      if (partner) {
        FArrow = button("ivt005", 457, 164, 17, 20, [this] { ShowList(); });
        FOk = button("yes001", 357, 275, 48, 20, [this] { NextStep(); });
      } else {
        FArrow = button("ivt005", 213, 164, 17, 20, [this] { ShowList(); });
        FOk = button("yes001", 113, 275, 48, 20, [this] { NextStep(); });
        FProceed = button(proceedPic, 92, 305, 90, 25, [this] { ConfirmName(); });
        FClose = button("cls002", 488, 17, 16, 16, [this] { CloseForm(); });
      }
      break;
  }
  if (FKind == 3 || (FKind == 4 && !partner)) {
    FNameEditor = new Tqel_Editor(this);
    if (FKind == 3)
      FNameEditor->SetBounds(55, 201, 150, 32);
    else
      FNameEditor->SetBounds(48, 232, 150, 32);
    FNameEditor->SetFontColor(kArtYellow);
    FNameEditor->SetMaxLength(14);
    FNameEditor->SetEnabled(true);
    FNameEditor->SetVisible(true);
  }
}

void TMorv_MainWugon::FillTitles() {
  FPop->FItems.clear();
  FPop->FLevels = nullptr;
  switch (FKind) {
    case 1:
      FTitle = GrowthGbk("选择自创武功分类");
      FPop->FItems = {GrowthGbk("一般武学"), GrowthGbk("合体技武学")};
      break;
    case 2:
      FTitle = GrowthGbk("自创武功种类设定");
      for (const TWeaponClassRow& row : kWeaponClasses)
        FPop->FItems.push_back(GrowthGbk(row.Label));
      break;
    default:
      FTitle = GrowthGbk(FKind == 3 ? "自创武功设定" : "自创合体技武功设定");
      FLabel1 = GrowthGbk("自创参考武功");
      FLabel2 = GrowthGbk("自创武功命名");
      FPop->FLevels = &FRefLevels;
      break;
  }
  FPop->SetItemCount(static_cast<int32_t>(FPop->FItems.size()));
}

bool TMorv_MainWugon::CollectReferenceArts(TCollect mode, int32_t weaponClass) {
  if (mode == TCollect::Fill) {
    FRefIds.clear();
    FRefLevels.clear();
    FPop->FItems.clear();
  }
  bool any = false;
  if (qel_Role1) {
    for (const KongfuSlot& slot : qel_Role1->FKongfu) {
      const int32_t id = slot.KongfuId;
      if (id == 0 || !IsReferenceCandidate(id)) continue;
      if (id >= 100 && KFManager().GetSkillValue(id, 100) >= 50) continue;
      const int32_t index = KFManager().IndexOfSkill(id);
      if (index < 0) continue;
      bool ofClass = false;
      if (id < 10000) {
        const KFAtrRecord* row = KFManager().AttributeRow(index);
        if (row)
          for (uint8_t k : row->Kinds) ofClass = ofClass || k == weaponClass + 1;
      } else {
        ofClass = index == weaponClass;
      }
      if (!ofClass) continue;
      if (mode == TCollect::Test) {
        if (slot.Level >= kLeastRefLevel) return true;
        continue;
      }
      FPop->FItems.push_back(KFManager().GetSkillName(id));
      FRefIds.push_back(static_cast<uint16_t>(id));
      FRefLevels.push_back(slot.Level);
      any = true;
    }
  }
  if (mode == TCollect::Fill) FPop->SetItemCount(static_cast<int32_t>(FPop->FItems.size()));
  return any;
}

void TMorv_MainWugon::OpenWithPartners(const std::string& data) {
  if (FKind == 4 && data.size() >= 8) {
    const auto* p = reinterpret_cast<const uint8_t*>(data.data());
    FCreatorId = static_cast<int32_t>(lebytes::U32(p, 0));
    FPartnerId = static_cast<int32_t>(lebytes::U32(p, 4));
    auto nameOf = [](int32_t id) {
      const int index = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
      const Tqel_Man* man = index >= 0 ? qel_Mans->GetMan(index) : nullptr;
      return man ? man->GetName() : std::string();
    };
    FCreatorName = nameOf(FCreatorId);
    FPartnerName = nameOf(FPartnerId);
  }
  KeepArtModal(this);
}

bool TMorv_MainWugon::SelectClass(int32_t position) {
  const int32_t cls = WeaponClassAt(position);
  if (cls < 0 || !qel_Role1) return false;
  FChoice = static_cast<uint8_t>(cls);
  const Tqel_Role& r = *qel_Role1;
  if (r.FEquippedKongfu[static_cast<size_t>(cls)] == 0) {
    TellPlayerUtf8("此类武功尚未装备");
    return false;
  }
  const uint16_t weapon = r.FWorn[kWeaponSlot].ItemCode;
  bool fits = false;
  if (cls == kPalmClass) {
    fits = weapon == 0 || FistItem(weapon);
  } else if (weapon != 0) {
    fits = GetItemRecord(weapon).Kind == kWeaponClasses[static_cast<size_t>(position)].OwnKind;
  }
  if (!fits) {
    TellPlayerUtf8("自创武功必须搭配相对应的武器");
    return false;
  }
  const uint16_t need = RequiredBaseLevel(ArtSetNumber());
  const uint16_t level = r.FSpecialSkills[static_cast<size_t>(cls)].Level;
  if (level < need) {
    TellPlayer(BasicArtNames.At(cls + 1) + GrowthGbk("等级必须") + std::to_string(need) +
              GrowthGbk("级"));
    return false;
  }
  ArtCreation().BaseLevel = level;
  return true;
}

void TMorv_MainWugon::SelectItem(int32_t index) {
  FChosenText.clear();
  if (index < 0 || index >= static_cast<int32_t>(FPop->FItems.size())) return;
  const auto at = static_cast<size_t>(index);
  if (FKind == 1) FChoice = static_cast<uint8_t>(index);
  if (FKind == 2 && !SelectClass(index)) return;
  if (FKind == 3 && !FRefLevels.empty() && at < FRefLevels.size() &&
      FRefLevels[at] < kLeastRefLevel) {
    TellPlayerUtf8("参考武学等级必须60级以上");
    return;
  }
  FChosenText = FPop->FItems[at];
  if ((FKind == 3 || FKind == 4) && at < FRefIds.size()) {
    FRefArt = FRefIds[at];
    FRefLevel = FRefLevels[at];
    if (FNameEditor && qel_MenuHandler) qel_MenuHandler->SetFocus(FNameEditor);
  }
}

void TMorv_MainWugon::ShowList() {
  if (FKind == 4 && FConfirmed) return;
  int32_t x = 44, y = 105;
  if (FKind == 3) x = 55, y = 145;
  if (FKind == 4) x = FSide == 2 ? 289 : 45, y = 184;
  FPop->SetItemCount(static_cast<int32_t>(FPop->FItems.size()));
  FPop->ShowAt(Left + x, Top + y);
  FPop->SetVisible(true);
}

void TMorv_MainWugon::NextStep() {
  if (FChosenText.empty()) return;
  switch (FKind) {
    case 1:
      OpenArtCreation(2, FChoice + 1, std::string());
      return;
    case 2:
      if (CollectReferenceArts(TCollect::Test, FChoice)) {
        SetVisible(false);
        if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
        AskArt(
            "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？",
            [](bool ok, int32_t tag) {
              if (qel_CommandForm) qel_CommandForm->SelfChallengeAnswered(ok, tag);
            },
            FChoice);
      } else {
        TellPlayerUtf8("身上没有符合此种类的武功或等级不足60级");
        CloseForm();
      }
      return;
    case 4:
      if (FSide == 1 && FNameEditor) {
        const std::string name = StripBlankChars(FNameEditor->Text);
        FNameEditor->SetText(name);
        if (name.empty()) return;
        if (IsBadName(name)) {
          TellPlayerUtf8("请正确输入武功名称");
          if (qel_MenuHandler) qel_MenuHandler->SetFocus(FNameEditor);
          return;
        }
        if (KFManager().SkillNameExists(name)) return;
      }
      if (!FConfirmed && qel_OKCancelForm) {
        if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
        qel_OKCancelForm->Ask(0, GrowthGbk("确定选择参考「") + FChosenText + GrowthGbk("」武功？"),
                              [](bool ok, int32_t) {
                                if (Morv_MainWugon1) Morv_MainWugon1->SendReferenceChoice(ok);
                              });
      }
      return;
    default:
      return;
  }
}

void TMorv_MainWugon::SendReferenceChoice(bool ok) {
  if (ok) {
    std::string fields;
    if (FSide == 1) {
      FArtName = FNameEditor ? FNameEditor->Text : std::string();
      fields = I32Bytes(FPartnerId) + U16Bytes(FRefArt) + FArtName;
    } else {
      fields = I32Bytes(FCreatorId) + U16Bytes(FRefArt);
    }
    SendArtRequest(artreq::kReference, fields);
    FConfirmed = 1;
  }
  KeepArtModal(this);
}

void TMorv_MainWugon::ConfirmName() {
  if (FKind == 3) {
    const std::string raw = FNameEditor ? FNameEditor->Text : std::string();
    if (qel_StageValueService && qel_StageValueService->HasForbiddenWord(raw)) {
      SharedMessageForm().ShowText(GrowthGbk("请输入正确名称"));
      return;
    }
    const std::string name = StripBlankChars(raw);
    if (FNameEditor) FNameEditor->SetText(name);
    if (FChosenText.empty()) return;
    if (name.empty() || IsBadName(name)) {
      TellPlayerUtf8("请正确输入武功名称");
      if (FNameEditor && qel_MenuHandler) qel_MenuHandler->SetFocus(FNameEditor);
      return;
    }
    if (KFManager().SkillNameExists(name)) {
      TellPlayerUtf8("武功名称已经有人命名");
      if (FNameEditor) {
        FNameEditor->Clear();
        if (qel_MenuHandler) qel_MenuHandler->SetFocus(FNameEditor);
      }
      return;
    }
    HandOver(1, FSetupClass, 0);
    return;
  }
  if (FKind == 4 && FConfirmed) {
    if (FPartnerArtName.empty()) {
      TellPlayerUtf8("对方尚未确认");
      return;
    }
    HandOver(2, ArtCreation().WeaponClass, FPartnerArt);
  }
}

void TMorv_MainWugon::HandOver(uint8_t mode, uint8_t weaponClass, uint16_t partnerArt) {
  TLightStageStart start;
  start.Mode = mode;
  start.RefArt = FRefArt;
  start.RefLevel = FRefLevel;
  start.BaseLevel = ArtCreation().BaseLevel;
  start.ArtName = FNameEditor ? FNameEditor->Text : FArtName;
  start.WeaponClass = weaponClass;
  start.PartnerArt = partnerArt;
  // The art a later change of light applies to.
  ArtCreation().ChangeArt = FRefArt;
  FHandedOver = 1;
  CloseForm();
  OpenLightStage(start);
}

void TMorv_MainWugon::ChallengeWon() {
  if (FCategory != 2) {
    OpenArtCreation(3, FChoice, std::string());
    return;
  }
  SetVisible(false);
  ArtCreation().WeaponClass = FChoice;
  AskInvite();
}

void TMorv_MainWugon::AskInvite() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  AskArt("请邀请合体技对象", [](bool ok, int32_t) {
    if (Morv_MainWugon1) Morv_MainWugon1->AnswerInvitePrompt(ok);
  });
}

void TMorv_MainWugon::AnswerInvitePrompt(bool ok) {
  if (!ok) {
    ArtCreation().WeaponClass = 0;
    SendArtRequest(artreq::kGiveUp, std::string());
    CloseForm();
    return;
  }
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kPartnerCursor, kPartnerCursorFile);
  qel_Cursor->SetKind(kPartnerCursor);
  qel_Cursor->BeginPickTarget([] {
    if (Morv_MainWugon1) Morv_MainWugon1->PartnerPicked();
  });
}

void TMorv_MainWugon::PartnerPicked() {
  if (qel_Cursor) qel_Cursor->Reset();
  Tqel_Man* man = HoveredMan();
  if (!man) return AskInvite();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (man == own || man->IsOwnMan) return;
  if (!qel_Mans || qel_Mans->IndexOfMan(man->FRoleID) < 0) return AskInvite();
  if (man->FGroup) {
    TellPlayerUtf8("组队状态不能邀请");
    return AskInvite();
  }
  const uint16_t other = GetWeaponClass(man->FEffectSlots[3].Code);
  int32_t cls = -1;
  for (const TWeaponClassRow& row : kWeaponClasses)
    if (row.OtherClass == other) cls = row.Class;
  if (cls != ArtCreation().WeaponClass) {
    TellPlayerUtf8("对方装备武器不符");
    return AskInvite();
  }
  SendArtRequest(artreq::kPartnerInvite, I32Bytes(man->FRoleID) + static_cast<char>(cls));
  TellPlayerUtf8("讯息已送出，等待对方回应");
  ArtCreation().InvitePending = 1;
  ArtCreation().Creating = 1;
}

void TMorv_MainWugon::SetPartnerChoice(const std::string& data) {
  if (data.size() < 2) return;
  FPartnerArt = lebytes::U16(reinterpret_cast<const uint8_t*>(data.data()), 0);
  FPartnerArtName = KFManager().GetSkillName(FPartnerArt);
  if (data.size() > 2) FArtName = data.substr(2);
}

void TMorv_MainWugon::CloseForm() {
  if (!FHandedOver && (FKind == 3 || (FKind == 4 && FSide == 1)))
    SendArtRequest(artreq::kGiveUp, std::string());
  FRefIds.clear();
  FRefLevels.clear();
  if (FPop) {
    TMorv_WugonPop* pop = FPop;
    FPop = nullptr;
    DropWindow(pop, TCloseModal::IfHeld, TUnmanaged::Free);
  }
  if (Morv_MainWugon1 == this) Morv_MainWugon1 = nullptr;
  DropWindow(this);
  if (!qel_MenuHandler) delete this;
}

void TMorv_MainWugon::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const int32_t x = Left, y = Top;
  switch (FKind) {
    case 1:
    case 2:
      DrawUiPic(FListFrame, x + 37, y + 80, true);
      ArtText(x + 72, y + 40, FTitle, kArtBlue, 0, 200, 20);
      ArtText(x + 47, y + 89, FChosenText, kArtYellow, 0, 200, 20);
      return;
    case 3:
      DrawUiPic(FListFrame, x + 48, y + 121, true);
      DrawUiPic(FListFrame, x + 48, y + 200, true);
      ArtText(x + 72, y + 50, FTitle, kArtBlue, 0, 200, 20, true);
      ArtText(x + 96, y + 100, FLabel1, kArtBlue, 0, 200, 20);
      ArtText(x + 96, y + 180, FLabel2, kArtBlue, 0, 200, 20);
      ArtText(x + 58, y + 130, FChosenText, kArtYellow, 0, 200, 20);
      return;
    default:
      break;
  }
  const bool creator = FSide != 2;
  if (creator) {
    DrawUiPic(FListFrame, x + 38, y + 158, true);
    DrawUiPic(FListFrame, x + 38, y + 232, true);
    DrawUiPic(FFrame2, x + 357, y + 275, true);
    DrawUiPic(FFrame3, x + 336, y + 305, true);
  } else {
    DrawUiPic(FListFrame, x + 282, y + 158, true);
    DrawUiPic(FFrame2, x + 113, y + 275, true);
    DrawUiPic(FFrame3, x + 92, y + 305, true);
    DrawUiPic(FFrame3, x + 336, y + 305, true);
  }
  ArtText(x + 150, y + 35, FTitle, kArtBlue, 0, 300, 20, true);
  auto centred = [](int32_t column, const std::string& name) {
    return column + (128 - 8 * static_cast<int32_t>(name.size())) / 2;
  };
  ArtText(x + centred(72, FCreatorName), y + 102, FCreatorName, kArtDark, 0, 200, 20);
  ArtText(x + centred(316, FPartnerName), y + 102, FPartnerName, kArtDark, 0, 200, 20);
  ArtText(x + 88, y + 138, FLabel1, creator ? kArtBlue : kArtGrey, 0, 200, 20);
  ArtText(x + 333, y + 138, FLabel1, creator ? kArtGrey : kArtBlue, 0, 200, 20);
  ArtText(x + 88, y + 212, FLabel2, creator ? kArtBlue : kArtGrey, 0, 200, 20);
  ArtText(x + 333, y + 212, FLabel2, kArtGrey, 0, 200, 20);
  ArtText(x + (creator ? 48 : 293), y + 167, FChosenText, kArtYellow, 0, 200, 20);
  ArtText(x + (creator ? 293 : 48), y + 167, FPartnerArtName, kArtYellow, 0, 200, 20);
  ArtText(x + 295, y + 241, FArtName, kArtYellow, 0, 200, 20);
  if (!creator) ArtText(x + 48, y + 241, FArtName, kArtYellow, 0, 200, 20);
}

void TMorv_MainWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

TMorv_MainWugon* OpenArtCreation(uint8_t kind, int32_t argument, const std::string& data) {
  if (TMorv_MainWugon* old = Morv_MainWugon1) {
    // The old kind leads to the new one: nothing is given up.
    old->FHandedOver = 1;
    old->CloseForm();
  }
  auto* w = new TMorv_MainWugon(kind, argument);
  Morv_MainWugon1 = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->OpenWithPartners(data);
  return w;
}
