// The timed talks of the NPC dialogue: the roadside encounters (a
// situation, four answers, the outcome the server fixed, one of which is a
// fight) and the event chapters (spoken lines stepped with the arrow,
// ending in the event's option pop-up or, out of time, in a timeout
// request).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "features/events/wcg_forms.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/battle_request.h"
#include "scene/effects/battle_prep_state.h"
#include "scene/effects/effect_host.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

struct TEncounter {
  const char* Situation;
  std::array<const char*, 4> Answers;
  std::array<const char*, 4> Outcomes;
};

constexpr TEncounter kEncounters[11] = {
    {"有位大胡子路人以不友善的眼神瞟你。",
     {"走过去质问他要做什么。", "以更凶狠的眼神瞟回去。", "给他一个友善的微笑。",
      "莫名其妙的人真多，懒得理他。"},
     {"路人不语，递来一面令牌。", "跟路人一言不合打起架来。",
      "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)",
      "路人突然莫名一笑，抛了个媚眼。(是如花吗.....)"}},
    {"似乎有东西凌空朝你射来。",
     {"小心为妙，低头让东西飞过去就好了。", "试我身手吗？我接！",
      "什么小玩意儿？隔著衣袖把东西抄到手中。", "快用武器把东西敲到地上。"},
     {"接招闪躲失败，被有毒暗器所伤，中毒。", "接招闪躲成功，东西飞走消失了。(什么事都没发生)",
      "飞来物是一根鸡骨头。", "飞来物是一块钱。"}},
    {"走路突然踢到一个空酒瓶。",
     {"味道好浓，捡起来闻。", "瓶子看起来挺漂亮的，捡回家当摆饰。", "太无聊，把瓶子敲碎。",
      "谁乱丢垃圾，真没水准，把它踢远一点。"},
     {"被酒瓶缺口刺伤。", "被浓浓酒气冲昏头。", "只是一个普通瓶子。(什么事都没发生)",
      "得到一个香气四溢的空酒瓶。"}},
    {"路边有个怪异小土堆。",
     {"搞不好有什么宝藏，挖开来看看。", "是小孩玩家家酒堆的吧，看我用脚踢散土堆。",
      "脚好酸，正好能铺野草当椅子坐下来休息。", "大概有人埋了死物在这，双手合十拜一下赶快离开。"},
     {"被土里的毒物咬伤。", "被土里的尖锐物刺伤。", "土堆里埋著一个装在布袋里的小蒲团。",
      "摸到一颗灵石，精气神内全恢复。"}},
    {"路旁有根破损的铁杖。",
     {"没生锈，应该还可以拿去卖商人赚点小钱。", "这也算危险物品，等等通知清洁队来收。",
      "我才不要乱捡怪东西，不过不捡又挺可惜的。", "整理一下应该还可以用，没有武器时可以应急。"},
     {"得到一根有裂痕的铁杖。", "别乱捡东西比较好。(什么事都没发生)", "被铁杖破损的地方割伤手。",
      "得到一根普通铁杖。"}},
    {"有只被泥沙覆盖的破鞋。",
     {"我是好奇宝宝，拎起来看看好了。", "这里不会是弃尸现场吧，真恐怖，马上离开。",
      "谁的鞋子乱丢，真脏，我才不伸手捡。", "人要有爱物惜物的美德，能穿的鞋就是好鞋，捡起来穿。"},
     {"只是一只普通破鞋。(什么事都没发生)", "被从鞋子里钻出的蛇咬伤。", "土里埋著一双染血的童鞋。",
      "把鞋子踢开，捡到一块钱。"}},
    {"有影子掠过。",
     {"看他轻功挺厉害，扰得我一时技痒，我追！", "该不会是我眼花看到鬼吧…", "拿暗器丢他！",
      "今天脚好酸，懒得使轻功，不理他。"},
     {"白衣女鬼啊！被吓昏了。", "原来是一只可爱小花猫，喵~~(什么事都没发生)",
      "人影丢下一只钥匙，消失了。", "那影子消失了。(什么事都没发生)"}},
    {"有人骑著一匹雪白的骏马跑过。",
     {"好漂亮的马欧，快跟上去问问主人哪里买的！", "难得一见的好马，找机会把他偷过来。",
      "不就是一匹马吗，没意思。", "哼，我家的汗血宝马比它美多了，才不稀罕呢！"},
     {"主人很骄傲拍拍马屁股，一溜烟跑远了。(真臭屁.....)", "被马儿扬起的泥沙喷满脸。",
      "被马儿扬起的风沙里飘著一张纸。", "白马主人随手丢下一把剑。"}},
    {"水边有个大木箱浮浮沉沉。",
     {"不知道装了什么好东西，捞起来看看。", "蹲在旁边观察箱子会漂到哪里去好了。",
      "不知道装了什么怪东西，还是别捡的好。", "拿石头丢箱子，看里面有没有水怪。"},
     {"箱中传来怪声，原来是一只鱼。", "箱子破洞，沉下去了。(什么事都没发生)",
      "得到刻有『全真藏经阁』的大木箱。", "被箱中的沼气冲昏头。"}},
    {"远方的石头上有个闪闪发亮的东西。",
     {"搞不好是什么宝石原矿，快去瞧瞧！", "可能只是玻璃碎片吧，继续赶路比较重要。",
      "最近用眼过度近视都加深了，不去看了。",
      "如果是什么珠宝钻石的，我不就发了，哈哈，快过去看看。"},
     {"捡到一颗宝石。", "捡到一枚暗器。", "视而不见，离开。(什么事都没发生)",
      "石头上插著一只金蛇锥。"}},
    {"芦苇丛里有一根芦苇怎么看就是不对劲。",
     {"要有追根究底的科学精神，拔起来研究！", "是风水位置的问题吗？偏偏这一根这么碍眼…",
      "拉拉看是不是新品种芦苇，形状比较奇怪。", "该不会上面有毛毛虫吧，恶，才不要看。"},
     {"这根芦苇有被人咬过的痕迹。", "只是被虫子啃坏了。(什么事都没发生)",
      "原来是有人丢了稻米杆子在这。", "只是被路人踩倒了。(什么事都没发生)"}},
};

