// Measuring a list control's entries in its own font.
#include "editors/EntryExtent.h"

#include <algorithm>

namespace InPlaceEditing {

// The answer is also 0 when the control gives no device context or no entry has text.
long WidestEntryExtent(CWnd& control, int nCount, const std::function<void(int, CString&)>& entryText) {
  CDC* pDC = control.GetDC();
  if (pDC == nullptr) return 0;
  CFont* pFont = control.GetFont();
  if (pFont == nullptr) {
    control.ReleaseDC(pDC);
    return 0;
  }
  // The context measures in its selected font, so this precedes both measurements.
  CFont* pPrevious = pDC->SelectObject(pFont);
  TEXTMETRIC metrics{};
  pDC->GetTextMetrics(&metrics);
  long widest = 0;
  CString text;
  for (int i = 0; i < nCount; ++i) {
    entryText(i, text);
    // An empty entry would otherwise count the padding as width.
    if (text.IsEmpty()) continue;
    const long extent = pDC->GetTextExtent(text).cx + metrics.tmMaxCharWidth + metrics.tmExternalLeading;
    widest = std::max(widest, extent);
  }
  // The previous font goes back before the context is released.
  pDC->SelectObject(pPrevious);
  control.ReleaseDC(pDC);
  return widest;
}

}  // namespace InPlaceEditing
