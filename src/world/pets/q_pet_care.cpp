// The own Q-pet's care (hunger, fatigue and mood every 120 s), its outings
// and jobs timed for the server, its return face, and every pet's lines.
#include <algorithm>
#include <cmath>
#include <random>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr const char* kSpeech[7][7] = {
    {"你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~",
     "主人！我好喜欢你！", "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！"},
    {"我是最Q的Q宝，要多多爱护我喔！", "你在看我水汪汪的大眼睛吗？", "我看起来可爱吗？", "好困喔",
     "好想出去玩！", "偷偷..睡一下…….", "有没有刺激的事情发生？"},
    {"呜~~呜~~呜~~主人都欺负我！", "今天的天空，看起来特别blue！", "为什么要这样伤害我的心？",
     "我的主人一点都不了解我。", "呜………主人都不让我出去玩！", "唉~~我心里的忧郁，主人都不明白。",
     "!@#$%^&*"},
    {"看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~",
     "如果想讨打，你可以再靠近我。", "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！",
     "!@#$%^&*"},
    {"我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！",
     "我觉得好累！主人我们可不可以休息一下？", "呜~~~都是主人没照顾好我，害我生病了！",
     "不要跟我说话,我不舒服", "医生呢? 医生在那里", "!@#$%^&*"},
    {"我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….",
     "主人！我们什么时候可以吃饭？", "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！",
     "主人，我还不算胖，为什么不给我吃呢？"},
    {"？？？", "呀～呀～呀～", "汪！汪！汪！", "沙..沙..沙...", "吼！！！", "叽！吱！叽！",
     "嘶～嘶～嘶～"},
};
constexpr const char* kOtherLines[9] = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！",
                                        "吼！！！",   "嗷！嗷！嗷！ ", "? ? ?",
                                        "呦～呦～呦", "咩..咩..咩...", "沙..沙..沙..."};

int RandomLine() {
  static std::minstd_rand lines(4711);
  return static_cast<int>(lines() % 7);
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The bubble's height over the pet by kind; 0 keeps the old one.
int32_t BubbleHeight(int32_t kind) {
  switch (kind) {
    case 52001:
    case 52008:
    case 52009:
    case 52010:
    case 52012:
    case 52013:
    case 52015:
    case 52016:
    case 52017:
    case 52018:
      return -110;
    case 52002:
    case 52005:
      return -108;
    case 52003:
    case 52014:
      return -88;
    case 52004:
      return -55;
    case 52006:
      return -98;
    case 52007:
    case 52019:
      return -78;
    case 52011:
      return -130;
    default:
      return 0;
  }
}

}  // namespace

bool Tzuvy_Pet::IsOwnPet() const {
  return FOwner && FOwner == OwnMan();
}

void Tzuvy_Pet::AddPetNotice(const std::string& text, int kind) {
  static constexpr uint8_t kColours[3] = {11, 14, 10};
  if (qel_NoticeLogService)
    qel_NoticeLogService->AddChatLine(G("<Q宝讯息>") + text, kColours[std::clamp(kind, 0, 2)], 1,
                                      -1);
}