struct TChapter {
  uint8_t Event;
  uint8_t PopKind;  // 0: the end request instead of a pop-up
  std::vector<uint16_t> Speakers;
};

// Kinds 17..40: the event, the pop-up at the end, the speaker of each line
// (65535 none).
const std::array<TChapter, 24>& Chapters() {
  static const std::array<TChapter, 24> table = {{
      {1, 3, {58098, 58120, 0, 58098, 0}},
      {1, 4, {58098, 0, 58098, 58120, 58098, 58120, 58098}},
      {2, 5, {58144, 58143, 58153, 58136, 58144, 58137, 58144, 58153, 58158, 58144}},
      {2, 6, {58158, 58161, 58153, 58144, 58144, 58009, 58013, 58144, 58136}},
      {3, 7, {56964, 56963, 56965, 56963, 56966, 56964, 56966}},
      {3, 8, {56967, 56987, 56967, 56968, 56987, 56968, 56987, 56967, 56968}},
      {4, 9, {58189, 58198, 58189, 58182, 65535, 58197, 58190, 58192, 58190, 58191, 58189}},
      {4, 10, {58197, 58190, 58197, 58203, 58205, 58204, 58198, 58189}},
      {5, 14, {60361, 0, 60362, 0}},
      {5, 15, {0, 60360, 0}},
      {5, 0, {0, 60360, 0}},
      {6, 17, {19004, 60698, 60698, 19004}},
      {6, 18, {60698, 60696, 60698, 60696, 60696, 60696, 60698, 60697, 60698, 60697, 60698}},
      {7, 19, {60724, 60733}},
      {7, 20, {60720, 60721, 60722, 60723}},
      {7, 21, {60720, 60721, 60722, 60723}},
      {7, 22, {60720, 60721, 60722, 60723, 60718}},
      {7, 23, {60720, 60721, 60722, 60723, 60719, 0}},
      {8, 24, {60833, 60831, 60833}},
      {8, 25, {60834, 60830, 60834, 60835}},
      {9, 26, {19077, 60957, 19076, 19076}},
      {9, 27, {19077, 19076, 60957, 60957, 19077, 19076, 19077}},
      {10, 28, {34024, 38013, 34024, 38013, 21038, 12001, 25038}},
      {10, 29, {25038, 38775, 25039, 38776, 25038}},
  }};
  return table;
}

// The spoken lines of the chapters of kinds 17..38: plain turns of a
// conversation in the order of their speakers.
constexpr const char* kChapterLines[] = {
    "你来了，正好有事相商。",
    "此事说来话长，且听我慢慢道来。",
    "原来如此，那该如何是好？",
    "事不宜迟，我们这就动身。",
    "一路上务必小心行事。",
    "放心，我自有分寸。",
    "多谢相助，这份情我记下了。",
    "前面似乎有些动静。",
    "先别急，看清楚再说。",
    "时候不早了，快去快回。",
    "好，就这么办。",
};
constexpr uint16_t kNoSpeaker = 65535;
constexpr int32_t kFirstKind39Text = 66796, kFirstKind40Text = 66803;

std::string EvGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const TChapter& ChapterOf(int kind) {
  return Chapters()[static_cast<size_t>(kind - kFirstChapterKind)];
}

const TEncounter& EncounterOf(int kind) {
  return kEncounters[kind - kFirstEncounterKind];
}

