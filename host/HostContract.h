// Numbers of the host contract: the window messages the library sends or
// posts to host windows, and the host string resources it loads.
#pragma once

// Messages to the active MDI child of the host's main window (sent).
constexpr unsigned int WM_PARA_REGISTEREVENT = 2529;    // lParam: CArray<SEventStruct,SEventStruct>*
constexpr unsigned int WM_PARA_UNREGISTEREVENT = 2530;  // lParam: CStringArray* of event ids
constexpr unsigned int WM_PARA_GETENUMDATA = 2531;      // wParam: CString* id; lParam: CMapStringToOb*

// Messages to the property-list window (posted) and the message window (sent).
constexpr unsigned int WM_INPLACE_REJECTED = 2532;   // wParam: row
constexpr unsigned int WM_INPLACE_TIPHIDDEN = 2534;  // no arguments
constexpr unsigned int WM_INPLACE_SHOWMSG = 2625;    // wParam: CString* text; lParam: message kind

// Host string resources.
constexpr unsigned int IDS_LIMIT_PATTERN = 797;        // two ints: lower, then upper limit
constexpr unsigned int IDS_DEFAULT_PATTERN = 798;      // one text: the default value
constexpr unsigned int IDS_REPLACE_KEYWORD = 3500;     // only its length counts
constexpr unsigned int IDS_RESTRICT_PATTERN = 3501;    // two texts: display name, display value
constexpr unsigned int IDS_PROPITEM_NAME = 3503;       // row name of a parameter
constexpr unsigned int IDS_RESTRICT_SEPARATOR = 3504;  // separator between restriction pieces
