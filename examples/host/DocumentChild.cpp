// The document window's answers to messages 2529, 2530 and 2531.
#include "examples/host/DocumentChild.h"

#include <cstdio>

BEGIN_MESSAGE_MAP(CDocumentChild, CMDIChildWnd)
ON_MESSAGE(WM_PARA_REGISTEREVENT, OnRegisterEvent)
ON_MESSAGE(WM_PARA_UNREGISTEREVENT, OnUnregisterEvent)
ON_MESSAGE(WM_PARA_GETENUMDATA, OnGetEnumData)
END_MESSAGE_MAP()

void CDocumentChild::SetEventItems(const CString& eventID, const std::vector<CString>& items) {
  m_items[eventID] = items;
}

// wParam 0; lParam: CArray<SEventStruct, SEventStruct>*, one element per
// subscribed parameter. The array lives only during the send.
LRESULT CDocumentChild::OnRegisterEvent(WPARAM, LPARAM lParam) {
  const auto* events = reinterpret_cast<const CArray<SEventStruct, SEventStruct>*>(lParam);
  for (int i = 0; i < events->GetSize(); ++i) {
    const CParaItem* parameter = events->GetAt(i).m_pParaItem;
    std::printf("document: 2529 register event %s for %s\n", static_cast<LPCTSTR>(parameter->m_szEventID),
                static_cast<LPCTSTR>(parameter->GetMMLName()));
  }
  return 0;
}

// wParam 0; lParam: CStringArray* of the event ids withdrawn.
LRESULT CDocumentChild::OnUnregisterEvent(WPARAM, LPARAM lParam) {
  const auto* ids = reinterpret_cast<const CStringArray*>(lParam);
  for (int i = 0; i < ids->GetSize(); ++i) {
    std::printf("document: 2530 withdraw event %s\n", static_cast<LPCTSTR>(ids->GetAt(i)));
  }
  return 0;
}

// wParam: CString* event id; lParam: CMapStringToOb*, MML name to the
// CStringArray* that takes the item names. Non-zero when filled.
LRESULT CDocumentChild::OnGetEnumData(WPARAM wParam, LPARAM lParam) {
  const CString& eventID = *reinterpret_cast<const CString*>(wParam);
  auto* request = reinterpret_cast<CMapStringToOb*>(lParam);
  const auto found = m_items.find(eventID);
  if (found == m_items.end()) return 0;
  for (POSITION position = request->GetStartPosition(); position != nullptr;) {
    CString mmlName;
    CObject* object = nullptr;
    request->GetNextAssoc(position, mmlName, object);
    auto* names = static_cast<CStringArray*>(object);
    names->RemoveAll();
    for (const CString& item : found->second) names->Add(item);
    std::printf("document: 2531 items of %s for %s: %d\n", static_cast<LPCTSTR>(eventID), static_cast<LPCTSTR>(mmlName),
                names->GetSize());
  }
  return 1;
}
