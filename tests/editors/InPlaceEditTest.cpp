// The text and number editor through the property-list host and the input
// driver: the filter, the correction while typing, what is stored at the end
// of editing, the hint tip, the widening, and the protocol's order of events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "editors/InPlaceEdit.h"
#include "model/TextPara.h"
#include "platform/testing/Testing.h"
#include "tests/support/PlatformAids.h"
#include "tests/support/PropertyListHost.h"
#include "tests/support/TestHost.h"

namespace {

using testhost::CPropertyListHost;
using testhost::EditorRequest;
using testhost::HostFonts;

// The editor with its tip in reach and a hook that runs when it is deleted.
class CProbeEdit : public CInPlaceEdit {
 public:
  // Passes the request on field by field. The factory's adjust hook has already run by then, so
  // changes a test makes to the request reach the editor through this constructor.
  explicit CProbeEdit(EditorRequest& request)
      : CInPlaceEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn, request.nFirstChar,
                     request.item, request.bCompareOrigin) {}
  ~CProbeEdit() override {
    // Runs while the derived part is being destroyed, before the base destructor. The hook must
    // therefore not expect a usable editor; it is meant for counting and for taking snapshots.
    if (s_onDelete) s_onDelete();
  }
  CTitleTip& Tip() { return m_tip; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts before handing the message on, so a key is counted whatever the base class then does
    // with it, even if it starts the end of editing.
    if (message == WM_KEYDOWN) ++m_nKeyDowns;
    return CInPlaceEdit::WindowProc(message, wParam, lParam);
  }
  int m_nKeyDowns = 0;
  // Static because the host creates the editor: a test can set the hook before an editor exists,
  // and the hook is still there while one is being destroyed.
  static std::function<void()> s_onDelete;
};
std::function<void()> CProbeEdit::s_onDelete;

// Filled by position in the tests, so the order of the fields matters: {0, 0, 50, "7", "20", ""}
// is a decimal from 0 to 50 with the value 7 and the default 20.
struct ParameterFields {
  int nType;
  int nMin;
  int nMax;
  const char* value;
  const char* defaultValue;
  const char* remark;
};

// Builds the definition first, because the parameter classes take it in their constructor, and
// then picks the class by type. The caller owns the result.
std::unique_ptr<CTextPara> MakeParameter(const ParameterFields& fields) {
  CAttributeItem definition;
  definition.m_nType = fields.nType;
  definition.m_nMin = fields.nMin;
  definition.m_nMax = fields.nMax;
  definition.m_szDefault = fields.defaultValue;
  definition.m_szRemark = fields.remark;
  definition.m_szDisplayName = "Value";
  std::unique_ptr<CTextPara> item;
  // Type 1, which the tests use for plain text, has no case of its own and ends in the default
  // branch.
  switch (fields.nType) {
    case 0:
      item = std::make_unique<CDigitPara>(definition);
      break;
    case 5:
      item = std::make_unique<CPnPara>(definition);
      break;
    case 6:
      item = std::make_unique<CHexPara>(definition);
      break;
    default:
      item = std::make_unique<CTextPara>(definition);
      break;
  }
  item->Init();
  // Set after Init, so the test's value stands whatever Init put there.
  item->m_szRealValue = fields.value;
  return item;
}

class InPlaceEditTest : public ::testing::Test {
 protected:
  // Clears the recorded beeps so that those of an earlier test are not counted in this one.
  explicit InPlaceEditTest(HostFonts fonts = HostFonts::OwnerAndList) : host(fonts) { testhost::ClearRecordedBeeps(); }
  // The hook may hold references to locals of a test body that has already returned. This body
  // runs before the members are destroyed, so an editor still open when the host goes down no
  // longer calls it.
  ~InPlaceEditTest() override { CProbeEdit::s_onDelete = nullptr; }

