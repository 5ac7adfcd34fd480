// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The application's event loop, for the code above the window layer: start the toolkit,
// run the loop until the screen ends it, and queue a call for when the loop is idle.
#pragma once

namespace winlayer {

// Connects to the display; false when there is none (nothing can be shown then).
bool StartApplication();

// Whether the toolkit is connected to a display (StartApplication succeeded).
bool HasDisplay();

// Makes family the toolkit's default face, at the default's size: the widgets' own texts
// then use the face the screen draws with, and no second font file is loaded for them.
void SetDefaultFace(const char* family);

// Runs the event loop until QuitApplicationLoop is called from inside it.
void RunApplicationLoop();

// Ends the innermost running RunApplicationLoop; nothing when none runs.
void QuitApplicationLoop();

// Calls call(value) once, the next time the event loop has nothing else to do.
void CallWhenIdle(void (*call)(int value), int value);

// Calls call(value) from the event loop each time the process receives SIGUSR1 (a test
// harness's go-ahead).
void CallOnUserSignal(void (*call)(int value), int value);

}  // namespace winlayer
