// CFlatComboBox: the frames of each draw style, the disabled look, the
// button width and colours read from the platform, the painted look, and
// the raised, flat and sunk looks that the mouse and its timer bring, with
// the raised flag that every flat combo box shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/support/PlatformRecords.h"
#include "widgets/FlatComboBox.h"

namespace {

using testhost::NoteLeftOut;

// Gives the tests the class-wide flag, to put it back between tests.
class CFlatComboAccess : public CFlatComboBox {
 public:
  static bool& Raised() { return s_bRaised; }
};

// The button highlight differs from white here, so that the white frame of
// a repaint cannot pass for it.
constexpr COLORREF kHighlight = RGB(255, 255, 240);

// The frames of a 150 x 21 control with its 16-pixel button, on the
// default face (#D4D0C8) and shadow (#808080) and the highlight above.
const std::vector<CString> kFlatLook = {
    "Draw3dRect (0,0)-(150,21) #D4D0C8 #D4D0C8",   "Draw3dRect (1,1)-(149,20) #D4D0C8 #D4D0C8",
    "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8", "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
    "Draw3dRect (133,2)-(147,19) #FFFFF0 #FFFFF0", "Draw3dRect (132,2)-(147,19) #FFFFF0 #FFFFF0",
};
const std::vector<CString> kRaisedLook = {
    "Draw3dRect (0,0)-(150,21) #808080 #FFFFF0",   "Draw3dRect (1,1)-(149,20) #D4D0C8 #D4D0C8",
    "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8", "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
    "Draw3dRect (133,2)-(147,19) #FFFFF0 #808080",
};
const std::vector<CString> kSunkLook = {
    "Draw3dRect (0,0)-(150,21) #808080 #FFFFF0",   "Draw3dRect (1,1)-(149,20) #D4D0C8 #D4D0C8",
    "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8", "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
    "Draw3dRect (134,3)-(148,20) #808080 #FFFFF0",
};
const std::vector<CString> kPaintedLook = {
    "Draw3dRect (0,0)-(150,21) #FFFFFF #FFFFFF",   "Draw3dRect (1,1)-(149,20) #D4D0C8 #D4D0C8",
    "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8", "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
    "Draw3dRect (134,3)-(148,20) #808080 #FFFFF0",
};
const std::vector<CString> kNothing;

// The drawing, the timers and the colours set here are our headless
// platform's to record and to change for one program; on the system's
// window API the tests follow the raised flag that every control shares.
class FlatComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef MMLKIT_SYSTEM_WINDOW_API
    const int index = COLOR_BTNHIGHLIGHT;
    const COLORREF colour = kHighlight;
    SetSysColors(1, &index, &colour);
#endif
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
    ASSERT_TRUE(m_combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 160, 110), &m_parent, 4));
    m_combo.AddString("one");
    m_combo.AddString("two");
    m_input.Pump();
#ifndef MMLKIT_SYSTEM_WINDOW_API
    AfxClearDrawCalls();
#endif
  }
  void TearDown() override {
    AfxResetPlatform();
    CFlatComboAccess::Raised() = false;
    if (m_bFramesLeftOut) NoteLeftOut(testhost::kNoDrawingRecords);
    if (m_bTimersLeftOut) NoteLeftOut(testhost::kNoTimerRecords);
  }

  // Checks the frames drawn on a window since the last check, each drawn
  // on the client area.
  void ExpectFrames(const CWnd& wnd, const std::vector<CString>& expected) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
    (void)wnd;
    (void)expected;
    m_bFramesLeftOut = true;
#else
    std::vector<CString> frames;
    for (const CDrawCall& call : AfxGetDrawCalls(wnd.m_hWnd)) {
      if (call.kind != CDrawKind::Draw3dRect) continue;
      EXPECT_FALSE(call.bWindowDC);
      frames.push_back(AfxDescribeDrawCall(call));
    }
    AfxClearDrawCalls(wnd.m_hWnd);
    EXPECT_EQ(frames, expected);
#endif
  }
  // Checks whether the control's tracking timer runs.
  void ExpectTracking(const CWnd& wnd, bool bRunning) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
    (void)wnd;
    (void)bRunning;
    m_bTimersLeftOut = true;
#else
    EXPECT_EQ(AfxIsTimerRunning(wnd.m_hWnd, 1) != FALSE, bRunning);
