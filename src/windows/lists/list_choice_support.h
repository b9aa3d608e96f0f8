#pragma once
// What the list dialog's choice handlers share: the notice, the yes/no
// question whose OK runs an action with the tag, the "确定选择「name」？"
// text, raw request bodies, and the dialog's per-line tables read safely.
//
// The handlers name the dialog's tables as the features describe them:
// FNames are FLineData, FCodes FLineTags, FValues FLineValues, FGrades
// FLineValues2, FCallerValue FContext and FPackedData FTabItems.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace listchoice {

inline std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Asks a yes/no question; OK runs `onOk` with the tag, Cancel nothing.
inline void Ask(int32_t tag, const std::string& prompt, std::function<void(int32_t)> onOk) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(tag, prompt, [onOk = std::move(onOk)](bool ok, int32_t answerTag) {
    if (ok) onOk(answerTag);
  });
}

inline std::string Chosen(const std::string& gbkName) {
  return Gbk("确定选择「") + gbkName + Gbk("」？");
}

// A body of bytes and little-endian 16-bit words, in order.
struct TBody {
  std::string s;
  TBody& u8(int32_t v) {
    s += static_cast<char>(v & 0xFF);
    return *this;
  }
  TBody& u16(int32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  TBody& u32(int64_t v) {
    for (int shift = 0; shift < 32; shift += 8) s += static_cast<char>((v >> shift) & 0xFF);
    return *this;
  }
};

inline void Send(const TBody& body) {
  if (qel_Commute) qel_Commute->Send(body.s);
}

template <class T>
T At(const std::vector<T>& list, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

inline std::string Name(const TMorv_Form& f, int32_t i) {
  return At(f.FLineData, i);
}
inline int32_t Code(const TMorv_Form& f, int32_t i) {
  return At(f.FLineTags, i);
}
inline int32_t Value(const TMorv_Form& f, int32_t i) {
  return At(f.FLineValues, i);
}
inline int32_t Grade(const TMorv_Form& f, int32_t i) {
  return At(f.FLineValues2, i);
}

// Empties FNames, FCodes, FValues and (with grades) FGrades.
inline void ClearLists(TMorv_Form& f, bool grades = true) {
  f.FLineData.clear();
  f.FLineTags.clear();
  f.FLineValues.clear();
  if (grades) f.FLineValues2.clear();
}

}  // namespace listchoice
