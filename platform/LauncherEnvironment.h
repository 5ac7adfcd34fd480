// Environment variables the launcher sets for itself alone (for example GDK_GL=disable
// before the toolkit starts). The game must start with the environment the launcher was
// given, so each such variable's original state is remembered and given back to it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Sets name to value in the launcher's own environment (value null removes it there) and
// remembers the state before the first such call for that name. Main thread only.
void SetForLauncherOnly(const char* name, const char* value);

// The environment for a program the launcher starts: the launcher's current environment,
// with every variable set through SetForLauncherOnly back at its original value or absent
// when it had none. Entries are "NAME=value", in the order of the launcher's environment.
std::vector<std::string> EnvironmentForChildren();

}  // namespace platform
