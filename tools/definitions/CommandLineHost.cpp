// The host's side of the library's contract: strings and windows.
#include "tools/definitions/CommandLineHost.h"

#include "host/HostContract.h"

namespace mmlkit_tool {

BEGIN_MESSAGE_MAP(CEventAnsweringChild, CMDIChildWnd)
ON_MESSAGE(WM_PARA_REGISTEREVENT, OnRegisterEvent)
ON_MESSAGE(WM_PARA_UNREGISTEREVENT, OnUnregisterEvent)
ON_MESSAGE(WM_PARA_GETENUMDATA, OnGetEnumData)
END_MESSAGE_MAP()

// lParam: the subscriptions registered by this call; the array lives only
// while the message is handled.
LRESULT CEventAnsweringChild::OnRegisterEvent(WPARAM /*wParam*/, LPARAM lParam) {
  const auto* subscriptions = reinterpret_cast<const CArray<SEventStruct, SEventStruct>*>(lParam);
  if (subscriptions == nullptr) return 0;
  for (int i = 0; i < subscriptions->GetSize(); ++i) {
    const CParaItem* parameter = subscriptions->GetAt(i).m_pParaItem;
    if (parameter != nullptr) m_registered.push_back(parameter->m_szEventID);
  }
  return 0;
}

// lParam: the event ids being withdrawn.
LRESULT CEventAnsweringChild::OnUnregisterEvent(WPARAM /*wParam*/, LPARAM lParam) {
  const auto* ids = reinterpret_cast<const CStringArray*>(lParam);
  if (ids == nullptr) return 0;
  for (int i = 0; i < ids->GetSize(); ++i) m_withdrawn.push_back(ids->GetAt(i));
  return 0;
}

// wParam: the event id; lParam: MML name to the array that takes the items.
// Non-zero when the file has items for the event.
LRESULT CEventAnsweringChild::OnGetEnumData(WPARAM wParam, LPARAM lParam) {
  const auto* id = reinterpret_cast<const CString*>(wParam);
  auto* answers = reinterpret_cast<CMapStringToOb*>(lParam);
  if (id == nullptr || answers == nullptr) return 0;
  const auto event = m_events.find(id->Str());
  if (event == m_events.end()) return 0;
  POSITION position = answers->GetStartPosition();
  while (position != nullptr) {
    CString name;
    CObject* object = nullptr;
    answers->GetNextAssoc(position, name, object);
    auto* items = dynamic_cast<CStringArray*>(object);
    if (items != nullptr) items->Copy(event->second);
  }
  return 1;
}

void CHostFrame::PostNcDestroy() {
  *m_pDeleted = true;
  CMDIFrameWnd::PostNcDestroy();
}

void CEventAnsweringChild::PostNcDestroy() {
  *m_pDeleted = true;
  CMDIChildWnd::PostNcDestroy();
}

ShownCommand::ShownCommand(CCmd& command) : m_command(command) {
  m_command.RegisterEvent();
  // Registered parameters ask the host for their items, as they do when a
  // host opens their list.
  for (int i = 0; i < m_command.GetParaCount(); ++i) {
    CParaItem* parameter = m_command.GetParaArray().GetAt(i);
    if (parameter != nullptr && !parameter->m_szEventID.IsEmpty()) parameter->FillEventSubscribeData();
  }
}

ShownCommand::~ShownCommand() { m_command.UnRegisterEvent(); }

CommandLineHost::CommandLineHost(const DefinitionFile& definition) : m_definition(definition), m_application("mmlkit") {
  AfxSetHostStringTable(m_definition.strings);
  m_frame = new CHostFrame(&m_frameDeleted);
  if (!m_frame->Create(nullptr, "mmlkit")) {
    if (!m_frameDeleted) delete m_frame;
    m_frame = nullptr;
    return;
  }
  m_application.m_pMainWnd = m_frame;
  m_child = new CEventAnsweringChild(m_definition.events, &m_childDeleted);
  if (!m_child->Create(nullptr, "definitions", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                       m_frame)) {
    if (!m_childDeleted) delete m_child;
    m_child = nullptr;
  }
}

CommandLineHost::~CommandLineHost() {
  // Destroying the frame destroys its child; both delete themselves.
  if (m_frame != nullptr && !m_frameDeleted) m_frame->DestroyWindow();
  m_application.m_pMainWnd = nullptr;
  AfxSetHostStringTable(CStringTable());
}

}  // namespace mmlkit_tool
