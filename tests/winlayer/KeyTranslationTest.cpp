// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Keys through both tables (X11 keycode -> hardware key code by position ->
// TranslatedCodes), the WM_CHAR character, the modifier walk and the keyboard state.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "winlayer/KeyChar.h"
#include "winlayer/KeyCodes.h"
#include "winlayer/KeyboardState.h"
#include "winlayer/ModifierWalk.h"

namespace {

// One physical key: its X11 keycode, the hardware code of its position and the virtual key code
// that follows from it. A vk of 0 marks a key that has a hardware code but no virtual key. A mac
// of 0 is a real code, the A key, so it cannot mean that a key has no place.
struct KeyCase {
  const char* name;
  unsigned x11;
  uint32_t mac;
  int32_t vk;
};

TEST(KeyCodes, PhysicalKeysReachTheirVirtualKeyCodes) {
  // clang-format off
  const KeyCase cases[] = {
      {"A", 38, 0x00, 65},         {"Z", 52, 0x06, 90},         {"Q", 24, 0x0C, 81},
      {"1", 10, 0x12, 49},         {"0", 19, 0x1D, 48},         {"minus", 20, 0x1B, 45},
      {"equal", 21, 0x18, 61},     {"Return", 36, 0x24, 13},    {"Tab", 23, 0x30, 9},
      {"space", 65, 0x31, 32},     {"BackSpace", 22, 0x33, 8},  {"Escape", 9, 0x35, 27},
      {"Delete", 119, 0x75, 46},   {"semicolon", 47, 0x29, 186}, {"comma", 59, 0x2B, 188},
      {"period", 60, 0x2F, 190},   {"slash", 61, 0x2C, 191},    {"grave", 49, 0x32, 192},
      {"bracketleft", 34, 0x21, 219}, {"backslash", 51, 0x2A, 220},
      {"bracketright", 35, 0x1E, 221}, {"apostrophe", 48, 0x27, 222},
      {"F1", 67, 0x7A, 112},       {"F4", 70, 0x76, 115},       {"F12", 96, 0x6F, 123},
      {"Home", 110, 0x73, 36},     {"End", 115, 0x77, 35},      {"Prior", 112, 0x74, 33},
      {"Next", 117, 0x79, 34},     {"Left", 113, 0x7B, 37},     {"Up", 111, 0x7E, 38},
      {"Right", 114, 0x7C, 39},    {"Down", 116, 0x7D, 40},     {"KP_0", 90, 0x52, 96},
      {"KP_9", 81, 0x5C, 105},     {"KP_Add", 86, 0x45, 107},   {"KP_Subtract", 82, 0x4E, 109},
      {"KP_Divide", 106, 0x4B, 111}, {"KP_Enter", 104, 0x4C, 13}, {"KP_Multiply", 63, 0x43, 0},
      {"KP_Decimal", 91, 0x41, 0}, {"Num_Lock (Clear)", 77, 0x47, 0}, {"Insert (Help)", 118, 0x72, 0},
      {"Super_L", 133, 0x37, 164}, {"Shift_L", 50, 0x38, 160},  {"Shift_R", 62, 0x3C, 161},
      {"Control_L", 37, 0x3B, 162}, {"Control_R", 105, 0x3E, 163}, {"Caps_Lock", 66, 0x39, 20},
      {"Alt_L (Option)", 64, 0x3A, 0}, {"Alt_R", 108, 0x3D, 0}, {"Super_R", 134, 0x36, 0},
      {"F13 (Print)", 107, 0x69, 0}, {"less (ISO)", 94, 0x0A, 0}, {"AudioMute", 121, 0x4A, 0},
  };
  // clang-format on
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(winlayer::MacKeyCodeForX11(c.x11), c.mac);
    // The second table is fed the result of the first, not c.mac, so this checks the chain a key
    // event takes; a wrong hardware code can fail both lines.
    EXPECT_EQ(winlayer::TranslateKeyCode(winlayer::MacKeyCodeForX11(c.x11)), c.vk);
  }
}

TEST(KeyCodes, KeysWithoutAPlaceTranslateToZero) {
  // Keycodes 0, 8, 135 and 255 lie in the 8-bit range without a place; 256 is the first beyond it,
  // and 100000 shows that a far larger value gets the same answer.
  for (unsigned x11 : {0u, 8u, 135u /* Menu */, 255u, 256u, 100000u}) {
    SCOPED_TRACE(x11);
    EXPECT_EQ(winlayer::MacKeyCodeForX11(x11), winlayer::kNoMacKey);
    // kNoMacKey can be handed straight on to the second table. The resulting 0 does not prove that
    // the key has no place, since placed keys such as KP_Multiply give 0 too.
    EXPECT_EQ(winlayer::TranslateKeyCode(winlayer::MacKeyCodeForX11(x11)), 0);
  }
  // Hardware codes run from 0 to 127 here, so 128 is the first one past the end.
  EXPECT_EQ(winlayer::TranslateKeyCode(128), 0);
}

