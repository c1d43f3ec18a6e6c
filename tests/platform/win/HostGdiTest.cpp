// Graphics as a host calls it: the device capabilities it asks for, mapping
// between logical and device units, the window's whole-window context,
// fonts, brushes and stock objects made through MFC's classes, and the
// shapes it draws with them.
#include <cstring>
#include <iostream>

#include "WinTestSupport.h"

namespace {

using HostGdiTest = WinTest;

// Limits that hold for a real display are checked in both builds. The exact figures in the table
// below apply to the simulated screen alone, where the size and depth are known.
TEST_F(HostGdiTest, DeviceCapabilitiesDescribeTheScreen) {
  auto wnd = NewTopLevel(CRect(0, 0, 10, 10));
  CClientDC dc(wnd.get());
  // What the documentation says of every display.
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
  EXPECT_GT(dc.GetDeviceCaps(HORZSIZE), 0);
  // Past 8 bits a pixel the colours are not counted.
  if (dc.GetDeviceCaps(BITSPIXEL) > 8) {
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
  }
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real screen's size, depth and resolution are its own: only what the documentation "
               "says of every display is checked\n";
#else
  // The millimetre sizes follow from the pixels at 96 per inch: 1024 * 25.4 / 96 is 270.9,
  // reported as 271, and 768 * 25.4 / 96 is 203.2, reported as 203. The last two rows are indexes
  // that name no capability, one below the range and one above it; both must answer 0.
  const std::pair<int, int> cases[] = {
      {HORZRES, 1024}, {VERTRES, 768},  {HORZSIZE, 271},  {VERTSIZE, 203},  {BITSPIXEL, 32},
      {PLANES, 1},     {NUMCOLORS, -1}, {LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {TECHNOLOGY, DT_RASDISPLAY},
      {-1, 0},         {1000, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first);
    EXPECT_EQ(dc.GetDeviceCaps(test.first), test.second);
  }
  // The physical size follows the screen's size in pixels at 96 per inch.
  AfxSetSystemMetric(SM_CXSCREEN, 960);
  // 960 pixels at 96 per inch are 10 inches, which is 254 mm. The context was made before the
  // metric changed, so the size has to be worked out when it is asked for, not kept from
  // construction.
  EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 254);
#endif
}

TEST_F(HostGdiTest, LogicalAndDeviceUnitsAreTheSame) {
  auto wnd = NewTopLevel(CRect(0, 0, 100, 100));
  CClientDC dc(wnd.get());
  // One coordinate is negative, so a conversion that clamped at zero or treated the values as
  // unsigned would show.
  POINT points[] = {{-3, 4}, {70, 80}};
  dc.LPtoDP(points, 2);
  EXPECT_EQ(CPoint(points[0]), CPoint(-3, 4));
  EXPECT_EQ(CPoint(points[1]), CPoint(70, 80));
  dc.DPtoLP(points, 2);
  EXPECT_EQ(CPoint(points[1]), CPoint(70, 80));
  // Four different numbers, so that a swap of corners or of axes in the rectangle overload cannot
  // pass unnoticed.
  CRect rect(1, 2, 30, 40);
  dc.LPtoDP(&rect);
  EXPECT_EQ(rect, CRect(1, 2, 30, 40));
  dc.DPtoLP(&rect);
  EXPECT_EQ(rect, CRect(1, 2, 30, 40));

  POINT point{5, 6};
  EXPECT_TRUE(LPtoDP(dc.m_hDC, &point, 1));
  // A count of zero succeeds even with a null array, since there is nothing to convert. A null
  // context fails although the point itself is good.
  EXPECT_TRUE(DPtoLP(dc.m_hDC, nullptr, 0));
  EXPECT_FALSE(DPtoLP(nullptr, &point, 1));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] what the system does with a count of points and no points is undocumented: not checked\n";
#else
  EXPECT_FALSE(LPtoDP(dc.m_hDC, nullptr, 1));
#endif
}

