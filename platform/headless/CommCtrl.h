// The common controls' records: the initialization record with its ICC_
// flags, and the list-view records and messages that a property list's
// in-place editors use. Plain declarations that the window core and
// everything above it share; InitCommonControlsEx itself and the classes it
// registers live with the controls, in platform/headless/controls/CommonControls.h.
#pragma once

#include <cstddef>

#include "platform/core/Types.h"
#include "platform/headless/Messages.h"

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
typedef INITCOMMONCONTROLSEX* LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_INTERNET_CLASSES 0x00000800
#define ICC_PAGESCROLLER_CLASS 0x00001000
#define ICC_NATIVEFNTCTL_CLASS 0x00002000

// The list-view control's item record, display-information notification and
// the messages that in-place editors of a property list use. The records
// keep the platform's field order; in the 32-bit build every field is 32
// bits wide, as hosts compiled for the target expect.
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010

#define LVN_FIRST (0U - 100U)
#define LVN_BEGINLABELEDIT (LVN_FIRST - 5)
#define LVN_ENDLABELEDIT (LVN_FIRST - 6)

#define LVM_FIRST 0x1000
#define LVM_REDRAWITEMS (LVM_FIRST + 21)

struct LVITEM {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
};
typedef LVITEM LV_ITEM;
typedef LVITEM* LPLVITEM;

struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};
typedef NMLVDISPINFO LV_DISPINFO;

#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(NMHDR) == 12 && sizeof(LVITEM) == 40 && sizeof(LV_DISPINFO) == 52,
              "the target's 32-bit list-view records");
static_assert(offsetof(LV_DISPINFO, item) == 12 && offsetof(LVITEM, pszText) == 20 && offsetof(LVITEM, iIndent) == 36,
              "the target's field offsets");
#endif
