// The window tree and geometry as a host uses them: rectangle, point and
// size arithmetic, style changes, re-parenting, walking siblings, mapping
// points between windows, and a device context's selections and saved
// states.
#include "WinTestSupport.h"

namespace {

using HostGeometryTest = WinTest;

struct RectCase {
  const char* name;
  // Lambdas without captures convert to this plain function pointer, so each row builds its own
  // rectangle and no row can affect another.
  CRect (*operation)();
  CRect expected;
};

TEST_F(HostGeometryTest, RectangleOperationsMatchTheirDefinitions) {
  const RectCase cases[] = {
      {"point and size", [] { return CRect(CPoint(1, 2), CSize(3, 4)); }, CRect(1, 2, 4, 6)},
      {"two corners", [] { return CRect(CPoint(1, 2), CPoint(3, 4)); }, CRect(1, 2, 3, 4)},
      {"inflate by size",
       [] {
         CRect r(10, 10, 20, 20);
         // A size counts on both sides: 1 off the left and onto the right, 2 off the top and onto
         // the bottom, so the width grows from 10 to 12.
         r.InflateRect(CSize(1, 2));
         return r;
       },
       CRect(9, 8, 21, 22)},
      {"inflate each side",
       [] {
         CRect r(10, 10, 20, 20);
         // Each number moves its own edge outwards: 10-1, 10-2, 20+3, 20+4.
         r.InflateRect(1, 2, 3, 4);
         return r;
       },
       CRect(9, 8, 23, 24)},
      {"inflate by a rectangle",
       [] {
         CRect r(10, 10, 20, 20);
         // Adding a rectangle inflates each side by its matching member; it neither moves the
         // rectangle nor forms a union.
         r += CRect(1, 2, 3, 4);
         return r;
       },
       CRect(9, 8, 23, 24)},
      {"deflate by size",
       [] {
         CRect r(10, 10, 20, 20);
         r.DeflateRect(CSize(1, 2));
         return r;
       },
       CRect(11, 12, 19, 18)},
      {"deflate each side",
       [] {
         CRect r(10, 10, 20, 20);
         // The same four numbers now move the edges inwards: 10+1, 10+2, 20-3, 20-4.
         r.DeflateRect(1, 2, 3, 4);
         return r;
       },
       CRect(11, 12, 17, 16)},
      {"deflate by a rectangle",
       [] {
         CRect r(10, 10, 20, 20);
         r -= CRect(1, 2, 3, 4);
         return r;
       },
       CRect(11, 12, 17, 16)},
      {"offset by size",
       [] {
         CRect r(0, 0, 5, 5);
         // Adding a size moves the whole rectangle, unlike inflating by one: top and bottom become
         // 0-3 and 5-3, and the height stays 5.
         r += CSize(2, -3);
         return r;
       },
       CRect(2, -3, 7, 2)},
      {"offset back by point",
       [] {
         CRect r(0, 0, 5, 5);
         // Subtracting a negative y moves the rectangle down, so its top goes from 0 to 3.
         r -= CPoint(2, -3);
         return r;
       },
       CRect(-2, 3, 3, 8)},
      {"offset back by size",
       [] {
         CRect r(0, 0, 5, 5);
         r -= CSize(1, 1);
         return r;
       },
       CRect(-1, -1, 4, 4)},
      {"plus size", [] { return CRect(0, 0, 5, 5) + CSize(1, 2); }, CRect(1, 2, 6, 7)},
      {"minus size", [] { return CRect(0, 0, 5, 5) - CSize(1, 2); }, CRect(-1, -2, 4, 3)},
      {"minus point", [] { return CRect(0, 0, 5, 5) - CPoint(1, 2); }, CRect(-1, -2, 4, 3)},
      {"intersect in place",
       [] {
         CRect r(0, 0, 10, 10);
         // The larger left and top and the smaller right and bottom remain: 5, 5, 10, 10.
         r &= CRect(5, 5, 20, 20);
         return r;
       },
       CRect(5, 5, 10, 10)},
      {"intersect apart",
       [] {
         CRect r;
         // Rectangles that don't meet give all zeros, not edges turned inside out such as
         // (2,2,1,1).
         r.IntersectRect(CRect(0, 0, 1, 1), CRect(2, 2, 3, 3));
         return r;
       },
       CRect()},
      {"union",
       [] {
         CRect r;
         // The union is the smallest rectangle around both, so it also covers the gap between
         // them.
         r.UnionRect(CRect(0, 0, 1, 1), CRect(2, 2, 3, 3));
         return r;
       },
       CRect(0, 0, 3, 3)},
      {"union of empties",
       [] {
         // It starts non-empty so that the reset to zeros can be seen. The second operand is 4
         // high but has no width, so it counts as empty and adds nothing.
         CRect r(1, 1, 2, 2);
         r.UnionRect(CRect(), CRect(5, 5, 5, 9));
         return r;
       },
       CRect()},
      {"set from corners",
       [] {
         CRect r;
         r.SetRect(CPoint(1, 2), CPoint(3, 4));
         return r;
       },
       CRect(1, 2, 3, 4)},
      {"copy",
       [] {
         CRect r;
         r.CopyRect(CRect(1, 2, 3, 4));
         return r;
       },
       CRect(1, 2, 3, 4)},
      {"assign",
       [] {
         CRect r;
         // The edges are in reverse order on purpose: assignment copies the four numbers and
         // doesn't normalize them.
         r = RECT{4, 3, 2, 1};
         return r;
       },
       CRect(4, 3, 2, 1)},
      {"from a null pointer", [] { return CRect(static_cast<LPCRECT>(nullptr)); }, CRect()},
  };
  for (const RectCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(test.operation(), test.expected);
  }
  EXPECT_TRUE(CRect().IsRectNull());
  // A null rectangle needs all four members to be zero. This one has no width, so it is empty, but
  // its bottom of 1 keeps it from being null.
  EXPECT_FALSE(CRect(0, 0, 0, 1).IsRectNull());
  EXPECT_TRUE(CRect(1, 2, 3, 4).EqualRect(CRect(1, 2, 3, 4)));
  // A null pointer is unequal to any rectangle, and CopyRect below refuses a null destination by
  // returning FALSE.
  EXPECT_FALSE(CRect(1, 2, 3, 4).EqualRect(nullptr));
  EXPECT_EQ(CRect(1, 2, 3, 4).BottomRight(), CPoint(3, 4));
  EXPECT_FALSE(CopyRect(nullptr, CRect(1, 2, 3, 4)));
}

TEST_F(HostGeometryTest, PointAndSizeArithmetic) {
  CPoint point(1, 2);
  point += CSize(10, 20);
  EXPECT_EQ(point, CPoint(11, 22));
  point -= CSize(1, 2);
  EXPECT_EQ(point, CPoint(10, 20));
  point += CPoint(1, 1);
  point -= CPoint(2, 2);
  // Points add and subtract as sizes do: 10+1-2 is 9 and 20+1-2 is 19. The two offsets that follow
  // bring it to 9+1-10 and 19+1-20, the origin.
  EXPECT_EQ(point, CPoint(9, 19));
  point.Offset(CPoint(1, 1));
  point.Offset(CSize(-10, -20));
  EXPECT_EQ(point, CPoint(0, 0));
  EXPECT_NE(point, CPoint(0, 1));
  // The binary and unary operators give new values, whereas the compound ones above change their
  // left side.
  EXPECT_EQ(CPoint(1, 2) + CSize(3, 4), CPoint(4, 6));
  EXPECT_EQ(CPoint(1, 2) - CSize(3, 4), CPoint(-2, -2));
  EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
  CSize size;
  EXPECT_EQ(size, CSize(0, 0));
  size += CSize(3, 4);
  size -= CSize(1, 1);
  EXPECT_EQ(size, CSize(2, 3));
  EXPECT_NE(size, CSize(3, 2));
  EXPECT_EQ(CSize(5, 5) - CSize(1, 2), CSize(4, 3));
  EXPECT_EQ(-CSize(1, -2), CSize(-1, 2));
}

struct StyleCase {
  const char* name;
  // In the row that uses both, WS_VISIBLE goes and WS_TABSTOP comes in one call, and the other
  // bits stay.
  DWORD remove, add;
  UINT flags;
  // The expected return value: TRUE only if the style really became different.
  BOOL changed;
  DWORD style;
  // Whether the window was told its frame changed.
  bool moved;
};

TEST_F(HostGeometryTest, ModifyStyleChangesOnlyWhatItNamesAndRepositionsOnRequest) {
  const StyleCase cases[] = {
      {"add a border", 0, WS_BORDER, 0, TRUE, WS_POPUP | WS_VISIBLE | WS_BORDER, false},
      {"nothing changes", 0, WS_VISIBLE, SWP_FRAMECHANGED, FALSE, WS_POPUP | WS_VISIBLE, false},
      {"remove and add", WS_VISIBLE, WS_TABSTOP, 0, TRUE, WS_POPUP | WS_TABSTOP, false},
      {"with a frame change", 0, WS_BORDER, SWP_FRAMECHANGED, TRUE, WS_POPUP | WS_VISIBLE | WS_BORDER, true},
  };
  for (const StyleCase& test : cases) {
    SCOPED_TRACE(test.name);
    auto wnd = NewTopLevel(CRect(0, 0, 10, 10));
    CMessageSpy spy;
    spy.OnlyMessages({WM_WINDOWPOSCHANGED});
    EXPECT_EQ(wnd->ModifyStyle(test.remove, test.add, test.flags), test.changed);
    // A top-level window clips its siblings from its creation on.
    EXPECT_EQ(wnd->GetStyle(), test.style | WS_CLIPSIBLINGS);
    EXPECT_EQ(!spy.Messages().empty(), test.moved);
  }
  auto wnd = NewTopLevel(CRect(0, 0, 10, 10));
  EXPECT_TRUE(wnd->ModifyStyleEx(0, WS_EX_TOOLWINDOW));
  EXPECT_EQ(wnd->GetExStyle(), static_cast<DWORD>(WS_EX_TOOLWINDOW));
  EXPECT_FALSE(wnd->ModifyStyleEx(0, WS_EX_TOOLWINDOW));
  // Only SetWindowPos makes a window topmost or not: the style bit follows
  // it and ignores the style functions.
  wnd->ModifyStyleEx(0, WS_EX_TOPMOST);
  EXPECT_EQ(wnd->GetExStyle() & WS_EX_TOPMOST, 0u);
  wnd->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_NE(wnd->GetExStyle() & WS_EX_TOPMOST, 0u);
  wnd->ModifyStyleEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, 0);
  EXPECT_EQ(wnd->GetExStyle(), static_cast<DWORD>(WS_EX_TOPMOST));
  CWnd unattached;
  EXPECT_FALSE(unattached.ModifyStyle(0, WS_BORDER));
}

