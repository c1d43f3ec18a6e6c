// The message spy: records the messages that windows receive, in order,
// with their arguments, the nesting of sent messages, the results, and a
// text copy of what pointer arguments pointed to while the message was
// being delivered, for assertions after the pointers have gone.
//
// On the system's window API the spy hears of messages through the
// thread's hooks, which it holds while it lives: a sent message when it is
// delivered and when it returns, a posted one when it is taken from the
// queue. The system does not report a posted message's dispatch, so a
// posted message there has no result and the sends made while handling it
// are not nested in it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/core/String.h"
#ifdef MMLKIT_SYSTEM_WINDOW_API
#include "platform/mfc/Win32.h"

// What the spy's hooks tell it.
class AFX_EXT_CLASS CMessageObserver {
 public:
  virtual ~CMessageObserver() = default;
  virtual void OnDeliver(const MSG& message, int nDepth, BOOL bPosted) = 0;
  virtual void OnReturn(const MSG& message, LRESULT lResult, int nDepth) = 0;
};
#else
#include "platform/headless/Window.h"
#endif

struct AFX_EXT_CLASS CSpiedMessage {
  HWND hWnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // How many deliveries were in progress around this one.
  int nDepth;
  BOOL bPosted;
  BOOL bReturned;
  LRESULT lResult;
  // What the pointer arguments pointed to, as text; empty when the message
  // carries no pointer the spy knows.
  CString payload;
};

class AFX_EXT_CLASS CMessageSpy : public CMessageObserver {
 public:
  typedef std::function<CString(WPARAM wParam, LPARAM lParam)> CPayloadCopier;

  // Starts recording at once; with no window watched, every window is.
  CMessageSpy();
  ~CMessageSpy() override;
  CMessageSpy(const CMessageSpy&) = delete;
  CMessageSpy& operator=(const CMessageSpy&) = delete;

  // Records only the watched windows (and, when asked, their descendants
  // at the time of each message).
  void Watch(HWND hWnd, BOOL bWithDescendants = FALSE);
  // A name for a window in the trace lines; handles are never reused, so a
  // name stays right after its window is gone.
  void Name(HWND hWnd, LPCTSTR lpszName);
  // How to copy what a message's pointer arguments point to. Copiers for
  // WM_NOTIFY (the header), WM_SETTEXT, WM_CREATE and WM_NCCREATE, and the
  // window position messages are built in; this replaces or adds one.
  void SetPayloadCopier(UINT message, CPayloadCopier copier);
  // Messages outside the set are not recorded; an empty set records all.
  void OnlyMessages(std::set<UINT> messages);

  const std::vector<CSpiedMessage>& Messages() const { return m_messages; }
  // The recorded messages of one window.
  std::vector<CSpiedMessage> MessagesOf(HWND hWnd) const;
  // One line per recorded message: "name WM_KILLFOCUS w=0x10004 l=0", then
  // the payload in braces, indented by the nesting depth.
  std::vector<CString> Trace() const;
  CString Describe(const CSpiedMessage& message) const;
  void Clear() { m_messages.clear(); }

  void OnDeliver(const MSG& message, int nDepth, BOOL bPosted) override;
  void OnReturn(const MSG& message, LRESULT lResult, int nDepth) override;

 private:
  bool Wanted(HWND hWnd, UINT message) const;

  std::vector<CSpiedMessage> m_messages;
  // Indexes of the recorded messages still being delivered, innermost last.
  std::vector<std::size_t> m_open;
  std::map<HWND, BOOL> m_watched;
  std::map<HWND, CString> m_names;
  std::map<UINT, CPayloadCopier> m_copiers;
  std::set<UINT> m_only;
};

// The WM_ name of a message number, or its number in decimal.
AFX_EXT_API CString AFXAPI AfxMessageName(UINT message);
