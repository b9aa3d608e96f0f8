#include "features/growth/self_made_messages.h"

#include <array>

#include "app/stage_ctrl.h"
#include "features/growth/art_creation.h"
#include "features/growth/art_record.h"
#include "features/growth/art_settings.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "features/growth/light_builder.h"
#include "features/growth/light_preview.h"
#include "features/growth/self_made_form.h"
#include "gui/client_registry.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "scene/editor_scenes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kArtFamily = 182;
constexpr int32_t kBattleSelfChallenge = 9;
constexpr uint32_t kChallengeMap = 11002;
constexpr uint16_t kLearnCost = 65200, kLightChangeCost = 10000;
constexpr size_t kMostSecondEntries = 255;
constexpr size_t kSecondEntryBytes = 8;
constexpr int32_t kInviteSeconds = 30;

const Tqel_Player* PlayerOf(int32_t id) {
  if (!qel_Players) return nullptr;
  const int index = qel_Players->IndexOfPlayer(id);
  return index >= 0 ? qel_Players->GetPlayer(index) : nullptr;
}

int32_t OwnId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

std::string AnswerFields(int32_t id, uint8_t answer) {
  std::string s;
  lebytes::PutU32(s, static_cast<uint32_t>(id));
  s += static_cast<char>(answer);
  return s;
}

void RequestPairBattle(uint32_t target, const uint8_t (&params)[5], uint8_t kind) {
  if (!qel_MsgSender) return;
  qel_MsgSender->SendBattleRequest(target, params, kind, kChallengeMap,
                                   static_cast<uint32_t>(std::rand() % 99999), 0, 0);
  if (qel_SceneCtrl) qel_SceneCtrl->FBattlePending = true;
}

void HideModal(Tqel_GrBasic* w) {
  if (!w) return;
  w->SetVisible(false);
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == w) qel_MenuHandler->SetModal(false, w);
}

// Sub 5: a player asks the own role to create a combination art.
void Invitation(TNetMsgReader& body) {
  const int32_t inviter = body.ReadInt32();
  const uint8_t kind = body.ReadByte();
  if (inviter < 0) return;
  if (Morv_MainWugon1) {
    SendArtRequest(artreq::kAnswer, AnswerFields(inviter, 2));
    return;
  }
  ArtCreation().ComboKind = kind;
  const Tqel_Player* player = PlayerOf(inviter);
  if (!player || !qel_MorvOKCancelForm) return;
  qel_MorvOKCancelForm->AskTimed(inviter, player->GetName() + GrowthGbk("想要邀你共创合体技武功"),
                                 kInviteSeconds, [](bool ok, int32_t id) {
                                   if (ok) {
                                     const uint8_t params[5] = {1, 1, 0, 9, 1};
                                     RequestPairBattle(0, params, 3);
                                     SendArtRequest(artreq::kAnswer, AnswerFields(id, 1));
                                     return;
                                   }
                                   SendArtRequest(artreq::kAnswer, AnswerFields(id, 2));
                                   SendArtRequest(artreq::kGiveUp, std::string());
                                   ArtCreation().ComboKind = 0;
                                 });
}

// Sub 6: the partner's answer.
void PartnerAnswer(TNetMsgReader& body) {
  ArtCreation().Creating = 0;
  const int32_t partner = body.ReadInt32();
  const uint8_t answer = body.ReadByte();
  if (partner < 0) return;
  const Tqel_Player* player = PlayerOf(partner);
  if (!player) return;
  if (answer != 1) {
    ArtCreation().ComboKind = 0;
    TellPlayer(player->GetName() + GrowthGbk("不答应跟你共创合体技"));
    return;
  }
  ArtCreation().PartnerId = partner;
  const uint8_t params[5] = {1, 0, 1, 9, 2};
  RequestPairBattle(static_cast<uint32_t>(partner), params, 6);
}