TEST_F(HostGeometryTest, ReparentingMovesTheWindowBetweenSiblingListsAndRefusesCycles) {
  auto first = NewTopLevel(CRect(0, 0, 100, 100));
  auto second = NewTopLevel(CRect(200, 0, 300, 100));
  // Creation order becomes sibling order, with the first child in front. The walks below expect a,
  // b, c.
  auto a = NewChild(first.get(), CRect(0, 0, 10, 10), 1);
  auto b = NewChild(first.get(), CRect(10, 0, 20, 10), 2);
  auto c = NewChild(first.get(), CRect(20, 0, 30, 10), 3);
  struct WalkCase {
    const char* name;
    CWnd* from;
    UINT nCmd;
    CWnd* expected;
  };
  const WalkCase walks[] = {
      {"first child", first.get(), GW_CHILD, a.get()},
      {"first sibling", c.get(), GW_HWNDFIRST, a.get()},
      {"last sibling", a.get(), GW_HWNDLAST, c.get()},
      {"next", a.get(), GW_HWNDNEXT, b.get()},
      {"previous", b.get(), GW_HWNDPREV, a.get()},
      {"none before the first", a.get(), GW_HWNDPREV, nullptr},
      {"none after the last", c.get(), GW_HWNDNEXT, nullptr},
      {"unknown command", a.get(), 99, nullptr},
  };
  for (const WalkCase& walk : walks) {
    SCOPED_TRACE(walk.name);
    EXPECT_EQ(walk.from->GetWindow(walk.nCmd), walk.expected);
  }

  // SetParent answers the parent the window had before.
  EXPECT_EQ(b->SetParent(second.get()), first.get());
  EXPECT_EQ(b->GetParent(), second.get());
  // Taking b out has to join its neighbours, so a is now followed directly by c.
  EXPECT_EQ(a->GetWindow(GW_HWNDNEXT), c.get());
  EXPECT_EQ(second->GetWindow(GW_CHILD), b.get());
  // A window cannot become its own child or its descendant's.
  EXPECT_EQ(second->SetParent(b.get()), nullptr);
  EXPECT_EQ(b->SetParent(b.get()), nullptr);
  // The refused calls must also leave the tree as it was; a half-made cycle would show up here as
  // a parent.
  EXPECT_EQ(second->GetParent(), nullptr);
  // Destroying the new parent takes the moved child with it.
  const HWND moved = b->m_hWnd;
  second->DestroyWindow();
  EXPECT_FALSE(::IsWindow(moved));
  // The sibling that stayed under the first parent isn't affected.
  EXPECT_TRUE(::IsWindow(a->m_hWnd));
}

