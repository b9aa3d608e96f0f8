#pragma once
// The request builder: one method per client request. Each builds a body
// (code, usually a sub-code, then little-endian fields) and hands it to the
// link's Send; nothing leaves before the next pump.
//
// Check bytes: the index is (field sum + the request's constant) mod M of the
// key schedule, the field sum being the fields named at each builder plus the
// serial where the request carries one. The server checks the same sum.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/link_services.h"
#include "net/wire_constants.h"

class Tqel_Commute;

// One team member's place in a formation request.
struct TFormationEntry {
  uint32_t roleId = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

class Tqel_MsgSender {
 public:
  explicit Tqel_MsgSender(Tqel_Commute& link);

  int32_t NextSerial();
  // The link's key schedule (the battle orders' check bytes).
  const wire::TWireKeySchedule& KeySchedule() const;
  void ResetLastTarget();
  static std::string PackInt16(int32_t v);
  static std::string PackInt32(int32_t v);
  static bool IsInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t px, int32_t py) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
  }

  // Requests 1 to 48.
  void SendCodeWithData(uint8_t code, const std::string& payload);
  void SendPrebuilt(const std::string& message);
  void SendLogin(const std::string& account, const std::string& password);
  void SendCode2Sub255();
  // links: the chat editor's item links, 5 bytes each.
  void SendChannelChat(uint8_t channel, const std::string& links, const std::string& text);
  void SendWhisper(uint32_t targetId, const std::string& links, const std::string& text);
  void SendFriendChat(const std::string& prefix, const std::string& text);
  void SendCartChat(const std::string& links, const std::string& payload);
  void SendLogout();
  void SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void SendStandPosition(int32_t x, int32_t y, uint8_t direction);
  void SendCode7Sub2(uint16_t x, uint16_t y, uint8_t direction,
                     const std::vector<TFormationEntry>& members);
  void SendSdChangeScene(uint16_t map, uint16_t x, uint16_t y, uint8_t direction);
  void SendOpenStore(uint16_t store);
  void SendCode10(const std::string& itemList);
  void SendUseItem(uint16_t item, uint16_t second, uint8_t slot, uint8_t count, uint32_t target);
  void SendDropItem(uint16_t item, uint16_t second, uint8_t slot, uint16_t x, uint16_t y);
  void SendCode13(const std::string& payload);
  void SendPickUp(uint16_t code, uint16_t value, uint8_t grade, uint16_t x, uint16_t y);
  void SendEmote(uint32_t target, uint8_t emote, const std::vector<uint32_t>& viewers);
  void SendMotionState(uint8_t state);
  void SendCode19(const std::string& nickname);
  void SendChangePassword(const std::string& current, const std::string& fresh,
                          const std::string& second);
  void SendEquip(uint8_t slot, uint16_t first, uint16_t second, uint8_t itemByte);
  void SendUnequip(uint8_t slot);
  void SendCode24();
  void SendCode25(uint8_t slot, const std::string& roleName);
  void SendCode26(int32_t value);
  void SendCode27(uint16_t item, uint16_t code, uint16_t second, uint8_t itemByte);
  void SendCode28Sub1Sub1(uint32_t playerId);
  void SendCode28Sub1Sub2(uint8_t state);
  void SendCode28Sub1Sub3(uint8_t op, uint16_t code, uint16_t second, uint8_t itemByte);
  void SendCode28Sub1Sub4(uint32_t amount);
  // The trade window's entertainment coins (5) and points (6) offers.
  void SendCode28Sub1Sub5(int32_t coins);
  void SendCode28Sub1Sub6(int32_t points);
  void SendCode32(uint8_t slot, const std::string& roleData);
  void SendCode33(uint8_t sub, uint32_t amount);
  void SendCode33Sub2(uint32_t amount, const std::string& recipient);
  // An item into (0) or out of (1) the storage: code, value, grade, count.
  void SendStorageTransfer(uint8_t sub, uint16_t item, uint16_t value, uint8_t grade,
                           uint16_t count);
  void SendOpenBank();
  void SendCode36Sub2();
  // The mail notice's request for the mailbox state again: 36 and 21.
  void SendCode36Sub21();
  void SendBusyState(uint8_t state);
  void SendPlayerOptions(const std::string& pairs);
  void SendPlayerOptionOn(uint8_t option);
  void SendCode36(uint8_t option);
  void SendPlayerOption(uint8_t option, uint8_t value);
  void SendCode37(uint32_t playerId);
  void SendCode38(const std::string& teamName);
  void SendCode39();
  void SendCode40(uint32_t memberId);
  void SendLeaveTeam();
  void SendChannelSwitches(const std::string& pairs);
  void SendCode43();
  void SendCode44(uint32_t playerId);
  void SendTeamInviteAnswer(uint8_t answer, uint32_t inviterId);
  void SendCode46(const std::vector<TFormationEntry>& members);
  void SendCode47(uint16_t first, uint8_t second, const std::vector<TFormationEntry>& members);
  void SendCode47B(uint16_t first, uint8_t second, const std::vector<TFormationEntry>& members);
  // params: the five battle parameter bytes as the caller gives them.
  void SendBattleRequest(uint32_t targetId, const uint8_t (&params)[5], uint8_t kind,
                         uint32_t valueA, uint32_t valueB, uint16_t wordA, uint16_t wordB);

  // Requests 49 to 100. Answers, kinds and steps outside a builder's set
  // queue nothing; so does a str8 text over 255 bytes (its length byte would
  // wrap), which is logged without its bytes.
  void SendCode49(uint8_t answer, uint32_t challengerId);  // 1 accept, 2 refuse
  void SendCode49Sub170Sub2();
  // The man the player picked for an effect: 49, 0xB3, 1 and his id.
  void SendPickedMan(uint32_t manId);
  // The answer to a confession of love: 49, 0xB3, 2, then 1 (accepted) or
  // 2 (refused) and the asking player's id.
  void SendConfessionAnswer(uint8_t answer, int32_t askerId);
  void SendMailBoxRequest(uint8_t kind);  // 1 fetch letters, 3 after an event
  // Before a confession letter: 49, 170, 2 and 1 (a new confession) or 2
  // (a reply the confession list does not hold).
  void SendConfessionMail(uint8_t kind);
  void SendCode50(const std::string& itemList);
  void SendCode51Sub1(const std::string& first, const std::string& second);
  void SendCode52();
  void SendCode53(uint8_t sub, uint16_t item, uint16_t second, uint8_t itemByte, uint8_t cells,
                  uint32_t amount);
  void SendCode54(uint8_t sub, uint32_t price);
  void SendCode55Sub255(const std::string& header, const std::string& mailBody);
  void SendCode56();
  void SendCode58(uint8_t index);
  void SendCode59();
  void SendCode60(uint16_t item, uint16_t second, uint8_t itemByte);
  void SendCode61(const std::string& name, uint16_t item, uint16_t second, uint8_t itemByte,
                  uint8_t count);
  void SendCode62();
  void SendCode63(const std::string& data);
  void SendCode64(uint8_t kind);  // 2..6
  void SendCode65(uint16_t item, uint16_t second, uint8_t itemByte);
  void SendCode66(const std::string& letterIndexes);
  void SendTakeJob(uint8_t kind, uint32_t jobId);
  void SendCode68(uint32_t playerId);
  void SendCode69(const std::string& orgName);
  void SendCode70(const std::string& rules);
  void SendCode71(uint32_t playerId);
  void SendCode72(uint32_t memberId, uint8_t rank, const std::string& name);  // rank 2..5
  void SendCode73Sub1(uint32_t amount);
  void SendCode73Sub2(uint32_t amount);
  void SendCode77(uint32_t memberId, const std::string& title);
  void SendCode78(uint32_t playerId);
  void SendCode79(uint8_t answer, uint32_t inviterId);  // 1 accept, 0 refuse
  void SendCode79Sub2(const std::string& password);
  void SendOrgMergeRequest(uint8_t step, int32_t value, const std::string& text);  // 4, 5, 6
  void SendOrgMemberListQuery();
  void SendExpelGangMember(uint32_t memberId, const std::string& name);
  void SendOrgRankRuleQuery(uint8_t list);  // 1..4
  void SendCode82(uint8_t command);         // 1, 2
  void SendCode83(uint8_t level);
  void SendCode84();
  void SendCode85(const std::string& mailText);
  void SendCode86Sub1();
  void SendBillboardQuery(uint8_t board);
  void SendCode87Sub1();
  void SendCode87Sub2();
  void SendEventAccept();
  void SendCode87Sub4();
  void SendCode87Sub5();
  void SendCode87Sub6();
  // The new password and second password of a first login.
  void SendCode88(const std::string& password, const std::string& second);
  void SendCode90(uint8_t step, uint8_t kind, uint8_t value, uint16_t first, uint16_t second,
                  uint8_t spot);
  void SendCode91(uint8_t plot, uint16_t seed);  // plot 1..20
  void SendCode92(uint8_t plot, uint8_t step, uint16_t item, uint16_t second, uint8_t itemByte);
  void SendChangeScene(uint16_t map, uint16_t x, uint16_t y, uint8_t direction);
  void SendCode94(uint16_t art, uint16_t first, uint16_t second);
  void SendCode95(uint16_t item, uint16_t second, uint8_t itemByte);
  void SendCode96(uint16_t item, uint16_t second, uint8_t itemByte);
  void SendSelectMartialArt(uint8_t slot, uint16_t art);
  void SendInnerForceAction(uint8_t command, uint32_t value);
  // Request 99, or 49 sub 131 while the training window is in offline mode.
  void SendCode99(uint16_t art, uint8_t value, uint16_t windowValue);
  void SendCode100(const std::string& name, uint32_t amount);

  // Requests 101 to 146.
  void SendCode101();
  void SendCode102(uint32_t target);
  void SendCode103(const std::string& password, const std::string& second);
  void SendCode104(uint32_t npc);
  void SendCode106(uint8_t sub, const std::string& first, const std::string& second,
                   const std::string& tail);
  // A first list over 255 entries is not sent.
  void SendCode107(uint16_t event, int32_t value, const std::vector<uint16_t>& first,
                   const std::vector<uint16_t>& second);
  // Battle help call: a count byte and that many player ids (at most 255).
  void SendCode109(uint8_t count, const uint32_t* ids);
  // A game's result at its end (any result kind); withheld while the scene
  // shows a battle or a battle runs.
  void SendCode110(uint8_t game, uint8_t result);
  void SendCode111(uint16_t event, uint16_t value);
  void SendStatusReport();
  void SendCode113(uint16_t item, uint16_t second, uint8_t slot);
  void SendCode114();
  void SendGMCommandWithDays(uint32_t target, uint8_t command, uint8_t days);
  void SendGMCommandWithValueAndByte(uint32_t target, uint8_t command, uint16_t value,
                                     uint8_t byte);
  void SendGMCommand(uint32_t target, uint8_t command, const std::string& windowText);
  void SendGMCommandWithText(uint32_t target, uint8_t command, const std::string& text);
  void SendGMCommandWithValue(uint32_t target, uint8_t command, uint16_t value);
  void SendCode117(uint32_t playerId);
  // 1 or 2 from the command panel's switch; 3 asks for new base attributes.
  void SendCode118(uint8_t value);
  void SendCode119();
  // A referrer id and the referrer answer (the caller applies the addend).
  void SendCode121(uint32_t id, uint32_t answer);
  void SendCode122();
  void SendDiceGameRequest(uint8_t sub);  // 0 leave, 1 enter, 2 start
  void SendCode126(const std::string& payload);
  void SendGiveFlowers(uint16_t flower, uint32_t receiverId);
  void SendCode130(const std::vector<uint16_t>& values);
  void SendCode131(const std::vector<uint16_t>& values);
  void SendCode132(uint8_t first, uint8_t second, uint8_t third);
  void SendCode133();
  void SendMultiDiceBet(uint8_t sub, uint32_t amount);        // 1 stake, 5 raise
  void SendMultiDiceStep(uint8_t step);                       // 2, 3, 4
  void SendCode136(uint8_t sub, const std::string& orgName);  // 1..5
  void SendCode137(uint8_t sub, uint8_t answer, const std::string& orgName);
  void SendCode138Sub6(uint32_t playerId);
  void SendCode138Sub10(uint16_t item, uint16_t second, uint8_t itemByte);
  void SendCode138Sub11(uint32_t spouseId);
  void SendCode138Sub12(uint32_t spouseId, uint8_t answer);
  void SendCode138Sub14(uint32_t playerId);
  void SendCode138WithSub(const std::string& payload);
  void SendCode138(uint8_t sub, const std::string& payload);
  void SendRescuePrisoner(uint16_t entry);
  void SendCode139Sub2(uint16_t rowValue, uint32_t entryValue);
  void SendCatchEnemy(uint32_t roleId);
  void SendCode140();
  void SendCode141(const uint8_t (&values)[7], uint8_t choice);
  void SendCode142(uint8_t sub, uint16_t w1, uint16_t w2, uint8_t b1, uint32_t d1, uint32_t d2,
                   uint8_t b2, uint8_t b3, const std::vector<uint32_t>& ids,
                   const std::string& text);
  void SendCode143(uint32_t target);
  void SendCode144Sub2(uint32_t inviterId, uint8_t answer);
  void SendPartnerInvite(uint8_t sub, uint32_t playerId);
  void SendCode144(uint8_t sub);  // 3, 4
  void SendFaceChange(uint8_t first, uint8_t second, uint8_t mode);
  // Sub 1: the value byte; sub 2: the value byte and a 64-bit value.
  void SendCode146(uint8_t sub, uint8_t value, int64_t wide = 0);

  // Requests 147 to 150.
  void SendCode147(uint8_t type, uint16_t value = 0, const std::string& payload = {});
  void SendCode148(uint8_t kind, uint32_t value = 0, uint8_t byte = 0,
                   const std::string& payload = {});
  // The window manager's GM headquarters scene and seconds, corrected in place.
  void SendCode149(int32_t& gmHqScene, int32_t& gmHqSeconds);
  void SendBattleWatchRequest(uint8_t sub, uint32_t value);
  void SendSelfMadeArtsRequest(uint8_t sub, const std::string& text);  // 4..13

  // Requests 151 and 152.
  void SendCode151Sub1(uint8_t kind, const std::string& name);
  void SendCode151Sub2();
  void SendCode151Sub3();
  void SendCode151Sub4(uint8_t position);
  void SendMercenaryListChoice(uint8_t mode, uint16_t value, const std::string& text);
  void SendCode151Sub5(uint8_t mercenarySlot);
  void SendPetStoreRequest(uint8_t mode, uint8_t kind);
  void SendPetRename(const std::string& name);
  void SendPetClaim();
  void SendPetDeposit();
  void SendCode151Sub11(uint8_t row);
  void SendCode151Sub12(uint8_t state);
  void SendCode151Sub13(uint16_t fodder);
  void SendCode151Sub14();
  void SendCode151Sub15(uint16_t item);
  void SendCode151Sub16();
  void SendCode151Sub17();
  void SendCode151Sub18(const std::string& points);
  void SendPetHeal();
  void SendPetRest();
  void SendCode151Sub21(uint32_t roleId);
  void SendCode151Sub22(uint8_t answer);                          // 0, 1, 2
  void SendCode151Sub23(uint8_t kind, const std::string& offer);  // kind 1, 2
  void SendCode151Sub24(uint32_t amount);
  void SendCode151Sub25();
  void SendMercenaryInfoQuery();
  void SendPetTrainSkill(const std::string& choice);
  void SendPetBankRequest(uint8_t sub, const std::string& text, int32_t amount);
  void SendPetLifeSkillRequest(uint8_t action, int32_t roleId, const std::string& text);
  void SendCode151Sub33();
  void SendCode151Sub34();
  void SendCode151Sub35();
  void SendCode151(uint8_t sub, const std::string& ghostData = {}, uint8_t first = 0,
                   uint8_t second = 0);                            // 44, 45, 46
  void SendLittleGhostText(uint8_t sub, const std::string& text);  // 40, 42
  void SendLittleGhostGone();
  void SendLittleGhostFeed(uint16_t item, uint16_t second, uint8_t slot);
  // A theme over 8 bytes (after the script conversion) is not sent.
  void SendSkyLantern(uint32_t receiverId, uint16_t kind, const std::string& theme);
  void SendCode152Sub13(const std::string& password, const std::string& second);
  void SendMahjongMove(uint8_t sub, uint8_t table, const std::string& move = {});
  void SendCode152Sub60(uint8_t seat, uint8_t piece, uint8_t from, uint8_t to, uint8_t captured);
  void SendCode152Sub61(uint8_t seat);
  void SendCode152Sub62(uint8_t seat, uint8_t answer);
  void SendCode152Sub63(uint8_t seat, uint8_t kind);
  void SendCode152Sub65(uint8_t seat, uint8_t answer);
  void SendCode152Sub66(uint8_t seat, uint8_t piece, uint8_t attacker, uint8_t general);
  void SendGoMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a, uint8_t b);
  void SendGoRequest81(uint8_t table, uint8_t seat);
  void SendGoRequest82(uint8_t table, uint8_t seat, uint8_t command, uint8_t answer);
  void SendGoRequest83(uint8_t table, uint8_t choice);
  void SendGobangMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a, uint8_t b);
  void SendGobangRequest111(uint8_t table, uint8_t seat);
  void SendGobangRequest112(uint8_t table, uint8_t choice);
  void SendGobangRequest113(uint8_t table, uint8_t seat, uint8_t colour, uint8_t a, uint8_t b,
                            uint8_t direction);
  void SendSpecialItemUse(const std::string& payload);
  // 152/163: the fallers the catch game caught, masked by the own role's
  // id and money.
  void SendCatchResult(uint16_t count);
  void SendCode152Sub170();
  void SendChildItemUse(const std::string& payload);
  void SendCode152(uint8_t sub, const std::string& payload = {});

  // Requests 153 to 157.
  void SendCode153Sub6(int32_t roleId);
  void SendCode153Sub7(int32_t roleId);
  void SendCode153Sub8(int32_t roleId);
  void SendCode153Sub9(int32_t roleId);
  void SendCode153Sub10(const std::string& name);
  void SendCode153Sub11(const std::string& name);
  void SendCode153Sub12(const std::vector<uint16_t>& values);
  void SendCode153Sub13(const std::string& data);
  void SendCode153Sub14(uint16_t art, uint8_t level, int32_t experience);
  void SendCode153Sub15();
  void SendCode153Sub16(int32_t roleId, uint8_t answer);
  void SendCode153Sub17(int32_t value, uint8_t answer);
  void SendStudyMartialArt(int32_t art, uint16_t second, uint16_t count);
  void SendCode153Sub19(const std::string& password, const std::string& second);
  void SendCode153Sub20(int32_t roleId);
  void SendPlaceMemoryRequest(uint8_t sub, uint8_t value, uint8_t slot);
  void SendCode153Sub36(const std::string& code);
  void SendPorterStore(const std::string& rows);
  void SendCode153Sub38(const std::string& code, uint16_t item, uint16_t value, uint8_t entry,
                        uint8_t count);
  void SendCode153Sub39(uint16_t item, uint16_t second, uint8_t slot);
  void SendCode153Sub40();
  void SendCode153Sub44(const std::string& code);
  void SendCode153(const std::string& payload);  // the payload's first byte is the sub
  void SendCode154(uint32_t target);
  void SendCompetitionRequest(uint8_t sub, const std::string& payload);  // 1..25
  // The organisation ranks window asks for its headquarters beast's
  // feeding figures (155, 33; no payload).
  void SendHqBeastQuery(uint8_t sub);  // 33
  void SendShipRequest(uint8_t sub, const std::string& payload);         // 1..70
  void SendHomeLayoutStart(uint8_t sub);                                 // 1, 4
  void SendFurnitureGrantList(uint8_t house);
  void SendFurnitureGrantNames(uint8_t house, const std::string& names);
  void SendFurnitureRevokeNames(uint8_t house, const std::string& names);
  void SendFurnitureRevokeAll(uint8_t house);
  void SendHomeBoxClose(uint8_t box);
  void SendCode157(const std::string& layout);
  void SendHomeWorkLeave();
  void SendHomeBoxOpen(uint8_t sub, uint8_t value);  // 5, 6
  void SendHomeBoxMove(uint8_t sub, uint8_t box, uint16_t item, uint16_t second,
                       uint8_t slot);  // 7, 8
  void SendFurnitureOrgRevoke(uint8_t house);
  void SendFurnitureOrgGrant(uint8_t house);

  // Request 158.
  void SendCode158Sub1(uint16_t lot, uint8_t lotByte);
  void SendCode158Sub2(uint16_t house, uint8_t lotByte, uint8_t style);
  void SendCode158Sub3();
  void SendCode158Sub4(const std::string& name);
  void SendCode158Sub5(const std::string& name);
  void SendCode158Sub6();
  void SendCode158Sub7();
  void SendCode158Sub8Auth();
  void SendCode158Sub8Revoke();
  void SendCode158Sub9(uint8_t kind, const std::string& name);  // kind 0 (none) .. 6
  void SendCode158Sub10(uint8_t button);                        // 1, 2
  void SendCode158Sub11(int32_t renterId, int32_t rent);
  void SendCode158Sub12(uint16_t lot, int32_t offer, int32_t price, uint8_t answer);
  void SendCode158Sub13();
  void SendCode158Sub15(const std::string& tax);
  void SendCode158Sub16();
  void SendCode158Sub17(const std::string& rows);
  void SendCode158Sub18(uint8_t row);
  void SendCode158Sub19(uint8_t row);
  void SendCode158Sub20();
  void SendCode158Sub21(uint8_t row, uint16_t item, uint16_t value, uint8_t slot, int32_t price);
  void SendCode158Sub22(uint8_t stallByte);
  void SendCode158Sub23(uint8_t row, uint16_t item, uint16_t value, uint8_t count);
  // The selling stall's purchase: n 6-byte entries {entry number, code,
  // value, grade} in one request.
  void SendCode158Sub23List(const std::string& entries);
  void SendHouseInfoQuery();
  void SendCode158Sub25(uint16_t lot, uint8_t lotByte);
  void SendCode158Sub26(uint16_t lot, uint8_t lotByte, int32_t buyerId, int32_t price);
  void SendCode158Sub27(uint16_t lot, uint8_t house, int32_t offer, int32_t price, uint8_t answer);
  void SendCode158Sub28();
  void SendCode158Sub29();
  void SendCode158Sub30(uint16_t lot, uint8_t lotByte);
  void SendCode158Sub31(int32_t price);
  void SendCode158Sub32(int32_t price);
  void SendCode158Sub33();
  void SendCode158Sub34();
  void SendCode158Sub35();
  void SendCode158Sub36();
  void SendPorterQuery();
  void SendCancelPorter();
  void SendCode158Sub39(uint8_t state);  // 3, 4
  void SendExpressDepositedQuery();
  void SendCode158Sub41(uint32_t key, uint16_t count);
  void SendExpressStoreRequest();
  void SendResourceAuthorize(uint8_t kind, const std::string& name);  // 1, 2
  void SendExpressCollectRequest();
  void SendCode158Sub45(const std::string& text);
  void SendCode158Sub46(int32_t value, uint32_t key, uint16_t count);
  void SendExpressListQuery();
  void SendCode158Sub48(uint8_t workByte);
  void SendSkillPractice(uint8_t skill, uint8_t level);
  void SendCode158Sub50();
  void SendOwlMessenger(uint8_t action);  // 1, 2
  // Sent once: a second hire waits for the dismissal (158 sub 53).
  void SendHireServant();
  void SendCode158Sub53();
  void SendCode158Sub54(uint8_t answer);
  void SendBookBoyRequest(uint8_t action);  // 1, 2
  void SendCode158Sub56();
  void SendCode158Sub57();
  void SendCode158Sub58(int32_t roleId);
  void SendCode158Sub59(uint8_t answer);  // 1, 2
  void SendCode158Sub60(uint8_t answer);  // 1, 2
  void SendCode158Sub61();
  void SendCode158Sub62(uint8_t slot, const std::string& wish);
  void SendCode158Sub63(uint8_t treeByte);
  void SendCode158Sub64();
  void SendCode158Sub65(uint16_t jewel, uint8_t count);
  void SendCode158Sub66(uint16_t jewel, uint8_t count);
  void SendCode158Sub67(int32_t ownManId, uint16_t object);
  void SendCode158Sub68(int32_t boatId, uint16_t value);
  void SendCode158Sub69(uint16_t x, uint16_t y);
  void SendSiegeRequest(uint8_t sub, uint8_t side = 0);  // 70, 71
  void SendCode158Sub72();
  void SendCode158Sub73(const std::string& text);
  void SendCode158Sub74(const std::string& data);
  void SendCode158Sub75(uint8_t kind, uint16_t amount);
  void SendCode158Sub77();
  void SendCode158Sub78(uint16_t a, uint16_t b, uint16_t c);
  void SendCode158Sub79(uint16_t rowValue);
  void SendCode158Sub80(const std::string& data);
  void SendCode158Sub81(uint16_t item, uint16_t value, uint8_t slot);
  void SendCode158Sub82(uint16_t item, uint16_t second, uint8_t slot);
  void SendCode158Sub83(uint16_t entry, uint16_t item, uint16_t second, uint8_t slot);
  void SendCode158Sub84(uint16_t entry, uint16_t item, uint16_t second, uint8_t slot);
  void SendCode158Sub85(uint8_t choice);  // 1..7
  void SendCode158Sub88(uint16_t toolItem);
  void SendCode158Sub89(const std::string& data);
  void SendCode158(uint8_t sub, const std::string& payload);  // 86, 87

  // Requests 159 to 199.
  void SendCode159Sub1(const std::string& name);
  void SendHorseRide(uint8_t mode);  // 1 mount, 2 dismount
  void SendCode159Sub3();
  void SendCode159Sub4();
  void SendCode159Sub5();
  void SendCode159Sub6(uint8_t row);
  void SendCode159Sub7(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
  void SendCode159(const std::string& payload);  // the payload's first byte is the sub
  // Other tools than the prospecting tools of the table send nothing.
  // The first book number of a skill tool's book group, 0 for other items.
  static uint16_t ProspectBase(uint16_t tool);
  void SendCode160Sub1(uint16_t tool, uint16_t second, uint8_t slot, uint16_t row);
  void SendCode160Sub2(uint16_t target, uint8_t search);
  void SendCode160Sub3(uint16_t area, int32_t roleId);
  void SendSkillWork(uint8_t sub, uint8_t kind, uint8_t step, uint16_t first, uint16_t second,
                     uint16_t third, uint8_t slot);  // sub 4 or 32
  void SendCode160Sub6(uint8_t skill);
  void SendCode160Sub7(uint16_t area);
  void SendCode160Sub8(uint16_t a, uint16_t b, uint8_t slot, uint16_t c);
  void SendCode160Sub11(int32_t roleId, uint16_t item, uint16_t second, uint8_t slot);
  void SendCode160Sub12(uint16_t a, uint16_t b, uint8_t slot, uint16_t c);
  void SendCode160Sub13(uint16_t item, uint16_t value, uint8_t slot);
  void SendCode160Sub14(uint16_t item, uint16_t value, uint8_t slot);
  void SendCode160Sub15(uint8_t kind, uint16_t item, uint16_t value, uint8_t slot);
  void SendCode160Sub16(int32_t amount);
  void SendCode160Sub17(uint8_t action);  // 1, 2
  void SendCode160Sub28();                // builds the body and sends nothing
  void SendAlchemyStart(uint16_t recipe);
  void SendCode160Sub30();
  void SendCode160Sub31();
  void SendCode160(uint8_t sub, const std::string& payload);         // 1..50
  void SendFactionRequest(uint8_t sub, const std::string& payload);  // 1..40
  void SendWordCardQuery();
  void SendCode162Sub2(const std::string& data);
  void SendCode162Sub3(uint8_t word);
  void SendCode162Sub5(int32_t roleId, uint8_t answer);
  void SendCode162Sub6(const std::string& words, uint16_t count);
  void SendCode162Sub11(int32_t number);
  void SendCode162Sub21(const uint8_t (&numbers)[6]);
  void SendCode162Sub23(const std::vector<uint8_t>& numbers);
  void SendCode162Sub24(const std::vector<uint8_t>& preferred, const std::vector<uint8_t>& pool);
  void SendCode162Sub25(uint8_t k, const std::vector<uint8_t>& first,
                        const std::vector<uint8_t>& second);
  void SendCode162Sub22(uint16_t tickets);
  void SendCode162Sub26(uint16_t draw, uint16_t page);
  void SendLottoPrizeQuery(uint16_t draw);
  void SendCode162Sub29(uint16_t draw);
  void SendCode162Byte(uint8_t sub);                               // 7, 8, 9
  void SendCode163(uint8_t sub, const std::string& payload = {});  // 1..20
  void SendChildRequest(uint8_t sub, const std::string& payload);
  void SendCode165(uint8_t sub, const std::string& payload = {});
  void SendCode166(uint8_t sub, const std::string& payload);
  void SendCode199Sub3(const std::string& mail);
  // Guest-channel chat: the text raw.
  void SendCode199Sub4(const std::string& text);

  // A new connection after a server switch starts the serial count and the
  // walk distance afresh: nothing measured on the old server carries over.
  void ResetSerials() {
    FSerial = 0;
    FLastPixelX = 0;
    FLastPixelY = 0;
  }

  uint32_t FLastTargetX = 0;
  uint32_t FLastTargetY = 0;
  int32_t FLastPixelX = 0;
  int32_t FLastPixelY = 0;
  int32_t FSerial = 0;
  uint32_t FTrailerTime = 0;
  int32_t FWalkCount = 0;
  // A servant hire was sent and not yet dismissed.
  bool FServantHired = false;

 private:
  uint8_t Check(uint8_t code, uint64_t sum) const;
  uint8_t CheckOf(uint8_t code, std::initializer_list<uint64_t> fields) const;
  void Queue(const std::string& body);
  // Queues a body holding a secret, then wipes the builder's copy.
  void QueueSecret(std::string& body);
  // False (and a log line without the text) when a str8 text would not fit.
  bool Str8Fits(uint8_t code, const std::string& text) const;
  void SendItemSerialRequest(uint8_t code, uint16_t item, uint16_t second, uint8_t itemByte);
  void SendEventReport(uint8_t sub);
  void SendEventValueReport(uint8_t code, uint16_t event, const std::string& tail);
  void SendGm(const std::string& fields, const TGmMemo& memo);
  void SendRaceWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t px, int32_t py);
  Tqel_Commute& FLink;
};

// The builder of the running client; created with the login stage.
extern Tqel_MsgSender* qel_MsgSender;
