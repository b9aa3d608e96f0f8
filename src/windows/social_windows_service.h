#pragma once
// What the core windows ask of the social windows, which live in a higher
// area: the mail bird's composer, the Valentine board's confession
// composer and whether the organisation's members-online window is open.
// The social area installs its owner for the game stage's lifetime; until
// then every call does nothing and every answer is no.
class TSocialWindowsService {
 public:
  virtual ~TSocialWindowsService() = default;
  // The bird pressed with no mail waiting: an empty ordinary composer.
  virtual void OpenBirdComposer() {}
  // The confession board's post: the composer of a confession letter.
  virtual void OpenConfessionComposer() {}
  // The members-online window is open: its query is not sent again.
  virtual bool MembersOnlineOpen() const { return false; }
};

extern TSocialWindowsService* qel_SocialWindowsService;
