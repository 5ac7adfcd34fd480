// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/Vur.h"

#include <cstdlib>
#include <cstring>

#include "draw/TextStyle.h"
#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"
#include "platform/Preferences.h"
#include "platform/TextCodec.h"
#include "product/ContainerRefusal.h"
#include "product/MemBuffer.h"
#include "product/ProductRecord.h"
#include "product/StartScreenHook.h"
#include "product/StringTable.h"

// Builds the settings object from the container in one pass: settings items, string table, then
// picture blocks, each read from where the one before ended, since nothing else marks where a
// block starts. A failed step ends the process, so a constructed object has been through all
// three. The stored subscription is looked up next, under a key made from the product name, and
// then the start screen is opened unless the record asks to launch at once. After that the object
// answers text lookups and stores a new subscription.
Vur* g_pVur = nullptr;
int32_t g_imageOffesets[4] = {0, 0, 0, 0};

namespace {

// A container that cannot be read ends the run before anything is shown, with the one line
// that says what is wrong and what to do.
[[noreturn]] void ExitDamaged(product::ContainerStage stage, const std::string* containerPath,
                              const char* keyText) {
  // std::exit does not unwind the stack, so neither the caller's locals nor the Vur under
  // construction are destroyed. A null containerPath means the bundled container, and its path is
  // then built here for the message.
  const std::string resources = platform::ResourcesPath() + "/";
  platform::WriteDiagnosticLine(product::ContainerRefusalLine(
      stage, containerPath != nullptr ? *containerPath : resources + platform::kContainerFile,
      resources + platform::kConfigurationFile, keyText != nullptr ? keyText : ""));
  std::exit(1);
}

// The size + 1 bytes take in the terminating zero. The caller owns the array and must free it with
// delete[], as the destructor does.
char* CopyKey(const std::string& key) {
  char* copy = new char[key.size() + 1];
  std::memcpy(copy, key.c_str(), key.size() + 1);
  return copy;
}

// "VUR_" + name + "_subscribed"; a null name counts as the empty name.
std::u16string PreferenceKey(const std::u16string* productName) {
  // A product named "Chess" gives "VUR_Chess_subscribed". Reading and storing both build the key
  // here, so a change to it would orphan subscriptions already stored.
  std::u16string key = platform::MacRomanToUtf16("VUR_");
  if (productName != nullptr) {
    key += *productName;
  }
  key += platform::MacRomanToUtf16("_subscribed");
  return key;
}

}  // namespace

Vur::Vur(const char* keyText) { Construct(keyText, nullptr); }

Vur::Vur(const char* keyText, const std::string& containerPath) {
  Construct(keyText, &containerPath);
}

