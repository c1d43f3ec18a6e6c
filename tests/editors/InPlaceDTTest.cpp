// CInPlaceDT over the date-time picker: creation and its failures, the
// records sent for CTime and COleDateTime values (limits, rounding, the
// no-date state), the values read back with the no-date and error
// outcomes, and the range with and without limits.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

#include "editors/InPlaceDT.h"
#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/support/Wine.h"

namespace {

// Leaves wMilliseconds and wDayOfWeek at zero, so a record built here describes itself as "dow 0"
// until something else works out the weekday. The casts are there because the fields are WORDs and
// the parameters are ints.
SYSTEMTIME Date(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(nYear);
  time.wMonth = static_cast<WORD>(nMonth);
  time.wDay = static_cast<WORD>(nDay);
  time.wHour = static_cast<WORD>(nHour);
  time.wMinute = static_cast<WORD>(nMinute);
  time.wSecond = static_cast<WORD>(nSecond);
  return time;
}

// Every field of a record, day of week and milliseconds included.
CString Describe(const SYSTEMTIME& time) {
  // One string that holds all eight fields lets a single comparison check the whole record, and a
  // failure prints both dates in readable form.
  CString text;
  text.Format("%04u-%02u-%02u %02u:%02u:%02u.%03u dow %u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
              time.wSecond, time.wMilliseconds, time.wDayOfWeek);
  return text;
}

// A picker whose control answers every DTM_GETSYSTEMTIME with a chosen
// result and leaves the record as it is.
class CAnsweringPicker : public CInPlaceDT {
 public:
  // The answer is fixed for the life of the object, so a test that needs another answer makes
  // another picker.
  explicit CAnsweringPicker(LRESULT lAnswer) : m_lAnswer(lAnswer) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Only the read is intercepted. Everything else, creation included, goes to the base class, so
    // the window behind the object is real.
    if (message == DTM_GETSYSTEMTIME) return m_lAnswer;
    return CInPlaceDT::WindowProc(message, wParam, lParam);
  }

 private:
  LRESULT m_lAnswer;
};

// Each test gets a visible parent window and a spy that turns the picker's messages into text.
// Tests call NewPicker() for the control, act on it, then compare what the spy recorded or what
// the picker reads back.
class InPlaceDTTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
    // The sent records as text: "w=0 <record>" or "w=1" for the no-date
    // state, and the range's flags with the records they mark valid.
    m_spy.SetPayloadCopier(DTM_SETSYSTEMTIME, [](WPARAM wParam, LPARAM lParam) {
      const SYSTEMTIME* time = reinterpret_cast<const SYSTEMTIME*>(lParam);
      CString text;
      text.Format("w=%u", static_cast<unsigned>(wParam));
      if (wParam == GDT_VALID && time != nullptr) text += " " + Describe(*time);
      return text;
    });
    m_spy.SetPayloadCopier(DTM_SETRANGE, [](WPARAM wParam, LPARAM lParam) {
      // DTM_SETRANGE carries an array of two records, minimum first. A record whose flag is not
      // set is left out of the text, since its content has no meaning.
      const SYSTEMTIME* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
      CString text;
      text.Format("flags=%u", static_cast<unsigned>(wParam));
      if ((wParam & GDTR_MIN) != 0) text += " min " + Describe(range[0]);
      if ((wParam & GDTR_MAX) != 0) text += " max " + Describe(range[1]);
      return text;
    });
    // Tests count messages exactly, so anything else the control receives, such as painting or the
    // DTM_GETSYSTEMTIME of a read, must stay out of the record.
    m_spy.OnlyMessages({DTM_SETSYSTEMTIME, DTM_SETRANGE, DTM_SETFORMAT});
  }
  void TearDown() override {
    // The picker goes first, while its parent window still exists and before the platform is
    // reset. The local time offset is process-wide, so tests that change it rely on the zero set
    // here.
    m_picker.reset();
    AfxSetLocalTimeOffset(0);
    AfxResetPlatform();
  }

  // Takes ownership of the given picker, or of a plain CInPlaceDT, and returns a reference that
  // stays valid until the next call or TearDown. A second call destroys the earlier picker, so a
  // loop may call it on each pass. Creation is checked with EXPECT because ASSERT cannot be used
  // in a function that returns a value.
  CInPlaceDT& NewPicker(std::unique_ptr<CInPlaceDT> picker = std::make_unique<CInPlaceDT>()) {
    m_picker = std::move(picker);
    EXPECT_TRUE(m_picker->Create(WS_VISIBLE | DTS_SHOWNONE, CRect(10, 10, 150, 32), &m_parent, 7));
    // Only the picker: a real picker may keep a month calendar of its own,
    // whose MCM_SETCURSEL has the number of DTM_SETSYSTEMTIME.
    m_spy.Watch(m_picker->m_hWnd);
    // Drops whatever was recorded earlier, so that a test counts only the messages it causes
    // itself.
    m_spy.Clear();
    return *m_picker;
  }
  // The payloads of the recorded messages, in order.
  std::vector<CString> Sent() const {
    std::vector<CString> sent;
    for (const CSpiedMessage& message : m_spy.Messages()) sent.push_back(message.payload);
    return sent;
  }

  // Members are destroyed in reverse order, so the parent declared first outlives the spy and the
  // picker.
  CWnd m_parent;
  CMessageSpy m_spy;
  std::unique_ptr<CInPlaceDT> m_picker;
};

