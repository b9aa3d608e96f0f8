// Practice books of the life skills: three series of 110 books, ten to a
// life skill, each book a band of ten practice levels.
#include "features/growth/high_level_skill.h"
#include "features/lifeskills/life_skill_tables.h"
#include "world/world_services.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"

namespace {

enum class TBookFit { NoJing, NotABook, Misfit, Fits };

TBookFit FitOfBook(uint16_t item) {
  if (!qel_Role1 || qel_Role1->FJing <= 24) return TBookFit::NoJing;
  int skill = 0, grade = 0;
  if (!lifeskills::DecodePracticeBook(item, skill, grade)) return TBookFit::NotABook;
  // The practice level: the level byte of the skill's record in the table
  // of 11 (level, experience) records that message 189 sub 37 replaces.
  const int level = qel_Role1->FPermits[static_cast<size_t>(skill)].Level;
  const bool fits = (grade != 10 && level / 10 + 1 == grade) || (grade == 10 && level >= 90 && level <= 99);
  return fits ? TBookFit::Fits : TBookFit::Misfit;
}

}  // namespace

void Tquov_HighLevelSkill::UsePracticeBook(uint16_t item) {
  FPracticeTime = qel_NowTime == 0 ? 1 : qel_NowTime;
  if (item >= 58679 && item <= 58900)
    PracticeAdvancedBook(item);
  else
    PracticeBasicBook(item);
}

bool Tquov_HighLevelSkill::CanPracticeBook(uint16_t item) {
  const TBookFit fit = FitOfBook(item);
  if (fit == TBookFit::Fits) return true;
  if (fit == TBookFit::NoJing) PostNoticeUtf8("精不足 无法修炼");
  FPracticeTime = 0;
  FPracticeBook = 0;
  return false;
}

void Tquov_HighLevelSkill::StartBookPractice(uint16_t item) {
  switch (FitOfBook(item)) {
    case TBookFit::NoJing:
      PostNoticeUtf8("精不足 无法修炼");
      FPracticeTime = 0;
      return;
    case TBookFit::NotABook:
      FPracticeTime = 0;
      return;
    case TBookFit::Misfit:
      PostNoticeUtf8("修练书的等级不符");
      FPracticeTime = 0;
      return;
    case TBookFit::Fits:
      break;
  }
  PracticeMode = 2;
  FPracticeBook = item;
  if (qel_Role1) qel_Role1->FActionState = 2;
  if (qel_Cursor) {
    qel_Cursor->LoadSlot(88, "cursor\\Cur29_02.ani");
    qel_Cursor->SetKind(88);
    qel_Cursor->SetActionMode(true);
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCode158Sub89(std::string{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8)});
}
