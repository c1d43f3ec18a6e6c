// The Win32 API that the MFC-shaped classes are written over: window
// functions, messages, styles, focus, input, the message queue, timers,
// GDI, metrics, scroll bars, the clipboard, and the standard and common
// controls' classes with their messages. The classes reach the API only
// through this header, so that the same sources sit on either
// implementation of it: our headless one, or the system's own.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#ifdef MMLKIT_SYSTEM_WINDOW_API
// <windows.h> came with Types.h; <commctrl.h> needs it first.
#include <commctrl.h>
#else
#include "platform/headless/Clipboard.h"
#include "platform/headless/CommCtrl.h"
#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/Input.h"
#include "platform/headless/MessageQueue.h"
#include "platform/headless/Messages.h"
#include "platform/headless/Metrics.h"
#include "platform/headless/ScrollBar.h"
#include "platform/headless/Styles.h"
#include "platform/headless/Timers.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowClass.h"
#include "platform/headless/controls/ComboBoxWindow.h"
#include "platform/headless/controls/CommonControls.h"
#include "platform/headless/controls/DateTimePicker.h"
#include "platform/headless/controls/EditWindow.h"
#include "platform/headless/controls/IPAddress.h"
#include "platform/headless/controls/ListBoxWindow.h"
#endif
