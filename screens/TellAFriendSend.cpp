// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The send button: the four fields are checked in a fixed order (the first failure is the
// one the player hears of), then one request goes out and the player is told the outcome.
#include <array>
#include <optional>
#include <string>

#include "net/CurlTransfer.h"
#include "net/RequestUrl.h"
#include "net/ValidateEmail.h"
#include "product/Vur.h"
#include "screens/BusyRequest.h"
#include "screens/TellAFriendParts.h"
#include "winlayer/Dialog.h"
#include "winlayer/EditControl.h"
#include "winlayer/MessageBox.h"

namespace {

constexpr size_t kShortestAddress = 6;
constexpr long kErrorNotice = 16;

struct Fields {
  std::u16string playerName;
  std::u16string playerMail;
  std::u16string friendName;
  std::u16string friendMail;
};

// A field that is missing or cannot be read counts as empty, so the checks name it.
std::u16string FieldText(WindowRef dialog, int id) {
  ControlRef control = nullptr;
  GetDialogControl(dialog, id, &control);
  return winlayer::ReadControlText(control).value_or(std::u16string());
}

bool LooksLikeAddress(const std::u16string& text) {
  return text.size() >= kShortestAddress && ValidateEmail(&text);
}

// The text key of the first check that fails, or null when all pass.
const char* FirstFailure(const Vur& vur, const Fields& f) {
  if (!vur.m_cfTellAFriendUrl) return "thfiunav";
  if (f.playerName.empty()) return "plzprvynam";
  if (!LooksLikeAddress(f.playerMail)) return "plzprovalem";
  if (f.friendName.empty()) return "plzprvurfnam";
  if (!LooksLikeAddress(f.friendMail)) return "plzprovalem";
  return nullptr;
}

bool Send(const Vur& vur, const Fields& f) {
  const std::optional<std::u16string> url =
      BuildTellAFriendUrl(*vur.m_cfTellAFriendUrl, f.playerName, vur.m_cfProductName.get(),
                          f.playerMail, f.friendName, f.friendMail);
  return url && screen::SimpleGetURLWhileBusy(*url);
}

}  // namespace

void SendTellAFriend(WindowRef dialog, const screen::ScreenContext& screen) {
  const Vur& vur = *screen.vur;
  const Fields fields{FieldText(dialog, 4), FieldText(dialog, 8), FieldText(dialog, 15),
                      FieldText(dialog, 16)};
  if (const char* failure = FirstFailure(vur, fields)) {
    DisplayMessageBox(dialog, vur.GetS(failure), vur.GetS("unabltosen"), 0, 0, nullptr);
    return;
  }
  if (Send(vur, fields)) {
    DisplayMessageBox(screen.window, vur.GetS("telafok"), vur.GetS("congrats"), 0, 0, nullptr);
  } else if (!TakeTransferCancelled()) {
    DisplayMessageBox(screen.window, vur.GetS("cnrcminser"), vur.GetS("cnotsubem"), kErrorNotice, 0,
                      nullptr);
  }
}
