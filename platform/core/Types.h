// Win32 scalar types, handles and the few macros every layer uses.
// Sizes follow the 32-bit target in every build: BOOL, UINT, DWORD, LONG and
// ULONG are 32 bits; WPARAM, LPARAM, LRESULT, POSITION and handles are
// pointer-sized.
//
// On Windows the scalar types, handles, geometry records and calling
// conventions are the system's own, from its headers; elsewhere they are
// ours, with the same names, sizes and values. Only the type headers are
// taken there: the functions and messages come with the window layer.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

// The 8-bit (multibyte) build: the wide-character one would change every
// TCHAR and every system function's name.
#ifdef UNICODE
#error "mmlkit is built for the multibyte character set: UNICODE must not be defined"
#endif
// min and max are std::min and std::max.
#ifndef NOMINMAX
#define NOMINMAX
#endif
// The classes sit on the system's window API: its declarations come first,
// so that every name they rename (SendMessage, GetObject, ...) is renamed
// alike in the declarations and the calls.
#include <windows.h>
#ifndef MMLKIT_SYSTEM_WINDOW_API
#define MMLKIT_SYSTEM_WINDOW_API 1
#endif

#define _T(text) text

#define AFXAPI __stdcall

#else  // not _WIN32

typedef int BOOL;
typedef unsigned int UINT;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef short SHORT;
typedef char CHAR;
typedef char TCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
typedef WORD ATOM;

#define DECLARE_HANDLE(name) \
  struct name##__ {          \
    int unused;              \
  };                         \
  typedef struct name##__* name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HCURSOR);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HMENU);
typedef void* HGDIOBJ;
typedef HINSTANCE HMODULE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define _T(text) text
#define TEXT(text) text

// One calling convention here; on the 32-bit target the system's functions,
// window procedures, module entry points and MFC's global functions are
// called with __stdcall.
#define AFXAPI
#define CALLBACK
#define WINAPI
#define APIENTRY

// Reasons for a module entry point call.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1

#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define MAKELONG(a, b) \
  ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))

#endif  // _WIN32

struct __POSITION {};
typedef __POSITION* POSITION;

// What the shared library exports. On Windows the classes and functions a
// host uses are exported from mmlkit.dll (built with _AFXEXT, as an MFC
// extension DLL is) and imported by its hosts; a program that links the
// library statically, as the test suite does, declares MMLKIT_STATIC.
// Elsewhere every symbol of the shared library is visible.
#if defined(_WIN32) && !defined(MMLKIT_STATIC)
#ifdef _AFXEXT
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif
#else
#define AFX_EXT_CLASS
#define AFX_EXT_API
#define AFX_EXT_DATA
#endif

// The system's headers have these on its window API.
#ifndef MMLKIT_SYSTEM_WINDOW_API
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
#endif

static_assert(sizeof(BOOL) == 4 && sizeof(UINT) == 4 && sizeof(DWORD) == 4, "32-bit Win32 scalars");
static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4, "32-bit Win32 scalars");
static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*), "pointer-sized message words");
static_assert(sizeof(LRESULT) == sizeof(void*) && sizeof(POSITION) == sizeof(void*), "pointer-sized results");

// Debug-build assertion. A failed assertion goes to a replaceable handler so
// that tests can check that a caller's error was reported without aborting.
typedef void (*AFX_ASSERT_HANDLER)(const char* file, int line);
AFX_EXT_API void AFXAPI AfxAssertFailedLine(const char* file, int line);
AFX_EXT_API AFX_ASSERT_HANDLER AFXAPI AfxSetAssertHandler(AFX_ASSERT_HANDLER handler);

#ifdef _DEBUG
#define ASSERT(expression)                                      \
  do {                                                          \
    if (!(expression)) AfxAssertFailedLine(__FILE__, __LINE__); \
  } while (0)
#define VERIFY(expression) ASSERT(expression)
#else
#define ASSERT(expression) ((void)0)
#define VERIFY(expression) ((void)(expression))
#endif
#define ASSERT_VALID(pointer) ASSERT((pointer) != nullptr)