TEST_F(InPlaceDTTest, IsAWindowClassOfItsOwnOverCWnd) {
  CInPlaceDT picker;
  EXPECT_STREQ(picker.GetRuntimeClass()->m_lpszClassName, "CInPlaceDT");
  EXPECT_EQ(picker.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CWnd));
  EXPECT_TRUE(picker.IsKindOf(RUNTIME_CLASS(CWnd)));
  // Constructing the object makes no window; that takes a call to Create().
  EXPECT_EQ(picker.m_hWnd, nullptr);
}

TEST_F(InPlaceDTTest, CreatesThePickerAfterInitializingTheDateClasses) {
  CInPlaceDT& picker = NewPicker();
#ifdef MMLKIT_SYSTEM_WINDOW_API
  std::cout << "[   NOTE   ] the system does not say which common control classes were initialized\n";
#else
  EXPECT_NE(AfxGetInitializedCommonControls() & ICC_DATE_CLASSES, 0u);
#endif
  char className[64] = {};
  ::GetClassName(picker.m_hWnd, className, sizeof(className));
  EXPECT_STREQ(className, "SysDateTimePick32");
  // NewPicker() does not pass WS_CHILD, so finding it here shows that Create() adds it.
  EXPECT_EQ(picker.GetStyle() & (WS_CHILD | WS_VISIBLE | DTS_SHOWNONE),
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE));
  EXPECT_EQ(picker.GetParent(), &m_parent);
  EXPECT_EQ(picker.GetDlgCtrlID(), 7);
  CRect rect;
  picker.GetWindowRect(&rect);
  // GetWindowRect() answers in screen coordinates, while Create() was given a rectangle relative
  // to the parent, so the two match only after this conversion.
  m_parent.ScreenToClient(&rect);
  EXPECT_EQ(rect, CRect(10, 10, 150, 32));
}

