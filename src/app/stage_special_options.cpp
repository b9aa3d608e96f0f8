#include "app/stage_special_options.h"

#include "app/login_forms.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "windows/panels/special_form.h"

namespace {

constexpr size_t kReconnectPasswordBytes = 16;

class TStageSpecialOptions : public TSpecialOptionsHost {
 public:
  uint8_t Switch(int32_t option) const override {
    const int byte = SpecialOptionByte(option);
    return qel_GameSet && byte != 0 ? qel_GameSet->Option(byte) : 0;
  }
  void SetSwitch(int32_t option, uint8_t value) override {
    const int byte = SpecialOptionByte(option);
    if (qel_GameSet && byte != 0) qel_GameSet->Option(byte) = value;
  }
  bool FullScreen() const override { return qel_FullScreen; }
  void SetFullScreen(bool on) override { qel_FullScreen = on; }
  void SetAutoReconnect(bool on) override {
    // A password the player no longer wants used is not kept either.
    if (!on && qel_StageCtrl) WipeText(qel_StageCtrl->FRememberedLogin);
  }
  void StoreReconnectPassword(const std::string& password) override {
    if (!qel_StageCtrl) return;
    std::string& kept = qel_StageCtrl->FRememberedLogin;
    WipeText(kept);
    for (size_t i = 0; i < password.size() && i < kReconnectPasswordBytes; ++i)
      kept.push_back(
          static_cast<char>(static_cast<unsigned char>(password[i]) ^ kReconnectPasswordXor));
  }
};

}  // namespace

void InstallStageSpecialOptions() {
  static TStageSpecialOptions options;
  qel_SpecialOptionsHost = &options;
}
