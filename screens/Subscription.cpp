// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/Subscription.h"

#include <optional>
#include <string>

#include "net/CurlTransfer.h"
#include "net/RequestUrl.h"
#include "net/ValidateEmail.h"
#include "product/Vur.h"
#include "screens/BusyRequest.h"
#include "screens/paint/BandCopy.h"
#include "winlayer/EditControl.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/PictureOnDisplay.h"

namespace {

// Both callers refuse addresses this short even when they pass the pattern.
constexpr size_t kShortestAddress = 6;

void Tell(const screen::ScreenContext& screen, const char* captionKey, const char* textKey) {
  DisplayMessageBox(screen.window, screen.vur->GetS(textKey), screen.vur->GetS(captionKey), 0, 0,
                    nullptr);
}

bool Send(const Vur& vur, const std::u16string& address) {
  const std::optional<std::u16string> url =
      BuildSubscribeUrl(*vur.m_cfSubscribeUrl, vur.m_cfProductName.get(), address);
  return url && screen::SimpleGetURLWhileBusy(*url);
}

}  // namespace

void HandleSubscribe() { HandleSubscribe(screen::CurrentScreen()); }

void HandleSubscribe(const screen::ScreenContext& screen) {
  if (screen.vur == nullptr || screen.signupBox == nullptr) {
    return;
  }
  const std::optional<std::u16string> address = winlayer::ReadControlText(*screen.signupBox);
  if (!address) {
    return;
  }
  if (!screen.vur->m_cfSubscribeUrl) {
    Tell(screen, "cannsu", "funav");
    return;
  }
  if (address->size() < kShortestAddress || !ValidateEmail(&*address)) {
    Tell(screen, "cannsu", "validemail");
    return;
  }
  if (!Send(*screen.vur, *address)) {
    // A request the player ended (a close, Escape) is no failure to tell of.
    if (!TakeTransferCancelled()) Tell(screen, "cnsm", "cnrcmms");
    return;
  }
  Tell(screen, "congrats", "succsub");
  HandleJoined(screen);
}

void HandleJoined() { HandleJoined(screen::CurrentScreen()); }

void HandleJoined(const screen::ScreenContext& screen) {
  if (screen.vur == nullptr) {
    return;
  }
  if (!screen.vur->Subscribed()) {
    return;  // not stored: the sign-up box stays, and a later press may store it
  }
  screen::CopyWithin(screen.band, screen::kBadge);
  winlayer::ForgetPictureOnDisplay(screen.band);  // the band changed under its copy
  if (screen.signupBox != nullptr) {
    winlayer::DestroyControl(*screen.signupBox);
    *screen.signupBox = nullptr;
  }
  InvalidateRect(screen.window, nullptr, false);
}
