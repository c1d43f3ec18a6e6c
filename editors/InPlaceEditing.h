// The in-place editing protocol that every editor keeps: the windows an
// editor talks to, the owner's font, the pre-translation of keys, the
// forwarded navigation keys, the end-edit notification and the posted close.
//
// Each editor derives from the control it wraps, so the protocol is a set of
// functions that the editors call from their own handlers, not a base class.
// An editor still writes its own two-line PostNcDestroy (base handling, then
// `delete this`), since only the editor knows its own type.
#pragma once

#include "platform/afx.h"

class CParaItem;

namespace InPlaceEditing {

// The list window is the editor's parent, the owner window the list's
// parent, and the message window the owner's parent; null where one is
// missing.
CWnd* ListWindow(const CWnd& editor);
CWnd* OwnerWindow(const CWnd& editor);
CWnd* MessageWindow(const CWnd& editor);

// Gives the editor a copy of the owner window's font, or of the list
// window's when the owner has none, created into font. Without a font whose
// description can be read the control keeps its default font.
void SetParentFont(CWnd& editor, CFont& font);

// What the shared pre-translation decided for a message.
enum class KeyTranslation {
  NotHandled,   // Tab: return 0 without the base class's pre-translation
  Handled,      // dispatched to its target at once: return 1
  ToBaseClass,  // every other message: the base class's pre-translation
};
// Tab is left to the host's windows; Left, Delete, Right, Enter, Escape and
// any key with Control held are translated and dispatched at once, so that
// host accelerators and dialog keys never see them.
KeyTranslation TranslateKey(MSG* pMsg);
// An editor's PreTranslateMessage: what TranslateKey decided, as the result
// to return, with baseClass() giving the base class's pre-translation.
template <class BaseClass>
BOOL PreTranslateKey(MSG* pMsg, BaseClass baseClass) {
  switch (TranslateKey(pMsg)) {
    case KeyTranslation::NotHandled:
      return FALSE;
    case KeyTranslation::Handled:
      return TRUE;
    case KeyTranslation::ToBaseClass:
      break;
  }
  return baseClass();
}

// Up, Down, Tab and Escape: the keys that the editors hand to the list.
bool IsNavigationKey(UINT nChar);
// Sends the key-down to the list window, then gives the list the focus,
// which ends the edit.
void ForwardNavigationKey(CWnd& editor, UINT nChar, UINT nFlags);
// Gives the list window the focus, which ends the edit.
void FocusList(CWnd& editor);

// Sends the owner window the end-edit notification: row nRow, sub-item 1,
// the parameter's display value read now, after the store.
void NotifyOwner(CWnd& editor, CParaItem& item, int nRow);
// The last steps of every end of editing: the font object's platform font
// is deleted and the editor posts itself its close request.
void Close(CWnd& editor, CFont& font);

// Creates the editor's control by calling create, which answers whether
// the control was made. A control whose creation fails after its first
// messages (a window of its own that cannot be made) is destroyed inside
// its Create, and its PostNcDestroy runs there; the editor's creator still
// holds the object and deletes it, so DeleteEditor leaves it alone then.
template <class Create>
BOOL CreateControl(const CWnd& editor, Create create);
// The end of an editor's PostNcDestroy: the editor deletes itself, except
// while its creation is in progress.
void DeleteEditor(CWnd* pEditor);

// Marks the editor as being created for its lifetime.
class CreationScope {
 public:
  explicit CreationScope(const CWnd& editor);
  ~CreationScope();
  CreationScope(const CreationScope&) = delete;
  CreationScope& operator=(const CreationScope&) = delete;

 private:
  const CWnd* m_pOuter;
};

template <class Create>
BOOL CreateControl(const CWnd& editor, Create create) {
  const CreationScope creating(editor);
  return create();
}

}  // namespace InPlaceEditing