TEST_F(InPlaceDTTest, AFailedStepOfCreationLeavesNoWindow) {
  // Each case makes one step of Create() fail: initializing the common controls, or creating the
  // window itself. The lambdas capture nothing, which lets them be stored as plain function
  // pointers.
  struct Case {
    const char* name;
    void (*inject)();
  };
  const Case cases[] = {
      {"common controls", [] { AfxFailCommonControls(); }},
      {"window", [] { AfxFailWindowCreation(1, "SysDateTimePick32"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CInPlaceDT picker;
    c.inject();
    EXPECT_FALSE(picker.Create(WS_VISIBLE, CRect(10, 10, 150, 32), &m_parent, 7));
    EXPECT_EQ(picker.m_hWnd, nullptr);
    EXPECT_EQ(m_parent.GetDlgItem(7), nullptr);
    // Nothing is left pending: the next creation succeeds.
    EXPECT_TRUE(picker.Create(WS_VISIBLE, CRect(10, 10, 150, 32), &m_parent, 7));
    // Frees control ID 7 under the shared parent before the next case looks for it.
    picker.DestroyWindow();
    AfxClearInjectedFaults();
  }
}

TEST_F(InPlaceDTTest, TheDestructorDestroysTheWindow) {
  auto picker = std::make_unique<CInPlaceDT>();
  ASSERT_TRUE(picker->Create(WS_VISIBLE, CRect(10, 10, 150, 32), &m_parent, 7));
  // The handle is kept aside because the object that holds it is gone after the reset.
  const HWND hWnd = picker->m_hWnd;
  picker.reset();
  EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(InPlaceDTTest, AnOleDateTimeIsSentAsItsCalendarFieldsOrAsNoDate) {
  struct Case {
    const char* name;
    DATE value;
    COleDateTime::DateTimeStatus status;
    const char* sent;
  };
  // A DATE counts days from 1899-12-30, so a second is 1/86400 of a day. The fraction is the time
  // of day even for negative values: -1.25 is day -1, 1899-12-29, plus a quarter of a day, 06:00,
  // and -657434.5 is noon of the first day, not of the day before it. Times round to whole
  // seconds, which can carry into the next day: 1.0 plus 86399.6 seconds becomes midnight of
  // 1900-01-01.
  const double second = 1.0 / 86400;
  const Case cases[] = {
      {"a day and time", 38108.0 + 0.5 + 30 * second, COleDateTime::valid, "w=0 2004-05-01 12:00:30.000 dow 6"},
      {"the first day", -657434.0, COleDateTime::valid, "w=0 0100-01-01 00:00:00.000 dow 5"},
      {"noon of the first day", -657434.5, COleDateTime::valid, "w=0 0100-01-01 12:00:00.000 dow 5"},
      {"the last day", 2958465.0, COleDateTime::valid, "w=0 9999-12-31 00:00:00.000 dow 5"},
      {"noon of the last day", 2958465.5, COleDateTime::valid, "w=0 9999-12-31 12:00:00.000 dow 5"},
      {"before the first day", -657435.0, COleDateTime::valid, "w=1"},
      {"after the last day", 2958466.0, COleDateTime::valid, "w=1"},
      {"rounded past the last day", 2958465.0 + 86399.6 * second, COleDateTime::valid, "w=1"},
      {"0.4 s rounded down", 0.5 + 0.4 * second, COleDateTime::valid, "w=0 1899-12-30 12:00:00.000 dow 6"},
      {"0.6 s rounded up", 0.5 + 0.6 * second, COleDateTime::valid, "w=0 1899-12-30 12:00:01.000 dow 6"},
      {"rounded up to the next day", 1.0 + 86399.6 * second, COleDateTime::valid, "w=0 1900-01-01 00:00:00.000 dow 1"},
      {"before 1899, time counted forward", -1.25, COleDateTime::valid, "w=0 1899-12-29 06:00:00.000 dow 5"},
      {"null status", 38108.0, COleDateTime::null, "w=1"},
      {"invalid status", 38108.0, COleDateTime::invalid, "w=1"},
  };
  CInPlaceDT& picker = NewPicker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_spy.Clear();
    COleDateTime value;
    // The number and the status are set separately, so an out-of-range number can carry a valid
    // status and a good number an invalid one. Either is enough for the no-date state.
    value.m_dt = c.value;
    value.SetStatus(c.status);
    picker.SetTime(value);
    ASSERT_EQ(m_spy.Messages().size(), 1u);
    EXPECT_EQ(m_spy.Messages()[0].message, static_cast<UINT>(DTM_SETSYSTEMTIME));
    EXPECT_EQ(m_spy.Messages()[0].payload, c.sent);
    // The no-date state comes with a record too, which a picker may need
    // though it reads none.
    if (m_spy.Messages()[0].wParam == GDT_NONE) {
      EXPECT_NE(m_spy.Messages()[0].lParam, 0);
    }
  }
}

TEST_F(InPlaceDTTest, ACTimeIsSentAsItsLocalTimeOrAsNoDate) {
  struct Case {
    const char* name;
    int nOffsetMinutes;
    bool bGiven;
    time64_t value;
    const char* sent;
  };
  // 1083415530 is 2004-05-01 12:45:30 UTC, so an offset of 120 minutes gives 14:45:30. 32535215999
  // is the last second that converts; one more gives the no-date state.
  const Case cases[] = {
      {"UTC", 0, true, 1083415530, "w=0 2004-05-01 12:45:30.000 dow 6"},
      {"two hours east", 120, true, 1083415530, "w=0 2004-05-01 14:45:30.000 dow 6"},
      {"before 1970", 0, true, -3600, "w=1"},
      {"after 3000", 0, true, 32535216000, "w=1"},
      {"the last second of 3000", 0, true, 32535215999, "w=0 3000-12-31 23:59:59.000 dow 3"},
      {"no breakdown", 0, true, -1, "w=1"},
      {"no value", 0, false, 0, "w=1"},
  };
  CInPlaceDT& picker = NewPicker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AfxSetLocalTimeOffset(c.nOffsetMinutes);
    m_spy.Clear();
    const CTime value(c.value);
    // The conditional has the type const CTime*, so the CTime overload is chosen even when the
    // value is null. A bare nullptr would not say which overload is meant.
    picker.SetTime(c.bGiven ? &value : nullptr);
    ASSERT_EQ(m_spy.Messages().size(), 1u);
    EXPECT_EQ(m_spy.Messages()[0].payload, c.sent);
  }
}

TEST_F(InPlaceDTTest, ARecordIsSentAsItIsAndANullRecordSetsNoDate) {
  if (RunningUnderWine()) {
    GTEST_SKIP() << "Wine's picker refuses GDT_NONE with no record, which the documented picker ignores";
  }
  CInPlaceDT& picker = NewPicker();
  const SYSTEMTIME time = Date(2004, 5, 1, 13, 45, 30);
  EXPECT_TRUE(picker.SetTime(&time));
  EXPECT_TRUE(picker.SetTime(static_cast<const SYSTEMTIME*>(nullptr)));
  ASSERT_EQ(m_spy.Messages().size(), 2u);
  EXPECT_EQ(m_spy.Messages()[0].wParam, static_cast<WPARAM>(GDT_VALID));
  // The caller's own record is passed on, not a copy of it.
  EXPECT_EQ(m_spy.Messages()[0].lParam, reinterpret_cast<LPARAM>(&time));
  EXPECT_EQ(m_spy.Messages()[1].wParam, static_cast<WPARAM>(GDT_NONE));
  // Even for a null record the message carries a non-null pointer.
  EXPECT_NE(m_spy.Messages()[1].lParam, 0);
  SYSTEMTIME read = Date(1999, 1, 1);
  EXPECT_EQ(picker.GetTime(&read), static_cast<DWORD>(GDT_NONE));
}

TEST_F(InPlaceDTTest, TheControlsValueIsReadIntoEitherValueType) {
  CInPlaceDT& picker = NewPicker();
  const SYSTEMTIME time = Date(2004, 5, 1, 13, 45, 30);
  ASSERT_TRUE(picker.SetTime(&time));

  SYSTEMTIME record{};
  EXPECT_EQ(picker.GetTime(&record), static_cast<DWORD>(GDT_VALID));
  // Date() left the weekday at zero, so the 6, a Saturday, was filled in after the record was
  // handed over.
  EXPECT_EQ(Describe(record), "2004-05-01 13:45:30.000 dow 6");

  COleDateTime ole;
  // Starting from null shows that GetTime() itself sets the status to valid.
  ole.SetStatus(COleDateTime::null);
  EXPECT_TRUE(picker.GetTime(ole));
  EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(ole, COleDateTime(2004, 5, 1, 13, 45, 30));

  // The offset may change after the time was set, because the control holds plain calendar fields.
  // It matters only when they are turned into a CTime.
  AfxSetLocalTimeOffset(120);
  CTime local;
  EXPECT_EQ(picker.GetTime(local), static_cast<DWORD>(GDT_VALID));
  // 13:45:30 two hours east of UTC is 11:45:30 UTC.
  EXPECT_EQ(local.GetTime(), 1083415530 - 3600);
  EXPECT_EQ(local.GetHour(), 13);
}

TEST_F(InPlaceDTTest, NoDateMakesTheOleValueNullAndLeavesACTimeAlone) {
  if (RunningUnderWine()) {
    GTEST_SKIP() << "Wine's picker refuses GDT_NONE with no record, which the documented picker ignores";
  }
  CInPlaceDT& picker = NewPicker();
  ASSERT_TRUE(picker.SetTime(static_cast<const SYSTEMTIME*>(nullptr)));
  COleDateTime ole(2004, 5, 1, 0, 0, 0);
  // No date is a successful read for a COleDateTime, which can express it as a status. A CTime has
  // no such state, so there the return value is the only sign and the old value stays.
  EXPECT_TRUE(picker.GetTime(ole));
  EXPECT_EQ(ole.GetStatus(), COleDateTime::null);
  CTime time(1000);
  EXPECT_EQ(picker.GetTime(time), static_cast<DWORD>(GDT_NONE));
  EXPECT_EQ(time.GetTime(), 1000);
}

TEST_F(InPlaceDTTest, AnErrorOfTheControlShowsOnlyInTheOleValuesStatus) {
  // GDT_VALID is 0 and GDT_NONE is 1, so these answers are neither.
  const LRESULT answers[] = {GDT_ERROR, 2, 7};
  for (LRESULT answer : answers) {
    SCOPED_TRACE(static_cast<long long>(answer));
    CInPlaceDT& picker = NewPicker(std::make_unique<CAnsweringPicker>(answer));
    COleDateTime ole(2004, 5, 1, 0, 0, 0);
    // The return value is non-zero here as well, so a caller must check the status to notice the
    // error. The CTime and SYSTEMTIME overloads hand back the control's answer instead and leave
    // the caller's value untouched.
    EXPECT_NE(picker.GetTime(ole), 0);
    EXPECT_EQ(ole.GetStatus(), COleDateTime::invalid);
    CTime time(1000);
    EXPECT_EQ(picker.GetTime(time), static_cast<DWORD>(answer));
    EXPECT_EQ(time.GetTime(), 1000);
    SYSTEMTIME record = Date(1999, 1, 1);
    EXPECT_EQ(picker.GetTime(&record), static_cast<DWORD>(answer));
    EXPECT_EQ(Describe(record), Describe(Date(1999, 1, 1)));
  }
}

TEST_F(InPlaceDTTest, WithoutLimitsTheRangeIsZeroAndOleValuesBecomeNull) {
  CInPlaceDT& picker = NewPicker();
  // Both values start out as real dates, so a null status afterwards can only come from
  // GetRange().
  COleDateTime minimum(2004, 5, 1, 0, 0, 0);
  COleDateTime maximum(2005, 5, 1, 0, 0, 0);
  EXPECT_EQ(picker.GetRange(&minimum, &maximum), 0u);
  EXPECT_EQ(minimum.GetStatus(), COleDateTime::null);
  EXPECT_EQ(maximum.GetStatus(), COleDateTime::null);

  CTime minimumTime(1000);
  CTime maximumTime(2000);
  EXPECT_EQ(picker.GetRange(&minimumTime, &maximumTime), 0u);
  EXPECT_EQ(minimumTime.GetTime(), 1000);
  EXPECT_EQ(maximumTime.GetTime(), 2000);
  // Null pointers are accepted for both limits; the casts only select the overload.
  EXPECT_EQ(picker.GetRange(static_cast<CTime*>(nullptr), nullptr), 0u);
  EXPECT_EQ(picker.GetRange(static_cast<COleDateTime*>(nullptr), nullptr), 0u);
}

TEST_F(InPlaceDTTest, OnlyTheLimitsThatAreGivenAndConvertAreSet) {
  const COleDateTime first(2004, 5, 1, 8, 0, 0);
  const COleDateTime last(2005, 6, 2, 18, 0, 0);
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  // 3000000 lies past 2958465, the last day that converts.
  COleDateTime outside(3000000.0);
  struct Case {
    const char* name;
    const COleDateTime* pMinimum;
    const COleDateTime* pMaximum;
    const char* sent;
    DWORD dwFlags;
  };
  // GDTR_MIN is 1 and GDTR_MAX is 2, so both together give flags=3. A limit that is missing, null
  // or out of range just loses its flag, and the other one is still set. The cases share one
  // picker, so their order also shows that each call replaces the whole range: after "both", "a
  // maximum only" must leave no minimum behind.
  const Case cases[] = {
      {"both", &first, &last, "flags=3 min 2004-05-01 08:00:00.000 dow 6 max 2005-06-02 18:00:00.000 dow 4",
       GDTR_MIN | GDTR_MAX},
      {"a maximum only", nullptr, &last, "flags=2 max 2005-06-02 18:00:00.000 dow 4", GDTR_MAX},
      {"a minimum only", &first, nullptr, "flags=1 min 2004-05-01 08:00:00.000 dow 6", GDTR_MIN},
      {"a null minimum", &null, &last, "flags=2 max 2005-06-02 18:00:00.000 dow 4", GDTR_MAX},
      {"a maximum that does not convert", &first, &outside, "flags=1 min 2004-05-01 08:00:00.000 dow 6", GDTR_MIN},
      {"neither", nullptr, nullptr, "flags=0", 0},
  };
  CInPlaceDT& picker = NewPicker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_spy.Clear();
    EXPECT_TRUE(picker.SetRange(c.pMinimum, c.pMaximum));
    // Comparing with a one-element vector checks the number of messages along with the text.
    EXPECT_EQ(Sent(), std::vector<CString>{c.sent});

    COleDateTime minimum;
    COleDateTime maximum;
    EXPECT_EQ(picker.GetRange(&minimum, &maximum), c.dwFlags);
    if ((c.dwFlags & GDTR_MIN) != 0) {
      EXPECT_EQ(minimum, first);
    } else {
      EXPECT_EQ(minimum.GetStatus(), COleDateTime::null);
    }
    if ((c.dwFlags & GDTR_MAX) != 0) {
      EXPECT_EQ(maximum, last);
    } else {
      EXPECT_EQ(maximum.GetStatus(), COleDateTime::null);
    }
  }
}

TEST_F(InPlaceDTTest, ACTimeRangeUsesTheLocalTimeBothWays) {
  AfxSetLocalTimeOffset(-60);
  CInPlaceDT& picker = NewPicker();
  const CTime first(1083415530);
  const CTime beforeTheEpoch(-3600);
  // The minimum is before 1970 and does not convert, so only the maximum is sent. With an offset
  // of -60 minutes, 12:45:30 UTC goes out as 11:45:30.
  EXPECT_TRUE(picker.SetRange(&beforeTheEpoch, &first));
  EXPECT_EQ(Sent(), std::vector<CString>{"flags=2 max 2004-05-01 11:45:30.000 dow 6"});

  CTime minimum(1000);
  CTime maximum;
  EXPECT_EQ(picker.GetRange(&minimum, &maximum), static_cast<DWORD>(GDTR_MAX));
  // A CTime limit that is not set keeps its old value, unlike a COleDateTime, which becomes null.
  // Callers have to look at the returned flags.
  EXPECT_EQ(minimum.GetTime(), 1000);
  // Reading applies the offset in reverse, so the original UTC value comes back.
  EXPECT_EQ(maximum, first);

  m_spy.Clear();
  EXPECT_TRUE(picker.SetRange(&first, nullptr));
  EXPECT_EQ(Sent(), std::vector<CString>{"flags=1 min 2004-05-01 11:45:30.000 dow 6"});
  EXPECT_EQ(picker.GetRange(&minimum, &maximum), static_cast<DWORD>(GDTR_MIN));
  EXPECT_EQ(minimum, first);
}

TEST_F(InPlaceDTTest, TheFormatIsSentToTheControl) {
  CInPlaceDT& picker = NewPicker();
  const SYSTEMTIME time = Date(2004, 5, 1, 9, 5, 0);
  ASSERT_TRUE(picker.SetTime(&time));
  // Drops the DTM_SETSYSTEMTIME of the line above, which would otherwise be counted with the
  // format message.
  m_spy.Clear();
  EXPECT_TRUE(picker.SetFormat("yyyy'-'M'-'d"));
  ASSERT_EQ(m_spy.Messages().size(), 1u);
  EXPECT_EQ(m_spy.Messages()[0].message, static_cast<UINT>(DTM_SETFORMAT));
  CString text;
  picker.GetWindowText(text);
  // The window text shows that the control really uses the format: a single M or d has no leading
  // zero, while HH and mm below pad 9:05 to 09:05.
  EXPECT_EQ(text, "2004-5-1");
  EXPECT_TRUE(picker.SetFormat("HH:mm"));
  picker.GetWindowText(text);
  EXPECT_EQ(text, "09:05");
}

}  // namespace
