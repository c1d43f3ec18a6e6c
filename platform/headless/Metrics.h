// System metrics, system colours and the screen: the platform's defaults in
// one place.
//
// Defaults (a test may change any of them; AfxResetSystemDefaults restores
// them):
//
// Screen        1024 x 768 pixels, 96 pixels per logical inch, 32 bits per
//               pixel, one monitor. GetDeviceCaps(HORZRES/VERTRES) and
//               SM_CXSCREEN/SM_CYSCREEN report the same size.
// Metrics       the classic scheme at 96 DPI: borders 1, dialog frames 3,
//               sizing frames 4, 3-D edges 2, scroll bars and their thumbs 16,
//               caption 19 (small caption 15), menu 19, icons 32 (small 16),
//               cursor 32, double-click rectangle 4 x 4, drag rectangle 4 x 4,
//               three mouse buttons. Unknown indexes answer 0.
// Double click  500 milliseconds of virtual time (GetDoubleClickTime).
// Colours       the classic standard scheme: button face, menu, scroll bar,
//               3-D light and borders RGB(212,208,200); button shadow, grey
//               text, app workspace and inactive caption RGB(128,128,128);
//               highlight and active caption RGB(10,36,106); window and button
//               highlight white; texts black (captions and highlighted text
//               white); dark shadow RGB(64,64,64); tooltip background
//               RGB(255,255,225) and text black; desktop RGB(58,110,165);
//               hot light RGB(0,0,128). Index 25 and unknown indexes are 0.
//               GetSysColorBrush gives one stock brush per index whose colour
//               follows the current value.
// Window frame  a window's client area is its window rectangle less, on
//               each side: the sizing frame (WS_THICKFRAME) or else the
//               dialog frame (WS_DLGFRAME, WS_CAPTION or WS_EX_DLGMODALFRAME)
//               or else the border (WS_BORDER); plus the 3-D edge for
//               WS_EX_CLIENTEDGE and a border for WS_EX_STATICEDGE. A caption
//               (WS_CAPTION) takes SM_CYCAPTION from the top (SM_CYSMCAPTION
//               with WS_EX_TOOLWINDOW); WS_VSCROLL takes SM_CXVSCROLL from
//               the right and WS_HSCROLL takes SM_CYHSCROLL from the bottom.
//               The client area never has a negative size.
// Fonts         a LOGFONT's metrics follow one rule, with h = lfHeight:
//               h < 0: character height -h, internal leading -h / 5, cell
//               height the sum; h > 0: cell height h, internal leading h / 6;
//               h = 0: as h = -11 (cell height 13, the default GUI font).
//               Ascent = (cell * 4 + 2) / 5, descent the rest, external
//               leading cell / 8. Average character width lfWidth when it is
//               positive, else (2 * cell + 2) / 5; one more with a weight of
//               FW_BOLD or more. Every single-byte character, blank included,
//               advances the average width, and so does a multibyte (UTF-8)
//               one, except an East Asian wide or full-width character,
//               which advances twice that (also the maximum character
//               width), and a combining mark, which advances nothing. A
//               line is one cell high.
// Creation      CW_USEDEFAULT places an overlapped window or an MDI child
//               at (0, 0) with three quarters of the screen's width and
//               height; a pop-up or another child at (0, 0) with no size.
#pragma once

#include "platform/core/Types.h"

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYKANJIWINDOW 18
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
#define SM_MENUDROPALIGNMENT 40
#define SM_CMOUSEBUTTONS 43
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXSMSIZE 52
#define SM_CYSMSIZE 53
#define SM_CXMENUSIZE 54
#define SM_CYMENUSIZE 55
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
#define SM_CXDRAG 68
#define SM_CYDRAG 69
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80
#define SM_CMETRICS 97

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT
// The number of system colour indexes.
#define AFX_SYSCOLOR_COUNT 31

AFX_EXT_API int WINAPI GetSystemMetrics(int nIndex);
AFX_EXT_API DWORD WINAPI GetSysColor(int nIndex);
// Changes system colours and tells every top-level window with
// WM_SYSCOLORCHANGE.
AFX_EXT_API BOOL WINAPI SetSysColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues);
AFX_EXT_API UINT WINAPI GetDoubleClickTime();
AFX_EXT_API BOOL WINAPI SetDoubleClickTime(UINT uInterval);

// Changes one metric; SM_CXSCREEN and SM_CYSCREEN change the screen size.
AFX_EXT_API void AFXAPI AfxSetSystemMetric(int nIndex, int nValue);
AFX_EXT_API void AFXAPI AfxResetSystemDefaults();
