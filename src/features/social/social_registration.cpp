// The social feature: letters (the mailbox, the read window, the composer
// and its helpers) with the server's mail messages, and the organisation's
// invitation, members-online, ranks and rules windows, the sect messages,
// and the flower window.
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/shell/per_character_files.h"
#include "features/events/wcg_forms.h"
#include "features/social/competition/champion_king.h"
#include "features/social/friends/chat_settings.h"
#include "features/social/competition/competition_results.h"
#include "features/social/children/child_windows.h"
#include "features/social/children/view_child.h"
#include "features/social/organisation/expel_gang_form.h"
#include "features/social/friends/flower_form.h"
#include "features/social/headquarters/holy_beast.h"
#include "features/social/headquarters/holy_feed_forms.h"
#include "features/social/headquarters/hq_donation_form.h"
#include "features/social/headquarters/hq_zone_menu.h"
#include "features/social/headquarters/hq_news_windows.h"
#include "features/social/headquarters/hq_siege_windows.h"
#include "features/social/mail/friend_picker.h"
#include "features/social/friends/lantern_form.h"
#include "features/social/mercenary/mercenary_form.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/mail/mail_messages.h"
#include "features/social/organisation/org_member_form.h"
#include "features/social/organisation/org_messages.h"
#include "features/social/organisation/org_rank_form.h"
#include "features/social/organisation/org_rank_windows.h"
#include "features/social/organisation/org_recommend_ranking.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/mail/pelk_mail.h"
#include "features/social/organisation/rank_union.h"
#include "features/social/competition/ranking_boards.h"
#include "features/social/sect/sect_guide.h"
#include "features/social/sect/sect_messages.h"
#include "features/social/sect/sect_windows.h"
#include "features/social/competition/spar_messages.h"
#include "features/social/competition/npc_role_pick.h"
#include "features/social/friends/stop_listen.h"
#include "features/social/competition/storage_box.h"
#include "features/social/competition/tournament_forms.h"
#include "features/social/competition/tournament_messages.h"
#include "features/social/competition/tournament_prize_form.h"
#include "features/social/wedding/wedding_forms.h"
#include "features/social/wedding/wedding_gift_form.h"
#include "features/social/wedding/wedding_invitations.h"
#include "features/social/wedding/wedding_messages.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/fs.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "windows/social_windows_service.h"
#include "world/lists/player_list.h"
#include "world/man/children.h"
#include "world/role/role.h"
#include "world/man/followers.h"
#include "world/world_services.h"

