// The social feature: letters (the mailbox, the read window, the composer
// and its helpers) with the server's mail messages, and the organisation's
// invitation and members-online windows, and the sect messages.
#include <memory>

#include "features/social/expel_gang_form.h"
#include "features/social/friend_picker.h"
#include "features/social/mail_edit_form.h"
#include "features/social/mail_forms.h"
#include "features/social/mail_messages.h"
#include "features/social/org_rank_form.h"
#include "features/social/org_windows.h"
#include "features/social/pelk_mail.h"
#include "features/social/sect_messages.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/social_windows_service.h"
#include "world/world_services.h"

namespace {

// The mail windows as the core windows reach them, while the game stage's
// world lives.
class TSocialWindows : public TSocialWindowsService {
 public:
  TSocialWindows() { CommandWindows().OpenServiceMail = [] { OpenServiceComposer(); }; }
  ~TSocialWindows() override {
    CommandWindows().OpenServiceMail = nullptr;
    FreeSocialWindows();
  }
  void OpenBirdComposer() override { ::OpenBirdComposer(); }
  void OpenConfessionComposer() override { ::OpenConfessionComposer(); }
  bool MembersOnlineOpen() const override { return qel_OrgManOnLine != nullptr; }
  void OpenExpelGang() override { OpenExpelGangDialog(); }
  void AskOrgRank(int mode, TTextAnswer answer) override { AskOrgRankDialog(mode, std::move(answer)); }

  static void FreeSocialWindows() {
    FreeOrgWindows();
    FreeMailHelpers();
    FreeMailComposers();
    FreeMailWindows();
  }

 private:
  ServiceSlot<TSocialWindowsService> FSlot{qel_SocialWindowsService, this};
};

template <class T>
void AddWindow(TClientRegistry& registry, const char* name) {
  registry.AddWindowClass(name, [] { return new T(); });
}

}  // namespace

void RegisterSocial(TClientRegistry& registry) {
  RegisterMailMessages(registry);
  RegisterOrgWindows(registry);
  RegisterSectMessages(registry);
  AddWindow<TPelk_ListMailForm>(registry, "TPelk_ListMailForm");
  AddWindow<TPelk_ReadMailForm>(registry, "TPelk_ReadMailForm");
  registry.AddWindowClass("TPelk_EditMailForm",
                          [] { return new TPelk_EditMailForm(TMailKind::Ordinary); });
  AddWindow<Tquov_FriListForm>(registry, "Tquov_FriListForm");
  AddWindow<Tquov_MailListForm>(registry, "Tquov_MailListForm");
  AddWindow<Tqel_OrgRankForm>(registry, "Tqel_OrgRankForm");
  AddWindow<TDosk_ExpelGang>(registry, "TDosk_ExpelGang");
  registry.AddGameStageEnd([] { TSocialWindows::FreeSocialWindows(); });
  SetSceneObjectMaker("TSocialWindows", [] { return std::make_shared<TSocialWindows>(); });
}