TEST(KeyCodes, EveryPlacedKeyHasItsOwnCodeExceptTheSharedPlaces) {
  // Two X11 keys on one hardware code are meant only where a PC key sits in the place of
  // an original one that X also knows: Insert and Help on Help, Print, Scroll Lock and
  // Pause on F13, F14 and F15.
  const std::vector<uint32_t> shared = {0x72, 0x69, 0x6B, 0x71};
  std::vector<int> seen(128, 0);
  for (unsigned x11 = 0; x11 < 256; ++x11) {
    // The bound keeps the index inside seen: a code of 128 or more is left uncounted.
    if (uint32_t mac = winlayer::MacKeyCodeForX11(x11); mac < 128) seen[mac]++;
  }
  for (uint32_t mac = 0; mac < 128; ++mac) {
    const bool isShared = std::find(shared.begin(), shared.end(), mac) != shared.end();
    // The equality works both ways: a code in the shared list needs at least two X11 keys, and one
    // outside it may have at most one. A code that no X11 key reaches counts 0 and passes, so gaps
    // in the table are allowed.
    EXPECT_EQ(seen[mac] > 1, isShared) << mac;
  }
}

TEST(KeyCodes, OnlyTheModifierKeysAreModifiers) {
  for (unsigned x11 : {50u, 62u, 37u, 105u, 64u, 108u, 133u, 134u, 66u}) {
    EXPECT_TRUE(winlayer::IsModifierKey(winlayer::MacKeyCodeForX11(x11))) << x11;
  }
  // Num Lock (77) has a hardware code but is no modifier here, and Menu (135) has none, so
  // kNoMacKey must also answer false.
  for (unsigned x11 : {38u, 36u, 9u, 77u, 135u}) {
    EXPECT_FALSE(winlayer::IsModifierKey(winlayer::MacKeyCodeForX11(x11))) << x11;
  }
}

// The keycode gives the key's position, keyval the symbol the layout made of it, and state the GDK
// modifiers held. An expected 0 means no character.
struct CharCase {
  const char* name;
  unsigned x11;
  unsigned keyval;
  unsigned state;
  uint8_t expected;
};

TEST(KeyChar, CharactersAreMacRomanBytesAndFixedCodes) {
  // Control keeps the low five bits of the character: a is 97 and gives 1, the left bracket is 91
  // and gives 27. Different keys may share a byte, as Home and control-a do with 1, or F1 and F12
  // with 16, so the byte alone does not identify the key. Keypad 1 gives '1' even when the keyval
  // is KP_End, so its digit cannot come from the keyval alone.
  const CharCase cases[] = {
      {"a", 38, GDK_KEY_a, 0, 97},
      {"A with shift", 38, GDK_KEY_A, GDK_SHIFT_MASK, 65},
      {"control-a", 38, GDK_KEY_a, GDK_CONTROL_MASK, 1},
      {"control-bracketleft", 34, GDK_KEY_bracketleft, GDK_CONTROL_MASK, 27},
      {"e acute", 26, GDK_KEY_eacute, 0, 0x8E},
      {"euro", 26, GDK_KEY_EuroSign, 0, 0xDB},
      {"no Mac Roman byte", 26, GDK_KEY_Cyrillic_a, 0, 0},
      {"Return", 36, GDK_KEY_Return, 0, 13},
      {"KP_Enter", 104, GDK_KEY_KP_Enter, 0, 3},
      {"Tab", 23, GDK_KEY_Tab, 0, 9},
      {"Escape", 9, GDK_KEY_Escape, 0, 27},
      {"BackSpace", 22, GDK_KEY_BackSpace, 0, 8},
      {"Delete", 119, GDK_KEY_Delete, 0, 127},
      {"Left", 113, GDK_KEY_Left, 0, 28},
      {"Right", 114, GDK_KEY_Right, 0, 29},
      {"Up", 111, GDK_KEY_Up, 0, 30},
      {"Down", 116, GDK_KEY_Down, 0, 31},
      {"Home", 110, GDK_KEY_Home, 0, 1},
      {"End", 115, GDK_KEY_End, 0, 4},
      {"Prior", 112, GDK_KEY_Prior, 0, 11},
      {"Next", 117, GDK_KEY_Next, 0, 12},
      {"F1", 67, GDK_KEY_F1, 0, 16},
      {"F12", 96, GDK_KEY_F12, 0, 16},
      {"KP_1 without Num Lock", 87, GDK_KEY_KP_End, 0, '1'},
      {"KP_1 with Num Lock", 87, GDK_KEY_KP_1, GDK_MOD2_MASK, '1'},
      {"KP_Add", 86, GDK_KEY_KP_Add, 0, '+'},
      {"space", 65, GDK_KEY_space, 0, 32},
      {"semicolon", 47, GDK_KEY_semicolon, 0, 59},
  };
  for (const CharCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(winlayer::KeyCharCode(winlayer::MacKeyCodeForX11(c.x11), c.keyval, c.state),
              c.expected);
  }
}