namespace {

// The mail windows as the core windows reach them, while the game stage's
// world lives.
class TSocialWindows : public TSocialWindowsService,
                       public TChildWindowService,
                       public TMercenaryWindowService {
 public:
  TSocialWindows() {
    CommandWindows().OpenServiceMail = [] { OpenServiceComposer(); };
    CommandWindows().OpenListenList = [](int mode) { OpenStopListen(static_cast<uint8_t>(mode)); };
    CommandWindows().OpenChannelHotKeys = [] { OpenChannelHotKeys(); };
    CommandWindows().OpenInvitation = [] { OpenSendInvitation(); };
    qel_FriendPickSource = &FriendPicks;
  }
  ~TSocialWindows() override {
    CommandWindows().OpenServiceMail = nullptr;
    CommandWindows().OpenListenList = nullptr;
    CommandWindows().OpenChannelHotKeys = nullptr;
    CommandWindows().OpenInvitation = nullptr;
    qel_FriendPickSource = nullptr;
    FreeSocialWindows();
  }
  void OpenBirdComposer() override { ::OpenBirdComposer(); }
  void OpenConfessionComposer() override { ::OpenConfessionComposer(); }
  bool MembersOnlineOpen() const override { return qel_OrgManOnLine != nullptr; }
  bool OrgRulesOpen() const override { return qel_OrgRuleForm != nullptr; }
  bool OrgRanksOpen() const override { return qel_ViewOrgRankForm != nullptr; }
  void OpenExpelGang() override { OpenExpelGangDialog(); }
  void AskOrgRank(int mode, TTextAnswer answer) override { AskOrgRankDialog(mode, std::move(answer)); }
  void OpenFlowerWindow(uint16_t flowerItem) override { ::OpenFlowerWindow(flowerItem); }
  void OpenSituationGuide(uint8_t followUp) override { ::OpenSituationGuide(followUp); }
  void OpenLanternWindow(uint16_t lanternItem) override { ::OpenLanternWindow(lanternItem); }
  void OpenChatColours() override { OpenChannelColours(); }
  void ShowOrgMemberRanks(const std::string& list) override { ::ShowOrgMemberRanks(list); }
  void OwnChildClicked() override { ::OwnChildClicked(); }
  void OpenChildPickUpRules() override { OpenChildWindow(TMorv_ChildMenu::kPickUpPage); }
  void OpenChildResourceFilter() override { OpenChildWindow(TMorv_ChildMenu::kFilterPage); }
  void OpenSectItemDeposit() override { ::OpenSectItemDeposit(); }
  void OpenMedicineStore() override { ::OpenMedicineStore(); }
  void HandleHqBuildingClick(int32_t kind) override { ::HandleHqBuildingClick(kind); }
  void OpenHolyFeedAmount(int32_t slot) override { ::OpenHolyFeedAmount(slot); }
  void OpenActiveMercenary() override { ::OpenActiveMercenary(); }

  // The friends for the name dialog's drop-down. The friend list window
  // opens in friend mode and hides at once, which brings the friend file
  // up to date; then the file is read: offline friends plain, online ones
  // marked, an online id of 300 or less (a staff or system role) left out.
  static std::vector<TFriendPick> FriendPicks() {
    if (qel_MenuHandler) {
      // The dialog asking stays modal under the list window's brief opening.
      Tqel_HoverTarget* modal = qel_MenuHandler->ModalWindow;
      Tqel_GrBasic* focused = qel_MenuHandler->Focused;
      OpenStopListen(2);
      if (Morv_StopListen1) {
        qel_MenuHandler->SetModal(false, Morv_StopListen1);
        qel_MenuHandler->QueueHide(Morv_StopListen1);
      }
      if (modal) qel_MenuHandler->SetModal(true, modal);
      if (focused) qel_MenuHandler->SetFocus(focused);
    }
    std::vector<TFriendPick> out;
    const auto add = [&out](const std::string& name) {
      const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
      if (at < 0) {
        out.emplace_back(name, std::string());
      } else if (qel_Players->GetPlayer(at)->FRoleId > kLastStaffId) {
        out.emplace_back(name, plat::Utf8ToGbk("[上线中]"));
      }
    };
    const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
    const std::string frd = charfiles::FriendFilePath(own, false);
    const std::string txt = charfiles::FriendFilePath(own, true);
    std::string bytes;
    if (plat::FileExists(frd)) {
      // A u16 count, then entries of 45 bytes with the name's length byte at
      // 3; a count the file cannot hold gives the whole entries it holds.
      if (!plat::ReadWholeFile(frd, bytes) || bytes.size() < 2) return out;
      const size_t count =
          static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
      for (size_t k = 0; k < count && 2 + 45 * (k + 1) <= bytes.size(); ++k) {
        const size_t at = 2 + 45 * k + 3;
        const size_t n = static_cast<uint8_t>(bytes[at]);
        if (n >= 1 && n <= 16) add(bytes.substr(at + 1, n));
      }
    } else if (plat::FileExists(txt)) {
      if (!plat::ReadWholeFile(txt, bytes)) {
        TellPlayer(plat::Utf8ToGbk("读档不完整"));
        return out;
      }
      size_t from = 0;
      while (from < bytes.size()) {
        size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.size() > 16) continue;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        add(line);
      }
    }
    return out;
  }

  static constexpr int32_t kLastStaffId = 300;