void Vur::Construct(const char* keyText, const std::string* containerPath) {
  g_style = CreateTextStyle();
  // Set before the start screen opens at the end of this function, because CurrentScreen and the
  // focus list reach the object through this global while the constructor is still running.
  g_pVur = this;

  m_szContainerKey = CopyKey(BuildContainerKey(keyText != nullptr ? keyText : ""));

  MemBuffer buffer;
  const bool loaded = containerPath != nullptr
                          ? buffer.InitFromPath(*containerPath, m_szContainerKey)
                          : buffer.Init("vur_mac\\vur.vur", m_szContainerKey);
  if (!loaded) {
    // A null m_data after the failure means that no bytes were loaded; otherwise they were there
    // but the key did not open them.
    ExitDamaged(buffer.m_data == nullptr ? product::ContainerStage::kNotLoaded
                                         : product::ContainerStage::kNotUnlocked,
                containerPath, keyText);
  }

  product::SettingsItems items;
  if (!product::ReadSettingsItems(buffer, &items, nullptr)) {
    ExitDamaged(product::ContainerStage::kCutShort, containerPath, keyText);
  }
  // The texts change owner here, so items keeps only its two flags of use; launchAtOnce is still
  // read from it below.
  m_cfProductName = std::move(items.productName);
  m_cfLinkUrl = std::move(items.linkUrl);
  m_cfSubscribeUrl = std::move(items.subscribeUrl);
  m_cfTellAFriendUrl = std::move(items.tellAFriendUrl);
  m_bNoTellAFriend = items.noTellAFriend;

  const int next = LoadStringMap(buffer.Bytes(), buffer.m_position);
  if (next < 0) {
    ExitDamaged(product::ContainerStage::kCutShort, containerPath, keyText);
  }
  // LoadStringMap works on a plain span and leaves the buffer's read position alone, so it is
  // moved past the table by hand. Without this the picture blocks would be read from the table's
  // first byte.
  buffer.m_position = next;

  product::PictureBlock lower;
  product::PictureBlock upper;
  if (!product::ReadPictureBlocks(buffer, &lower, &upper, nullptr)) {
    ExitDamaged(product::ContainerStage::kCutShort, containerPath, keyText);
  }
  // Plain numbers rather than pointers, so they outlast the buffer released below. An absent
  // picture leaves 0 and 0.
  g_imageOffesets[0] = lower.offset;
  g_imageOffesets[1] = lower.length;
  g_imageOffesets[2] = upper.offset;
  g_imageOffesets[3] = upper.length;

  buffer.Release();

  m_bRunGame = false;
  // Needs m_cfProductName, which was filled above, as the preference key contains it.
  m_bSubscribed = GetSubscribed(m_cfProductName.get());

  if (items.launchAtOnce) {
    m_bRunGame = true;
    return;
  }
  // The result is not used: when no screen opens, construction still completes and m_bRunGame
  // stays false. When one does, the constructor returns only after it has closed.
  OpenStartScreen(this);
}

Vur::~Vur() {
  m_cfLinkUrl.reset();
  m_cfSubscribeUrl.reset();
  m_cfTellAFriendUrl.reset();
  m_cfProductName.reset();
  delete[] m_szContainerKey;
  m_szContainerKey = nullptr;
  DisposeTextStyle(g_style);
  g_style = nullptr;
}

void Vur::SetRunGame(bool run) { m_bRunGame = run; }

bool Vur::Subscribed() {
  // The screen shows what is stored: a subscription that is not on disk is not one.
  if (!SetSubscribed(m_cfProductName.get())) {
    return false;
  }
  m_bSubscribed = true;
  return true;
}

// Entries go straight into m_stringMap, so a table that fails partway leaves those read before the
// failure, and a second call adds to the map without replacing keys it already holds.
int Vur::LoadStringMap(std::span<const unsigned char> data, int position) {
  std::string name;
  const int next = product::ReadStringTableName(data, position, &name, nullptr);
  if (next < 0) {
    return -1;
  }
  // The block name goes out as plain text, without a line end.
  platform::WriteDiagnosticText(name);
  // An empty name is the whole block: no count follows it, and the map stays as it was.
  if (name.empty()) {
    return next;
  }
  return product::ReadStringTableEntries(data, next, &m_stringMap, nullptr);
}

// The reference points into m_stringMap or at a static text, so it must not be kept beyond the
// object's life.
const std::u16string& Vur::GetS(const char* key) const {
  static const std::u16string kNotFound = u"String not Found";
  if (key == nullptr) {
    return kNotFound;
  }
  const auto found = m_stringMap.find(key);
  return found != m_stringMap.end() ? found->second : kNotFound;
}

int Vur::GetSL(const char* key) const {
  // Must stay the same text as in GetS, so that the length matches what GetS returns for a missing
  // key.
  static const std::u16string kNotFound = u"String not Found";
  if (key == nullptr) {
    return static_cast<int>(kNotFound.size());
  }
  const auto found = m_stringMap.find(key);
  return static_cast<int>(found != m_stringMap.end() ? found->second.size() : kNotFound.size());
}

bool GetSubscribed(const std::u16string* productName) {
  // Only the presence of the preference counts; the "1" that SetSubscribed writes is never
  // compared.
  return platform::HasPreference(PreferenceKey(productName));
}

bool SetSubscribed(const std::u16string* productName) {
  std::string error;
  if (platform::SetPreference(PreferenceKey(productName), u"1", &error)) {
    return true;
  }
  platform::WriteDiagnosticLine("vur: the subscription could not be stored: " +
                                platform::PrintableLine(error));
  return false;
}
