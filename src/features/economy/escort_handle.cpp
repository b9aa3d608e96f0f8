#include "features/economy/escort_handle.h"

#include "foundation/files/program_logs.h"
#include "net/qel_msg_sender.h"

TLorn_BodyGaurdHandle* qel_BodyGaurdHandle = nullptr;

TLorn_BodyGaurdHandle::TLorn_BodyGaurdHandle(uint8_t jobKind) : FJobKind(jobKind) {}

void TLorn_BodyGaurdHandle::OpenEntrustWindow() {
  FEntrustCodes.clear();
  FEntrustValues.clear();
  FEntrustGrades.clear();
  // SEAM: the entrust-items window opens here, modal, once the escort
  // agency's windows are built.
  WriteLogLine("window TLorn_BodyGaurdEntrust is not built yet;");
}

void TLorn_BodyGaurdHandle::QueryReceivedItems() {
  if (qel_MsgSender) qel_MsgSender->SendCode62();
  FMode = 2;
}

TLorn_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t jobKind) {
  if (!qel_BodyGaurdHandle) qel_BodyGaurdHandle = new TLorn_BodyGaurdHandle(jobKind);
  return *qel_BodyGaurdHandle;
}

void FreeBodyGaurdHandle() {
  delete qel_BodyGaurdHandle;
  qel_BodyGaurdHandle = nullptr;
}
