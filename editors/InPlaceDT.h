// CInPlaceDT: a window over the date-time picker control that creates it and
// exchanges its value and range as SYSTEMTIME, CTime or COleDateTime.
#pragma once

#include "platform/afx.h"

class AFX_EXT_CLASS CInPlaceDT : public CWnd {
  DECLARE_DYNAMIC(CInPlaceDT)
 public:
  CInPlaceDT() = default;
  ~CInPlaceDT() override;

  using CWnd::Create;
  // Initializes the common controls' date classes, then creates the picker;
  // FALSE with no window when either step fails.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  BOOL SetFormat(LPCTSTR pszFormat);

  // The control's answer: GDT_VALID with the record filled, GDT_NONE, or
  // another value on failure.
  DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
  // Always non-zero; the control's answer shows in the value's status.
  BOOL GetTime(COleDateTime& timeDest) const;
  // The value changes only when the control answers GDT_VALID.
  DWORD GetTime(CTime& timeDest) const;

  // A null record, or a value that is not a valid date-time of the years
  // 100 to 9999, sets the no-date state.
  BOOL SetTime(const SYSTEMTIME* pTimeNew);
  BOOL SetTime(const COleDateTime& timeNew);
  BOOL SetTime(const CTime* pTimeNew);

  // The GDTR_ flags of the limits the control has; a given value whose
  // limit is missing is left as it is (CTime) or made null (COleDateTime).
  DWORD GetRange(CTime* pMinTime, CTime* pMaxTime) const;
  DWORD GetRange(COleDateTime* pMinTime, COleDateTime* pMaxTime) const;

  // A limit that is not given, is null or does not convert is left unset.
  BOOL SetRange(const CTime* pMinTime, const CTime* pMaxTime);
  BOOL SetRange(const COleDateTime* pMinTime, const COleDateTime* pMaxTime);

 private:
  LRESULT Send(UINT message, WPARAM wParam, const void* pRecord) const;
};