TEST_F(HostGeometryTest, MappingPointsBetweenWindowsAndTheScreen) {
  auto top = NewTopLevel(CRect(100, 200, 300, 400));
  auto child = NewChild(top.get(), CRect(10, 20, 50, 60));
  POINT points[] = {{1, 1}, {-1, 5}};
  // The child's origin is added to each point: (1,1) becomes (11,21), and (-1,5), which lies
  // outside the child, becomes (9,25).
  child->MapWindowPoints(top.get(), points, 2);
  EXPECT_EQ(CPoint(points[0]), CPoint(11, 21));
  EXPECT_EQ(CPoint(points[1]), CPoint(9, 25));
  points[0] = POINT{1, 1};
  // A null window means the screen, so both origins are added: 1+10+100 and 1+20+200.
  child->MapWindowPoints(nullptr, points, 1);
  EXPECT_EQ(CPoint(points[0]), CPoint(111, 221));
  // The point left by the call before, (111,221), is now read in the top window's coordinates.
  // Going down to the child subtracts its origin (10,20), giving (101,201).
  top->MapWindowPoints(child.get(), points, 1);
  EXPECT_EQ(CPoint(points[0]), CPoint(101, 201));
}

TEST_F(HostGeometryTest, SelectionsReturnWhatWasSelectedAndSavedStatesComeBack) {
  auto wnd = NewTopLevel(CRect(0, 0, 100, 100));
  CClientDC dc(wnd.get());
  CBrush red(RGB(255, 0, 0));
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CFont font;
  LOGFONT logFont{};
  logFont.lfHeight = -20;
  ASSERT_TRUE(font.CreateFontIndirect(&logFont));

  // Selecting answers the brush that was there before. It is kept so that the last selection on
  // this context can put it back.
  CBrush* originalBrush = dc.SelectObject(&red);
  ASSERT_NE(originalBrush, nullptr);
  // Selecting null answers null and leaves the red brush in place, which the end of the sequence
  // relies on.
  EXPECT_EQ(dc.SelectObject(static_cast<CBrush*>(nullptr)), nullptr);
  const int saved = dc.SaveDC();
  // SaveDC answers the level of the saved state, counted from 1. Level 1 holds the red brush but
  // neither the pen, the font nor the transparent mode set afterwards.
  EXPECT_EQ(saved, 1);
  dc.SelectObject(&pen);
  // The cast picks the overload for any drawing object, which has to see that this one is a font
  // and put it in the font's place.
  dc.SelectObject(static_cast<CGdiObject*>(&font));
  EXPECT_EQ(dc.GetCurrentFont()->m_hObject, font.m_hObject);
  dc.SetBkMode(TRANSPARENT);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetBkMode(OPAQUE);
  // -1 means the latest save, level 2, made while the mode was TRANSPARENT, so the later OPAQUE is
  // undone.
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
  // A positive number names a level directly. Level 1 was saved before the font was selected, so
  // the font is gone again.
  EXPECT_TRUE(dc.RestoreDC(saved));
  EXPECT_NE(dc.GetCurrentFont()->m_hObject, font.m_hObject);
  // The brush selected before the save is back; the red one was.
  EXPECT_EQ(dc.SelectObject(originalBrush)->m_hObject, red.m_hObject);

  struct RestoreCase {
    const char* name;
    int saves;
    int level;
    BOOL restored;
  };
  // With n saved states, levels 1 to n and -1 to -n can be restored. Zero names no state, and with
  // two saves both 3 and -3 fall outside.
  const RestoreCase restores[] = {
      {"nothing saved", 0, -1, FALSE},    {"level zero", 1, 0, FALSE}, {"past the last", 2, 3, FALSE},
      {"before the first", 2, -3, FALSE}, {"the first", 2, 1, TRUE},   {"the last by -1", 2, -1, TRUE},
  };
  for (const RestoreCase& test : restores) {
    SCOPED_TRACE(test.name);
    // Each row opens its own context so that its count of saves starts from nothing.
    CClientDC fresh(wnd.get());
    for (int i = 0; i < test.saves; ++i) fresh.SaveDC();
    EXPECT_EQ(fresh.RestoreDC(test.level), test.restored);
  }
}

}  // namespace
