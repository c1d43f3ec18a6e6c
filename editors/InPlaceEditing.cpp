// The in-place editing protocol shared by every editor.
#include "editors/InPlaceEditing.h"

#include "model/ParaItem.h"

namespace InPlaceEditing {

namespace {

// The editor whose control is being created; the user-interface thread
// creates one at a time, but a creation may start another.
const CWnd* g_pCreating = nullptr;

}  // namespace

CWnd* ListWindow(const CWnd& editor) { return editor.GetParent(); }

CWnd* OwnerWindow(const CWnd& editor) {
  CWnd* pList = ListWindow(editor);
  return pList != nullptr ? pList->GetParent() : nullptr;
}

CWnd* MessageWindow(const CWnd& editor) {
  CWnd* pOwner = OwnerWindow(editor);
  return pOwner != nullptr ? pOwner->GetParent() : nullptr;
}

// The control uses the handle in font without copying it, so font has to be a member of the
// editor, not a local of the caller.
void SetParentFont(CWnd& editor, CFont& font) {
  CFont* pSource = nullptr;
  if (CWnd* pOwner = OwnerWindow(editor)) pSource = pOwner->GetFont();
  if (pSource == nullptr) {
    if (CWnd* pList = ListWindow(editor)) pSource = pList->GetFont();
  }
  if (pSource == nullptr) return;
  LOGFONT logFont{};
  if (pSource->GetLogFont(&logFont) == 0) return;
  // CreateFontIndirect attaches a new handle, so one left from an earlier call must be released
  // first.
  font.DeleteObject();
  if (!font.CreateFontIndirect(&logFont)) return;
  editor.SetFont(&font, TRUE);
}

KeyTranslation TranslateKey(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN) return KeyTranslation::ToBaseClass;
  const WPARAM key = pMsg->wParam;
  if (key == VK_TAB) return KeyTranslation::NotHandled;
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  // TranslateMessage posts the matching WM_CHAR, which is how Enter and Escape also reach a text
  // editor's OnChar. Up and Down are not in this set and take the base class's route.
  if (key == VK_LEFT || key == VK_DELETE || key == VK_RIGHT || key == VK_RETURN || key == VK_ESCAPE || control) {
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return KeyTranslation::Handled;
  }
  return KeyTranslation::ToBaseClass;
}

bool IsNavigationKey(UINT nChar) { return nChar == VK_UP || nChar == VK_DOWN || nChar == VK_TAB || nChar == VK_ESCAPE; }

void ForwardNavigationKey(CWnd& editor, UINT nChar, UINT nFlags) {
  CWnd* pList = ListWindow(editor);
  if (pList == nullptr) return;
  // Sent, not posted: the list has finished with the key before the focus moves and the editor
  // stores its value.
  pList->SendMessage(WM_KEYDOWN, nChar, static_cast<LPARAM>(nFlags));
  // The list may have moved or ended the edit; the focus change ends it
  // through the editor's focus-loss handler.
  if (::IsWindow(pList->m_hWnd)) pList->SetFocus();
}

void FocusList(CWnd& editor) {
  if (CWnd* pList = ListWindow(editor)) pList->SetFocus();
}

void NotifyOwner(CWnd& editor, CParaItem& item, int nRow) {
  CWnd* pList = ListWindow(editor);
  CWnd* pOwner = OwnerWindow(editor);
  if (pList == nullptr || pOwner == nullptr) return;
  CString text = item.GetDisplayValue();
  LV_DISPINFO dispinfo{};
  dispinfo.hdr.hwndFrom = pList->m_hWnd;
  dispinfo.hdr.idFrom = static_cast<UINT_PTR>(editor.GetDlgCtrlID());
  dispinfo.hdr.code = LVN_ENDLABELEDIT;
  dispinfo.item.mask = LVIF_TEXT | LVIF_PARAM;
  dispinfo.item.iItem = nRow;
  dispinfo.item.iSubItem = 1;
  dispinfo.item.pszText = text.GetBuffer(text.GetLength());
  dispinfo.item.cchTextMax = text.GetLength();
  // The text buffer and the structure are locals, valid only until this synchronous send returns.
  // The header names the list as sender, while idFrom carries the editor's control ID.
  pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(pList->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&dispinfo));
  text.ReleaseBuffer();
}

void Close(CWnd& editor, CFont& font) {
  font.DeleteObject();
  // Posted because callers are still inside the editor's own handlers: destroying the window leads
  // through PostNcDestroy to DeleteEditor, which frees the object.
  editor.PostMessage(WM_CLOSE, 0, 0);
}

// Scopes nest like a stack: if creating A starts B, the mark goes from A to B, back to A, then to
// null.
CreationScope::CreationScope(const CWnd& editor) : m_pOuter(g_pCreating) { g_pCreating = &editor; }

CreationScope::~CreationScope() { g_pCreating = m_pOuter; }

void DeleteEditor(CWnd* pEditor) {
  // Deleting through the base pointer works because CWnd's destructor is virtual.
  if (g_pCreating != pEditor) delete pEditor;
}

}  // namespace InPlaceEditing