  static void FreeSocialWindows() {
    FreeChildWindows();
    FreeViewChild();
    FreeNpcRolePick();
    FreeTournamentPrizeForm();
    FreeTournamentForms();
    FreeWeddingInvitations();
    FreeWeddingGiftForm();
    FreeWeddingForms();
    FreeStopListen();
    FreeChatSettingWindows();
    FreeSectWindows();
    FreeLanternWindow();
    FreeOrgMemberForm();
    FreeFlowerWindow();
    FreeOrgWindows();
    FreeOrgRankWindows();
    FreeMailHelpers();
    FreeExpelGangDialog();
    FreeMailComposers();
    FreeMailWindows();
    FreeHqSiegeWindows();
    FreeHqNewsWindows();
    FreeHqDonationForm();
    FreeChampionKing();
    FreeStorageBox();
    FreeRankingBoards();
  }

 private:
  ServiceSlot<TSocialWindowsService> FSlot{qel_SocialWindowsService, this};
  ServiceSlot<TChildWindowService> FChildSlot{qel_ChildWindowService, this};
  ServiceSlot<TMercenaryWindowService> FMercenarySlot{qel_MercenaryWindowService, this};
};

constexpr int kFamily190 = 190;
constexpr uint8_t kSubBlockList = 4, kSubBlockResult = 5;

template <class T>
void AddWindow(TClientRegistry& registry, const char* name) {
  registry.AddWindowClass(name, [] { return new T(); });
}

}  // namespace

