// CDTPara: the date and time text forms, reading a value from text, the
// states of the value and readiness, construction and copies.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/DTPara.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestHost.h"

namespace {

using namespace modeltest;

// Builds a parameter of the given type code, 7 for a date and 8 for a time in these tests. It is
// mandatory, so HasGive answers from the value itself: with m_bMustGive at 0 it returns 1 even
// when no value is held.
std::unique_ptr<CDTPara> MandatoryDT(int nType) {
  CAttributeItem def;
  def.m_nType = nType;
  auto para = std::make_unique<CDTPara>(def);
  para->m_szMMLName = "DT";
  para->m_bMustGive = 1;
  return para;
}

// Expected texts of one value: format is the command text joined with "&", display is the text
// shown to the user, and transfer is the complete content SetValue must leave in the array. An
// empty transfer means the array ends up empty.
struct Forms {
  const char* format;
  const char* display;
  std::vector<std::string> transfer;
};

void ExpectForms(CDTPara& para, const Forms& expected) {
  EXPECT_STREQ(expected.format, para.Format(0));
  EXPECT_STREQ(expected.format, para.Format(1));  // no omit-default rule
  EXPECT_STREQ(expected.display, para.GetDisplayValue());
  // The array starts with an entry of its own, so a SetValue that appended, or that returned early
  // without clearing when there is no value, would leave "stale" behind and fail the comparison.
  CStringArray values = Texts({"stale"});
  para.SetValue(values);
  EXPECT_EQ(expected.transfer, ToVector(values));
}

TEST(CDTParaTest, FilledValueInItsThreeForms) {
  struct Case {
    int nType;
    const char* text;
    Forms forms;
  };
  // Format and display drop leading zeros while transfer keeps two digits: "2004-05-01" gives
  // "2004&5&1", "2004-5-1" and "2004-05-01". Seconds are cut, not rounded, so 23:59:58 stays
  // 23:59. A date without a time, read as a time, is midnight.
  const Case cases[] = {
      {7, "2004-05-01", {"2004&5&1", "2004-5-1", {"2004-05-01"}}},
      {7, "2004-5-1", {"2004&5&1", "2004-5-1", {"2004-05-01"}}},
      {7, "1999-12-31", {"1999&12&31", "1999-12-31", {"1999-12-31"}}},
      {7, "2004-05-01 23:59", {"2004&5&1", "2004-5-1", {"2004-05-01"}}},  // a date uses only its date
      {8, "09:05", {"9&5", "9:05", {"09:05"}}},
      {8, "9:05", {"9&5", "9:05", {"09:05"}}},
      {8, "23:59:58", {"23&59", "23:59", {"23:59"}}},
      {8, "0:00", {"0&0", "0:00", {"00:00"}}},
      {8, "2004-05-01 13:07", {"13&7", "13:07", {"13:07"}}},  // a time uses only its hour and minute
      {8, "2004-05-01", {"0&0", "0:00", {"00:00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.nType << ", " << c.text);
    auto para = MandatoryDT(c.nType);
    // Init leaves the value null, so the HasGive of 1 at the end of the loop can only come from
    // FillValue.
    para->Init();
    para->m_bModified = 1;
    EXPECT_EQ(1, para->FillValue(Texts({c.text})));
    EXPECT_EQ(1, para->m_bModified);  // left alone
    ExpectForms(*para, c.forms);
    EXPECT_EQ(1, para->HasGive());
  }
}

// The parameter array hands values over through the display form: each form
// the class writes reads back to the same value.
TEST(CDTParaTest, DisplayAndTransferFormsReadBack) {
  const struct {
    int nType;
    const char* text;
  } cases[] = {{7, "2004-05-01"}, {7, "0100-01-01"}, {7, "9999-12-31"}, {8, "09:05"}, {8, "23:59"}, {8, "00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto source = MandatoryDT(c.nType);
    // The source is filled without Init and the target after it, so a fill must work from either
    // starting state.
    ASSERT_EQ(1, source->FillValue(Texts({c.text})));
    CStringArray transfer;
    source->SetValue(transfer);
    CStringArray display = Texts({source->GetDisplayValue()});
    // Both texts must lead to the same value although they differ: for the first case the target
    // reads "2004-05-01" and then "2004-5-1". Years 100 and 9999 are the ends of the range
    // COleDateTime supports.
    for (const CStringArray* given : {&transfer, &display}) {
      auto target = MandatoryDT(c.nType);
      target->Init();
      EXPECT_EQ(1, target->FillValue(*given));
      EXPECT_STREQ(source->Format(0), target->Format(0));
      EXPECT_STREQ(source->GetDisplayValue(), target->GetDisplayValue());
    }
  }
}

// The MML form is written from the calendar fields, not through the generic
// formatter: both give the same text for every kind of value, dates near the
// ends of the valid years and around leap days, every minute of a day, and
// times that round to the next minute or the next day.
TEST(CDTParaTest, MMLFormIsWhatTheFormatterWrites) {
  std::vector<COleDateTime> values;
  const auto addDay = [&](double day) {
    // The fractions sit on both sides of a rounding step. 0.999994 of a day is 86399.48 seconds
    // and rounds to 23:59:59, while 0.999995 is 86399.57 and rounds to midnight of the next day.
    // The last two lie just below and just above half a second after noon.
    for (const double fraction : {0.0, 0.25, 0.999994, 0.999995, 0.5 + 0.4999 / 86400, 0.5 + 0.5001 / 86400}) {
      // In a negative DATE the whole part counts the days and the size of the fraction is still
      // the time of day, so the fraction has to move away from zero: 06:00 on day -2 is -2.25, not
      // -1.75.
      values.emplace_back(day + (day < 0 ? -fraction : fraction));
    }
  };
  const double first = COleDateTime(100, 1, 1, 0, 0, 0).m_dt;
  const double last = COleDateTime(9999, 12, 31, 0, 0, 0).m_dt;
  // Steps of 997 days cross the whole range in about 3,600 days, each taken with the six
  // fractions.
  for (double day = first; day <= last; day += 997) addDay(day);
  for (const int year : {100, 1600, 1899, 1900, 2000, 2004, 2100, 9999}) {
    const double start = COleDateTime(year, 1, 1, 0, 0, 0).m_dt;
    // Each year is covered from three days before 1 January into the first days of the next, so
    // both year ends and a possible 29 February are included. For the years 100 and 9999 this also
    // runs past the ends of the valid range.
    for (int day = -3; day < 370; ++day) addDay(start + day);
  }
  for (int minute = 0; minute < 24 * 60; ++minute) {
    values.emplace_back(minute / 1440.0);
    values.emplace_back(-2 - minute / 1440.0);  // before 30 December 1899
    // Half a second before the next minute; for minute 1439 it is 86399.5 seconds, half a second
    // before midnight.
    values.emplace_back((minute * 60 + 59.5) / 86400.0);
  }
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  COleDateTime outside;
  // Writing m_dt directly leaves the status untouched, so the formatter and the parameter both
  // have to find out from the number that there is no such day.
  outside.m_dt = last + 2;  // a valid status with no calendar day
  values.insert(values.end(), {invalid, null, outside});

  int compared = 0;
  for (const int nType : {7, 8}) {
    auto para = MandatoryDT(nType);
    // The "#" flag of the Microsoft runtime drops leading zeros, so the generic formatter gives
    // "2004&5&1" and "9&5" like the parameter.
    const char* const format = nType == 7 ? "%#Y&%#m&%#d" : "%#H&%#M";
    for (const COleDateTime& value : values) {
      // One parameter takes all values in turn, so a text kept from the value before would show up
      // as a mismatch.
      para->m_dtValue = value;
      const CString expected = value.Format(format);
      CString appended("X=");
      para->AppendFormat(appended, 0);
      if (para->Format(0) != expected || appended != "X=" + expected) {
        ADD_FAILURE() << "type " << nType << ", value " << value.m_dt << ": " << para->Format(0).View() << ", "
                      << appended.View() << ", expected " << expected.View();
      }
      ++compared;
    }
  }
  // Guards against a loop that ran over too few values and so proved nothing; the lists above give
  // about 88,000 comparisons over the two types.
  EXPECT_GT(compared, 20000);
}

TEST(CDTParaTest, InitLeavesNoValue) {
  for (const int nType : {7, 8}) {
    SCOPED_TRACE(nType);
    auto para = MandatoryDT(nType);
    // A usable default is supplied so that an Init which took it over would be noticed: the status
    // would be valid and the three forms would have text.
    para->m_AttributeItem.m_szDefault = nType == 7 ? "2004-05-01" : "09:05";  // not used
    para->Init();
    EXPECT_EQ(COleDateTime::null, para->m_dtValue.GetStatus());
    ExpectForms(*para, {"", "", {}});
    EXPECT_EQ(0, para->HasGive());
    // Nothing but the mandatory flag changes here: a missing value holds back only a parameter
    // that must be given.
    para->m_bMustGive = 0;
    EXPECT_EQ(1, para->HasGive());
  }
}

TEST(CDTParaTest, FillValueStates) {
  struct Case {
    const char* name;
    CStringArray values;
    int result;
    COleDateTime::DateTimeStatus status;
  };
  // An empty array means no value and gives null; an entry that cannot be read gives invalid, even
  // when it is the empty text. Both blank all three forms. Only the first entry counts, so a
  // readable second one does not rescue an unreadable first.
  const Case cases[] = {
      {"nothing given", CStringArray(), 0, COleDateTime::null},
      {"unreadable text", Texts({"soon"}), 0, COleDateTime::invalid},
      {"empty text", Texts({""}), 0, COleDateTime::invalid},
      {"no such day", Texts({"2004-02-30"}), 0, COleDateTime::invalid},
      {"first entry only", Texts({"2004-5-1", "anything"}), 1, COleDateTime::valid},
      {"unreadable first entry", Texts({"anything", "2004-5-1"}), 0, COleDateTime::invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto para = MandatoryDT(7);
    // A valid value is in place first, so the failing cases show that a failed fill discards the
    // earlier value instead of keeping it.
    ASSERT_EQ(1, para->FillValue(Texts({"1999-12-31"})));
    para->m_bModified = 1;
    EXPECT_EQ(c.result, para->FillValue(c.values));
    EXPECT_EQ(c.status, para->m_dtValue.GetStatus());
    EXPECT_EQ(1, para->m_bModified);
    // The result of the fill serves as the expected readiness too, because for a mandatory
    // parameter both depend on whether a valid value is held.
    EXPECT_EQ(c.result, para->HasGive());
    if (c.result == 0) ExpectForms(*para, {"", "", {}});
  }
  auto para = MandatoryDT(7);
  EXPECT_EQ(1, para->FillValue(Texts({"2004-5-1", "anything"})));
  ExpectForms(*para, {"2004&5&1", "2004-5-1", {"2004-05-01"}});
}

TEST(CDTParaTest, ValidityAndConstantPlayNoPartExceptInFormat) {
  auto para = MandatoryDT(7);
  ASSERT_EQ(1, para->FillValue(Texts({"2004-05-01"})));
  para->m_bConstant = 1;
  para->m_szConstValue = "2000&1&1";
  EXPECT_STREQ("2004&5&1", para->Format(0));  // its own value, not the constant text

  // Validity blanks the command text alone. The display form, the transfer form and readiness
  // still follow the stored value, so a parameter that is not valid keeps what was entered.
  para->SetValid(0);
  EXPECT_STREQ("", para->Format(0));
  EXPECT_STREQ("2004-5-1", para->GetDisplayValue());
  CStringArray values;
  para->SetValue(values);
  EXPECT_EQ((std::vector<std::string>{"2004-05-01"}), ToVector(values));
  EXPECT_EQ(1, para->HasGive());
  para->Init();
  EXPECT_EQ(0, para->HasGive());
}

TEST(CDTParaTest, OtherTypeCodesFormatNothingButShowATime) {
  // Format knows the codes 7 and 8 only, but the display and transfer forms treat every code tried
  // here as a time, so the date part of the text is lost.
  for (const int nType : {0, 3, 10}) {
    SCOPED_TRACE(nType);
    auto para = MandatoryDT(nType);
    ASSERT_EQ(1, para->FillValue(Texts({"2004-05-01 09:05"})));
    ExpectForms(*para, {"", "9:05", {"09:05"}});
  }
}

TEST(CDTParaTest, FreshParameterHoldsTheEpoch) {
  // Without Init the value is not null: a default COleDateTime is valid and holds 0.0, midnight on
  // 30 December 1899. Code that needs an empty parameter has to call Init first.
  CDTPara date;
  date.m_nParaType = 7;
  ExpectForms(date, {"1899&12&30", "1899-12-30", {"1899-12-30"}});
  CDTPara time;
  time.m_nParaType = 8;
  ExpectForms(time, {"0&0", "0:00", {"00:00"}});
  EXPECT_EQ(COleDateTime::valid, time.m_dtOriginValue.GetStatus());
  EXPECT_EQ(0.0, static_cast<DATE>(time.m_dtOriginValue));
}

// The MML form is written again from the value once anything it is written
// from has changed: the value, its status, the type code, the validity.
TEST(CDTParaTest, TheMmlFormFollowsEveryWriteBetweenTwoTexts) {
  const struct {
    const char* write;
    std::function<void(CDTPara&)> apply;
    const char* expected;
  } writes[] = {
      {"nothing", [](CDTPara&) {}, "2004&5&1"},
      {"value assigned", [](CDTPara& p) { p.m_dtValue = COleDateTime(2010, 11, 12, 13, 14, 0); }, "2010&11&12"},
      {"date set", [](CDTPara& p) { p.m_dtValue.SetDate(1999, 12, 31); }, "1999&12&31"},
      {"days written", [](CDTPara& p) { p.m_dtValue.m_dt += 1.0; }, "2004&5&2"},
      {"time of day written", [](CDTPara& p) { p.m_dtValue.m_dt += 0.5; }, "2004&5&1"},
      {"made null", [](CDTPara& p) { p.m_dtValue.SetStatus(COleDateTime::null); }, ""},
      {"made invalid", [](CDTPara& p) { p.m_dtValue.m_status = COleDateTime::invalid; }, ""},
      {"made a time", [](CDTPara& p) { p.m_nParaType = 8; }, "0&0"},
      {"made a time of day",
       [](CDTPara& p) {
         p.m_nParaType = 8;
         p.m_dtValue.m_dt += 0.75;
       },
       "18&0"},
      {"made another type", [](CDTPara& p) { p.m_nParaType = 9; }, ""},
      {"made not valid", [](CDTPara& p) { p.SetValid(0); }, ""},
      {"assigned a parameter",
       [](CDTPara& p) {
         CDTPara other;
         other.m_nParaType = 7;
         p = other;
       },
       "1899&12&30"},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.write);
    CDTPara para;
    para.m_nParaType = 7;
    ASSERT_EQ(1, para.FillValue(Texts({"2004-05-01"})));
    CString text;
    // The text is written once before the change, so that anything remembered from this call would
    // be exposed by the second one.
    para.AppendFormat(text, 0);
    ASSERT_STREQ("2004&5&1", text);
    write.apply(para);
    text.Empty();
    para.AppendFormat(text, 0);
    EXPECT_STREQ(write.expected, text);
    EXPECT_STREQ(write.expected, para.Format(0));
    // A copy, and a copy of that copy, must also follow the changed state and not the text written
    // before the change.
    const CDTPara copy(para);
    EXPECT_STREQ(write.expected, CDTPara(copy).Format(0));
  }
}

// Every way of copying carries both values and every member of the base;
// only the pointer form loads the row name afresh.
TEST(CDTParaTest, CopiesCarryBothValuesAndTheBase) {
  testhost::ScopedHostStrings strings;
  CDTPara source;
  modeltest::FillParaItem(source);
  source.m_nParaType = 7;
  ASSERT_EQ(1, source.FillValue(Texts({"2004-05-01"})));
  // The original value is given a different date from the current one, so a copy that mixed up the
  // two or carried only one would fail.
  source.m_dtOriginValue.SetDate(1999, 12, 31);

  const CDTPara constructed(source);
  CDTPara assigned;
  assigned = source;
  const std::unique_ptr<CParaItem> created(source.CreateCopy());
  // The dynamic type is checked before the cast to CDTPara below relies on it.
  ASSERT_EQ(typeid(CDTPara), ClassOf(created.get()));

  const struct {
    const char* name;
    const CDTPara& copy;
    const char* rowName;
  } copies[] = {
      {"copy constructor", constructed, "Row of the source"},
      {"assignment", assigned, "Row of the source"},
      {"CreateCopy", static_cast<const CDTPara&>(*created), testhost::kRowName},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    CDTPara expected(source);
    expected.m_szDisplayMMLName = copy.rowName;
    // The field list covers the base class only, which is why the two date values are compared
    // separately.
    modeltest::ExpectFieldsEqual<CParaItem>(modeltest::ParaItemFields(), expected, copy.copy);
    EXPECT_TRUE(copy.copy.m_dtValue == source.m_dtValue);
    EXPECT_TRUE(copy.copy.m_dtOriginValue == source.m_dtOriginValue);
  }
}

}  // namespace