#endif
  }
  static CPoint Inside(const CWnd& wnd) { return CInputDriver::ScreenPoint(&wnd, CPoint(20, 8)); }
  CPoint Outside() const { return CInputDriver::ScreenPoint(&m_parent, CPoint(300, 250)); }
  static bool Raised() { return CFlatComboAccess::Raised(); }

  // Moves the mouse. The real system moves the cursor in its own time, and
  // the tracking timer reads where it is, so the move is waited for there.
  void MoveMouse(POINT ptScreen) {
    m_input.MoveMouse(ptScreen);
#ifdef MMLKIT_SYSTEM_WINDOW_API
    CPoint cursor;
    const DWORD start = GetTickCount();
    while (GetCursorPos(&cursor) && cursor != CPoint(ptScreen) && GetTickCount() - start < 1000) Sleep(5);
#endif
  }
  // Lets the tracking timers tick: on our platform one period passes; on
  // the real system, whose timers come in their own time, time passes until
  // each control given has had a tick, in the order given.
  void Tick(std::initializer_list<const CWnd*> controls) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
    CMessageSpy spy;
    for (const CWnd* control : controls) spy.Watch(control->m_hWnd);
    spy.OnlyMessages({WM_TIMER});
    const DWORD start = GetTickCount();
    while (!TickedInOrder(spy.Messages(), controls) && GetTickCount() - start < 2000) m_input.AdvanceClock(10);
#else
    (void)controls;
    m_input.AdvanceClock(10);
#endif
  }
  void Tick() { Tick({&m_combo}); }
  static bool TickedInOrder(const std::vector<CSpiedMessage>& ticks, std::initializer_list<const CWnd*> controls) {
    auto next = ticks.begin();
    for (const CWnd* control : controls) {
      next = std::find_if(next, ticks.end(), [control](const CSpiedMessage& tick) { return tick.hWnd == control->m_hWnd; });
      if (next == ticks.end()) return false;
      ++next;
    }
    return true;
  }

  // Moves the mouse onto the control and lets the first tick raise it; on
  // the real system, where the cursor and the ticks come in their own
  // time, as many ticks as come within two seconds.
  void Enter(const CWnd& wnd) {
    MoveMouse(Inside(wnd));
    Tick({&wnd});
    const DWORD start = GetTickCount();
    while (!testhost::kHeadlessPlatform && !Raised() && GetTickCount() - start < 2000) Tick({&wnd});
    EXPECT_TRUE(Raised());
    ExpectFrames(wnd, kRaisedLook);
  }

  CWnd m_parent;
  CFlatComboBox m_combo;
  CInputDriver m_input;
  bool m_bFramesLeftOut = false;
  bool m_bTimersLeftOut = false;
};

TEST_F(FlatComboBoxTest, EachStyleDrawsItsFramesAndOtherStylesLeaveTheButtonPlain) {
  const std::vector<CString> common = {
      "Draw3dRect (0,0)-(150,21) #010203 #040506",
      "Draw3dRect (1,1)-(149,20) #D4D0C8 #D4D0C8",
      "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8",
      "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
  };
  struct Case {
    DWORD dwStyle;
    std::vector<CString> button;
  };
  const Case cases[] = {
      {1, {"Draw3dRect (133,2)-(147,19) #FFFFF0 #FFFFF0", "Draw3dRect (132,2)-(147,19) #FFFFF0 #FFFFF0"}},
      {2, {"Draw3dRect (133,2)-(147,19) #FFFFF0 #808080"}},
      {4, {"Draw3dRect (134,3)-(148,20) #808080 #FFFFF0"}},
      {0, {}},
      {3, {}},
      {8, {}},
      {6, {}},
  };
#ifdef MMLKIT_SYSTEM_WINDOW_API
  (void)common;
  (void)cases;
  GTEST_SKIP() << testhost::kNoDrawingRecords;
#else
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwStyle);
    m_combo.DrawCombo(c.dwStyle, RGB(1, 2, 3), RGB(4, 5, 6));
    std::vector<CString> expected = common;
    expected.insert(expected.end(), c.button.begin(), c.button.end());
    // Frames and nothing else.
    EXPECT_EQ(AfxGetDrawCalls(m_combo.m_hWnd).size(), expected.size());
    ExpectFrames(m_combo, expected);
  }
#endif
}

TEST_F(FlatComboBoxTest, ADisabledControlGetsTheFramesWithAHighlightedInnerFrameAndNoButtonLook) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << testhost::kNoDrawingRecords;
#else
  m_combo.EnableWindow(FALSE);
  m_input.Pump();
  AfxClearDrawCalls();
  for (DWORD style : {1u, 2u, 4u}) {
    SCOPED_TRACE(style);
    m_combo.DrawCombo(style, RGB(1, 2, 3), RGB(4, 5, 6));
    ExpectFrames(m_combo, {
                              "Draw3dRect (0,0)-(150,21) #010203 #040506",
                              "Draw3dRect (1,1)-(149,20) #FFFFF0 #FFFFF0",
                              "Draw3dRect (132,2)-(148,19) #D4D0C8 #D4D0C8",
                              "Draw3dRect (133,3)-(147,18) #D4D0C8 #D4D0C8",
                          });
  }