// Records the messages a walk sends, as "KEYDOWN 18".
std::vector<std::string> g_sent;

// The callback is a plain function without a context argument, so it logs to the global g_sent. It
// also checks that each message of a walk carries a null window and an lParam of 0.
int Record(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(lParam, 0);
  // Another message is logged as "? ", so it shows up as a mismatch instead of passing for a key
  // message.
  g_sent.push_back((message == WM_KEYDOWN ? "KEYDOWN "
                    : message == WM_KEYUP ? "KEYUP "
                                          : "? ") +
                   std::to_string(wParam));
  return 0;
}

// WalkModifiers compares the new bits with those of the call before, and that memory outlives a
// test. Each test therefore has to start from no modifiers held.
class ModifierWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bits of 0 with a null callback bring the remembered state back to nothing held, without
    // logging any release.
    winlayer::WalkModifiers(0, nullptr);
    g_sent.clear();
  }
  // This clears the log but not the remembered modifiers, so a second Walk goes on from where the
  // first one ended.
  std::vector<std::string> Walk(std::initializer_list<uint32_t> changes) {
    g_sent.clear();
    for (uint32_t bits : changes) winlayer::WalkModifiers(bits, Record);
    return g_sent;
  }
};

using winlayer::kAlphaLockBit;
using winlayer::kCmdKeyBit;
using winlayer::kControlKeyBit;
using winlayer::kOptionKeyBit;
using winlayer::kShiftKeyBit;

