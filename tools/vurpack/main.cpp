// vurpack: the publisher's tool for product containers.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tools/vurpack/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: vurpack build MANIFEST KEYTEXT OUT [--mask HEX16]\n"
    "       vurpack inspect CONTAINER KEYTEXT\n"
    "       vurpack check CONTAINER KEYTEXT\n"
    "       vurpack dump CONTAINER KEYTEXT OUT   (writes the unscrambled block)\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int RunBuild(std::vector<std::string> args) {
  std::optional<std::string> mask;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mask") {
      if (i + 1 >= args.size()) {
        return Usage();
      }
      mask = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  if (args.size() != 3) {
    return Usage();
  }
  return vurpack::Build(args[0], args[1], args[2], mask);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  const std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "build") {
    return RunBuild(args);
  }
  if (command == "inspect" && args.size() == 2) {
    return vurpack::Inspect(args[0], args[1]);
  }
  if (command == "check" && args.size() == 2) {
    return vurpack::Check(args[0], args[1]);
  }
  if (command == "dump" && args.size() == 3) {
    return vurpack::Dump(args[0], args[1], args[2]);
  }
  return Usage();
}