  // Items and host rows grow together, so the new row's index is items.size() - 1. The returned
  // reference stays valid when the vector grows, because the vector holds pointers and not the
  // parameters themselves.
  CTextPara& Add(const ParameterFields& fields) {
    items.push_back(MakeParameter(fields));
    host.AddRow(items.back().get());
    return *items.back();
  }
  // Must be called before the editor is opened, since it replaces the factory the host creates
  // editors with. The hook is copied into the factory and may change the request before the editor
  // is constructed from it.
  void UseProbe(std::function<void(EditorRequest&)> adjust = nullptr) {
    host.SetEditorFactory([adjust](EditorRequest& request) -> CWnd* {
      if (adjust) adjust(request);
      return new CProbeEdit(request);
    });
  }
  // Asks the host for the current window on each call, so it follows a reopened row to the new
  // editor. The result is null when no editor is open.
  CInPlaceEdit* Editor() const { return dynamic_cast<CInPlaceEdit*>(CWnd::FromHandlePermanent(host.EditorWindow())); }
  // Null as well when the open editor did not come from the factory set by UseProbe.
  CProbeEdit* Probe() const { return dynamic_cast<CProbeEdit*>(CWnd::FromHandlePermanent(host.EditorWindow())); }
  // Gives an empty string both for an empty editor and for no editor, so an expected "" does not
  // by itself show that an editor is open.
  CString EditorText() const {
    CString text;
    if (CWnd* editor = CWnd::FromHandlePermanent(host.EditorWindow())) editor->GetWindowText(text);
    return text;
  }
  // Looks for an exact match anywhere in the log and says nothing about order. Tests that depend
  // on the order compare the whole log instead.
  bool Logged(const CString& line) const {
    for (const CString& entry : host.Log()) {
      if (entry == line) return true;
    }
    return false;
  }

  testhost::ScopedHostStrings strings;
  // Declared before the host, and so destroyed after it: the host's rows are given raw pointers to
  // these parameters.
  std::vector<std::unique_ptr<CTextPara>> items;
  CPropertyListHost host;
  CInputDriver driver;
};

TEST_F(InPlaceEditTest, CarriesItsRunTimeClassWithCObjectAsRecordedBase) {
  Add({1, 0, 0, "x", "", ""});
  CWnd* editor = host.Open(0);
  ASSERT_NE(editor, nullptr);
  const CRuntimeClass* cls = editor->GetRuntimeClass();
  EXPECT_STREQ(cls->m_lpszClassName, "CInPlaceEdit");
  // The recorded base skips CEdit, although the cast below treats the editor as one. IsKindOf
  // follows the recorded chain, so a check against CEdit's run-time class would not succeed.
  EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CObject));
  EXPECT_TRUE(editor->IsKindOf(RUNTIME_CLASS(CInPlaceEdit)));
  EXPECT_EQ(editor->GetStyle(), 0x50000080u);
  // WidensToItsTextUpToTheListsRightEdge types exactly this many characters and expects each one
  // to be kept.
  EXPECT_EQ(static_cast<CEdit*>(editor)->GetLimitText(), 100u);
}

TEST_F(InPlaceEditTest, DecimalTextIsCorrectedWhileTypedWithinItsLimits) {
  // The field shown is the text after the last key, before editing ends; beeps is the total over
  // the whole typed text.
  struct Case {
    int nMin, nMax;
    const char* typed;
    const char* shown;
    std::size_t beeps;
  };
  // With 0 to 50 and "60", the 6 is accepted, 60 exceeds 50, and the text goes back to 6 with one
  // beep. With 10 to 99 a lone 5 has to stand, because 50 cannot be typed without passing through
  // it.
  const Case cases[] = {
      {0, 50, "60", "6", 1},      // the last accepted number comes back
      {0, 50, "0", "0", 0},       // a 0 in an empty field stays
      {0, 50, "51", "5", 1},      //
      {0, 50, "6&", "6&", 0},     // lists can be typed
      {1, 50, "0", "1", 1},       // below the lower limit with nothing accepted: the limit
      {0, 9, "1&&5", "1&&5", 0},  // only the leading number counts
      {10, 99, "5", "5", 0},      // a lower limit above 1: no correction while typing
      {0, 0, "0012", "0012", 0},  // no limits
      {1, 0, "7", "7", 0},        // no number lies within: left to the end of editing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMin << ".." << c.nMax << " typed " << c.typed);
    host.ClearLog();
    // Beeps are compared per case, so those of the previous case, including any from its end of
    // editing, must be gone before this editor opens.
    testhost::ClearRecordedBeeps();
    Add({0, c.nMin, c.nMax, "", "", ""});
    const int row = static_cast<int>(items.size()) - 1;
    driver.Click(host.ValueCellPoint(row));
    ASSERT_NE(host.EditorWindow(), nullptr);
    driver.TypeText(c.typed);
    EXPECT_EQ(EditorText(), c.shown);
    std::vector<UINT> beeps;
    // Where beeps cannot be read back, the count is not checked and the case rests on the text and
    // the caret.
    if (testhost::RecordedBeeps(&beeps)) {
      ASSERT_EQ(beeps.size(), c.beeps);
      if (c.beeps > 0) {
        EXPECT_EQ(beeps[0], 0xFFFFFFFFu);
      }
    }
    if (c.beeps > 0) {
      // The caret is at the end of the replacement.
      int start = -1, end = -1;
      ASSERT_NE(Editor(), nullptr);
      Editor()->GetSel(start, end);
      EXPECT_EQ(start, static_cast<int>(CString(c.shown).GetLength()));
      EXPECT_EQ(end, start);
    }
    // Ends this case's edit before the next row is added. For 10 to 99 with "5" this is also where
    // the range check, left out during typing, takes place.
    driver.Click(host.OutsidePoint());
  }
}

