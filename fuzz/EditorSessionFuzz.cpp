// A person at the property list: arbitrary keys, typed text, clicks on the
// rows' value cells and elsewhere, focus moving to another application and
// the clock going on, with every kind of editor opened in turn. After each
// session: every editor that opened sent exactly one end-edit notification
// and was destroyed (and deleted: a leak is reported by the sanitizer), and
// every parameter holds a value its editor could have stored.
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "editors/IPAddressText.h"
#include "fuzz/FuzzInput.h"
#include "mmlkit.h"
#include "platform/testing/Testing.h"
#include "tools/edit/PropertyListHost.h"

namespace {

using mmlkit_tool::CPropertyListHost;
using mmlkit_tool::EditorRequest;
using mmlkit_tool::RowEditor;

const UINT kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,    VK_DOWN, VK_HOME,   VK_END,    VK_BACK, VK_DELETE,
                      VK_TAB,  VK_SPACE, VK_PRIOR, VK_NEXT, VK_RETURN, VK_ESCAPE, VK_F2,   VK_INSERT};

CAttributeItem Definition(int type, const char* name) {
  CAttributeItem def;
  def.m_nType = type;
  def.m_szDisplayName = name;
  return def;
}

void AddItems(CAttributeItem& def, std::initializer_list<const char*> names, std::initializer_list<DWORD> defaults) {
  for (const char* name : names) {
    def.m_aEnumName.Add(CString(name));
    def.m_aEnumValue.Add(CString(name));
  }
  for (DWORD state : defaults) def.m_aEnumDefault.Add(state);
}

// The parameters of the session, one of each kind an editor edits.
struct Parameters {
  Parameters()
      : live(Limited(0, 50)),
        checked(Limited(10, 99)),
        text(Definition(1, "Name")),
        pn(Definition(5, "Number")),
        hex(Definition(6, "Mask")),
        date(Definition(7, "Day")),
        time(Definition(8, "Time")),
        address(Definition(9, "Address")),
        band(Enumeration(3, {1, 0, 0})),
        services(Enumeration(3, {0, 0})),
        bits(Enumeration(4, {1, 0, 2})) {
    for (CParaItem* item : All()) item->Init();
  }
  static CAttributeItem Limited(int nMin, int nMax) {
    CAttributeItem def = Definition(0, "Decimal");
    def.m_nMin = nMin;
    def.m_nMax = nMax;
    def.m_szRemark = "FORMAT:digits]";
    return def;
  }
  // Shorter default lists than items, as hosts write them.
  static CAttributeItem Enumeration(int type, std::initializer_list<DWORD> defaults) {
    CAttributeItem def = Definition(type, "Choice");
    AddItems(def, {"One", "Two", "Three"}, defaults);
    return def;
  }
  std::vector<CParaItem*> All() {
    return {&live, &checked, &text, &pn, &hex, &date, &time, &address, &band, &services, &bits};
  }

  CDigitPara live, checked;
  CTextPara text;
  CPnPara pn;
  CHexPara hex;
  CDTPara date, time;
  CIPPara address;
  CListPara band, services;
  CBitPara bits;
};

void Fail() { std::abort(); }

// What the text editor can store for a decimal: empty or a number written
// plainly, within the limits when it was accepted.
void CheckDecimal(const CDigitPara& item, int nMin, int nMax) {
  const CString& value = item.m_szRealValue;
  if (value.IsEmpty()) return;
  for (int i = 0; i < value.GetLength(); ++i) {
    if (value[i] < '0' || value[i] > '9') Fail();
  }
  const int number = atoi(value);
  if (number < nMin || number > nMax) Fail();
}

void CheckStates(const CListPara& item, DWORD highest, bool single) {
  int selected = 0;
  for (int i = 0; i < item.m_arrRealValue.GetSize(); ++i) {
    const DWORD state = item.m_arrRealValue.GetAt(i);
    if (state > highest) Fail();
    if (state == 1) ++selected;
  }
  if (single && selected > 1) Fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CStringTable strings;
  strings[IDS_LIMIT_PATTERN] = "Range %d to %d";
  strings[IDS_DEFAULT_PATTERN] = "Default %s";
  strings[IDS_REPLACE_KEYWORD] = "Replace";
  AfxSetHostStringTable(strings);
  {
    Parameters parameters;
    CPropertyListHost host;
    for (CParaItem* item : parameters.All()) {
      host.AddRow(item, item == &parameters.services ? RowEditor::CheckList : RowEditor::ByType);
    }
    int opened = 0;
    std::set<HWND> editors;
    host.SetEditorFactory([&](EditorRequest& request) {
      CWnd* editor = mmlkit_tool::CreateEditor(request);
      if (editor != nullptr && editor->m_hWnd != nullptr) {
        ++opened;
        editors.insert(editor->m_hWnd);
      }
      return editor;
    });

    CInputDriver driver;
    CFuzzInput input(data, size);
    const int rows = static_cast<int>(host.Rows().size());
    while (!input.Empty()) {
      const auto action = input.Number<std::uint8_t>();
      const auto argument = input.Number<std::uint8_t>();
      switch (action % 8) {
        case 0:
        case 1: {
          const char text[2] = {static_cast<char>(0x20 + argument % 0x5F), '\0'};
          driver.TypeText(text);
          break;
        }
        case 2:
        case 3:
          driver.TapKey(kKeys[argument % 16], (argument >> 4) & (kShift | kControl));
          break;
        case 4:
          driver.AdvanceClock(600);
          driver.Click(host.ValueCellPoint(argument % rows));
          break;
        case 5:
          driver.Click(host.OutsidePoint());
          break;
        case 6:
          driver.MoveFocusToOtherApplication();
          break;
        default:
          driver.AdvanceClock(argument);
          break;
      }
    }
    // Ends the edit in progress, and any that a rejection reopened.
    for (int i = 0; i < 3 && host.EditorWindow() != nullptr; ++i) driver.MoveFocusToOtherApplication();
    AfxPumpMessages();

    if (host.EditorWindow() != nullptr) Fail();
    for (HWND editor : editors) {
      if (::IsWindow(editor)) Fail();
    }
    if (static_cast<int>(host.Notifications().size()) != opened) Fail();
    CheckDecimal(parameters.live, 0, 50);
    CheckDecimal(parameters.checked, 10, 99);
    // Typed characters are filtered, pasted ones (Shift+Insert) are not:
    // the text editor only cuts what it stores at the first ';'.
    for (const CTextPara* text : {static_cast<CTextPara*>(&parameters.text), static_cast<CTextPara*>(&parameters.pn),
                                  static_cast<CTextPara*>(&parameters.hex)}) {
      if (text->m_szRealValue.Find(';') >= 0) Fail();
    }
    const CString address = parameters.address.m_szRealValue;
    if (!address.IsEmpty() && IPAddressText::FormatAddress(IPAddressText::ParseAddress(address)) != address) Fail();
    CheckStates(parameters.band, 1, true);
    CheckStates(parameters.services, 1, false);
    CheckStates(parameters.bits, 2, false);
  }
  AfxSetHostStringTable(CStringTable());
  AfxResetPlatform();
  return 0;
}
