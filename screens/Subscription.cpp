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
#include "screens/ScreenGlobals.h"
#include "screens/SkinPictures.h"
#include "screens/paint/BandCopy.h"
#include "winlayer/EditControl.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/Window.h"

namespace {

// Both callers refuse addresses this short even when they pass the pattern.
constexpr size_t kShortestAddress = 6;

void Tell(const char* captionKey, const char* textKey) {
  DisplayMessageBox(g_hWnd, g_pVur->GetS(textKey), g_pVur->GetS(captionKey), 0, 0, nullptr);
}

bool Send(const std::u16string& address) {
  const std::optional<std::u16string> url =
      BuildSubscribeUrl(*g_pVur->m_cfSubscribeUrl, g_pVur->m_cfProductName.get(), address);
  return url && screen::SimpleGetURLWhileBusy(*url);
}

}  // namespace

void HandleSubscribe() {
  if (g_pVur == nullptr) {
    return;
  }
  const std::optional<std::u16string> address = winlayer::ReadControlText(g_EditWnd);
  if (!address) {
    return;
  }
  if (!g_pVur->m_cfSubscribeUrl) {
    Tell("cannsu", "funav");
    return;
  }
  if (address->size() < kShortestAddress || !ValidateEmail(&*address)) {
    Tell("cannsu", "validemail");
    return;
  }
  if (!Send(*address)) {
    // A request the player ended (a close, Escape) is no failure to tell of.
    if (!TakeTransferCancelled()) Tell("cnsm", "cnrcmms");
    return;
  }
  Tell("congrats", "succsub");
  HandleJoined();
}

void HandleJoined() {
  if (g_pVur == nullptr) {
    return;
  }
  if (!g_pVur->Subscribed()) {
    return;  // not stored: the sign-up box stays, and a later press may store it
  }
  screen::CopyInBand(screen::kBadge);
  winlayer::DestroyControl(g_EditWnd);
  g_EditWnd = nullptr;
  InvalidateRect(g_hWnd, nullptr, false);
}
