// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// fault_prefs_driver: the subscription preference under SIGKILL, racing writers and saves
// that fail.
//   fault_prefs_driver write PREFIX [COUNT]
//                                     prints "ready", then stores "<PREFIX><n>" as
//                                     subscribed for n = 0, 1, 2 ... with SetSubscribed,
//                                     printing "stored <n>" after each, until killed (or
//                                     COUNT are stored; exit 1 at the first that is not).
//   fault_prefs_driver store NAME     stores NAME once; exit 1 when it could not be stored.
//   fault_prefs_driver where          prints "preferences <file>" and "runtime <folder>", the
//                                     places the launcher would use ("" for none).
//   fault_prefs_driver list           loads the preference file with GKeyFile; exit 3 when
//                                     it does not parse, else one line per product name
//                                     that counts as subscribed.
// XDG_CONFIG_HOME chooses the folder, as for the launcher.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Preferences.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "platform/UserFolders.h"
#include "product/Vur.h"

namespace {

// count 0: for ever.
int Write(const char* prefix, unsigned long count) {
  std::printf("ready\n");
  std::fflush(stdout);
  for (unsigned long n = 0; count == 0 || n < count; ++n) {
    const std::u16string name = platform::MacRomanToUtf16(std::string(prefix) + std::to_string(n));
    if (!SetSubscribed(&name)) {
      return 1;
    }
    std::printf("stored %lu\n", n);
    std::fflush(stdout);
  }
  return 0;
}

int Store(const char* name) {
  const std::u16string text = platform::MacRomanToUtf16(name);
  return SetSubscribed(&text) ? 0 : 1;
}

int List() {
  const std::string path = platform::PreferencesPath();
  const platform::KeyFile file(g_key_file_new());
  platform::ErrorSlot error;
  if (!g_key_file_load_from_file(file.get(), path.c_str(), G_KEY_FILE_NONE, error.out())) {
    const bool missing =
        error.get()->domain == G_FILE_ERROR && error.get()->code == G_FILE_ERROR_NOENT;
    std::printf("%s\n", missing ? "missing" : error.message());
    return missing ? 0 : 3;
  }
  const platform::GStrv groups(g_key_file_get_groups(file.get(), nullptr));
  for (gchar** group = groups.get(); *group != nullptr; ++group) {
    const platform::GStrv keys(g_key_file_get_keys(file.get(), *group, nullptr, nullptr));
    for (gchar** key = keys.get(); keys != nullptr && *key != nullptr; ++key) {
      const auto decoded = platform::DecodePreferenceKey(*key);
      const std::u16string prefix = u"VUR_";
      const std::u16string suffix = u"_subscribed";
      if (!decoded || decoded->size() < prefix.size() + suffix.size() ||
          decoded->compare(0, prefix.size(), prefix) != 0 ||
          decoded->compare(decoded->size() - suffix.size(), suffix.size(), suffix) != 0) {
        std::printf("foreign key %s\n", *key);
        continue;
      }
      const std::u16string name =
          decoded->substr(prefix.size(), decoded->size() - prefix.size() - suffix.size());
      if (GetSubscribed(&name)) {
        std::printf("subscribed %s\n", platform::Utf16ToUtf8(name).c_str());
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "write") == 0) {
    return Write(argv[2], argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0);
  }
  if (argc == 3 && std::strcmp(argv[1], "store") == 0) {
    return Store(argv[2]);
  }
  if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
    return List();
  }
  if (argc == 2 && std::strcmp(argv[1], "where") == 0) {
    std::printf("preferences %s\nruntime %s\n", platform::PreferencesPath().c_str(),
                platform::UserRuntimeFolder().c_str());
    return 0;
  }
  std::fputs("usage: fault_prefs_driver write PREFIX [COUNT] | store NAME | list | where\n",
             stderr);
  return 2;
}
