// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/KeyCodes.h"

#include <array>
#include <utility>

// clang-format off
const int32_t TranslatedCodes[128] = {
    65,  83,  68,  70,  72,  71,  90,  88,  67,  86,  0,   66,  81,  87,  69,  82,
    89,  84,  49,  50,  51,  52,  54,  53,  61,  57,  55,  45,  56,  48,  221, 79,
    85,  219, 73,  80,  13,  76,  74,  222, 75,  186, 220, 188, 191, 78,  77,  190,
    9,   32,  192, 8,   0,   27,  0,   164, 160, 20,  0,   162, 161, 0,   163, 0,
    0,   0,   0,   0,   0,   107, 0,   0,   0,   0,   0,   111, 13,  0,   109, 0,
    0,   0,   96,  97,  98,  99,  100, 101, 102, 103, 0,   104, 105, 0,   0,   0,
    116, 117, 118, 114, 119, 120, 0,   122, 0,   0,   0,   0,   0,   121, 0,   123,
    0,   0,   0,   36,  33,  46,  115, 35,  113, 34,  112, 37,  39,  40,  38,  0,
};
// clang-format on

namespace winlayer {
namespace {

// (X11 keycode, hardware key code) by the key's place on a PC keyboard with the US
// layout. Keys a PC has where the original has others take those: Insert is Help,
// Print/Scroll Lock/Pause are F13/F14/F15, Num Lock is the keypad's Clear, the Windows
// keys are Command and Alt is Option.
// clang-format off
constexpr std::pair<uint8_t, uint8_t> kPositions[] = {
    {9, 0x35},   {10, 0x12},  {11, 0x13},  {12, 0x14},  {13, 0x15},  {14, 0x17},  {15, 0x16},
    {16, 0x1A},  {17, 0x1C},  {18, 0x19},  {19, 0x1D},  {20, 0x1B},  {21, 0x18},  {22, 0x33},
    {23, 0x30},  {24, 0x0C},  {25, 0x0D},  {26, 0x0E},  {27, 0x0F},  {28, 0x11},  {29, 0x10},
    {30, 0x20},  {31, 0x22},  {32, 0x1F},  {33, 0x23},  {34, 0x21},  {35, 0x1E},  {36, 0x24},
    {37, 0x3B},  {38, 0x00},  {39, 0x01},  {40, 0x02},  {41, 0x03},  {42, 0x05},  {43, 0x04},
    {44, 0x26},  {45, 0x28},  {46, 0x25},  {47, 0x29},  {48, 0x27},  {49, 0x32},  {50, 0x38},
    {51, 0x2A},  {52, 0x06},  {53, 0x07},  {54, 0x08},  {55, 0x09},  {56, 0x0B},  {57, 0x2D},
    {58, 0x2E},  {59, 0x2B},  {60, 0x2F},  {61, 0x2C},  {62, 0x3C},  {63, 0x43},  {64, 0x3A},
    {65, 0x31},  {66, 0x39},  {67, 0x7A},  {68, 0x78},  {69, 0x63},  {70, 0x76},  {71, 0x60},
    {72, 0x61},  {73, 0x62},  {74, 0x64},  {75, 0x65},  {76, 0x6D},  {77, 0x47},  {78, 0x6B},
    {79, 0x59},  {80, 0x5B},  {81, 0x5C},  {82, 0x4E},  {83, 0x56},  {84, 0x57},  {85, 0x58},
    {86, 0x45},  {87, 0x53},  {88, 0x54},  {89, 0x55},  {90, 0x52},  {91, 0x41},  {94, 0x0A},
    {95, 0x67},  {96, 0x6F},  {104, 0x4C}, {105, 0x3E}, {106, 0x4B}, {107, 0x69}, {108, 0x3D},
    {110, 0x73}, {111, 0x7E}, {112, 0x74}, {113, 0x7B}, {114, 0x7C}, {115, 0x77}, {116, 0x7D},
    {117, 0x79}, {118, 0x72}, {119, 0x75}, {121, 0x4A}, {122, 0x49}, {123, 0x48}, {125, 0x51},
    {127, 0x71}, {133, 0x37}, {134, 0x36}, {146, 0x72}, {191, 0x69}, {192, 0x6B}, {193, 0x71},
    {194, 0x6A}, {195, 0x40}, {196, 0x4F}, {197, 0x50}, {198, 0x5A},
};
// clang-format on

constexpr std::array<uint16_t, 256> BuildTable() {
  std::array<uint16_t, 256> table{};
  for (auto& entry : table) entry = kNoMacKey;
  for (auto [x11, mac] : kPositions) table[x11] = mac;
  return table;
}

constexpr std::array<uint16_t, 256> kTable = BuildTable();

}  // namespace

uint32_t MacKeyCodeForX11(unsigned x11Keycode) {
  return x11Keycode < kTable.size() ? kTable[x11Keycode] : kNoMacKey;
}

int32_t TranslateKeyCode(uint32_t macKeyCode) {
  return macKeyCode < 128 ? TranslatedCodes[macKeyCode] : 0;
}

bool IsModifierKey(uint32_t macKeyCode) {
  return macKeyCode >= kMacRightCommand && macKeyCode <= kMacFunction;
}

}  // namespace winlayer
