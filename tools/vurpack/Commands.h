// The three commands of vurpack, plus dump; each returns the process's exit status.
#pragma once

#include <optional>
#include <string>

namespace vurpack {

int Build(const std::string& manifest, const std::string& keyText, const std::string& out,
          const std::optional<std::string>& maskHex);
int Inspect(const std::string& container, const std::string& keyText);
int Check(const std::string& container, const std::string& keyText);
int Dump(const std::string& container, const std::string& keyText, const std::string& out);

}  // namespace vurpack
