// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Opening the start screen: the window from the interface file, the two skin pictures
// decoded from a second load of the container, the band composed in place, the sign-up
// box, then the application event loop until the screen is closed. Only what the first
// frame needs happens before it.
#include "screens/ShowVurWindow.h"

#include <string>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/ApplicationIdentity.h"
#include "platform/DiagnosticText.h"
#include "platform/LauncherEnvironment.h"
#include "product/ProductIdentity.h"
#include "product/Vur.h"
#include "screens/ScreenFocus.h"
#include "screens/ScreenGlobals.h"
#include "screens/ScreenReport.h"
#include "screens/SignupEditBox.h"
#include "screens/SkinPictures.h"
#include "screens/StartScreen.h"
#include "screens/paint/ScreenLayout.h"
#include "winlayer/ApplicationLoop.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowHandle.h"
#include "winlayer/WindowShow.h"

namespace {

std::u16string Title(const Vur& vur) {
  if (vur.m_cfProductName && !vur.m_cfProductName->empty()) return *vur.m_cfProductName;
  return u"vur";
}

// Without a screen the player sees nothing at all, so the one line says which file and why.
bool NotShown(const std::string& why) {
  platform::WriteDiagnosticLine("vur: the start screen was not shown: " +
                                platform::PrintableLine(why));
  return false;
}

// What the first frame writes (StartScreen.cpp's Paint), for the worker to ready.
std::vector<screen::FirstText> FirstTexts(const Vur& vur) {
  std::vector<screen::FirstText> texts;
  if (!vur.m_bSubscribed) texts.push_back({vur.GetS("clifyhalsub"), screen::kJoinedTextSize});
  if (vur.m_cfProductName) texts.push_back({*vur.m_cfProductName, screen::kNameSize});
  return texts;
}

}  // namespace

bool ShowVurWindow(Vur* vur) {
  if (vur == nullptr) return false;
  // The launcher never draws with GL; probing for it costs start-up time and memory.
  // Set for the launcher alone, so the game starts with the environment we were given.
  platform::SetForLauncherOnly("GDK_GL", "disable");
  // The pictures are read and decoded while the toolkit starts and the window is built.
  screen::SkinPictureLoad pictures(
      vur->m_szContainerKey != nullptr ? vur->m_szContainerKey : "",
      {g_imageOffesets[0], g_imageOffesets[1], g_imageOffesets[2], g_imageOffesets[3]},
      FirstTexts(*vur));
  if (!winlayer::StartApplication()) return false;
  pictures.DisplayReady();
  winlayer::SetDefaultFace(screen::kTextFace);
  // The window carries the product's own name and icon, so the desktop can tell the
  // bundles apart and match the bundle's .desktop entry (after the toolkit's start,
  // which sets the class from the program name).
  const product::Identity identity = product::BundleIdentity(vur->m_cfProductName.get());
  platform::SetApplicationIdentity(identity.applicationId, identity.windowClass);
  platform::SetDefaultWindowIcon(product::BundleIconPath());

  std::string error;
  g_hWnd = winlayer::LoadWindow("VUR", &error);
  if (g_hWnd == nullptr) return NotShown(error);
  // A window without its content view (an interface file cut short) could neither draw
  // nor hear its close box: the launcher would stay behind, invisible, for ever.
  if (winlayer::ContentViewOf(g_hWnd) == nullptr) {
    winlayer::DisposeWindow(g_hWnd);
    g_hWnd = nullptr;
    return NotShown(winlayer::InterfaceFilePath() + ": the window \"VUR\" has no content view");
  }
  InstallMacHandler(g_hWnd, reinterpret_cast<void*>(&VurWndProc));
  TrackMouse();

  pictures.Finish(&g_hGameBmpDc, &g_hBmpDc);
  g_pVur = vur;
  screen::ComposeBand(vur->m_bSubscribed);
  screen::UpdateFocusList();
  // The box itself is made after the first frame, which draws its look in its place.
  if (!vur->m_bSubscribed) screen::PlanSignupEditBox(g_hWnd);

  screen::StartReports(g_hWnd);
  winlayer::SetWindowTitle(g_hWnd, Title(*vur));
  winlayer::PresentFixedWindow(g_hWnd);
  winlayer::RunApplicationLoop();
  return true;
}

void FinishVurWindow() { DestroyVurWindow(); }

bool VurWindowHasDisplay() { return winlayer::HasDisplay(); }