TEST_F(ModifierWalkTest, SequencesGiveTheirKeyMessagesInWalkOrder) {
  struct Case {
    const char* name;
    std::vector<uint32_t> changes;
    std::vector<std::string> expected;
  };
  // Within one change the order is fixed: command 18, shift 16, caps lock 20, option 18, control
  // 17. It applies to releases too, so shift goes up before control although control went down
  // first. Command and option share 18, so the log cannot tell them apart: in the second case the
  // first KEYUP 18 is option and the last is command.
  const Case cases[] = {
      {"command alone", {kCmdKeyBit, 0}, {"KEYDOWN 18", "KEYUP 18"}},
      {"option, then command, option up, command up",
       {kOptionKeyBit, kOptionKeyBit | kCmdKeyBit, kCmdKeyBit, 0},
       {"KEYDOWN 18", "KEYDOWN 18", "KEYUP 18", "KEYUP 18"}},
      {"command and shift in one change",
       {kCmdKeyBit | kShiftKeyBit},
       {"KEYDOWN 18", "KEYDOWN 16"}},
      {"all five down, all up",
       {kCmdKeyBit | kShiftKeyBit | kAlphaLockBit | kOptionKeyBit | kControlKeyBit, 0},
       {"KEYDOWN 18", "KEYDOWN 16", "KEYDOWN 20", "KEYDOWN 18", "KEYDOWN 17", "KEYUP 18",
        "KEYUP 16", "KEYUP 20", "KEYUP 18", "KEYUP 17"}},
      {"control, then shift added",
       {kControlKeyBit, kControlKeyBit | kShiftKeyBit, 0},
       {"KEYDOWN 17", "KEYDOWN 16", "KEYUP 16", "KEYUP 17"}},
      {"no change sends nothing", {kShiftKeyBit, kShiftKeyBit, 0}, {"KEYDOWN 16", "KEYUP 16"}},
      {"other bits are not modifiers", {0x80 | 0x2000, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each case resets for itself. The command and shift
    // case ends with both held; without this, the next case would begin with their KEYUPs.
    winlayer::WalkModifiers(0, nullptr);
    g_sent.clear();
    for (uint32_t bits : c.changes) winlayer::WalkModifiers(bits, Record);
    EXPECT_EQ(g_sent, c.expected);
  }
}

TEST_F(ModifierWalkTest, FlagsFollowTheLastChange) {
  Walk({kOptionKeyBit | kControlKeyBit});
  EXPECT_TRUE(wasoptionKey);
  EXPECT_TRUE(wascontrolKey);
  EXPECT_FALSE(wascmdKey);
  EXPECT_FALSE(wasshiftKey);
  EXPECT_FALSE(wasalphaLock);
  // Option and control are still held from the Walk above, so this change releases them and must
  // clear their flags.
  Walk({0});
  EXPECT_FALSE(wasoptionKey);
  EXPECT_FALSE(wascontrolKey);
}

// Press returns true for a fresh press and false for a key it already holds as down; Release
// forgets one key, Clear forgets them all. Key 39 is never released here, so only Clear makes its
// second press fresh.
TEST(KeyboardState, APressOfAKeyAlreadyDownIsARepeat) {
  winlayer::KeyboardState keys;
  EXPECT_TRUE(keys.Press(38));
  EXPECT_FALSE(keys.Press(38));
  EXPECT_TRUE(keys.Press(39));
  keys.Release(38);
  EXPECT_TRUE(keys.Press(38));
  keys.Clear();
  EXPECT_TRUE(keys.Press(39));
  EXPECT_TRUE(keys.Press(100000));  // out of range: never taken for a repeat
  EXPECT_TRUE(keys.Press(100000));
}

// Each step updates the key with Press or Release first and then calls ModifiersAfter with the GDK
// state from before the event. The answer for the key's own modifier comes from the keys held, the
// others from that state.
TEST(KeyboardState, ModifierBitsAfterPressAndRelease) {
  winlayer::KeyboardState keys;
  // Shift_L down: GDK's state is the one before the press.
  keys.Press(50);
  EXPECT_EQ(keys.ModifiersAfter(50, true, 0), kShiftKeyBit);
  // Shift_R down as well, then Shift_L up: the right one still holds shift.
  keys.Press(62);
  EXPECT_EQ(keys.ModifiersAfter(62, true, GDK_SHIFT_MASK), kShiftKeyBit);
  keys.Release(50);
  EXPECT_EQ(keys.ModifiersAfter(50, false, GDK_SHIFT_MASK), kShiftKeyBit);
  keys.Release(62);
  // The state still has shift set, as it predates the release, but neither shift key is down any
  // more, so the bit has to go.
  EXPECT_EQ(keys.ModifiersAfter(62, false, GDK_SHIFT_MASK), 0u);
  // Super is command, Alt is option, with other modifiers kept from the state.
  keys.Press(133);
  EXPECT_EQ(keys.ModifiersAfter(133, true, GDK_MOD1_MASK), kCmdKeyBit | kOptionKeyBit);
  keys.Release(133);
  // Command is dropped although MOD4 is in the state, while control stays on the word of the state
  // alone: no control key was pressed on this object.
  EXPECT_EQ(keys.ModifiersAfter(133, false, GDK_MOD4_MASK | GDK_CONTROL_MASK), kControlKeyBit);
}

// The two releases pass the same arguments but expect different answers, so the object must
// remember which press the release belongs to. The first release leaves the lock on, and the
// second press does not yet turn it off.
TEST(KeyboardState, CapsLockLocksOnPressAndUnlocksOnTheSecondRelease) {
  winlayer::KeyboardState keys;
  keys.Press(66);
  EXPECT_EQ(keys.ModifiersAfter(66, true, 0), kAlphaLockBit);
  keys.Release(66);
  EXPECT_EQ(keys.ModifiersAfter(66, false, GDK_LOCK_MASK), kAlphaLockBit);
  keys.Press(66);
  EXPECT_EQ(keys.ModifiersAfter(66, true, GDK_LOCK_MASK), kAlphaLockBit);
  keys.Release(66);
  EXPECT_EQ(keys.ModifiersAfter(66, false, GDK_LOCK_MASK), 0u);
}

TEST(KeyboardState, GdkStateMapsToTheFiveBits) {
  // Whole values are compared, so a stray extra bit fails as well. Super and MOD4 each give
  // command on their own.
  EXPECT_EQ(winlayer::MacModifierBits(0), 0u);
  EXPECT_EQ(winlayer::MacModifierBits(GDK_SUPER_MASK), kCmdKeyBit);
  EXPECT_EQ(winlayer::MacModifierBits(GDK_MOD4_MASK), kCmdKeyBit);
  EXPECT_EQ(winlayer::MacModifierBits(GDK_SHIFT_MASK | GDK_LOCK_MASK),
            kShiftKeyBit | kAlphaLockBit);
  EXPECT_EQ(winlayer::MacModifierBits(GDK_MOD1_MASK | GDK_CONTROL_MASK),
            kOptionKeyBit | kControlKeyBit);
  EXPECT_EQ(winlayer::MacModifierBits(GDK_MOD2_MASK | GDK_BUTTON1_MASK), 0u);  // Num Lock, buttons
}

}  // namespace
