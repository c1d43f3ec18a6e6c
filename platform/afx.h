// The one header through which the library reaches the platform: the
// stand-in for MFC, Win32 and the common controls.
#pragma once

#include "platform/core/Collections.h"
#include "platform/core/Object.h"
#include "platform/core/OleDateTime.h"
#include "platform/core/Resources.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// The window core: windows, messages, focus, input, timers, painting.
#include "platform/win/CmdTarget.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/Dc.h"
#include "platform/win/Faults.h"
#include "platform/win/Focus.h"
#include "platform/win/FrameWnd.h"
#include "platform/win/Gdi.h"
#include "platform/win/GdiObject.h"
#include "platform/win/Geometry.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Metrics.h"
#include "platform/win/Styles.h"
#include "platform/win/Timers.h"
#include "platform/win/WinApp.h"
#include "platform/win/Window.h"
#include "platform/win/Wnd.h"
#include "platform/win/WndClass.h"

// The common controls: their initialization, the IP address control and
// the date-time picker.
#include "platform/controls/CommonControls.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/IPAddressCtrl.h"

// The controls: edit, combo box, list and check-list boxes, with the
// clipboard that the edit copies to and pastes from and the scroll bars
// that the list box shows.
#include "platform/controls/CheckListBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/win/Clipboard.h"
#include "platform/win/ScrollBar.h"