TEST_F(HostGdiTest, AWindowContextDrawsForItsWindowAndIsReleasedWithTheObject) {
  auto wnd = NewTopLevel(CRect(0, 0, 100, 100), WS_POPUP | WS_VISIBLE | WS_BORDER);
  // Messages left over from creating the window are handled first. Any drawing they cause would
  // otherwise land in the record after it is cleared and spoil the count of one below.
  AfxPumpMessages();
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxClearDrawCalls();
#endif
  // Declared outside the block so that the handle's value can still be looked up after the
  // destructor of dc has released it.
  HDC hDC = nullptr;
  {
    // This context covers the whole window, border included, so its origin is the window's own
    // corner. The fill at (0,0) therefore lies on the top border, outside the client area.
    CWindowDC dc(wnd.get());
    hDC = dc.m_hDC;
    ASSERT_NE(hDC, nullptr);
    EXPECT_EQ(dc.GetWindow(), wnd.get());
    EXPECT_EQ(WindowFromDC(hDC), wnd->m_hWnd);
    dc.FillSolidRect(CRect(0, 0, 100, 1), RGB(1, 2, 3));
  }
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of what a window drew, and may keep a released "
               "context for later use: the fill and the released handle are not checked\n";
#else
  // The record is kept by window, not by context, so it can still be read once dc is gone.
  ASSERT_EQ(AfxGetDrawCalls(wnd->m_hWnd).size(), 1u);
  EXPECT_EQ(AfxDescribeDrawCall(AfxGetDrawCalls(wnd->m_hWnd)[0]), "FillSolidRect (0,0)-(100,1) #010203");
  // The handle is gone with the object.
  EXPECT_EQ(WindowFromDC(hDC), nullptr);
#endif
  const HDC screen = GetDC(nullptr);
  // The screen's context belongs to no window of the program; the real
  // system gives it its desktop.
  EXPECT_NE(CDC::FromHandle(screen)->GetWindow(), wnd.get());
  ReleaseDC(nullptr, screen);

  // The context of a window that is gone is no context.
  const HWND dead = wnd->m_hWnd;
  // The handle is copied beforehand because destroying the window object leaves nothing to ask for
  // it.
  wnd.reset();
  if (RunningUnderWine()) {
    std::cout << "[   NOTE   ] Wine gives a context for a destroyed window, where the documented function fails: "
                 "not checked\n";
  } else {
    EXPECT_EQ(GetWindowDC(dead), nullptr);
  }
}

