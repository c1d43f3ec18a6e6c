// mmlkit_man_page: writes the man page mmlkit(1) made of the help texts,
// for the build to install. Usage: mmlkit_man_page OUTPUT
#include <iostream>
#include <string>

#include "tools/cli/HelpText.h"
#include "tools/definitions/StandardStreams.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mmlkit_man_page OUTPUT\n";
    return 2;
  }
  std::string error;
  if (!mmlkit_tool::WriteWholeFile(argv[1], mmlkit_tool::ManPage(MMLKIT_VERSION), error)) {
    std::cerr << "mmlkit_man_page: cannot write " << argv[1] << ": " << error << "\n";
    return 2;
  }
  return 0;
}
