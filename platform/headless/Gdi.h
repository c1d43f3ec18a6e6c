// The Win32 graphics functions: fonts, brushes and pens by handle, device
// contexts of windows, text measurement and layout, and drawing.
//
// Nothing is rendered. Every drawing call made on a window's device context
// is recorded for that window, with the colours and font in effect, so that
// tests can assert what was drawn. The coordinate mapping is MM_TEXT with
// the origin at the top left: logical and device points are the same.
#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/String.h"

#define LF_FACESIZE 32

struct LOGFONT {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRIC {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_SWISS 0x20

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

#define BS_SOLID 0
#define BS_NULL 1
#define PS_SOLID 0
#define PS_NULL 5

#define TRANSPARENT 1
#define OPAQUE 2
#define CLR_INVALID 0xFFFFFFFF

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000

#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define TECHNOLOGY 2
#define DT_RASDISPLAY 1

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6

AFX_EXT_API HFONT WINAPI CreateFontIndirect(const LOGFONT* lplf);
AFX_EXT_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
AFX_EXT_API HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
// The system colour's brush; its colour follows SetSysColors.
AFX_EXT_API HBRUSH WINAPI GetSysColorBrush(int nIndex);
AFX_EXT_API HGDIOBJ WINAPI GetStockObject(int i);
// Stock and system colour objects are never deleted.
AFX_EXT_API BOOL WINAPI DeleteObject(HGDIOBJ ho);
// Copies the object's description (LOGFONT, LOGBRUSH) into lpv; answers
// the bytes copied, 0 for a dead handle or a buffer too small.
AFX_EXT_API int WINAPI GetObject(HGDIOBJ h, int c, LPVOID pv);
AFX_EXT_API DWORD WINAPI GetObjectType(HGDIOBJ h);
// The colour a brush paints, resolving system colour brushes.
AFX_EXT_API COLORREF AFXAPI AfxGetBrushColor(HBRUSH hBrush);
AFX_EXT_API int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);

// A device context of the window's client area; of the screen for null.
AFX_EXT_API HDC WINAPI GetDC(HWND hWnd);
AFX_EXT_API HDC WINAPI GetWindowDC(HWND hWnd);
AFX_EXT_API int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
// Validates the invalid area and, when it asks for erasing, sends
// WM_ERASEBKGND first.
AFX_EXT_API HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
AFX_EXT_API BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
AFX_EXT_API HWND WINAPI WindowFromDC(HDC hDC);

AFX_EXT_API HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
AFX_EXT_API HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);
AFX_EXT_API COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
AFX_EXT_API COLORREF WINAPI GetTextColor(HDC hdc);
AFX_EXT_API COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
AFX_EXT_API COLORREF WINAPI GetBkColor(HDC hdc);
AFX_EXT_API int WINAPI SetBkMode(HDC hdc, int mode);
AFX_EXT_API int WINAPI GetBkMode(HDC hdc);
AFX_EXT_API int WINAPI GetDeviceCaps(HDC hdc, int index);
AFX_EXT_API BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c);
AFX_EXT_API BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c);
AFX_EXT_API int WINAPI SaveDC(HDC hdc);
AFX_EXT_API BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC);

// Text in the selected font, measured by the rule in Metrics.h.
AFX_EXT_API BOOL WINAPI GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, LPSIZE psizl);
AFX_EXT_API BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC lptm);
// Lays the text out in the rectangle: lines break at line feeds (unless
// DT_SINGLELINE) and, with DT_WORDBREAK, after the last blank that fits or,
// in a word longer than the line, before the first character that does not
// fit, as a multi-line edit control breaks lines. Ampersands are drawn as
// they are and nothing is clipped. DT_CALCRECT sets the rectangle to the
// text's extent and draws nothing. Answers the height of the text.
AFX_EXT_API int WINAPI DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format);
AFX_EXT_API BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c);
AFX_EXT_API int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
AFX_EXT_API int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
AFX_EXT_API BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
AFX_EXT_API BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
AFX_EXT_API BOOL WINAPI LineTo(HDC hdc, int x, int y);

