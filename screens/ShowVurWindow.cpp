// Opening the start screen: the window from the interface file, the two skin pictures
// decoded from a second load of the container, the band composed in place, the sign-up
// box, then the application event loop until the screen is closed. Only what the first
// frame needs happens before it.
#include "screens/ShowVurWindow.h"

#include <span>
#include <string>

#include "platform/LauncherEnvironment.h"
#include "product/MemBuffer.h"
#include "product/Vur.h"
#include "screens/ScreenLayout.h"
#include "screens/ScreenReport.h"
#include "screens/SignupEditBox.h"
#include "screens/StartScreen.h"
#include "social/ScreenGlobals.h"
#include "winlayer/ApplicationLoop.h"
#include "winlayer/Bitmap.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowShow.h"

namespace {

// A picture's bytes inside the loaded container, or null when the noted range does not
// lie inside it (a container changed since the first load, or a damaged length).
CGContextRef DecodePicture(MemBuffer& buffer, int32_t offset, int32_t length) {
  const std::span<const unsigned char> bytes = buffer.Bytes();
  if (offset < 0 || length <= 0 || static_cast<size_t>(offset) > bytes.size() ||
      static_cast<size_t>(length) > bytes.size() - static_cast<size_t>(offset)) {
    return nullptr;
  }
  return LoadBitmapFromJP2(buffer.m_data + offset, length, nullptr);
}

void LoadSkinPictures(const char* key) {
  if (key == nullptr) return;
  MemBuffer buffer;
  if (!buffer.Init("vur_mac\\vur.vur", key)) return;
  g_hGameBmpDc = DecodePicture(buffer, g_imageOffesets[2], g_imageOffesets[3]);
  g_hBmpDc = DecodePicture(buffer, g_imageOffesets[0], g_imageOffesets[1]);
  // The container's megabyte is not needed once both pictures are decoded.
  buffer.Release();
}

void ComposeBand(bool subscribed) {
  screen::CopyInBand(screen::kLeftBanner);
  screen::CopyInBand(screen::kLinkButton);
  screen::CopyInBand(screen::kPanel);
  // The badge lies on the panel, so it comes after it.
  if (subscribed) screen::CopyInBand(screen::kBadge);
}

std::u16string Title(const Vur& vur) {
  if (vur.m_cfProductName && !vur.m_cfProductName->empty()) return *vur.m_cfProductName;
  return u"vur";
}

}  // namespace

bool ShowVurWindow(Vur* vur) {
  if (vur == nullptr) return false;
  // The launcher never draws with GL; probing for it costs start-up time and memory.
  // Set for the launcher alone, so the game starts with the environment we were given.
  platform::SetForLauncherOnly("GDK_GL", "disable");
  if (!winlayer::StartApplication()) return false;

  g_hWnd = winlayer::LoadWindow("VUR");
  if (g_hWnd == nullptr) return false;
  // A window without its content view (an interface file cut short) could neither draw
  // nor hear its close box: the launcher would stay behind, invisible, for ever.
  if (g_hWnd->contentView == nullptr) {
    winlayer::DisposeWindow(g_hWnd);
    g_hWnd = nullptr;
    return false;
  }
  InstallMacHandler(g_hWnd, reinterpret_cast<void*>(&VurWndProc));
  TrackMouse();

  LoadSkinPictures(vur->m_szContainerKey);
  g_pVur = vur;
  ComposeBand(vur->m_bSubscribed);
  if (!vur->m_bSubscribed) g_EditWnd = screen::CreateSignupEditBox(g_hWnd);

  screen::StartReports(g_hWnd);
  winlayer::SetWindowTitle(g_hWnd, Title(*vur));
  winlayer::PresentFixedWindow(g_hWnd);
  winlayer::RunApplicationLoop();
  return true;
}
