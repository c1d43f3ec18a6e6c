// CCmdTarget and MFC's message maps: the map records, the macros that build
// them, and the handler signatures that the dispatcher decodes.
//
// A map is a table of entries ending in a null entry, chained to the map of
// the base class. Each entry names a message (with a notification code and
// a range of control identifiers for WM_COMMAND and WM_NOTIFY), the
// signature of its handler and the handler itself, stored as a member
// function pointer of one fixed type and turned back into its own type
// before it is called.
#pragma once

#include "platform/core/Object.h"
#include "platform/mfc/Win32.h"

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)(void);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  UINT_PTR nSig;
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Handler signatures. The letters after the underscore give the result and
// the arguments: v void, b BOOL, i int, l LRESULT, h HBRUSH, w UINT, W CWnd*,
// D CDC*, p CPoint, t UINT_PTR.
enum AfxSig : UINT_PTR {
  AfxSig_end = 0,
  AfxSig_lwl,            // LRESULT (WPARAM, LPARAM)
  AfxSig_vv,             // void ()
  AfxSig_is,             // int (LPCREATESTRUCT)
  AfxSig_bs,             // BOOL (LPCREATESTRUCT)
  AfxSig_vW,             // void (CWnd*) from wParam
  AfxSig_vWl,            // void (CWnd*) from lParam
  AfxSig_vwww,           // void (UINT, UINT, UINT): key code, repeat count, key flags
  AfxSig_vwp,            // void (UINT, CPoint)
  AfxSig_vt,             // void (UINT_PTR)
  AfxSig_hDWw,           // HBRUSH (CDC*, CWnd*, UINT)
  AfxSig_hDw,            // HBRUSH (CDC*, UINT), reflected
  AfxSig_bD,             // BOOL (CDC*)
  AfxSig_vwii,           // void (UINT, int, int)
  AfxSig_vii,            // void (int, int)
  AfxSig_vbw,            // void (BOOL, UINT)
  AfxSig_vb,             // void (BOOL)
  AfxSig_vwWb,           // void (UINT, CWnd*, BOOL)
  AfxSig_vbd,            // void (BOOL, DWORD)
  AfxSig_bb,             // BOOL (BOOL)
  AfxSig_lp,             // LRESULT (CPoint)
  AfxSig_iWww,           // int (CWnd*, UINT, UINT)
  AfxSig_bWww,           // BOOL (CWnd*, UINT, UINT)
  AfxSig_vWp,            // void (CWnd*, CPoint)
  AfxSig_wv,             // UINT ()
  AfxSig_vbWW,           // void (BOOL, CWnd*, CWnd*)
  AfxSig_vPOS,           // void (WINDOWPOS*)
  AfxSig_vDRAWITEM,      // void (int, LPDRAWITEMSTRUCT)
  AfxSig_vMEASUREITEM,   // void (int, LPMEASUREITEMSTRUCT)
  AfxSig_iCOMPAREITEM,   // int (int, LPCOMPAREITEMSTRUCT)
  AfxSig_vDELETEITEM,    // void (int, LPDELETEITEMSTRUCT)
  AfxSig_vDRAWITEMr,     // void (LPDRAWITEMSTRUCT), reflected
  AfxSig_vMEASUREITEMr,  // void (LPMEASUREITEMSTRUCT), reflected
  AfxSig_iCOMPAREITEMr,  // int (LPCOMPAREITEMSTRUCT), reflected
  AfxSig_vDELETEITEMr,   // void (LPDELETEITEMSTRUCT), reflected
  AfxSigCmd_v,           // void (): commands and control notifications
  AfxSigCmd_b,           // BOOL (): a FALSE result lets the parent see it too
  AfxSigNotify_v,        // void (NMHDR*, LRESULT*)
  AfxSigNotify_b,        // BOOL (NMHDR*, LRESULT*)
};

// MFC's own message numbers: the colour request that stands for every
// WM_CTLCOLOR... message in a map, and the base where notifications are
// reflected back to the child that sent them (the reflected message is the
// original number plus this base).
#define WM_CTLCOLOR 0x0019
#define WM_REFLECT_BASE 0xBC00

// The notification code of a plain command.
#define CN_COMMAND 0

// What OnCmdMsg's extra argument points to for WM_NOTIFY handlers.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSG pmf;
};

class AFX_EXT_CLASS CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Routes a command or a control notification through this object's map.
  // nCode holds the notification code in its low word and, for anything but
  // WM_COMMAND, the message in its high word.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The first entry of the chain of maps that matches the message, the code
// and the identifier; null when none does.
AFX_EXT_API const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMessageMap, UINT nMsg, UINT nCode,
                                                               UINT nID);

#define afx_msg

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// Handlers are stored as one member function pointer type and cast back to
// their own type before they are called, which the language allows; the
// compilers' warning about such casts is therefore silenced inside maps.
#define AFX_MSGMAP_CASTS_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wcast-function-type\"")
#define AFX_MSGMAP_CASTS_END _Pragma("GCC diagnostic pop")

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  AFX_MSGMAP_CASTS_BEGIN                                                            \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, AfxSig_end, nullptr }                                                           \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }                                                                                             \
  AFX_MSGMAP_CASTS_END

#define AFX_MSG_ENTRY(message, sig, type, memberFxn) \
  {message, 0, 0, 0, sig, reinterpret_cast<AFX_PMSG>(static_cast<type>(&ThisClass::memberFxn))},
