// The host application that the command-line program plays: it installs
// the definition file's string table, so that the library's texts (limits,
// defaults, restrictions) are the file's, and takes them away again.
#pragma once

#include "platform/afx.h"
#include "tools/DefinitionFile.h"

namespace mmlkit_tool {

class CommandLineHost {
 public:
  // The definition must outlive the host.
  explicit CommandLineHost(const DefinitionFile& definition);
  ~CommandLineHost();
  CommandLineHost(const CommandLineHost&) = delete;
  CommandLineHost& operator=(const CommandLineHost&) = delete;

 private:
  const DefinitionFile& m_definition;
};

}  // namespace mmlkit_tool
