// The property-list host of the tools, under the names the editors' tests
// use for it.
#pragma once

#include "tools/edit/PropertyListHost.h"

namespace testhost {

using mmlkit_tool::ControlCommand;
using mmlkit_tool::CPropertyListHost;
using mmlkit_tool::CreateEditor;
using mmlkit_tool::EditorRequest;
using mmlkit_tool::EndEditNotification;
using mmlkit_tool::HostFonts;
using mmlkit_tool::HostLayout;
using mmlkit_tool::PropertyRow;
using mmlkit_tool::RowEditor;
using mmlkit_tool::RowMarks;

}  // namespace testhost