void EvText(int32_t x, int32_t y, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, 0xFFFF, 0, 348, 18, text, *qel_BackSurface, true);
}

// The chapter's timeout or end request: 155, 28, 2 and the event.
void SendChapterEnd(uint8_t event) {
  if (qel_Commute) qel_Commute->Send(std::string{'\x9B', '\x1C', '\x02', static_cast<char>(event)});
}

std::string OwnName() {
  return qel_Role1 ? qel_Role1->GetName() : std::string();
}

int32_t OwnFigure() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->GetBodyFigure() : 0;
}

}  // namespace

int ChapterKind(uint8_t stage, uint8_t event) {
  static constexpr int kBase[10] = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};
  if (event < 1 || event > 10) return 0;
  const int kind = stage + kBase[event - 1];
  // The stage must name one of the event's own chapters.
  if (kind < kFirstChapterKind || kind > kLastChapterKind || ChapterOf(kind).Event != event)
    return 0;
  return kind;
}

void TMorv_NpcTalk::ShowEventTalk() {
  FTimerOn = true;
  FTimerStart = qel_NowTime;
  if (IsEncounter()) {
    const TEncounter& e = EncounterOf(KindNo());
    FGreeting = EvGbk(e.Situation);
    for (size_t i = 0; i < 4; ++i)
      FLines.push_back(std::to_string(i + 1) + "." + EvGbk(e.Answers[i]));
    FArrow->SetVisible(false);
  } else {
    FGreeting.clear();
    const TChapter& c = ChapterOf(KindNo());
    for (size_t i = 0; i < c.Speakers.size(); ++i) {
      if (KindNo() >= 39) {
        const int32_t first = KindNo() == 39 ? kFirstKind39Text : kFirstKind40Text;
        FLines.push_back(Pelk_Event ? Pelk_Event->GetText(first + static_cast<int32_t>(i))
                                    : std::string());
      } else {
        FLines.push_back(EvGbk(kChapterLines[i % std::size(kChapterLines)]));
      }
    }
    FArrow->SetVisible(true);
  }
  SetEventSpeaker();
}

void TMorv_NpcTalk::SetEventSpeaker() {
  FPortrait = -1;
  FFigure = 0;
  if (IsEncounter()) {
    // The player meets the encounter: the NPC's portrait when it has one,
    // else the own figure, and the own name.
    const NpcRecord* r = FindNpc(static_cast<uint16_t>(FSpeakerNpc));
    if (r && r->PortraitNo != 0) FPortrait = UiPicIndex("s" + std::to_string(r->PortraitNo));
    FFigure = OwnFigure();
    FSpeakerName = OwnName();
    return;
  }
  const TChapter& c = ChapterOf(KindNo());
  const size_t line = std::min<size_t>(FValue, c.Speakers.size() - 1);
  const uint16_t speaker = c.Speakers[line];
  if (speaker == kNoSpeaker) {
    FFigure = -1;
    FSpeakerName.clear();
    return;
  }
  const NpcRecord* r = FindNpc(speaker);
  // The speaker's portrait whenever the record has one; its figure and
  // name only with a figure, the own ones else.
  if (r && r->PortraitNo != 0) FPortrait = UiPicIndex("s" + std::to_string(r->PortraitNo));
  if (r && r->FigureCode > 0) {
    FFigure = r->FigureCode;
    FSpeakerName = r->Name();
  } else {
    FFigure = OwnFigure();
    FSpeakerName = OwnName();
  }
}

void TMorv_NpcTalk::AnswerEncounter(int32_t answer) {
  // Answered once: the arrow stands for the outcome from then on.
  if (FArrow->Visible || answer < 1 || answer > 4) return;
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub54(static_cast<uint8_t>(answer));
  FLines.clear();
  // An outcome the server never sends shows no line rather than another's.
  if (FValue >= 1 && FValue <= 4)
    FLines.push_back(EvGbk(EncounterOf(KindNo()).Outcomes[static_cast<size_t>(FValue - 1)]));
  FArrow->SetVisible(true);
  FTimerOn = false;
}

void TMorv_NpcTalk::NextChapterLine() {
  const TChapter& c = ChapterOf(KindNo());
  if (FValue < c.Speakers.size()) ++FValue;
  if (FValue < c.Speakers.size()) return SetEventSpeaker();
  if (dosk_Pop_51) return;  // the event's pop-up is up already
  if (c.PopKind == 0) {
    SendChapterEnd(c.Event);
    return CloseTalk();
  }
  if (qel_MenuHandler) {
    // The prompt's thinking time runs from the talk's start.
    dosk_Pop_51 = new Tdosk_Pop_5();
    qel_MenuHandler->AddWindow(dosk_Pop_51);
    dosk_Pop_51->OpenTaskPrompt(c.PopKind, FTimerStart);
  }
  CloseTalk();
}

