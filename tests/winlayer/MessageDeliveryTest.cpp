// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What needs no display: paint and custom messages through GameWndProc, SendMessage's
// routing, the window procedure convention and Sleep's deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "winlayer/Messages.h"
#include "winlayer/internal/MacEvent.h"

namespace {

// Sends messages and events to the window layer and compares what its handlers were given. Two
// recording handlers append their arguments to one shared vector, and the fixture tests check that
// vector along with the value handed back, so both a wrong call and a missing one show up. The
// fixture resets the shared state before its tests. The Sleep test stands apart and reads only the
// clock.
struct Call {
  WindowRef window;
  unsigned long message, wParam;
  long lParam;
  bool operator==(const Call&) const = default;
};

std::vector<Call> g_calls;
// What Recorder answers; a test sets it to see that value come back through the sender.
int g_result = 0;

int Recorder(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  g_calls.push_back({window, message, wParam, lParam});
  return g_result;
}

// Stores WM_COMMAND itself, as a command handler is given no message number. The fixed 7 differs
// from Recorder's default 0, so the result tells which of the two ran.
int CommandRecorder(VurWindow* window, unsigned long commandId, long attributes) {
  g_calls.push_back({window, WM_COMMAND, commandId, attributes});
  return 7;
}

class MessageDelivery : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture, and so a new window, for each test, but the globals outlive
  // it and would carry calls over.
  void SetUp() override {
    g_calls.clear();
    g_result = 0;
    window.proc = Recorder;
  }
  VurWindow window;
};

TEST_F(MessageDelivery, CustomMessagesReachOnlyWindowsListingThem) {
  window.customMessages = {1234, 0x7FFFFFFF};
  g_result = 42;
  EXPECT_EQ(SendMessage(&window, 1234, 5, -6), 42);
  ASSERT_EQ(g_calls.size(), 1u);
  // The procedure gets a null window even though the message was sent to &window.
  EXPECT_EQ(g_calls[0], (Call{nullptr, 1234, 5, -6}));

  g_calls.clear();
  EXPECT_EQ(SendMessage(&window, 1235, 5, 6), kNotHandled);
  EXPECT_EQ(SendMessage(nullptr, 1234, 5, 6), kNotHandled);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageDelivery, CustomParametersAreUnsigned32AndSigned32) {
  window.customMessages = {0x7FFFFFFF};
  // With a 64-bit unsigned long, -1 converted directly would be 0xFFFFFFFFFFFFFFFF; the expected
  // value pins the cut to 32 bits.
  SendMessage(&window, 0x7FFFFFFF, -1, -2);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].wParam, 0xFFFFFFFFul);
  EXPECT_EQ(g_calls[0].lParam, -2);
}

TEST_F(MessageDelivery, TheMainWindowListsNoCustomMessages) {
  EXPECT_EQ(SendMessage(&window, 1234, 0, 0), kNotHandled);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageDelivery, CommandsGoToTheCommandHandlerOnly) {
  // Even when listed as custom, WM_COMMAND must not reach the window's procedure.
  window.customMessages = {WM_COMMAND};
  EXPECT_EQ(SendMessage(&window, WM_COMMAND, 3, 9), kNotHandled);  // passed on
  EXPECT_TRUE(g_calls.empty());
  window.commandHandler = CommandRecorder;
  EXPECT_EQ(SendMessage(&window, WM_COMMAND, 3, 9), 7);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], (Call{&window, WM_COMMAND, 3, 9}));
  EXPECT_EQ(SendMessage(nullptr, WM_COMMAND, 3, 9), kNotHandled);
}

TEST_F(MessageDelivery, ControlDrawBecomesPaintWithContextAndView) {
  winlayer::MacEvent event;
  event.eventClass = winlayer::EventClass::Control;
  event.kind = winlayer::kEventControlDraw;
  // A made-up address that Recorder only stores as a number, so it can be recognised in wParam.
  event.context = reinterpret_cast<cairo_t*>(0x1000);
  event.view = nullptr;
  g_result = 0;
  EXPECT_EQ(GameWndProc(event, reinterpret_cast<void*>(Recorder)), 0);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], (Call{nullptr, WM_PAINT, 0x1000, 0}));

  event.kind = 5;  // another control event
  g_calls.clear();
  EXPECT_EQ(GameWndProc(event, reinterpret_cast<void*>(Recorder)), kNotHandled);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageDelivery, NoProcedureOrNoFrontGivesNotHandled) {
  winlayer::MacEvent event;
  event.eventClass = winlayer::EventClass::Custom;
  event.kind = 99;
  EXPECT_EQ(GameWndProc(event, nullptr), kNotHandled);
  // Without any active window the launcher is not in front: window events stop.
  event.eventClass = winlayer::EventClass::Window;
  event.kind = winlayer::kEventWindowClose;
  EXPECT_EQ(GameWndProc(event, reinterpret_cast<void*>(Recorder)), kNotHandled);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageDelivery, InvalidateWithoutAViewDoesNothing) {
  InvalidateRect(nullptr, nullptr, true);
  InvalidateRect(&window, nullptr, false);
  const tagRECT rect{0, 0, 10, 10};
  InvalidateRect(&window, &rect, false);
  EXPECT_TRUE(g_calls.empty());
}

TEST(Sleep, ReturnsNoEarlierThanTheDeadline) {
  for (unsigned long ms : {0ul, 1ul, 30ul, 1001ul}) {
    // The steady clock never runs backwards, so a change of the system time cannot upset the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    Sleep(ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms)) << ms;
  }
}

}  // namespace