#endif
}

TEST_F(FlatComboBoxTest, TheButtonWidthAndTheColoursAreReadAtEachDrawing) {
  EXPECT_EQ(m_combo.Offset(), GetSystemMetrics(SM_CXHTHUMB));
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << testhost::kNoSetMetrics << "; " << testhost::kNoDrawingRecords;
#else
  EXPECT_EQ(m_combo.Offset(), 16);
  AfxSetSystemMetric(SM_CXHTHUMB, 24);
  EXPECT_EQ(m_combo.Offset(), 24);
  const int indexes[] = {COLOR_BTNFACE, COLOR_BTNSHADOW};
  const COLORREF colours[] = {RGB(1, 1, 1), RGB(2, 2, 2)};
  SetSysColors(2, indexes, colours);
  m_combo.DrawCombo(2, RGB(9, 9, 9), RGB(9, 9, 9));
  ExpectFrames(m_combo, {
                            "Draw3dRect (0,0)-(150,21) #090909 #090909",
                            "Draw3dRect (1,1)-(149,20) #010101 #010101",
                            "Draw3dRect (124,2)-(148,19) #010101 #010101",
                            "Draw3dRect (125,3)-(147,18) #010101 #010101",
                            "Draw3dRect (125,2)-(147,19) #FFFFF0 #020202",
                        });
#endif
}

TEST_F(FlatComboBoxTest, APaintIsTheDefaultPaintingThenThePressedButtonInAWhiteFrame) {
  m_combo.Invalidate();
  m_combo.UpdateWindow();
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << testhost::kNoDrawingRecords;
#else
  const std::vector<CDrawCall>& calls = AfxGetDrawCalls(m_combo.m_hWnd);
  ASSERT_FALSE(calls.empty());
  // The platform's own painting comes first: it fills, the flat frame follows.
  EXPECT_NE(calls.front().kind, CDrawKind::Draw3dRect);
  EXPECT_EQ(calls.back().kind, CDrawKind::Draw3dRect);
  ExpectFrames(m_combo, kPaintedLook);
  ExpectTracking(m_combo, false);
#endif
}

TEST_F(FlatComboBoxTest, TheMouseRaisesTheButtonOnceAndLeavingDrawsItFlatOnceAndStopsTheTimer) {
  MoveMouse(Inside(m_combo));
#ifndef MMLKIT_SYSTEM_WINDOW_API
  UINT elapse = 0;
  EXPECT_TRUE(AfxIsTimerRunning(m_combo.m_hWnd, 1, &elapse));
  EXPECT_EQ(elapse, 10u);
#endif
  ExpectTracking(m_combo, true);
  ExpectFrames(m_combo, kNothing);

  Tick();
  EXPECT_TRUE(Raised());
  ExpectFrames(m_combo, kRaisedLook);
  // Later ticks and moves inside draw nothing.
  m_input.AdvanceClock(50);
  MoveMouse(CInputDriver::ScreenPoint(&m_combo, CPoint(140, 10)));
  m_input.AdvanceClock(15);
  EXPECT_TRUE(Raised());
  ExpectFrames(m_combo, kNothing);
  ExpectTracking(m_combo, true);

  MoveMouse(Outside());
  Tick();
  EXPECT_FALSE(Raised());
  ExpectFrames(m_combo, kFlatLook);
  ExpectTracking(m_combo, false);
  m_input.AdvanceClock(100);
  ExpectFrames(m_combo, kNothing);
}

TEST_F(FlatComboBoxTest, HoldingTheLeftButtonSinksTheRaisedButtonAtTheNextTick) {
  Enter(m_combo);
  m_input.PressButton(Inside(m_combo));
  // The list dropped by the press had the control repainted.
  ExpectFrames(m_combo, kPaintedLook);
  // The real timer may tick while the press is delivered.
  if (testhost::kHeadlessPlatform) {
    EXPECT_TRUE(Raised());
  }
  Tick();
  EXPECT_FALSE(Raised());
  ExpectFrames(m_combo, kSunkLook);
  ExpectTracking(m_combo, false);
  m_input.AdvanceClock(100);
  ExpectFrames(m_combo, kNothing);
}

