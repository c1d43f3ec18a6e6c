// The one header through which the library reaches the platform: the
// stand-in for MFC, Win32 and the common controls.
#pragma once

#include "platform/core/Collections.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/OleDateTime.h"
#include "platform/core/Resources.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// The Win32 API beneath the classes.
#include "platform/mfc/Win32.h"

// The MFC-shaped classes: windows and message maps, the application and
// its frames, device contexts and graphics objects, and the controls.
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dc.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/GdiObject.h"
#include "platform/mfc/IPAddressCtrl.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"
#include "platform/mfc/WndClass.h"

// Injected faults, for the failure paths of window creation, class
// registration and the common controls' initialization.
#include "platform/testing/Faults.h"
