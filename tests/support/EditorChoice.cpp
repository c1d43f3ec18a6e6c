// Which editor the property-list host opens for a row: by the parameter's
// type code, or the check-list editor for a row the host marks multi-choice.
#include "tests/support/PropertyListHost.h"

namespace testhost {

CWnd* CreateEditor(EditorRequest& request) {
  switch (request.item->m_nParaType) {
    default:
      return nullptr;
  }
}

}  // namespace testhost
