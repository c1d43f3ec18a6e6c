// Points, sizes and rectangles: the Win32 records, the rectangle functions,
// and MFC's CPoint, CSize and CRect with their operators.
#pragma once

#include "platform/core/Types.h"

// On Windows the records are the system's own.
#ifndef _WIN32
struct POINT {
  // A point's coordinates are signed, so positions left of or above the origin are ordinary
  // values.
  LONG x;
  LONG y;
};
typedef POINT* LPPOINT;

struct SIZE {
  LONG cx;
  LONG cy;
};
typedef SIZE* LPSIZE;

struct RECT {
  LONG left;
  LONG top;
  // Right and bottom lie one past the last column and row, which is why a width is right - left
  // with no 1 added: left 10 and right 13 cover columns 10, 11 and 12.
  LONG right;
  LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
#endif

// On the system's window API the rectangle functions are user32's.
#ifndef MMLKIT_SYSTEM_WINDOW_API
AFX_EXT_API BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
AFX_EXT_API BOOL WINAPI SetRectEmpty(LPRECT lprc);
AFX_EXT_API BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc);
// Moves opposite edges apart by the same amount, so the width changes by 2 * dx and the height by
// 2 * dy; negative amounts shrink the rectangle.
AFX_EXT_API BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy);
AFX_EXT_API BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy);
// Empty means a width or height of zero or less, so a rectangle with swapped edges counts as empty
// too.
AFX_EXT_API BOOL WINAPI IsRectEmpty(const RECT* lprc);
AFX_EXT_API BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2);
// By the Win32 rule the left and top edges belong to the rectangle and the right and bottom edges
// do not, so rectangles placed side by side do not share a point.
AFX_EXT_API BOOL WINAPI PtInRect(const RECT* lprc, POINT pt);
// The intersection; an empty rectangle (all zero) when they do not meet.
AFX_EXT_API BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
// The smallest rectangle holding both; an empty source is ignored.
AFX_EXT_API BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
#endif

// Adds no data to SIZE, so a CSize can go wherever the plain record is expected. The operators
// take SIZE by value and therefore accept both kinds.
class AFX_EXT_CLASS CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
  // Left implicit so that a plain SIZE, for example one filled by a system call, can be used
  // directly as a CSize.
  CSize(SIZE initSize) : SIZE(initSize) {}

  BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
  BOOL operator!=(SIZE size) const { return !(*this == size); }
  void operator+=(SIZE size) { cx += size.cx, cy += size.cy; }
  void operator-=(SIZE size) { cx -= size.cx, cy -= size.cy; }
  CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
};

// The operator overloads keep positions and distances apart: a point moved by a size is a point,
// while the difference of two points is a size. Like CSize it adds no data to its record.
class AFX_EXT_CLASS CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int initX, int initY) : POINT{initX, initY} {}
  CPoint(POINT initPt) : POINT(initPt) {}
  CPoint(SIZE initSize) : POINT{initSize.cx, initSize.cy} {}
  // A point packed into a message argument: x in the low word, y in the
  // high word, both signed.
  explicit CPoint(LPARAM dwPoint) : POINT{static_cast<SHORT>(LOWORD(dwPoint)), static_cast<SHORT>(HIWORD(dwPoint))} {}

  void Offset(int xOffset, int yOffset) { x += xOffset, y += yOffset; }
  // Both record overloads forward to the two-integer form, which does the addition in one place
  // for the += and -= operators as well.
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }
  BOOL operator==(POINT point) const { return x == point.x && y == point.y; }
  BOOL operator!=(POINT point) const { return !(*this == point); }
  void operator+=(SIZE size) { Offset(size); }
  void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) { Offset(point); }
  void operator-=(POINT point) { Offset(-point.x, -point.y); }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  // The distance from the argument to this point, signed: (5, 7) - (2, 10) gives the size (3, -3).
  CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
};