bool TMorv_NpcTalk::CheckTimer() {
  if (!FTimerOn) return false;
  const uint32_t limit = IsChapter() ? kChapterMs : kEncounterMs;
  if (qel_NowTime - FTimerStart < limit) return false;
  FTimerOn = false;
  if (IsChapter() && ChapterOf(KindNo()).PopKind != 0) SendChapterEnd(ChapterOf(KindNo()).Event);
  CloseTalk();
  return true;
}

namespace {

// The opponent's two 26-byte unit records from the battle archive; only the
// path's file name (between its last backslash and its last dot) names the
// entry.
bool LoadEncounterOpponent(const std::string& path, TBattleBackRecords& records) {
  const size_t slash = path.rfind('\\');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  const std::string name =
      path.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
  bool loaded = false;
  try {
    if (plat::FileExists(plat::ResolvePath(qel_SharePath + "rol\\Merk.mrg"))) {
      Tqel_MrgFile archive("rol\\Merk.mrg");
      const int32_t index = archive.IndexOf(name);
      if (index >= 0) {
        std::string bytes(static_cast<size_t>(std::max(archive.EntrySize(index), 0)), '\0');
        if (!bytes.empty()) archive.ReadEntry(index, bytes.data());
        loaded = ReadBattleBacks(bytes, records);
      }
    }
  } catch (const std::exception& e) {
    WriteErrorLogLine("encounter opponent " + name + ": " + e.what());
  }
  if (!loaded) WriteErrorLogLine("encounter opponent " + name + ": no records");
  return loaded;
}

}  // namespace

void TMorv_NpcTalk::StartEncounterBattle() {
  if (!qel_SceneCtrl) return;
  // The opponent's two unit records; an archive without them leaves the
  // records the controller holds, and the fight is asked for all the same.
  TBattleBackRecords records{};
  if (LoadEncounterOpponent("rol\\" + std::to_string(kEncounterOpponent) + ".xxx", records))
    qel_SceneCtrl->FBattleBacks = records;
  else
    records = qel_SceneCtrl->FBattleBacks;
  const bool monster =
      Pelk_ObjArray && Pelk_ObjArray->FCount > 0 && Pelk_ObjArray->Slot(0).FObjType == 3;
  const uint8_t side = monster ? 2 : 0;
  TBattleRequestBlock s = qel_SceneCtrl->PrepareBattleRequest(1, 1, 0, 0, side);
  s.Params[3] = 3;
  s.Map = kEncounterOpponent;
  s.Params[4] = records[0][16];
  s.Kind = records[0][16] == 1 ? 3 : 1;
  s.Target = monster ? static_cast<uint32_t>(EffectHost().SelectedMonsterId()) : 0;
  qel_SceneCtrl->FBattlePending = true;
  SendPreparedBattle(s, 0, 0);
}

void TMorv_NpcTalk::PaintEventTalk() {
  if (FPortrait >= 0) {
    DrawUiPic(FPortrait, Left + 50, Top + 58, false);
  } else if (qel_MainRole && qel_BackSurface && FFigure > 0) {
    const plat::TRect clip = plat::Rect(Left + 50, Top + 58, Left + 170, Top + 178);
    if (IsChapter() && FFigure >= 1000) {
      qel_MainRole->DrawNpcOnSurface(Left + 110, Top + 158, this, FFigure, 1, 5, 0,
                                     *qel_BackSurface, clip, 0);
    } else {
      std::array<uint16_t, 3> parts{};
      qel_MainRole->DrawRoleOnSurface(Left + 110, Top + 158, this, FFigure, 1, 5, 0, parts,
                                      *qel_BackSurface, clip, 0, 0);
    }
  }
  const int32_t nameX =
      102 - static_cast<int32_t>(3.4 * static_cast<double>(FSpeakerName.size()) + 0.5);
  EvText(Left + nameX, Top + 211, FSpeakerName);
  if (IsChapter()) {
    if (FValue < FLines.size()) EvText(Left + 203, Top + 248, FLines[FValue]);
  } else {
    EvText(Left + 203, Top + 46, FGreeting);
    for (size_t i = 0; i < FLines.size(); ++i)
      EvText(Left + kLineX, Top + kFirstLineY + kLinePitch * static_cast<int32_t>(i), FLines[i]);
  }
  if (FTimerOn) {
    const uint32_t limit = (IsChapter() ? kChapterMs : kEncounterMs) / 1000;
    const uint32_t spent = (qel_NowTime - FTimerStart) / 1000;
    EvText(Left + 503, Top + 46, std::to_string(limit - std::min(spent, limit)) + EvGbk("秒"));
  }
}
