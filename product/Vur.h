// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The product settings object: everything the launcher knows about its product, read
// from the product container, plus the stored subscription state and the run-game choice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

class Vur {
 public:
  // keyText is line 1 of the launch configuration. Ends the process with status 1 when
  // the container cannot be read; shows the start screen unless told to launch at once.
  explicit Vur(const char* keyText);
  // The same steps with the container read from containerPath instead of the bundle's
  // Resources folder (tools and tests).
  Vur(const char* keyText, const std::string& containerPath);
  ~Vur();
  Vur(const Vur&) = delete;
  Vur& operator=(const Vur&) = delete;

  void SetRunGame(bool run);
  // Stores the subscription; m_bSubscribed is set only once it is stored. False when it
  // could not be stored (said on stderr).
  bool Subscribed();

  // Reads the string-table block at position of data; returns the position after it,
  // or -1 when a field of the block runs past the end of data.
  int LoadStringMap(std::span<const unsigned char> data, int position);
  // The text for key, or "String not Found".
  const std::u16string& GetS(const char* key) const;
  // Its length in UTF-16 code units (16 for a missing key).
  int GetSL(const char* key) const;

  std::map<std::string, std::u16string> m_stringMap;
  bool m_bNoTellAFriend = false;
  std::unique_ptr<std::u16string> m_cfLinkUrl;         // null when absent
  std::unique_ptr<std::u16string> m_cfSubscribeUrl;    // null when absent
  std::unique_ptr<std::u16string> m_cfTellAFriendUrl;  // null when absent
  std::unique_ptr<std::u16string> m_cfProductName;     // null when absent
  bool m_bSubscribed = false;
  bool m_bRunGame = false;
  char* m_szContainerKey = nullptr;  // new[]; the key the container was opened with

 private:
  void Construct(const char* keyText, const std::string* containerPath);
};

extern Vur* g_pVur;

// [0] offset and [1] length of the lower skin picture's bytes in the unscrambled
// container, [2] and [3] the same for the upper one; offsets count from byte 0.
extern int32_t g_imageOffesets[4];

// The subscription preference "VUR_" + product name + "_subscribed"; a null name
// counts as the empty name. SetSubscribed is false when the value could not be stored,
// and says on stderr which file and why.
bool GetSubscribed(const std::u16string* productName);
bool SetSubscribed(const std::u16string* productName);