TEST_F(HostGdiTest, CreateFontKeepsEveryFieldItIsGiven) {
  // Distinct precisions and quality, so that no two fields can be swapped.
  const BYTE out = 3, clip = 2, quality = 1;
  CFont font;
  // A negative height asks for the height of the characters, not of the cell. The two angles are
  // in tenths of a degree, 90 and 45 here, and differ so that escapement and orientation cannot be
  // mixed up.
  ASSERT_TRUE(font.CreateFont(-13, 6, 900, 450, FW_BOLD, TRUE, TRUE, FALSE, DEFAULT_CHARSET, out, clip, quality,
                              DEFAULT_PITCH | FF_SWISS, "Tahoma"));
  LOGFONT read{};
  ASSERT_EQ(font.GetObject(sizeof(LOGFONT), &read), static_cast<int>(sizeof(LOGFONT)));
  EXPECT_EQ(read.lfHeight, -13);
  EXPECT_EQ(read.lfWidth, 6);
  EXPECT_EQ(read.lfEscapement, 900);
  EXPECT_EQ(read.lfOrientation, 450);
  EXPECT_EQ(read.lfWeight, FW_BOLD);
  EXPECT_EQ(read.lfItalic, TRUE);
  EXPECT_EQ(read.lfUnderline, TRUE);
  EXPECT_EQ(read.lfStrikeOut, FALSE);
  EXPECT_EQ(read.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(read.lfOutPrecision, out);
  EXPECT_EQ(read.lfClipPrecision, clip);
  EXPECT_EQ(read.lfQuality, quality);
  EXPECT_EQ(read.lfPitchAndFamily, DEFAULT_PITCH | FF_SWISS);
  EXPECT_STREQ(read.lfFaceName, "Tahoma");
  EXPECT_EQ(font.GetObjectType(), static_cast<UINT>(OBJ_FONT));

  // A face name longer than the field is cut, and still ends.
  const CString longName('x', 2 * LF_FACESIZE);
  // Twice the field's size, 64 characters where LF_FACESIZE is 32: 31 must survive, followed by
  // the terminator.
  CFont cut;
  ASSERT_TRUE(cut.CreateFont(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, longName));
  cut.GetLogFont(&read);
  EXPECT_EQ(std::strlen(read.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
  // No face name is an empty one.
  CFont unnamed;
  ASSERT_TRUE(unnamed.CreateFont(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, nullptr));
  unnamed.GetLogFont(&read);
  EXPECT_STREQ(read.lfFaceName, "");
  // An object holds one font at a time.
  EXPECT_FALSE(font.CreateFont(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
}

TEST_F(HostGdiTest, SystemAndStockObjectsOutliveTheObjectsThatHoldThem) {
  {
    CBrush brush;
    ASSERT_TRUE(brush.CreateSysColorBrush(COLOR_WINDOW));
    // Equal handles show that the object wraps the system's shared brush instead of making a copy.
    // That is why destroying the object must not delete the handle, which is checked after the
    // block.
    EXPECT_EQ(static_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_WINDOW));
    LOGBRUSH logBrush{};
    ASSERT_EQ(brush.GetLogBrush(&logBrush), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(logBrush.lbColor, GetSysColor(COLOR_WINDOW));
#ifdef MMLKIT_SYSTEM_WINDOW_API
    std::cout << "[   NOTE   ] changing a system colour changes every program's: the brush's following it is not "
                 "checked\n";
#else
    // The brush follows a change of the system colour.
    const int index = COLOR_WINDOW;
    const COLORREF colour = RGB(9, 8, 7);
    SetSysColors(1, &index, &colour);
    // The same brush is read again without being made anew, so its colour has to be looked up at
    // the time of the call.
    brush.GetLogBrush(&logBrush);
    EXPECT_EQ(logBrush.lbColor, colour);
#endif

    CGdiObject pen;
    ASSERT_TRUE(pen.CreateStockObject(NULL_PEN));
    EXPECT_EQ(static_cast<HGDIOBJ>(pen), GetStockObject(NULL_PEN));
    EXPECT_EQ(pen.GetObjectType(), static_cast<UINT>(OBJ_PEN));
  }
  // Deleting the objects left the system's own in place.
  EXPECT_EQ(GetObjectType(GetSysColorBrush(COLOR_WINDOW)), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetObjectType(GetStockObject(NULL_PEN)), static_cast<DWORD>(OBJ_PEN));

  CBrush none;
  // Each failure has to leave the object empty, or the next attempt would be refused for already
  // holding something instead of for its bad index.
  EXPECT_FALSE(none.CreateSysColorBrush(-1));
  EXPECT_FALSE(none.CreateSysColorBrush(99));
  EXPECT_FALSE(none.CreateStockObject(99));
  EXPECT_EQ(none.m_hObject, nullptr);
}

TEST_F(HostGdiTest, TemporaryObjectsHaveTheClassOfTheirHandle) {
  CBrush brush(RGB(1, 2, 3));
  CPen pen(PS_SOLID, 1, RGB(4, 5, 6));
  CFont font;
  LOGFONT logFont{};
  ASSERT_TRUE(font.CreateFontIndirect(&logFont));
  const std::pair<HGDIOBJ, CRuntimeClass*> cases[] = {
      {brush, RUNTIME_CLASS(CBrush)}, {pen, RUNTIME_CLASS(CPen)}, {font, RUNTIME_CLASS(CFont)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.second->m_lpszClassName);
    CGdiObject* temporary = CGdiObject::FromHandle(test.first);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetRuntimeClass(), test.second);
    EXPECT_EQ(temporary->m_hObject, test.first);
    // Asking twice for one handle gives the same object, not a new wrapper each time.
    EXPECT_EQ(CGdiObject::FromHandle(test.first), temporary);
  }
  // The cast goes through HGDIOBJ to pass a pen off as a brush. The lookup checks the real kind of
  // the handle and answers null instead of an object of the wrong class.
  EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(static_cast<HGDIOBJ>(pen))), nullptr);
  EXPECT_EQ(CPen::FromHandle(pen), CGdiObject::FromHandle(pen));
  // A device context is no graphics object, and a deleted handle has none.
  const HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetObjectType(screen), static_cast<DWORD>(OBJ_DC));
  EXPECT_EQ(CGdiObject::FromHandle(screen), nullptr);
  EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(static_cast<HGDIOBJ>(brush))), nullptr);
  ReleaseDC(nullptr, screen);
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system may keep a released context for later use: the released handle is not "
               "checked\n";