void Tzuvy_Pet::CareTick() {
  if (!IsOwnPet() || !qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (qel_NowTime - FCareTime > FCarePeriod) {
    if (!FTraining)
      for (int i = 0; i < 2; ++i)
        if (role.GetPetSatiety() > 0)
          role.SetPetSatiety(static_cast<uint8_t>(role.GetPetSatiety() - 1));
    if (role.GetPetSatiety() == 0) {
      if (role.GetPetMoodValue() > 0)
        role.SetPetMoodValue(static_cast<uint8_t>(role.GetPetMoodValue() - 1));
      if (role.GetPetTameness() > 0)
        role.SetPetTameness(static_cast<uint8_t>(role.GetPetTameness() - 1));
    }
    if (!FTraining) {
      const std::string n = role.GetPetName();
      const uint8_t satiety = role.GetPetSatiety();
      if (satiety <= 30) {
        PostNotice(n + G("需要喂食......"));
        if (satiety == 0) AddPetNotice(n + G("饿到快生病了!"), 2);
      } else if (satiety <= 50) {
        AddPetNotice(n + G("肚子饿了......"), 1);
      }
      const auto p = static_cast<int>(std::nearbyint(role.GetPetFatigue() / 200.0 * 100));
      if (p >= 60 && p <= 89) {
        AddPetNotice(n + G("宠物看起来有点疲倦!"), 1);
      } else if (p >= 90 && p <= 99) {
        AddPetNotice(n + G("宠物看起来很累的样子"), 1);
        PostNotice(G("宠物需要休息........  宠物需要休息........"));
      } else if (p == 100) {
        AddPetNotice(n + G("宠物累到快要生病!"), 2);
      }
    }
    FCareTime = qel_NowTime;
  }
  const uint8_t v = role.GetPetMoodValue();
  if (v <= 100) role.SetPetMood(v < 25 ? 3 : v < 50 ? 4 : v <= 75 ? 0 : 2);
}

bool Tzuvy_Pet::IsJobDue(uint32_t start) {
  // The errand messages tell which job runs and how much of it had passed
  // when the client heard of it (FJobElapsed).
  const uint32_t elapsed = qel_NowTime - start;
  bool due = false;
  if (FOuting) {
    due = FOutingChosen &&
          (FJobElapsed > 22000 || elapsed > 22000 - std::min<uint32_t>(FJobElapsed, 22000));
  } else {
    int32_t seconds = 10;
    const auto job = std::find(FJob.begin(), FJob.end(), true);
    if (job != FJob.end() && qel_Role1) {
      const int k = static_cast<int>(job - FJob.begin()) + 1;
      const int32_t sum = qel_Role1->GetPetSkillValue(k + 1) + qel_Role1->GetPetSpeed();
      // No level and no speed: the longest job rather than a division by 0.
      seconds = sum > 0 ? std::clamp(2500 / sum, 10, 278) : 278;
    }
    const uint32_t d = static_cast<uint32_t>(seconds) * 1000 + 2000;
    due = d < FJobElapsed || elapsed > d - std::min(FJobElapsed, d);
  }
  if (due && FJobTimerIdle) {
    FJobTimer = qel_NowTime;
    FJobTimerIdle = false;
  }
  return due;
}

void Tzuvy_Pet::SendJobDueWhenDue() {
  const uint32_t start = qel_SceneService ? qel_SceneService->PetJobStart() : 0;
  if (FTraining || !FOut || start == 0 || !IsJobDue(start) || !IsOwnPet()) return;
  if (FJobTimerIdle || qel_NowTime - FJobTimer <= 3000) return;
  FJobTimerIdle = true;
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub34();
}

void Tzuvy_Pet::PlaceReturning() {
  if (!FOwner) return;
  FX = FOwner->FX + 250;
  FY = FOwner->FY + 250;
  FReturning = false;
  FFaceOn = true;
  FFaceTime = qel_NowTime;
  FollowMan(FOwner->FX, FOwner->FY);
}

void Tzuvy_Pet::DrawReturnFace(int32_t viewX, int32_t viewY) {
  if (!FFaceOn) return;
  FFacePic = UiPicIndex(FGoodSpirits ? "ptface1" : "ptface2");
  const uint32_t passed = qel_NowTime - FFaceTime;
  if (passed > 14999) {
    FFaceOn = false;
    return;
  }
  const int32_t frame = static_cast<int32_t>((passed / 200) % 4);
  const int32_t x = FX - viewX - 50, y = FY - viewY - 125;
  DrawUiPicRect(FFacePic, x, y, plat::TRect{88 * frame, 0, 88 * frame + 88, 88}, true);
  // The text flickers: it shows on even milliseconds only.
  if (passed % 2 == 0 && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(
        x - 65, y - 145, 0, 0xFFFF, 0, 128, 18,
        G(FGoodSpirits ? "Q宝回来了精神看起来很不错" : "Q宝回来了精神看起来不是很好!"),
        *qel_BackSurface, true);
}

void Tzuvy_Pet::Chatter() {
  // An owner in ghost form would keep his pet quiet, but no message of the
  // protocol puts a man in ghost form, so every owner's pet speaks.
  const std::string line = PickSpeech();
  if (!line.empty()) Say(line);
}

std::string Tzuvy_Pet::PickSpeech() {
  if (IsOwnPet() && qel_Role1) {
    const Tqel_Role& role = *qel_Role1;
    int group = 1;
    if (role.GetPetSickness() == 1)
      group = 4;
    else if (role.GetPetSatiety() < 50)
      group = 5;
    else if (role.GetPetMood() == 2)
      group = 0;
    else if (role.GetPetMood() == 3)
      group = 3;
    else if (role.GetPetMood() == 4)
      group = 2;
    return G(kSpeech[group][RandomLine()]);
  }
  const int32_t index = FKind - 52001;
  if (index >= 0 && index <= 6) return G(kSpeech[6][index]);
  if (index >= 10 && index <= 18) return G(kOtherLines[index - 10]);
  return std::string();
}

void Tzuvy_Pet::Say(const std::string& text) {
  FBubbleDX = -53;
  if (const int32_t h = BubbleHeight(FKind)) FBubbleDY = h;
  FBubbleOn = true;
  FBubbleTime = qel_NowTime;
  FBubbleText = text;
}