TEST_F(FlatComboBoxTest, TheReleaseRepaintsThePressedLookAndTheMouseRaisesTheButtonAgain) {
  Enter(m_combo);
  m_input.PressButton(Inside(m_combo));
  // The list dropped by the press had the control repainted.
  ExpectFrames(m_combo, kPaintedLook);
  Tick();
  EXPECT_FALSE(Raised());
  ExpectFrames(m_combo, kSunkLook);
  ASSERT_FALSE(m_combo.GetUpdateRect(nullptr));

  CMessageSpy spy;
  spy.Watch(m_combo.m_hWnd);
  spy.OnlyMessages({WM_LBUTTONUP, WM_ERASEBKGND, WM_PAINT});
  m_input.ReleaseButton(Inside(m_combo));
  std::vector<UINT> messages;
  for (const CSpiedMessage& message : spy.Messages()) messages.push_back(message.message);
  // The whole client area was invalidated with erasing.
  EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONUP, WM_PAINT, WM_ERASEBKGND}));
  ExpectFrames(m_combo, kPaintedLook);

  // The release left the list open; once it is closed the mouse over the
  // control raises the button again.
  m_input.TapKey(VK_ESCAPE);
  ASSERT_FALSE(m_combo.GetDroppedState());
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxClearDrawCalls(m_combo.m_hWnd);
#endif
  Enter(m_combo);
}

TEST_F(FlatComboBoxTest, TheSnapshotShowsTheLookAPersonSeesAtEachStep) {
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* look;  // null: no button look
    bool raised;
  };
  const Step steps[] = {
      {"a new control", [] {}, " look=sunk", false},
      {"the mouse enters",
       [this] {
         MoveMouse(Inside(m_combo));
         Tick();
       },
       " look=raised", true},
      {"the mouse leaves",
       [this] {
         MoveMouse(Outside());
         Tick();
       },
       " look=flat", false},
      {"the button is held",
       [this] {
         MoveMouse(Inside(m_combo));
         Tick();
         m_input.PressButton(Inside(m_combo));
         Tick();
       },
       " look=sunk", false},
      {"the button is released", [this] { m_input.ReleaseButton(Inside(m_combo)); }, " look=sunk", false},
      {"the list is closed and the mouse moves",
       [this] {
         m_input.TapKey(VK_ESCAPE);
         MoveMouse(CInputDriver::ScreenPoint(&m_combo, CPoint(30, 8)));
         Tick();
       },
       " look=raised", true},
      {"the control is disabled",
       [this] {
         MoveMouse(Outside());
         Tick();
         m_combo.EnableWindow(FALSE);
         m_combo.Invalidate();
         m_input.Pump();
       },
       nullptr, false},
  };
  m_combo.Invalidate();
  m_input.Pump();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(step.raised, Raised());
    const CString snapshot = AfxSnapshotWindowTree(m_combo.m_hWnd);
    if (!testhost::kHeadlessPlatform) {
      // The look is read from the frames drawn.
      m_bFramesLeftOut = true;
    } else if (step.look != nullptr) {
      EXPECT_NE(snapshot.Find(step.look), -1) << snapshot;
    } else {
      EXPECT_EQ(snapshot.Find(" look="), -1) << snapshot;
    }
  }
}

TEST_F(FlatComboBoxTest, AnyTimerMessageTracksTheMouse) {
  MoveMouse(Inside(m_combo));
  m_combo.SendMessage(WM_TIMER, 5, 0);
  EXPECT_TRUE(Raised());
  ExpectFrames(m_combo, kRaisedLook);
  MoveMouse(Outside());
  m_combo.SendMessage(WM_TIMER, 5, 0);
  EXPECT_FALSE(Raised());
  ExpectFrames(m_combo, kFlatLook);
  ExpectTracking(m_combo, false);
}

TEST_F(FlatComboBoxTest, OneRaisedFlagServesEveryControl) {
  CFlatComboBox second;
  ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 60, 160, 160), &m_parent, 5));
  m_input.Pump();
#ifndef MMLKIT_SYSTEM_WINDOW_API
  AfxClearDrawCalls();
#endif
  Enter(m_combo);

  // The second control's first tick comes while the first is still raised.
  MoveMouse(Inside(second));
  second.SendMessage(WM_TIMER, 1, 0);
  EXPECT_TRUE(Raised());
  ExpectFrames(second, kNothing);
  ExpectTracking(second, true);

  // The first draws itself back at its tick; only then is the second raised.
  Tick({&m_combo, &second});
  EXPECT_TRUE(Raised());
  ExpectFrames(m_combo, kFlatLook);
  ExpectFrames(second, kRaisedLook);
}

}  // namespace
