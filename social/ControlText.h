// Reading the text a player typed into an edit field.
#pragma once

#include <optional>
#include <string>

#include "winlayer/WinTypes.h"

// The field's text as a new string; nullopt when there is no field or it holds no text
// that can be read (it is not an edit field).
std::optional<std::u16string> ReadControlText(ControlRef control);
