// Installing and removing the host's side of the library's contract.
#include "tools/CommandLineHost.h"

namespace mmlkit_tool {

CommandLineHost::CommandLineHost(const DefinitionFile& definition) : m_definition(definition) {
  AfxSetHostStringTable(m_definition.strings);
}

CommandLineHost::~CommandLineHost() { AfxSetHostStringTable(CStringTable()); }

}  // namespace mmlkit_tool