// Sub 7: the self-challenge's outcome.
void SelfChallenge(TNetMsgReader& body) {
  const uint8_t stage = body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (stage == 1 && result == 1) {
    if (Morv_MainWugon1) Morv_MainWugon1->ChallengeWon();
  } else if (stage == 1 && result == 2) {
    TellPlayerUtf8("自我挑战失败");
    if (Morv_MainWugon1) {
      // The give-up goes out once, below.
      Morv_MainWugon1->FHandedOver = 1;
      Morv_MainWugon1->CloseForm();
    }
    SendArtRequest(artreq::kGiveUp, std::string());
  } else if (stage == 2 && result == 1) {
    const std::string data = body.ReadBytes(8);
    const auto* p = reinterpret_cast<const uint8_t*>(data.data());
    const int32_t creator = static_cast<int32_t>(lebytes::U32(p, 0));
    OpenArtCreation(4, creator == OwnId() ? 1 : 2, data);
  } else if (stage == 2 && result == 2) {
    const int32_t creator = body.ReadInt32();
    if (creator == OwnId()) {
      TellPlayerUtf8("对方自我挑战失败");
    } else {
      TellPlayerUtf8("自我挑战失败");
      SendArtRequest(artreq::kGiveUp, std::string());
    }
    ArtCreation().PartnerId = 0;
  }
}

// Sub 9: a combination art's preview on both partners' clients: creator
// id, partner id, four pieces, sound number.
void PreviewAnnounced(TNetMsgReader& body) {
  const int32_t creator = body.ReadInt32();
  const int32_t partner = body.ReadInt32();
  std::array<int32_t, 4> lights{};
  for (int32_t& l : lights) l = body.ReadByte();
  const uint8_t sound = body.ReadByte();
  const bool valid = sound >= 1 && sound <= kArtSounds;
  // Pieces outside the gallery play as nothing.
  for (int32_t& l : lights)
    if (l < 1 || l > kLightPieces) l = 0;
  const std::string effect = valid ? CustomArtSoundName(sound) : std::string();
  const bool own = creator == OwnId();
  HideModal(own ? static_cast<Tqel_GrBasic*>(Morv_LightForm1) : Morv_MainWugon1);
  // A creator's client that already shows one ignores the message.
  if (own && DOSK_EditLight1) return;
  if (!DOSK_EditLight1) {
    // The preview is made in any case, so that its close leads back; a
    // sound outside the table only leaves it unstarted.
    if (valid)
      StartLightPreview(creator, partner, effect, lights, TPreviewStart::First);
    else
      CreateLightPreview();
  } else if (valid) {
    StartLightPreview(creator, partner, effect, lights, TPreviewStart::Again);
  }
}

void Failure(uint8_t reason) {
  static constexpr std::array<const char*, 16> kReasons = {"",
                                                           "被邀请人条件不符",
                                                           "",
                                                           "实战经验不足",
                                                           "基本内功不足",
                                                           "名声不足",
                                                           "江湖历练不足",
                                                           "悟性不足",
                                                           "学习点数不足",
                                                           "精不足",
                                                           "神不足",
                                                           "内力不足",
                                                           "没有此种类的武功",
                                                           "对方在自创武功状态",
                                                           "基本武功不符或等级不足",
                                                           "线上同时创合体技人数过多"};
  ArtCreation().Creating = 0;
  if (reason < kReasons.size() && kReasons[reason][0] != '\0') TellPlayerUtf8(kReasons[reason]);
  if (reason >= 3 && reason <= 14 && ArtCreation().InvitePending) {
    if (Morv_MainWugon1 && qel_OKCancelForm)
      qel_OKCancelForm->Ask(0, GrowthGbk("请邀请合体技对象"), [](bool ok, int32_t) {
        if (Morv_MainWugon1) Morv_MainWugon1->AnswerInvitePrompt(ok);
      });
    ArtCreation().InvitePending = 0;
  }
}

void LoseLearning(uint16_t cost) {
  if (!qel_Role1) return;
  qel_Role1->FLearnPoints = qel_Role1->FLearnPoints > cost ? qel_Role1->FLearnPoints - cost : 0;
}

void SetStrengths(uint16_t v) {
  if (!qel_Role1) return;
  qel_Role1->FJing = v;
  qel_Role1->FShen = v;
  qel_Role1->FInnerPower = v;
}

