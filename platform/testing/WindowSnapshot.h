// A text picture of a window tree, one line per window, children indented
// under their parent in z-order:
//
//   Edit "abc" id=7 (10,20)-(110,40) style=0x50000080 visible focus sel=0-3
//
// The line gives the class, the text, the control identifier (children),
// the rectangle (in the parent's client coordinates, or on the screen for a
// top-level window), the style, the extended style when it is not 0,
// visibility, disabled, focus and active marks, and what the window class's
// own state adds (CWindowExtra::DescribeState). A window whose class keeps
// no state shows the texts that its latest WM_PAINT drew, in order:
//
//   XTitleTip "" (10,20)-(110,36) style=0x80800000 ex=0x00000088 visible painted="Range: 0 to 50"
#pragma once

#include "platform/core/String.h"

// The tree under hWndRoot, itself included; every top-level window's tree
// for null.
AFX_EXT_API CString AFXAPI AfxSnapshotWindowTree(HWND hWndRoot = nullptr);
