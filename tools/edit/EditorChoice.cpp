// Which editor the property-list host opens for a row: by the parameter's
// type code, or the check-list editor for a row the host marks multi-choice.
#include "editors/InPlaceEdit.h"
#include "editors/InPlaceIPEdit.h"
#include "editors/InPlaceList.h"
#include "editors/InplaceCheck.h"
#include "editors/InplaceDTEdit.h"
#include "tools/edit/PropertyListHost.h"

namespace mmlkit_tool {

namespace {

CWnd* NewCheckEditor(EditorRequest& request) {
  return new CInplaceCheck(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                           static_cast<int>(request.nFirstChar), request.item, request.bCompareOrigin);
}

}  // namespace

CWnd* CreateEditor(EditorRequest& request) {
  switch (request.item->m_nParaType) {
    case MML_TYPE_ENUM:
      if (request.editor == RowEditor::CheckList) return NewCheckEditor(request);
      return new CInPlaceList(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                              request.nFirstChar, request.item, request.bCompareOrigin);
    case MML_TYPE_BIT:
      return NewCheckEditor(request);
    case MML_TYPE_DATE:
    case MML_TYPE_TIME:
      return new CInplaceDTEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                                request.nFirstChar, request.item);
    case MML_TYPE_IP:
      return new CInPlaceIPEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                                request.nFirstChar, request.item, request.bCompareOrigin);
    case MML_TYPE_DECIMAL:
    case MML_TYPE_TEXT:
    case MML_TYPE_PN:
    case MML_TYPE_HEX:
    default:
      // Decimal, text, Pn, hexadecimal and every other type: the text editor.
      return new CInPlaceEdit(request.list, request.rect, request.nID, request.nRow, request.nColumn,
                              request.nFirstChar, request.item, request.bCompareOrigin);
  }
}

}  // namespace mmlkit_tool
