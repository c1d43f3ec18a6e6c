// The window tree snapshot.

#include "platform/testing/WindowSnapshot.h"

#ifdef MMLKIT_SYSTEM_WINDOW_API
#include <vector>

#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/Win32.h"

namespace {

// The limit of an edit control that was never given one.
const LRESULT kDefaultEditLimit = 30000;

CString ClassOf(HWND hWnd) {
  char name[256] = "";
  GetClassName(hWnd, name, sizeof name);
  return name;
}

CString TextOf(HWND hWnd) {
  const int length = GetWindowTextLength(hWnd);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowText(hWnd, buffer.data(), length + 1);
  return buffer.data();
}

// An item's text from a list through its own text-length and text messages.
CString ItemText(HWND hWnd, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessage(hWnd, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return CString();
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(hWnd, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  return buffer.data();
}

// Appends " name=value" unless the value is the control's default, which
// a snapshot leaves out.
void AppendUnlessDefault(CString& text, LPCTSTR name, LRESULT value, LRESULT defaultValue) {
  if (value == defaultValue) return;
  CString part;
  part.Format(" %s=%ld", name, static_cast<long>(value));
  text += part;
}

void DescribeEdit(HWND hWnd, CString& text) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessage(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  CString part;
  part.Format(" sel=%u-%u", static_cast<UINT>(start), static_cast<UINT>(end));
  text += part;
  AppendUnlessDefault(text, "limit", SendMessage(hWnd, EM_GETLIMITTEXT, 0, 0), kDefaultEditLimit);
  // A single-line edit control answers with its first visible character.
  AppendUnlessDefault(text, "scroll", SendMessage(hWnd, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

void DescribeListBox(HWND hWnd, CString& text) {
  AppendUnlessDefault(text, "sel", SendMessage(hWnd, LB_GETCURSEL, 0, 0), LB_ERR);
  AppendUnlessDefault(text, "top", SendMessage(hWnd, LB_GETTOPINDEX, 0, 0), 0);
  AppendUnlessDefault(text, "extent", SendMessage(hWnd, LB_GETHORIZONTALEXTENT, 0, 0), 0);
  // The system's list box keeps no check boxes: a check list keeps them in
  // its object.
  const CCheckListBox* checks = dynamic_cast<const CCheckListBox*>(CWnd::FromHandlePermanent(hWnd));
  if (checks != nullptr && checks->GetCheckStyle() == 0) checks = nullptr;
  text += " items:";
  const int count = static_cast<int>(SendMessage(hWnd, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    text += i == 0 ? " " : ", ";
    if (checks != nullptr) {
      const int check = checks->GetCheck(i);
      text += check == 1 ? "[x] " : check == 2 ? "[-] " : "[ ] ";
    }
    text += "\"" + ItemText(hWnd, LB_GETTEXTLEN, LB_GETTEXT, i) + "\"";
    if (checks != nullptr && !checks->IsEnabled(i)) text += " (disabled)";
  }
}

void DescribeComboBox(HWND hWnd, CString& text) {
  const int selection = static_cast<int>(SendMessage(hWnd, CB_GETCURSEL, 0, 0));
  const int count = static_cast<int>(SendMessage(hWnd, CB_GETCOUNT, 0, 0));
  text += " entries=[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    if (i == selection) text += "*";
    text += "\"" + ItemText(hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, i) + "\"";
  }
  text += "]";
  if (SendMessage(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0) text += " dropped";
}

void DescribeAddress(HWND hWnd, CString& text) {
  if (SendMessage(hWnd, IPM_ISBLANK, 0, 0) != 0) {
    text += " blank";
    return;
  }
  DWORD address = 0;
  SendMessage(hWnd, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
  CString part;
  part.Format(" address=%u.%u.%u.%u", static_cast<UINT>(FIRST_IPADDRESS(address)),
              static_cast<UINT>(SECOND_IPADDRESS(address)), static_cast<UINT>(THIRD_IPADDRESS(address)),
              static_cast<UINT>(FOURTH_IPADDRESS(address)));
  text += part;
}

void DescribePicker(HWND hWnd, DWORD style, CString& text) {
  SYSTEMTIME time{};
  if (SendMessage(hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) {
    text += " no-date";
    return;
  }
  if ((style & DTS_SHOWNONE) != 0) text += " [x]";
  CString part;
  part.Format(" time=%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
              time.wSecond);
  text += part;
}

void Describe(HWND hWnd, int depth, CString& out) {
  if (!IsWindow(hWnd)) return;
  const CString className = ClassOf(hWnd);
  const DWORD style = static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLong(hWnd, GWL_EXSTYLE));
  CString line(' ', 2 * depth);
  line += className + " \"" + TextOf(hWnd) + "\"";
  CString part;
  if ((style & WS_CHILD) != 0) {
    part.Format(" id=%u", static_cast<UINT>(GetDlgCtrlID(hWnd)));
    line += part;
  }
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  if ((style & WS_CHILD) != 0) MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<POINT*>(&rect), 2);
  part.Format(" (%d,%d)-(%d,%d) style=0x%08X", static_cast<int>(rect.left), static_cast<int>(rect.top),
              static_cast<int>(rect.right), static_cast<int>(rect.bottom), static_cast<UINT>(style));
  line += part;
  if (exStyle != 0) {
    part.Format(" ex=0x%08X", static_cast<UINT>(exStyle));
    line += part;
  }
  line += IsWindowVisible(hWnd) ? " visible" : " hidden";
  if ((style & WS_DISABLED) != 0) line += " disabled";
  if (GetFocus() == hWnd) line += " focus";
  if (GetActiveWindow() == hWnd) line += " active";
  if (className.CompareNoCase(WC_EDIT) == 0) {
    DescribeEdit(hWnd, line);
  } else if (className.CompareNoCase(WC_LISTBOX) == 0 || className.CompareNoCase("ComboLBox") == 0) {
    DescribeListBox(hWnd, line);
  } else if (className.CompareNoCase(WC_COMBOBOX) == 0) {
    DescribeComboBox(hWnd, line);
  } else if (className.CompareNoCase(WC_IPADDRESS) == 0) {
    DescribeAddress(hWnd, line);
  } else if (className.CompareNoCase(DATETIMEPICK_CLASS) == 0) {
    DescribePicker(hWnd, style, line);
  } else if (className.CompareNoCase("MDIClient") == 0 && SendMessage(hWnd, WM_MDIGETACTIVE, 0, 0) != 0) {
    line += " active-child";
  }
  out += line + "\n";
  std::vector<HWND> children;
  for (HWND child = GetWindow(hWnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  for (HWND child : children) Describe(child, depth + 1, out);
}

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
  return TRUE;
}

}  // namespace

// The system draws for itself and records nothing: a window without state
// of its own shows no paint here.
CString AFXAPI AfxSnapshotWindowTree(HWND hWndRoot) {
  CString out;
  if (hWndRoot != nullptr) {
    Describe(hWndRoot, 0, out);
    return out;
  }
  // The thread's own top-level windows, in z-order as the system lists
  // them, but for the hidden ones that the system's input method makes for
  // the thread.
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND hWnd : windows) {
    if (!IsWindowVisible(hWnd) && ClassOf(hWnd).CompareNoCase("IME") == 0) continue;
    Describe(hWnd, 0, out);
  }
  return out;
}

#else

#include "platform/headless/Focus.h"
#include "platform/headless/Gdi.h"
#include "platform/headless/Window.h"
#include "platform/headless/WindowTable.h"

namespace {

// A text in double quotes on one line: line breaks are written as \n.
CString Quoted(const CString& text) {
  CString quoted = text;
  // The pair goes first: replacing the lone line feed before it would leave a stray carriage
  // return in the text.
  quoted.Replace("\r\n", "\\n");
  quoted.Replace("\n", "\\n");
  return "\"" + quoted + "\"";
}

// Appends the window's line to out and then calls itself for the children one level deeper, so a
// parent's line comes before its whole subtree. A handle that is not in the window table adds
// nothing.
void Describe(HWND hWnd, int depth, CString& out) {
  const CWindowState* state = AfxLookUpWindow(hWnd);
  if (state == nullptr) return;
  CString line(' ', 2 * depth);
  line += state->pClass->className;
  line += " \"" + state->text + "\"";
  CString part;
  // The identifier is shown for child windows only, so a top-level line has no id part.
  if ((state->style & WS_CHILD) != 0) {
    part.Format(" id=%u", static_cast<UINT>(state->id));
    line += part;
  }
  part.Format(" (%d,%d)-(%d,%d) style=0x%08X", static_cast<int>(state->rectWindow.left),
              static_cast<int>(state->rectWindow.top), static_cast<int>(state->rectWindow.right),
              static_cast<int>(state->rectWindow.bottom), static_cast<UINT>(state->style));
  line += part;
  if (state->exStyle != 0) {
    part.Format(" ex=0x%08X", static_cast<UINT>(state->exStyle));
    line += part;
  }
  line += IsWindowVisible(hWnd) ? " visible" : " hidden";
  if ((state->style & WS_DISABLED) != 0) line += " disabled";
  if (GetFocus() == hWnd) line += " focus";
  if (GetActiveWindow() == hWnd) line += " active";
  if (state->extra != nullptr) {
    // Adds to the same line, so it has to run before the line is ended and appended to out.
    state->extra->DescribeState(line);
  } else {
    // A window without state of its own shows what its last paint wrote.
    const std::vector<CString> painted = AfxGetPaintedTexts(hWnd);
    // The first text brings the label and the others a comma: two texts give painted="a","b", and
    // none adds nothing.
    for (std::size_t i = 0; i < painted.size(); ++i) line += (i == 0 ? " painted=" : ",") + Quoted(painted[i]);
  }
  out += line + "\n";
  // The loop runs over a copy of the list and so does not depend on the window's state while the
  // subtrees are described.
  const std::vector<HWND> children = state->children;
  for (HWND child : children) Describe(child, depth + 1, out);
}

}  // namespace

CString AFXAPI AfxSnapshotWindowTree(HWND hWndRoot) {
  CString out;
  if (hWndRoot != nullptr) {
    Describe(hWndRoot, 0, out);
    return out;
  }
  const std::vector<HWND> windows = AfxTopLevelWindows();
  for (HWND hWnd : windows) Describe(hWnd, 0, out);
  return out;
}

#endif