void RegisterSocial(TClientRegistry& registry) {
  RegisterMailMessages(registry);
  RegisterOrgWindows(registry);
  RegisterOrgRankWindows(registry);
  RegisterSectMessages(registry);
  RegisterOrgMessages(registry);
  RegisterSectWindows(registry);
  RegisterWeddingMessages(registry);
  AddWindow<TMorv_BookWedding>(registry, "TMorv_BookWedding");
  AddWindow<TMorv_WedGift>(registry, "TMorv_WedGift");
  AddWindow<TMorv_AskMarry>(registry, "TMorv_AskMarry");
  AddWindow<TMorv_SendInvitation>(registry, "TMorv_SendInvitation");
  AddWindow<TMorv_InvitPop>(registry, "TMorv_InvitPop");
  AddWindow<TMorv_RcvInvit>(registry, "TMorv_RcvInvit");
  AddWindow<TMorv_ReadInvit>(registry, "TMorv_ReadInvit");
  RegisterTournamentMessages(registry);
  AddWindow<Tqel_WugonRaceForm>(registry, "Tqel_WugonRaceForm");
  AddWindow<Tqel_WugonHistoryForm>(registry, "Tqel_WugonHistoryForm");
  AddWindow<Tqel_FactionRaceForm>(registry, "Tqel_FactionRaceForm");
  AddWindow<Tqel_FactionHistoryForm>(registry, "Tqel_FactionHistoryForm");
  AddWindow<Tdosk_NpcRaceForm>(registry, "Tdosk_NpcRaceForm");
  AddWindow<Tqel_PrizeForm>(registry, "Tqel_PrizeForm");
  AddWindow<Tdosk_SelectNpcRole>(registry, "Tdosk_SelectNpcRole");
  registry.AddSubRoute(
      kFamily190, kSubBlockList, kSubBlockResult,
      [](Tqel_StageCtrl&, int, TNetMsgReader& body) {
        const uint8_t sub = body.ReadByte();
        HandleBlockListMessage(sub, body.ReadRest());
      },
      "HandleBlockListMessage");
  // The name lists and the chat settings are each held by their global.
  registry.AddWindowClass("TMorv_StopListen", [] {
    if (!Morv_StopListen1) Morv_StopListen1 = new TMorv_StopListen();
    return Morv_StopListen1;
  });
  registry.AddWindowClass("TMorv_SetNoteColor", [] {
    if (!Morv_SetNoteColor1) Morv_SetNoteColor1 = new TMorv_SetNoteColor();
    return Morv_SetNoteColor1;
  });
  registry.AddWindowClass("TMorv_SelectColor", [] {
    if (!Morv_SelectColor1) Morv_SelectColor1 = new TMorv_SelectColor();
    return Morv_SelectColor1;
  });
  registry.AddWindowClass("TMorv_ChannelHotKey", [] {
    if (!Morv_ChannelHotKey1) Morv_ChannelHotKey1 = new TMorv_ChannelHotKey();
    return Morv_ChannelHotKey1;
  });
  AddWindow<TPelk_ListMailForm>(registry, "TPelk_ListMailForm");
  AddWindow<TPelk_ReadMailForm>(registry, "TPelk_ReadMailForm");
  registry.AddWindowClass("TPelk_EditMailForm",
                          [] { return new TPelk_EditMailForm(TMailKind::Ordinary); });
  AddWindow<Tquov_FriListForm>(registry, "Tquov_FriListForm");
  AddWindow<Tquov_MailListForm>(registry, "Tquov_MailListForm");
  AddWindow<Tqel_OrgRankForm>(registry, "Tqel_OrgRankForm");
  AddWindow<Tqel_RankPop>(registry, "Tqel_RankPop");
  AddWindow<TDosk_ExpelGang>(registry, "TDosk_ExpelGang");
  AddWindow<Tzuvy_GiveFlowerForm>(registry, "Tzuvy_GiveFlowerForm");
  AddWindow<Tzuvy_ListBoxForm>(registry, "Tzuvy_ListBoxForm");
  AddWindow<Tzuvy_AirLightForm>(registry, "Tzuvy_AirLightForm");
  AddWindow<Tzuvy_OrgMemberForm>(registry, "Tzuvy_OrgMemberForm");
  // The headquarters: the keeper's dialogue and the siege windows.
  RegisterHqSiegeWindows(registry);
  RegisterHqNewsWindows(registry);
  // The headquarters' material stock and the donation window (180/4).
  RegisterHqDonation(registry);
  // The headquarters' zone menu and its holy beast.
  RegisterHqZoneMenu(registry);
  RegisterHolyBeast(registry);
  RegisterHolyFeedForms(registry);
  // The own child's windows.
  AddWindow<TMorv_KidsMenu>(registry, "TMorv_KidsMenu");
  AddWindow<TMorv_ChildMenu>(registry, "TMorv_ChildMenu");
  AddWindow<TMorv_ViewChild>(registry, "TMorv_ViewChild");
  RegisterNurseryMessages(registry);
  // The champion-king teams and prize box (169/170..176).
  RegisterChampionKing(registry);
  // Spar invitations, summons and ring offers (169/33..36, 90..93).
  RegisterSparMessages(registry);
  // The event storage boxes (169/177..179).
  RegisterStorageBox(registry);
  // The rankings menu and the top-ten boards (57).
  RegisterRankingBoards(registry);
  // The competitions family's short answers: sign-up results, rewards,
  // event lists and requests.
  RegisterCompetitionResults(registry);
  // The first organisation's recommendation ranking (169/149, 215).
  RegisterOrgRecommendRanking(registry);
  // The organisation ranking record (181/35).
  RegisterRankUnion(registry);
  // The house-owner list window (its house-style mode).
  AddWindow<Tzuvy_MercenaryForm>(registry, "Tzuvy_MercenaryForm");
  AddWindow<Tzuvy_ListForm>(registry, "Tzuvy_ListForm");
  RegisterMercenaryWindows(registry);
  registry.AddGameStageEnd([] { FreeMercenaryForm(); });
  registry.AddGameStageEnd([] { TSocialWindows::FreeSocialWindows(); });
  SetSceneObjectMaker("TSocialWindows", [] { return std::make_shared<TSocialWindows>(); });
  // The events' option pop-up opens the tournament's schedule of a division.
  Pop5DivisionOpener = OpenWugonRaceForm;
}
