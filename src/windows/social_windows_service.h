#pragma once
// What the core windows ask of the social windows, which live in a higher
// area: the mail bird's composer, the Valentine board's confession
// composer, whether the organisation's members-online window is open, and
// the organisation's rank, title and expulsion dialogs, and the flower
// window, the situation guide, the sky-lantern window and the member list.
// The social area installs its owner for the game stage's lifetime; until
// then every call does nothing and every answer is no.
#include <cstdint>
#include <functional>
#include <string>

class TSocialWindowsService {
 public:
  using TTextAnswer = std::function<void(bool ok, const std::string& text)>;
  // The two questions of the rank dialog: a title granted, a new rank.
  static constexpr int kOrgTitleMode = 1;
  static constexpr int kOrgRankMode = 2;

  virtual ~TSocialWindowsService() = default;
  // The bird pressed with no mail waiting: an empty ordinary composer.
  virtual void OpenBirdComposer() {}
  // The confession board's post: the composer of a confession letter.
  virtual void OpenConfessionComposer() {}
  // The members-online window is open: its query is not sent again.
  virtual bool MembersOnlineOpen() const { return false; }
  // The organisation's rules window and its rank window are open: their
  // queries are not sent again.
  virtual bool OrgRulesOpen() const { return false; }
  virtual bool OrgRanksOpen() const { return false; }
  // An officer names a member to expel.
  virtual void OpenExpelGang() {}
  // A member's name and his new rank or the title granted (the modes
  // above); the answer comes once, when the dialog is answered.
  virtual void AskOrgRank(int /*mode*/, TTextAnswer /*answer*/) {}
  // A flower item used: the flower window opens for it.
  virtual void OpenFlowerWindow(uint16_t /*flowerItem*/) {}
  // The situation guide, with the follow-up its answer runs (1..3; 0 keeps
  // the one kept).
  virtual void OpenSituationGuide(uint8_t /*followUp*/) {}
  // A sky-lantern item used: the lantern window opens for it.
  virtual void OpenLanternWindow(uint16_t /*lanternItem*/) {}
  // The chat log pop-up's colour entry: the channel colour window.
  virtual void OpenChatColours() {}
  // The answer of the organisation's all-members query (rank byte, name
  // length byte and name per member): the member list shows it.
  virtual void ShowOrgMemberRanks(const std::string& /*list*/) {}
  // The sect store's deposit line: the item window of the own bags.
  virtual void OpenSectItemDeposit() {}
  // The medicine box's store line: the item window of its materials.
  virtual void OpenMedicineStore() {}
  // A click on a placed headquarters building of the kind: the zone menu
  // of the buildings that offer one.
  virtual void HandleHqBuildingClick(int32_t /*kind*/) {}
  // The leader's feeding-unit amount for the owned headquarters slot
  // 1..8 (nothing while its beast is not upgraded).
  virtual void OpenHolyFeedAmount(int32_t /*slot*/) {}
};

extern TSocialWindowsService* qel_SocialWindowsService;