#else
  EXPECT_EQ(GetObjectType(screen), 0u);
  EXPECT_EQ(CDC::FromHandle(screen), nullptr);
#endif
  // Detach hands the handle to the test, so the destructor of brush will not delete it a second
  // time.
  const HGDIOBJ deleted = brush.Detach();
  DeleteObject(deleted);
  EXPECT_EQ(CGdiObject::FromHandle(deleted), nullptr);
}

class ShapesFixture : public WinTest {
 protected:
  // The popup has no border or caption, so the client area is the full 200 by 100. The record is
  // cleared after the pending messages are handled, so each test starts with no calls in it.
  void SetUp() override {
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    AfxPumpMessages();
#ifndef MMLKIT_SYSTEM_WINDOW_API
    AfxClearDrawCalls();
#endif
  }
  CWnd wnd;
};

TEST_F(ShapesFixture, ShapesUseTheSelectedBrushAndPen) {
  CClientDC dc(&wnd);
  // A new context fills with white and outlines in black.
  EXPECT_TRUE(dc.Rectangle(1, 2, 30, 40));
  CBrush brush(RGB(10, 20, 30));
  CPen pen(PS_SOLID, 1, RGB(40, 50, 60));
  dc.SelectObject(&brush);
  dc.SelectObject(&pen);
  EXPECT_TRUE(dc.Rectangle(CRect(5, 6, 7, 8)));
  // The stock objects come back by index.
  CGdiObject* previous = dc.SelectStockObject(NULL_PEN);
  ASSERT_NE(previous, nullptr);
  // SelectStockObject returns what it replaced, and the handle is compared to identify it. The
  // brush below is checked the same way.
  EXPECT_EQ(previous->m_hObject, pen.m_hObject);
  EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH)->m_hObject, brush.m_hObject);
  EXPECT_TRUE(dc.Rectangle(0, 0, 1, 1));
  EXPECT_FALSE(dc.Rectangle(nullptr));
  // The null pen is still selected at this point. Without this the line would not be drawn in the
  // pen's colour.
  dc.SelectObject(&pen);
  // MoveTo returns the position it leaves. It is still (0,0) here, so the rectangles above did not
  // move it; LineTo does, which is why the next MoveTo returns (9,4).
  EXPECT_EQ(dc.MoveTo(CPoint(3, 4)), CPoint(0, 0));
  EXPECT_TRUE(dc.LineTo(CPoint(9, 4)));
  EXPECT_EQ(dc.MoveTo(CPoint(0, 0)), CPoint(9, 4));
  EXPECT_FALSE(Rectangle(nullptr, 0, 0, 1, 1));

#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the real system keeps no record of what a window drew: the shapes' colours are not "
               "checked\n";
#else
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(wnd.m_hWnd);
  // Three rectangles and one line. The moves, the selections and the rectangle refused for its
  // null argument leave no entry. The loop below indexes expected by the size of calls, so it
  // relies on this check stopping the test on a mismatch.
  ASSERT_EQ(calls.size(), 4u);
  struct Expected {
    CDrawKind kind;
    CRect rect;
    COLORREF colour, colour2;
  };
  // For a rectangle the first colour is the fill and the second the outline, and CLR_INVALID
  // stands for a null brush or pen. For the line the rectangle holds its start and end points,
  // hence no height, and the first colour is the pen's.
  const Expected expected[] = {
      {CDrawKind::Rectangle, CRect(1, 2, 30, 40), RGB(255, 255, 255), RGB(0, 0, 0)},
      {CDrawKind::Rectangle, CRect(5, 6, 7, 8), RGB(10, 20, 30), RGB(40, 50, 60)},
      {CDrawKind::Rectangle, CRect(0, 0, 1, 1), CLR_INVALID, CLR_INVALID},
      {CDrawKind::Line, CRect(3, 4, 9, 4), RGB(40, 50, 60), 0},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, expected[i].kind);
    EXPECT_EQ(calls[i].rect, expected[i].rect);
    EXPECT_EQ(calls[i].colour, expected[i].colour);
    // A line has one colour, so the 0 in its row is a filler and is not compared.
    if (calls[i].kind == CDrawKind::Rectangle) {
      EXPECT_EQ(calls[i].colour2, expected[i].colour2);
    }
  }
#endif
}

}  // namespace