TEST_F(InPlaceEditTest, EndOfEditingStoresTheConvertedText) {
  struct Case {
    ParameterFields fields;
    const char* typed;
    const char* stored;
    int modified;
  };
  // Two steps shape the result: characters refused while typing and the conversion at the end.
  // "ab;cd" becomes "abcd" because the semicolon is never entered, while "0012" loses its zeros
  // and "1&&5" is reduced to 1. For type 5, "1F- e" keeps the 1 and the small e, but not the F,
  // the dash or the blank.
  const Case cases[] = {
      {{0, 0, 0, "", "", ""}, "0012", "12", 1},
      {{0, 0, 50, "", "", ""}, "1&2", "1", 1},
      {{0, 0, 0, "", "", ""}, "1&&5", "1", 1},
      {{0, 0, 50, "", "20", ""}, "20", "20", 0},  // the default itself is not given
      {{1, 0, 0, "", "", ""}, "ab;cd", "abcd", 1},
      {{1, 0, 0, "", "", ""}, " a b ", " a b ", 1},  // text is stored exactly as typed
      {{5, 0, 0, "", "", ""}, "*12#AB", "*12#AB", 1},
      {{5, 0, 0, "", "", ""}, "1F- e", "1e", 1},
      {{6, 0, 0, "", "", ""}, "FF-;x", "FF-x", 1},
      {{0, 0, 0, "", "", ""}, "-1 a2", "12", 1},  // no sign, no blank, no letter in a decimal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.fields.nType << " typed " << c.typed);
    CTextPara& item = Add(c.fields);
    const int row = static_cast<int>(items.size()) - 1;
    host.ClearLog();
    driver.Click(host.ValueCellPoint(row));
    driver.TypeText(c.typed);
    driver.Click(host.OutsidePoint());
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(item.m_szRealValue, c.stored);
    EXPECT_EQ(item.m_bModified, c.modified);
    ASSERT_FALSE(host.Notifications().empty());
    // The owner and the row are given the display value, which is compared with the parameter's
    // own answer and not with the stored text.
    EXPECT_EQ(host.Notifications().back().text, item.GetDisplayValue());
    EXPECT_EQ(host.Rows()[row].value, item.GetDisplayValue());
  }
}

TEST_F(InPlaceEditTest, PastedTextIsCutAtTheFirstSemicolon) {
  CTextPara& item = Add({1, 0, 0, "old", "", ""});
  driver.Click(host.ValueCellPoint(0));
  // Pasting does not pass the character filter: the semicolon that typing would refuse appears in
  // the editor, and the text is cut only when it is stored. Typed, the same text would give
  // "abcd"; pasted, it gives "ab".
  testhost::PutTextOnClipboard("ab;cd");
  driver.TapKey('V', kControl);
  EXPECT_EQ(EditorText(), "ab;cd");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(item.m_szRealValue, "ab");
  EXPECT_EQ(host.Rows()[0].value, "ab");
}