// A RECT with no added members, which lets the member functions hand "this" straight to the global
// rectangle functions. The edges are stored as given; no constructor here reorders them, so left
// may exceed right until NormalizeRect is called.
class AFX_EXT_CLASS CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& srcRect) : RECT(srcRect) {}
  // A null pointer gives the all-zero rectangle instead of being dereferenced.
  CRect(LPCRECT lpSrcRect) : RECT(lpSrcRect != nullptr ? *lpSrcRect : RECT{0, 0, 0, 0}) {}
  // The size is added to the corner to get the far edges: point (10, 20) with size (30, 40) gives
  // left 10, top 20, right 40, bottom 60.
  CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Negative when right is less than left; Size passes such a value on unchanged.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // The corners as values: RECT holds no POINT that a reference could name.
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division drops the half towards zero: edges 0 and 5 give 2, and edges -5 and 0 give
  // -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  // Lets a CRect be passed without "&" to functions that take a rectangle pointer. The pointer
  // refers to this object, so what the callee writes lands here; a const CRect offers just the
  // read-only conversion.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  // The leading "::" selects the global function; without it the name would find this member,
  // which hides the global one inside the class.
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  // Stricter than being empty: (5, 5, 5, 5) has no area, yet it is not null because its edges are
  // not zero.
  BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
  BOOL EqualRect(LPCRECT lpRect) const { return ::EqualRect(this, lpRect); }

  void SetRect(int x1, int y1, int x2, int y2) { ::SetRect(this, x1, y1, x2, y2); }
  void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  void SetRectEmpty() { ::SetRectEmpty(this); }
  void CopyRect(LPCRECT lpSrcRect) { ::CopyRect(this, lpSrcRect); }

  // Both vertical edges move by x and both horizontal edges by y: (10, 10, 20, 20) inflated by (2,
  // 3) becomes (8, 7, 22, 23).
  void InflateRect(int x, int y) { ::InflateRect(this, x, y); }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  // The argument is four separate margins, not an area: (10, 10, 20, 20) inflated by {1, 2, 3, 4}
  // becomes (9, 8, 23, 24). The pointer is read without a test, so it must not be null.
  void InflateRect(LPCRECT lpRect) {
    left -= lpRect->left, top -= lpRect->top, right += lpRect->right, bottom += lpRect->bottom;
  }
  void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
  void DeflateRect(int x, int y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  // The reverse of the margin form of InflateRect, with the same need for a non-null pointer.
  // Margins larger than the rectangle make the edges cross.
  void DeflateRect(LPCRECT lpRect) {
    left += lpRect->left, top += lpRect->top, right -= lpRect->right, bottom -= lpRect->bottom;
  }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(int x, int y) { ::OffsetRect(this, x, y); }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  void NormalizeRect();

  BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::IntersectRect(this, lpRect1, lpRect2); }
  BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::UnionRect(this, lpRect1, lpRect2); }

  // Returns nothing, so an assignment from a plain RECT cannot be part of a chain such as a = b =
  // c.
  void operator=(const RECT& srcRect) { ::CopyRect(this, &srcRect); }
  BOOL operator==(const RECT& rect) const { return ::EqualRect(this, &rect); }
  BOOL operator!=(const RECT& rect) const { return !::EqualRect(this, &rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator+=(SIZE size) { OffsetRect(size); }
  // The meaning of += depends on the operand: a point or a size moves the rectangle, while a
  // rectangle pointer supplies margins that enlarge it. The -= overloads mirror this.
  void operator+=(LPCRECT lpRect) { InflateRect(lpRect); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
  void operator-=(LPCRECT lpRect) { DeflateRect(lpRect); }
  // This rectangle is both destination and first source, so the global function has to accept that
  // overlap. Its result is dropped; test for an empty rectangle afterwards if it matters.
  void operator&=(const RECT& rect) { ::IntersectRect(this, this, &rect); }
  void operator|=(const RECT& rect) { ::UnionRect(this, this, &rect); }

  // Works on a copy, leaving this rectangle unchanged, as do the other binary operators below.
  CRect operator+(POINT point) const {
    CRect rect(*this);
    rect.OffsetRect(point);
    return rect;
  }
  CRect operator-(POINT point) const {
    CRect rect(*this);
    rect.OffsetRect(-point.x, -point.y);
    return rect;
  }
  CRect operator+(SIZE size) const {
    CRect rect(*this);
    rect.OffsetRect(size);
    return rect;
  }
  CRect operator-(SIZE size) const {
    CRect rect(*this);
    rect.OffsetRect(-size.cx, -size.cy);
    return rect;
  }
  // The overlap of the two: (0, 0, 10, 10) & (5, 5, 20, 20) gives (5, 5, 10, 10).
  CRect operator&(const RECT& rect2) const {
    CRect rect;
    ::IntersectRect(&rect, this, &rect2);
    return rect;
  }
  // The bounding rectangle, which may cover area that is in neither operand: (0, 0, 2, 2) | (8, 8,
  // 10, 10) gives (0, 0, 10, 10).
  CRect operator|(const RECT& rect2) const {
    CRect rect;
    ::UnionRect(&rect, this, &rect2);
    return rect;
  }
};
