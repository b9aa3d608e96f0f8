#include "app/stage_screen_buttons.h"

#include <memory>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "scene/effects/npc_services.h"
#include "windows/chat/note_form.h"

namespace {

constexpr int32_t kButtonSize = 44;
constexpr int32_t kButtonTop = 5;
constexpr int32_t kButtonLefts[2] = {660, 710};
constexpr const char* kButtonPictures[2] = {"Btn211", "Btn212"};
constexpr size_t kRecordBytes = 8;
constexpr int32_t kItemMallTag = 0;

std::array<std::unique_ptr<Tqel_DragButton>, 2>& Owned() {
  static std::array<std::unique_ptr<Tqel_DragButton>, 2> buttons;
  return buttons;
}

}  // namespace

std::array<Tqel_DragButton*, 2> ScreenButtons() {
  return {Owned()[0].get(), Owned()[1].get()};
}

void FreeScreenButtons() {
  for (auto& b : Owned()) {
    if (b && qel_MenuHandler) {
      qel_MenuHandler->UnqueueShow(b.get());
      qel_MenuHandler->UnqueueHide(b.get());
      qel_MenuHandler->RemoveWindow(b.get());
    }
    b.reset();
  }
}

void BuildScreenButtons(int32_t roleId) {
  FreeScreenButtons();
  if (qel_Commute && qel_Commute->FUseReconnectSocket) return;
  for (size_t k = 0; k < Owned().size(); ++k) {
    auto b = std::make_unique<Tqel_DragButton>();
    b->SetBounds(kButtonLefts[k], kButtonTop, kButtonSize, kButtonSize);
    b->Picture = UiPicIndex(kButtonPictures[k]);
    b->ClickTag = static_cast<int32_t>(k);
    b->OnClick = [](int32_t tag) { MoneyButtonClick(tag); };
    b->OnDrop = [roleId](Tqel_DragButton*, Tqel_HoverTarget*) { SaveScreenButtonPositions(roleId); };
    if (qel_MenuHandler) {
      qel_MenuHandler->AddWindow(b.get());
      qel_MenuHandler->SetWindowVisible(b.get(), true);
    } else {
      b->SetVisible(true);
    }
    Owned()[k] = std::move(b);
  }
  LoadScreenButtonPositions(roleId);
}

std::string ScreenButtonFilePath(int32_t roleId) {
  return qel_SharePath + "prlfile\\MoneyBtn" + std::to_string(roleId) + ".prl";
}

void SaveScreenButtonPositions(int32_t roleId) {
  std::string records;
  for (const Tqel_DragButton* b : ScreenButtons()) {
    if (!b) return;
    lebytes::PutI32(records, b->Left);
    lebytes::PutI32(records, b->Top);
  }
  plat::CreateDir(qel_SharePath + "prlfile");
  // Saved at the game entry and on every drop: the writer thread takes the
  // disk's time, a failure goes to the error log.
  plat::WriteWholeFileSoon(ScreenButtonFilePath(roleId), std::move(records));
}

void LoadScreenButtonPositions(int32_t roleId) {
  const std::string path = ScreenButtonFilePath(roleId);
  if (!plat::FileExists(path)) {
    SaveScreenButtonPositions(roleId);
    return;
  }
  std::string bytes;
  if (!plat::ReadWholeFile(path, bytes)) return;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t at = 0;
  for (Tqel_DragButton* b : ScreenButtons()) {
    if (!b || bytes.size() - at < kRecordBytes) return;
    b->Left = lebytes::I32(p, at);
    b->Top = lebytes::I32(p, at + 4);
    at += kRecordBytes;
  }
}

void MoneyButtonClick(int32_t tag) {
  // The mall's owner opens it, or asks for its catalogue first.
  if (tag == kItemMallTag) npcsvc::OpenWindow("THobb_store");
}

void CheckServerIni() {
  const std::string path = qel_VevivPath + "server.ini";
  std::string text;
  if (!plat::ReadWholeFile(path, text)) throw EInOutError("server list: " + path + " cannot be read");
}