TEST_F(InPlaceEditTest, ANumberOutsideTheLimitsIsRejectedAndTheRowReopened) {
  struct Case {
    int nMin, nMax;
    const char* typed;
    const char* message;
  };
  // With 20 to 10 even 15 is rejected, since no number is both at least 20 and at most 10. None of
  // these limits is corrected during typing, so the text reaches the end-of-edit check as typed.
  const Case cases[] = {
      {10, 99, "5", "message WM_INPLACE_SHOWMSG text=Range: 10 to 99 kind=0"},
      {20, 10, "15", "message WM_INPLACE_SHOWMSG text=Range: 20 to 10 kind=0"},  // lower above upper
      {20, 10, "0", "message WM_INPLACE_SHOWMSG text=Range: 20 to 10 kind=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMin << ".." << c.nMax << " typed " << c.typed);
    CTextPara& item = Add({0, c.nMin, c.nMax, "", "", ""});
    item.m_bModified = 0;
    const int row = static_cast<int>(items.size()) - 1;
    driver.Click(host.ValueCellPoint(row));
    driver.TypeText(c.typed);
    EXPECT_EQ(EditorText(), c.typed);
    // Cleared after typing, so the comparison below covers just the events that Enter causes.
    host.ClearLog();
    driver.TapKey(VK_RETURN);
    EXPECT_EQ(item.m_szRealValue, "");
    EXPECT_EQ(item.m_bModified, 0);
    CString notified, rejected;
    notified.Format("owner WM_NOTIFY row=%d text=", row);
    rejected.Format("list WM_INPLACE_REJECTED row=%d", row);
    // The owner is notified even though nothing was stored, and the rejection reaches the list
    // last. Enter itself is not passed on to the list, unlike Escape, Tab and Down.
    const std::vector<CString> expected = {c.message, notified, "list WM_INPLACE_TIPHIDDEN", rejected};
    EXPECT_EQ(host.Log(), expected);
    // The host reopened the row: a new editor has the focus.
    ASSERT_NE(host.EditorWindow(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, host.EditorWindow());
    // Escape skips the range check. Leaving the reopened editor any other way would test its text
    // again.
    driver.TapKey(VK_ESCAPE);
    EXPECT_EQ(host.EditorWindow(), nullptr);
  }
}

TEST_F(InPlaceEditTest, OpeningOnANumberOutsideTheLimitsNeverBlanksIt) {
  // The live correction clamps it with a beep; leaving stores the limit.
  CTextPara& clamped = Add({0, 0, 50, "70", "", ""});
  driver.Click(host.ValueCellPoint(0));
  EXPECT_EQ(EditorText(), "50");
  std::vector<UINT> beeps;
  if (testhost::RecordedBeeps(&beeps)) {
    EXPECT_EQ(beeps.size(), 1u);
  }
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(clamped.m_szRealValue, "50");
  EXPECT_EQ(host.Rows()[0].value, "50");

  // Without the live correction the end-of-edit check rejects it and the
  // value stays.
  CTextPara& kept = Add({0, 10, 20, "70", "", ""});
  testhost::ClearRecordedBeeps();
  host.ClearLog();
  driver.Click(host.ValueCellPoint(1));
  // The lower limit of 10 turns off the live correction, so 70 is shown unchanged and without a
  // beep.
  EXPECT_EQ(EditorText(), "70");
  if (testhost::RecordedBeeps(&beeps)) {
    EXPECT_TRUE(beeps.empty());
  }
  driver.TapKey(VK_RETURN);
  EXPECT_EQ(kept.m_szRealValue, "70");
  EXPECT_TRUE(Logged("message WM_INPLACE_SHOWMSG text=Range: 10 to 20 kind=0"));
  EXPECT_TRUE(Logged("list WM_INPLACE_REJECTED row=1"));
  driver.TapKey(VK_ESCAPE);
  EXPECT_EQ(kept.m_szRealValue, "70");

  // The replace list still rewrites the value shown.
  CTextPara& replaced = Add({0, 0, 50, "a", "", "Replace[a=5,b=99]"});
  driver.Click(host.ValueCellPoint(2));
  EXPECT_EQ(EditorText(), "5");
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(replaced.m_szRealValue, "5");
}

TEST_F(InPlaceEditTest, ReplaceListValueLeavesOutTheRangeCheckThatGetReplaceValueApplies) {
  CTextPara& item = Add({0, 1, 10, "", "", "Replace[a=20,b=5]"});
  struct Case {
    const char* key;
    const char* listOnly;
    const char* withRange;
  };
  // For "a" the list gives 20, which is above 10, so the call with the range check returns an
  // empty text. "11" has no entry and stays 11 in the first call, but is also emptied by the
  // second.
  const Case cases[] = {{"a", "20", ""}, {"b", "5", "5"}, {"11", "11", ""}, {"7", "7", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Both results start out as the key, so a key without an entry has a defined value to compare
    // even if the call leaves its argument alone.
    CString listOnly = c.key;
    item.GetReplaceListValue(c.key, listOnly);
    EXPECT_EQ(listOnly, c.listOnly);
    CString withRange = c.key;
    item.GetReplaceValue(c.key, withRange);
    EXPECT_EQ(withRange, c.withRange);
  }
}

TEST_F(InPlaceEditTest, AnEmptiedDecimalIsStoredEmptyWithTheGivenFlagRule) {
  struct Case {
    int bCompareOrigin;
    const char* origin;
    int modified;
  };
  // Without comparison the flag ends at 0 whatever the origin is. With it, the stored empty text
  // is measured against the origin: "7" differs and gives 1, "" is equal and gives 0.
  const Case cases[] = {{0, "", 0}, {0, "7", 0}, {1, "7", 1}, {1, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "compare " << c.bCompareOrigin << " origin " << c.origin);
    CTextPara& item = Add({0, 0, 50, "7", "", ""});
    item.m_szOriginValue = c.origin;
    // Starts the flag at the opposite of the expected value, so the check fails if the end of
    // editing does not write it.
    item.m_bModified = 1 - c.modified;
    // Has to come before the click, because the editor receives this setting when it is
    // constructed.
    host.SetCompareOrigin(c.bCompareOrigin);
    driver.Click(host.ValueCellPoint(static_cast<int>(items.size()) - 1));
    driver.TapKey(VK_BACK);
    EXPECT_EQ(EditorText(), "");
    driver.Click(host.OutsidePoint());
    EXPECT_EQ(item.m_szRealValue, "");
    EXPECT_EQ(item.m_bModified, c.modified);
  }
}

TEST_F(InPlaceEditTest, EscapeStoresNothingButStillNotifiesWithTheOldValue) {
  CTextPara& item = Add({1, 0, 0, "old", "", ""});
  driver.Click(host.ValueCellPoint(0));
  driver.TypeText("new");
  host.ClearLog();
  driver.TapKey(VK_ESCAPE);
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_EQ(item.m_szRealValue, "old");
  EXPECT_EQ(item.m_bModified, 0);
  // The key goes to the list before the owner is notified, and the notification carries the old
  // value and not the typed "new". There is no range message and no rejection.
  const std::vector<CString> expected = {"list WM_KEYDOWN key=27", "owner WM_NOTIFY row=0 text=old",
                                         "list WM_INPLACE_TIPHIDDEN"};
  EXPECT_EQ(host.Log(), expected);
}

TEST_F(InPlaceEditTest, AStartCharacterOfEnterOrEscapeEndsTheEditAtOnce) {
  struct Case {
    UINT nFirstChar;
    const char* stored;
  };
  // The replace list shows "new" for "old"; Enter stores what is shown.
  const Case cases[] = {{VK_RETURN, "new"}, {VK_ESCAPE, "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFirstChar);
    CTextPara& item = Add({1, 0, 50, "old", "", "Replace[old=new]"});
    host.ClearLog();
    host.Open(static_cast<int>(items.size()) - 1, c.nFirstChar);
    // The editor's WM_CLOSE is posted, not sent, so the window goes away only once the queue has
    // been processed.
    driver.Pump();
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(item.m_szRealValue, c.stored);
    // Just the notification is logged. Neither a key nor WM_INPLACE_TIPHIDDEN reaches the list,
    // unlike an Escape pressed in an open editor.
    ASSERT_EQ(host.Log().size(), 1u);
    EXPECT_EQ(host.Log()[0].Left(15), "owner WM_NOTIFY");
  }
}

TEST_F(InPlaceEditTest, AStartCharacterReplacesTheSelectedTextWhenItPassesTheFilter) {
  struct Case {
    int nType;
    UINT nFirstChar;
    const char* shown;
  };
  // A refused character leaves the old text whole: ';' and the control character 1 do not replace
  // "old", and 'x' does not replace "12" in a decimal. An accepted one replaces the entire value,
  // as '4' does with "12".
  const Case cases[] = {{1, 'x', "x"}, {1, ';', "old"}, {1, 1, "old"}, {0, '4', "4"}, {0, 'x', "12"}, {5, 'B', "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.nType << " char " << c.nFirstChar);
    Add({c.nType, 0, 0, c.nType == 1 ? "old" : "12", "", ""});
    host.Open(static_cast<int>(items.size()) - 1, c.nFirstChar);
    EXPECT_EQ(EditorText(), c.shown);
    driver.TapKey(VK_ESCAPE);
  }
}

TEST_F(InPlaceEditTest, RemoveLeadingZerosRewritesTheControlsText) {
  struct Case {
    const char* text;
    const char* result;
  };
  const Case cases[] = {{"000", ""}, {"0", "0"}, {"0042", "42"}, {"007", "7"}, {"-007", "-007"}, {"0x", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A plain text parameter, so that texts such as "-007" reach the control unchanged and the
    // call under test is what alters them.
    Add({1, 0, 0, c.text, "", ""});
    auto* editor = dynamic_cast<CInPlaceEdit*>(host.Open(static_cast<int>(items.size()) - 1));
    ASSERT_NE(editor, nullptr);
    editor->RemoveLeadingZeros();
    EXPECT_EQ(EditorText(), c.result);
    driver.TapKey(VK_ESCAPE);
  }
}

TEST_F(InPlaceEditTest, LeavingStoresTheValueWhereverTheFocusGoes) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    const char* forwarded;
  };
  // A null third field means the first log entry is not checked. For Tab and Down the list must
  // see the key before any other event of the ending.
  const Case cases[] = {
      {"click elsewhere", [&] { driver.Click(host.OutsidePoint()); }, nullptr},
      {"another application", [&] { driver.MoveFocusToOtherApplication(); }, nullptr},
      {"Tab", [&] { driver.TapKey(VK_TAB); }, "list WM_KEYDOWN key=9"},
      {"Down", [&] { driver.TapKey(VK_DOWN); }, "list WM_KEYDOWN key=40"},
      {"Enter", [&] { driver.TapKey(VK_RETURN); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextPara& item = Add({1, 0, 0, "", "", ""});
    const int row = static_cast<int>(items.size()) - 1;
    host.Open(row);
    host.ClearLog();
    driver.TypeText("v");
    c.leave();
    EXPECT_EQ(host.EditorWindow(), nullptr);
    EXPECT_EQ(item.m_szRealValue, "v");
    EXPECT_EQ(host.Rows()[row].value, "v");
    if (c.forwarded != nullptr) {
      ASSERT_FALSE(host.Log().empty());
      EXPECT_EQ(host.Log()[0], c.forwarded);
    }
    // Brings the focus back from wherever the case sent it, for instance another application, so
    // the next editor opens from the same state.
    host.ListWindow()->SetFocus();
  }
}

TEST_F(InPlaceEditTest, TabIsLeftToTheHostsWindowsByPreTranslation) {
  Add({1, 0, 0, "", "", ""});
  UseProbe();
  host.Open(0);
  CProbeEdit* editor = Probe();
  ASSERT_NE(editor, nullptr);
  struct Case {
    UINT key;
    BOOL claimed;
  };
  const Case cases[] = {{VK_TAB, FALSE}, {VK_LEFT, TRUE}, {VK_RIGHT, TRUE}, {VK_DELETE, TRUE}, {'A', FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    editor->m_nKeyDowns = 0;
    // The message is built by hand and never queued, so a key-down that the probe counts can only
    // have been dispatched by PreTranslateMessage itself.
    MSG msg{};
    msg.hwnd = editor->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = c.key;
    EXPECT_EQ(editor->PreTranslateMessage(&msg), c.claimed);
    // A claimed key is dispatched to the editor at once; others are not.
    EXPECT_EQ(editor->m_nKeyDowns, c.claimed ? 1 : 0);
  }
}

TEST_F(InPlaceEditTest, TheNotificationDescribesTheListRowAndTheStoredValue) {
  CTextPara& item = Add({1, 0, 0, "old", "", ""});
  // Column 3 is deliberately different from the sub-item 1 expected below: the notification does
  // not repeat the column the editor was built with.
  UseProbe([](EditorRequest& request) { request.nColumn = 3; });
  driver.Click(host.ValueCellPoint(0));
  driver.TypeText("fresh");
  driver.Click(host.OutsidePoint());
  ASSERT_EQ(host.Notifications().size(), 1u);
  const testhost::EndEditNotification& n = host.Notifications()[0];
  EXPECT_EQ(n.wParam, static_cast<WPARAM>(CPropertyListHost::kListID));
  EXPECT_EQ(n.hwndFrom, host.ListWindow()->m_hWnd);
  EXPECT_EQ(n.idFrom, CPropertyListHost::kEditorID);
  EXPECT_EQ(n.code, static_cast<UINT>(LVN_ENDLABELEDIT));
  EXPECT_EQ(n.mask, 5u);
  EXPECT_EQ(n.iItem, 0);
  EXPECT_EQ(n.iSubItem, 1);
  EXPECT_EQ(n.text, "fresh");
  // The length of "fresh" without a terminating zero.
  EXPECT_EQ(n.cchTextMax, 5);
  EXPECT_TRUE(n.editorAlive);
  EXPECT_EQ(item.m_szRealValue, "fresh");
}

class InPlaceEditFontTest : public InPlaceEditTest, public ::testing::WithParamInterface<HostFonts> {
 protected:
  // GetParam is static in GoogleTest, so it can be used here before the parameter base has been
  // constructed.
  InPlaceEditFontTest() : InPlaceEditTest(GetParam()) {}
};

TEST_P(InPlaceEditFontTest, TakesTheOwnersFontElseTheListsElseKeepsItsOwn) {
  Add({1, 0, 0, "x", "", ""});
  CWnd* editor = host.Open(0);
  ASSERT_NE(editor, nullptr);
  CFont* source = GetParam() == HostFonts::OwnerAndList ? host.OwnerWindow()->GetFont()
                  : GetParam() == HostFonts::ListOnly   ? host.ListWindow()->GetFont()
                                                        : nullptr;
  CFont* font = editor->GetFont();
  if (source == nullptr) {
    // Without a source no font is set on the control, and GetFont reports that as null.
    EXPECT_EQ(font, nullptr);
  } else {
    ASSERT_NE(font, nullptr);
    // A copy of its own, made from the source's description.
    EXPECT_NE(font->m_hObject, source->m_hObject);
    LOGFONT expected{}, actual{};
    source->GetLogFont(&expected);
    font->GetLogFont(&actual);
    EXPECT_EQ(actual.lfHeight, expected.lfHeight);
    EXPECT_STREQ(actual.lfFaceName, expected.lfFaceName);
  }
  driver.TapKey(VK_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(HostFonts, InPlaceEditFontTest,
                         ::testing::Values(HostFonts::OwnerAndList, HostFonts::ListOnly, HostFonts::None));

TEST_F(InPlaceEditTest, WidensToItsTextUpToTheListsRightEdge) {
  Add({1, 0, 0, "", "", ""});
  // The editor starts 100 pixels wide, from 150 to 250, which is where the 100 and the 250 in the
  // loop come from.
  UseProbe([](EditorRequest& request) { request.rect = CRect(150, 0, 250, 20); });
  driver.Click(host.ValueCellPoint(0));
  CWnd* editor = Probe();
  ASSERT_NE(editor, nullptr);
  CClientDC dc(host.ListWindow());
  // The expected widths are measured in the list's font. The previous font is put back before the
  // device context is released.
  CFont* previous = dc.SelectObject(host.ListWindow()->GetFont());
  const auto rectInList = [&] {
    CRect rect;
    editor->GetWindowRect(&rect);
    host.ListWindow()->ScreenToClient(&rect);
    return rect;
  };
  CString typed;
  bool widened = false;
  for (int i = 0; i < 100; ++i) {
    const CString before = typed;
    typed += static_cast<char>('a' + i % 26);
    driver.TypeText(CString(typed.Right(1)));
    // The text before the character decides, with 5 pixels to spare.
    const int wanted = dc.GetTextExtent(before).cx + 5;
    const CRect rect = rectInList();
    EXPECT_EQ(rect.left, 150);
    EXPECT_EQ(rect.Height(), 20);
    // Up to the starting width nothing moves; the editor is not shrunk to fit a short text.
    if (wanted > 100) {
      widened = true;
      EXPECT_EQ(rect.right, std::min(150 + wanted, 500)) << i;
    } else {
      EXPECT_EQ(rect.right, 250) << i;
    }
  }
  dc.SelectObject(previous);
  EXPECT_TRUE(widened);
  EXPECT_EQ(rectInList().right, 500);
  EXPECT_EQ(EditorText().GetLength(), 100);
}

TEST_F(InPlaceEditTest, TheHintTipShowsTheLimitsDefaultAndFormatUnderTheCell) {
  // The tip joins range, default and format with blanks. The format is the part of the remark
  // between "FORMAT:" and the closing bracket, here "nn".
  Add({0, 0, 50, "7", "20", "FORMAT:nn]"});
  UseProbe();
  driver.Click(host.ValueCellPoint(0));
  CProbeEdit* editor = Probe();
  ASSERT_NE(editor, nullptr);
  CTitleTip& tip = editor->Tip();
  ASSERT_NE(tip.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(tip.IsWindowVisible());
  EXPECT_EQ(tip.m_strTitle, "Range: 0 to 50 Default: 20 nn");
  // Below the cell, slightly indented: the display rectangle starts at the
  // editor's client point (10, h + 10), one pixel left and two down.
  CRect client;
  editor->GetClientRect(&client);
  CPoint origin(10, client.Height() + 10);
  editor->ClientToScreen(&origin);
  CRect tipRect;
  tip.GetWindowRect(&tipRect);
  // The final 3 to the left here and 1 upward in the next check are how far the tip's window
  // extends beyond its display rectangle.
  EXPECT_EQ(tipRect.left, origin.x - 1 - 3);
  EXPECT_EQ(tipRect.top, origin.y + 2 - 1);
  // The focus stays with the editor.
  EXPECT_EQ(CWnd::GetFocus(), editor);

  // Copied because the tip is a member of the editor and is gone once the click below has ended
  // the edit.
  const HWND tipWindow = tip.GetSafeHwnd();
  host.ClearLog();
  driver.Click(host.OutsidePoint());
  EXPECT_FALSE(::IsWindow(tipWindow));
  EXPECT_TRUE(Logged("list WM_INPLACE_TIPHIDDEN"));
}

TEST_F(InPlaceEditTest, NoHintTextsShowNoTip) {
  Add({1, 0, 0, "x", "", ""});
  UseProbe();
  driver.Click(host.ValueCellPoint(0));
  ASSERT_NE(Probe(), nullptr);
  // Limits of 0 and 0 count as none, and default and remark are empty, so there is nothing to
  // show.
  EXPECT_FALSE(Probe()->Tip().IsWindowVisible());
  driver.TapKey(VK_ESCAPE);
}

TEST_F(InPlaceEditTest, EndingRunsInTheProtocolsOrderAndDeletesTheEditorLast) {
  Add({0, 10, 99, "", "", ""});
  UseProbe();
  driver.Click(host.ValueCellPoint(0));
  const HWND editor = host.EditorWindow();
  ASSERT_NE(editor, nullptr);
  // 5 is below 10, so the ending takes the rejection path and produces the range message and
  // WM_INPLACE_REJECTED along with the usual events.
  driver.TypeText("5");

  CMessageSpy spy;
  spy.OnlyMessages(
      {WM_NOTIFY, WM_INPLACE_REJECTED, WM_INPLACE_TIPHIDDEN, WM_INPLACE_SHOWMSG, WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
  // Only the first editor's window is watched, so messages to the reopened editor do not enter the
  // recorded order.
  spy.Watch(editor);
  spy.Watch(host.ListWindow()->m_hWnd);
  spy.Watch(host.OwnerWindow()->m_hWnd);
  spy.Watch(host.MessageWindow()->m_hWnd);
  std::size_t recordedAtDeletion = 0;
  int deletions = 0;
  CProbeEdit::s_onDelete = [&] {
    // Keeps the number of messages recorded at the first deletion. It is compared with the final
    // number below: equal means that nothing followed the deletion.
    if (deletions++ == 0) recordedAtDeletion = spy.Messages().size();
  };
  driver.Click(host.OutsidePoint());
  EXPECT_EQ(deletions, 1);

  std::vector<UINT> order;
  for (const CSpiedMessage& message : spy.Messages()) order.push_back(message.message);
  const std::vector<UINT> expected = {WM_INPLACE_SHOWMSG, WM_NOTIFY,  WM_INPLACE_TIPHIDDEN, WM_INPLACE_REJECTED,
                                      WM_CLOSE,           WM_DESTROY, WM_NCDESTROY};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(recordedAtDeletion, spy.Messages().size());
  for (const CSpiedMessage& message : spy.Messages()) {
    // The range message and the notification are sent, so they are handled before the ending goes
    // on. These three are queued and arrive later, with the rejection ahead of the close.
    const bool posted = message.message == WM_INPLACE_TIPHIDDEN || message.message == WM_INPLACE_REJECTED ||
                        message.message == WM_CLOSE;
    EXPECT_EQ(message.bPosted != FALSE, posted) << AfxMessageName(message.message);
  }
  // The reopened editor has the row now.
  EXPECT_NE(host.EditorWindow(), nullptr);
  EXPECT_NE(host.EditorWindow(), editor);
}

TEST_F(InPlaceEditTest, AFailedCreationSendsNothingAndTheHostDeletesTheEditor) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the fault switches do not reach the system's window creation yet";
#else
  CTextPara& item = Add({0, 0, 50, "7", "20", ""});
  UseProbe();
  int deletions = 0;
  CProbeEdit::s_onDelete = [&] { ++deletions; };
  CMessageSpy spy;
  spy.Watch(host.MessageWindow()->m_hWnd, TRUE);
  // Makes one creation of an "Edit" window fail, so the editor object exists but never gets a
  // window.
  AfxFailWindowCreation(1, "Edit");
  driver.Click(host.ValueCellPoint(0));
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_TRUE(host.Log().empty());
  EXPECT_TRUE(host.Notifications().empty());
  EXPECT_EQ(item.m_szRealValue, "7");
  EXPECT_TRUE(AfxGetBeeps().empty());
  for (const CSpiedMessage& message : spy.Messages()) {
    EXPECT_NE(message.message, WM_NOTIFY);
    // An edit control reports to its parent through WM_COMMAND, so even one such message would
    // show that a control had existed.
    EXPECT_NE(message.message, WM_COMMAND) << "the control was never made";
  }
#endif
}

TEST_F(InPlaceEditTest, AFailedTipClassRegistrationMakesConstructionThrow) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  GTEST_SKIP() << "the fault switches do not reach the system's class registration yet";
#else
  CTextPara& item = Add({1, 0, 0, "7", "", ""});
  // An editor from an earlier test may already have registered the tip's class. Forgetting the
  // classes forces a new registration, which the next line then makes fail.
  AfxResetWindowClasses();
  AfxFailClassRegistration(1);
  bool thrown = false;
  try {
    host.Open(0);
  } catch (CResourceException* pException) {
    thrown = true;
    // MFC exceptions are thrown as pointers, and the handler that ends them must release them with
    // Delete.
    pException->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(host.EditorWindow(), nullptr);
  EXPECT_TRUE(host.Log().empty());
  EXPECT_EQ(item.m_szRealValue, "7");
  // The next editor registers the class and opens.
  EXPECT_NE(host.Open(0), nullptr);
  driver.TapKey(VK_ESCAPE);
#endif
}

}  // namespace