// The scene kinds of the light stage, as the scene ticks, draws and hands
// them the mouse.
class TLightBuilderScene : public TEditorScene {
 public:
  void Tick() override {
    if (Morv_BuildLight1) Morv_BuildLight1->Tick();
  }
  void Draw() override {
    if (Morv_BuildLight1) Morv_BuildLight1->Draw();
  }
  void Press(int button, int32_t x, int32_t y) override {
    // Only the ground takes the press: a window under the mouse keeps it.
    if (button != qel_input::kButtonLeft || !Morv_BuildLight1) return;
    if (qel_MenuHandler && qel_MenuHandler->Hovered) return;
    Morv_BuildLight1->MouseDown(x, y);
  }
  void Release(int button, int32_t x, int32_t y) override {
    if (button == qel_input::kButtonLeft && Morv_BuildLight1) Morv_BuildLight1->MouseUp(x, y);
  }
  void Move(int32_t x, int32_t y) override {
    if (Morv_BuildLight1) Morv_BuildLight1->MouseMove(x, y);
  }
};

class TLightPreviewScene : public TEditorScene {
 public:
  void Draw() override {
    if (!DOSK_EditLight1) return;
    DOSK_EditLight1->Draw();
    DOSK_EditLight1->Step();
  }
  void Press(int button, int32_t x, int32_t y) override {
    if (DOSK_KFDemo1 && !(qel_MenuHandler && qel_MenuHandler->Hovered))
      DOSK_KFDemo1->GroundClicked(x, y, button);
  }
};

// The light stage's scenes are installed for the game stage's lifetime.
class TSelfMadeStage {
 public:
  TSelfMadeStage() {
    qel_LightBuilderScene = &FBuilder;
    qel_LightPreviewScene = &FPreview;
    ResetArtCreation();
    CommandWindows().OpenArtCreation = [] { OpenArtCreation(1, -1, std::string()); };
    CommandWindows().CloseArtCreation = [] {
      if (Morv_MainWugon1) Morv_MainWugon1->CloseForm();
    };
  }
  ~TSelfMadeStage() {
    CommandWindows().OpenArtCreation = nullptr;
    CommandWindows().CloseArtCreation = nullptr;
    CloseArtCreationStage();
    if (Dosk_ThreeTurnRoleWugon1) Dosk_ThreeTurnRoleWugon1->CloseWindowOnly();
    if (Morv_RecordWugon1) Morv_RecordWugon1->CloseWindow();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    qel_LightBuilderScene = nullptr;
    qel_LightPreviewScene = nullptr;
  }

 private:
  TLightBuilderScene FBuilder;
  TLightPreviewScene FPreview;
};

}  // namespace

void CloseArtCreationStage() {
  if (Morv_MainWugon1) {
    Morv_MainWugon1->FHandedOver = 1;
    Morv_MainWugon1->CloseForm();
  }
  if (Morv_LightForm1) Morv_LightForm1->CloseChooser();
  FreeLightBuilder();
  if (DOSK_EditLight1 || DOSK_KFDemo1) ClosePreview();
  ArtCreation().Creating = 0;
}

void CloseArtCreationForBattle(uint8_t battleKind) {
  if (battleKind == kBattleSelfChallenge) return;
  if (Morv_MainWugon1) Morv_MainWugon1->CloseForm();
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindLightBuilder && Morv_LightForm1)
    Morv_LightForm1->Cancel();
}

void HandleSelfMadeArtMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  TArtCreation& art = ArtCreation();
  art.LastSub = sub;
  if (sub <= 2) art.ComboValues[sub] = 0;
  switch (sub) {
    case 0:
      art.ComboValues[0] = body.ReadByte();
      return;
    case 1:
      art.ComboFlags.fill(0);
      while (!body.AtEnd()) {
        const uint8_t flag = body.ReadByte();
        if (flag > 8) return;
        art.ComboFlags[flag] = 1;
      }
      return;
    case 2:
      art.ComboValues[2] = body.ReadWord();
      return;
    case 4:
      TellPlayerUtf8(body.ReadByte() == 1 ? "自创一般武学成功" : "自创一般武学失败");
      return;
    case 5:
      return Invitation(body);
    case 6:
      return PartnerAnswer(body);
    case 7:
      return SelfChallenge(body);
    case 8:
      if (Morv_MainWugon1) Morv_MainWugon1->SetPartnerChoice(body.ReadRest());
      return;
    case 9:
      return PreviewAnnounced(body);
    case 10:
      TellPlayerUtf8(body.ReadByte() == 1 ? "自创合体技成功" : "自创合体技失败");
      CloseArtCreationStage();
      return;
    case 11: {
      const uint8_t reason = body.ReadByte();
      if (reason == 1) TellPlayerUtf8("自创者取消，自创武功失败");
      if (reason == 2) TellPlayerUtf8("对方离线，自创武功失败");
      CloseArtCreationStage();
      return;
    }
    case 12: {
      if (body.ReadByte() != 1) {
        TellPlayerUtf8("非创始者");
        return;
      }
      // The answer carries the result alone: the change applies to the
      // reference art chosen last in the creation window.
      OpenLightChange(art.ChangeArt);
      return;
    }
    case 13:
      if (body.ReadByte() != 1) {
        TellPlayerUtf8("修改光影失败");
        return;
      }
      TellPlayerUtf8("修改光影成功");
      LoseLearning(kLightChangeCost);
      SetStrengths(0);
      return;
    case 14:
      return Failure(body.ReadByte());
    case 15: {
      const uint16_t id = body.ReadWord();
      const uint16_t value = body.ReadWord();
      if (qel_Role1) qel_Role1->SetKongfu(id, value, 0);
      LoseLearning(kLearnCost);
      SetStrengths(1);
      return;
    }
    case 17:
      if (qel_SceneCtrl) qel_SceneCtrl->FObjectClickBlocks[0] = 0;
      return;
    case 19:
      while (body.Remaining() >= kSecondEntryBytes && art.SecondList.size() < kMostSecondEntries) {
        TArtSecondEntry e;
        e.Id = body.ReadUInt32();
        e.Value1 = body.ReadWord();
        e.Value2 = body.ReadWord();
        art.SecondList.push_back(e);
      }
      return;
    default:
      return;
  }
}

bool IsArtRecordSubCode(uint8_t sub) {
  return sub == 5 || sub == 6;
}

void HandleArtRecord184(uint8_t sub, TNetMsgReader& body) {
  if (sub == 6) {
    TellPlayerUtf8(body.ReadByte() == 1 ? "武功记录成功" : "武功记录失败");
    return;
  }
  if (Morv_RecordWugon1) return;
  const std::string records = body.ReadRest();
  if (records.empty()) {
    TellPlayerUtf8("目前没有任何武功记录");
    return;
  }
  OpenArtRecord(records);
}

void RegisterSelfMadeArts(TClientRegistry& registry) {
  registry.AddSubRoute(kArtFamily, 0, 2, &HandleSelfMadeArtMessage, "HandleSelfMadeArtMessage");
  registry.AddSubRoute(kArtFamily, 4, 15, &HandleSelfMadeArtMessage, "HandleSelfMadeArtMessage");
  registry.AddSubRoute(kArtFamily, 17, 17, &HandleSelfMadeArtMessage, "HandleSelfMadeArtMessage");
  registry.AddSubRoute(kArtFamily, 19, 19, &HandleSelfMadeArtMessage, "HandleSelfMadeArtMessage");
  registry.AddWindowClass("TMorv_MainWugon", [] { return new TMorv_MainWugon(1, -1); });
  registry.AddWindowClass("TMorv_WugonPop", [] { return new TMorv_WugonPop(1); });
  registry.AddWindowClass("TMorv_LightForm", [] { return new TMorv_LightForm(); });
  registry.AddWindowClass("TDOSK_KFDemo", [] { return new TDOSK_KFDemo(); });
  registry.AddWindowClass("TDosk_ThreeTurnRoleWugon",
                          [] { return new TDosk_ThreeTurnRoleWugon(); });
  registry.AddWindowClass("TMorv_RecordWugon", [] { return new TMorv_RecordWugon(); });
  SetSceneObjectMaker("TSelfMadeStage", [] { return std::make_shared<TSelfMadeStage>(); });
}
