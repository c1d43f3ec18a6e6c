// The process's clipboard text.
#include "platform/headless/Clipboard.h"

namespace {

// Keeps one text for the process, with a flag that tells a copied empty text from no text at all.
// Every function reaches it through TheClipboard, which creates it on first use.
struct Clipboard {
  CString text;
  bool hasText = false;
};

Clipboard& TheClipboard() {
  static Clipboard clipboard;
  return clipboard;
}

}  // namespace

BOOL WINAPI IsClipboardFormatAvailable(UINT format) { return format == CF_TEXT && TheClipboard().hasText; }

void AFXAPI AfxSetClipboardText(LPCTSTR lpszText) {
  Clipboard& clipboard = TheClipboard();
  clipboard.text = lpszText;
  clipboard.hasText = true;
}

BOOL AFXAPI AfxGetClipboardText(CString& rText) {
  const Clipboard& clipboard = TheClipboard();
  rText = clipboard.hasText ? clipboard.text : CString();
  return clipboard.hasText ? TRUE : FALSE;
}

// Assigning a new record drops the text and the flag together.
void AFXAPI AfxEmptyClipboard() { TheClipboard() = Clipboard(); }