// The lines DrawText makes of a text for a width, without drawing.
AFX_EXT_API std::vector<CString> AFXAPI AfxBreakTextLines(HDC hdc, LPCTSTR lpchText, int cchText, int nWidth,
                                                          UINT format);
// The metrics that the documented rule gives a font description.
AFX_EXT_API void AFXAPI AfxFontMetrics(const LOGFONT& logFont, TEXTMETRIC& metrics);
// The width of a text in a font by the same rule.
AFX_EXT_API int AFXAPI AfxTextWidth(const LOGFONT& logFont, LPCTSTR lpszText, int nCount);
// The character at lpszText, of the nCount bytes there (nCount > 0): its
// length in bytes goes to *pnBytes, and the result is the number of average
// character widths it takes: 2 for an East Asian wide or full-width
// character, 0 for a combining mark, 1 for any other, and 1 for a byte that
// starts no UTF-8 character (a byte alone).
AFX_EXT_API int AFXAPI AfxCharacterColumns(LPCTSTR lpszText, int nCount, int* pnBytes);

// What was drawn.
enum class CDrawKind { FillSolidRect, FillRect, FrameRect, Draw3dRect, Rectangle, Line, TextOut, DrawText };

struct AFX_EXT_CLASS CDrawCall {
  CDrawKind kind;
  // Client coordinates, or window coordinates for a window device context.
  CRect rect;
  // The fill or frame colour; for Draw3dRect the top-left colour.
  COLORREF colour;
  // Draw3dRect's bottom-right colour.
  COLORREF colour2;
  CString text;
  UINT format;
  HFONT hFont;
  COLORREF textColour;
  COLORREF bkColour;
  int bkMode;
  BOOL bWindowDC;
};

// The calls drawn on a window since its record was last cleared, in order.
AFX_EXT_API const std::vector<CDrawCall>& AFXAPI AfxGetDrawCalls(HWND hWnd);
// Clears one window's record, or all records for null.
AFX_EXT_API void AFXAPI AfxClearDrawCalls(HWND hWnd = nullptr);
// The window core tells the record that a window is gone: its calls are
// kept until enough later windows have gone too. A live window keeps its
// latest few thousand calls.
AFX_EXT_API void AFXAPI AfxForgetDrawCalls(HWND hWnd);
// The texts (TextOut, DrawText) drawn through the paint context of the
// window's latest BeginPaint, in order, as long as its record is kept.
AFX_EXT_API std::vector<CString> AFXAPI AfxGetPaintedTexts(HWND hWnd);
// One line describing a call, such as "FillSolidRect (0,0)-(10,4) #D4D0C8".
AFX_EXT_API CString AFXAPI AfxDescribeDrawCall(const CDrawCall& call);
// A call of the given kind with the device context's font, colours and
// background mode; empty attributes for a handle that is no device context.
AFX_EXT_API CDrawCall AFXAPI AfxMakeDrawCall(HDC hDC, CDrawKind kind, const RECT& rect);
// Adds a call to the record of the device context's window.
AFX_EXT_API void AFXAPI AfxRecordDrawCall(HDC hDC, CDrawCall call);
// Called by CDC::Draw3dRect around its four fills, which are then not
// recorded on their own.
AFX_EXT_API void AFXAPI AfxSuspendDrawRecording(HDC hDC, BOOL bSuspend);

// The default handling of WM_ERASEBKGND: fills the client area with the
// class background brush; FALSE without one.
AFX_EXT_API LRESULT AFXAPI AfxEraseBackground(HWND hWnd, HDC hDC);
// The default colours of WM_CTLCOLOR...: sets the device context's colours
// for the kind and answers its brush.
AFX_EXT_API HBRUSH AFXAPI AfxDefaultControlColor(HDC hDC, UINT nCtlType);
// Frees every device context and every font, brush and pen that is not
// stock, and clears every record.
AFX_EXT_API void AFXAPI AfxResetGdi();
