#include "handlers/hosts/effect_host_answers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/services/cart_travel_forms.h"
#include "features/economy/services/service_kiosks.h"
#include "features/economy/mall/zodiac_forms.h"
#include "features/events/eminent_fight.h"
#include "features/events/famous_war_shop.h"
#include "features/growth/kf_manager.h"
#include "features/growth/study_wugon.h"
#include "features/housing/hq_layout_messages.h"
#include "features/lifeskills/scene_objects.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "features/social/mercenary/mercenary_form.h"
#include "features/social/competition/tournament_forms.h"
#include "features/tablegames/chance/coupon_machine.h"
#include "net/link_services.h"
#include "platform/codepage.h"
#include "scene/effects/effect_host.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/message_lists.h"
#include "windows/lists/org_lists.h"
#include "windows/lists/reward_lists.h"
#include "world/lists/sect_org_lists.h"
#include "world/housing_service.h"
#include "world/npc_store_service.h"

namespace {

// The headquarters board's bid: the leader types the price, and the
// organisation manager sends it for the board the effect noted.
void AskHqBid() {
  if (!qel_TextInputForm || !qel_Orgs) return;
  Tqel_OrgManager* orgs = qel_Orgs;
  qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入要竞标的价钱"), 0, [orgs](bool ok, int32_t n) {
    if (qel_Orgs == orgs) orgs->OnHqBidAmount(ok, n);
  });
}

class TClientEffectHost : public TEffectHost {
 public:
  // The sea headquarters siege runs while the command panel's siege flag
  // is set; the siege request reads the same flag.
  bool SeaSiegeStarted() const override {
    const auto& flag = LinkServices().SiegeFlag;
    return flag && flag();
  }

  void OpenChoiceList(const TEffectChoiceList& list) override {
    if (list.Handler == "SiegeSide" && qel_MorvForm) return ShowList(list, &OnSiegeSideChosen);
    // The voucher's tool groups: a hovered group shows its tools beside
    // the list.
    if (list.Handler == "ToolGroup" && qel_MorvForm) {
      ShowList(list, &OnToolGroupChosen);
      TMorv_Form* f = qel_MorvForm;
      f->OnLineHover = [f](int32_t n) { DrawToolGroupItems(*f, n); };
      return;
    }
    TEffectHost::OpenChoiceList(list);
  }

  void NewStore(uint32_t token, int32_t) override { NewNpcStoreRecord(token); }

  // A house may be entered when its lot's record says a house stands there.
  bool IsEnterableHouse(uint16_t map) const override {
    return qel_HousingService && qel_HousingService->HasHouseAt(map);
  }

  bool MovingArrowExists() const override { return quov_MovingArrow != nullptr; }
  bool MovingMechanismExists() const override { return quov_MovinGjiguan != nullptr; }

