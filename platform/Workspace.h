// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The shared workspace: launches an application at a path and tells its observers, on
// the main loop, when an application it launched has terminated. An application has
// terminated when its program and the processes of its session have ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TerminationNotice {
  // The terminated application's name (<Name> of <Name>.app, or the file name), its
  // bytes read the way the launch configuration's lines are read, as Mac Roman.
  std::u16string applicationName;
};

class Workspace {
 public:
  using Observer = std::function<void(const TerminationNotice&)>;

  // The one workspace of the process; never null.
  static Workspace* Shared();

  Workspace() = default;
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Observers are called on the default main context, in the order they were added.
  // Returns a token for RemoveObserver, never 0.
  int AddObserver(Observer observer);
  void RemoveObserver(int token);

  // Starts the application at path (bytes) with the environment and signal state the
  // launcher was given, in the folder that holds its executable. When a copy started by
  // another launch still runs, that copy is brought forward instead and its end is
  // reported. Returns false, with one line saying why in *error, when nothing was started
  // (the launcher's own executable is never started); then no notice will come.
  bool LaunchApplication(const std::string& path, std::string* error = nullptr);

  // Hands notice to every observer; the child watch of each launch ends here.
  void PostTermination(const TerminationNotice& notice);

 private:
  struct Entry {
    int token;
    Observer observer;
  };
  std::vector<Entry> m_observers;
  int m_nextToken = 1;
};

}  // namespace platform