  void Open(const std::string& name, const std::vector<int64_t>& values) override {
    if (name == "THobb_SelBallForm") return OpenZodiacSignWindow();
    // The famous-sect war NPC's hire and shop.
    if (name == "Tdosk_FamousSelNpc") return OpenFamousSelNpc();
    if (name == "Tdosk_Famous_BuyItem") return OpenFamousBuyItem();
    // The scripted event's recruiter: the team and the mode.
    if (name == "TEminentFight_SelectNpc" && values.size() >= 2)
      return OpenEminentFight(static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]), 1);
    if (name == "Tquov_MovingArrow") return StartMovingArrows();
    if (name == "Tquov_MovinGjiguan" && values.size() >= 4)
      return StartMechanismTrap(static_cast<int32_t>(values[0]), static_cast<int32_t>(values[1]),
                                static_cast<int32_t>(values[2]), static_cast<int32_t>(values[3]));
    if (name == "TMorv_Laba")
      return OpenCouponMachine(static_cast<int32_t>(values.empty() ? 0 : values.front()));
    // The express kiosk's listing: what the next list answer is for.
    if (name == "ExpressReplyView") {
      qel_ExpressViewMode = static_cast<uint8_t>(values.empty() ? 0 : values.front());
      return;
    }
    // A menu of the list dialog that needs no message (kind 255).
    if (name == "FillChoiceListByMessage" && values.size() >= 2)
      return FillChoiceListByMessage(static_cast<uint8_t>(values[0]),
                                     static_cast<uint8_t>(values[1]), std::string());
    // The station NPCs: the station number is the effect's parameter; a
    // number that names no station opens a window of no station (it sells
    // and marks nothing) rather than another station's.
    const int64_t value = values.empty() ? 0 : values.front();
    const auto station = static_cast<uint8_t>(value >= 1 && value <= kCartTravelStations ? value : 0);
    if (name == "TMorv_CartTicket") return OpenCartTicketWindow(station);
    if (name == "TMorv_CartSchedule") return OpenCartScheduleWindow(station);
    if (name == "Tqel_FactionRaceForm") return OpenFactionRaceForm(static_cast<uint16_t>(value));
    if (name == "Tdosk_NpcRaceForm") return OpenNpcRaceForm();
    // The map event's mercenary merchant: his offers.
    if (name == "Tzuvy_MercenaryForm" && value == Tzuvy_MercenaryForm::kHireMode) return OpenMercenaryHire();
    // The headquarters keeper's click: his portrait for the server's answer.
    if (name == "NumberInput HqBid") return AskHqBid();
    if (name == "CommandPanel NpcKind") {
      qel_HqTalkNpc = static_cast<int32_t>(value);
      return;
    }
    TEffectHost::Open(name, values);
  }
  bool WindowOpen(const std::string& name) const override {
    if (name == "TMorv_CartTicket") return Morv_CartTicket1 != nullptr;
    if (name == "Tdosk_FamousSelNpc") return FamousSelNpcOpen();
    if (name == "Tdosk_Famous_BuyItem") return FamousBuyItemOpen();
    if (name == "TEminentFight_SelectNpc") return EminentFight_SelectNpc1 != nullptr;
    if (name == "TMorv_Laba") return qel_MorvLaba != nullptr;
    if (name == "TMorv_CartSchedule") return Morv_CartSchedule1 != nullptr;
    return TEffectHost::WindowOpen(name);
  }
  // The NPC teacher's study window: the teacher kind names the teacher.
  void OpenStudy(int32_t teacherKind, const std::string& masterLine,
                 const std::vector<TStudyEntry>& entries) override {
    std::vector<TStudyRow> offer;
    for (const TStudyEntry& e : entries)
      offer.push_back({static_cast<uint16_t>(e.Id), e.Name, e.Level, 0});
    OpenStudyWindow(0, teacherKind, masterLine, offer);
  }
  bool StudyWindowOpen() const override { return Morv_StudyWugon1 != nullptr; }
  // The besieged ground is laid out in the headquarters drawer.
  void LoadHeadquartersMap(int32_t map, const std::vector<THqPiece>& pieces) override {
    std::vector<std::array<uint8_t, 3>> cells;
    cells.reserve(pieces.size());
    for (const THqPiece& p : pieces) cells.push_back({p.Kind, p.X, p.Y});
    LoadSiegeLayout(map, cells);
  }
  std::string SkillName(int32_t id) const override { return KFManager().GetSkillName(id); }

 private:
  static void ShowList(const TEffectChoiceList& list, void (*choose)(TMorv_Form&, int32_t)) {
    TMorv_Form& f = *qel_MorvForm;
    f.SetBounds(list.Left, list.Top, list.Width, list.Height);
    f.FPicName = list.Background;
    f.FTitle = list.Header;
    for (const std::string& line : list.Lines) f.AddLine(line);
    TMorv_Form* target = &f;
    f.OnLineClick = [target, choose](int32_t line) { choose(*target, line); };
    f.ShowForm(static_cast<uint8_t>(list.Mode));
  }
};

}  // namespace

TEffectHost& ClientEffectHost() {
  static TClientEffectHost host;
  return host;
}

void InstallEffectHostAnswers() {
  qel_EffectHost = &ClientEffectHost();
}
