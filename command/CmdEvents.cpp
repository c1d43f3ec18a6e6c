// The services of a command that follow relations declared in its
// parameters' definitions: the semantic copy, in which a decimal parameter
// whose default is a rule such as "Equal to CELLID" takes the value of an
// earlier parameter of that name, and the registration of the parameters'
// event subscriptions with the host.
#include <string_view>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/HostWindow.h"
#include "model/TextPara.h"

namespace {

constexpr std::string_view kEqualRule = "Equal";
constexpr std::string_view kRuleTarget = "to ";

// The name that a rule refers to: what follows the first "to " after the
// rule's first five characters, trimmed.
std::string_view ReferencedName(std::string_view rule) {
  std::string_view rest = rule.substr(kEqualRule.size());
  const std::size_t to = rest.find(kRuleTarget);
  if (to != std::string_view::npos) rest = rest.substr(to + kRuleTarget.size());
  return AfxTrimmedView(rest);
}

// Whether the copy of the array holds an item for this source item.
bool IsCopied(const CParaItem* item) { return item != nullptr && CParaItemArray::SelectsClass(item->m_nParaType); }

}  // namespace

CCmd CCmd::CopyBySemantics() {
  CCmd copy(*this);
  // The copy leaves out source items that have no class, so the source and
  // the copy are walked side by side.
  int copied = 0;
  for (int source = 0; source < m_aParas.GetSize(); ++source) {
    if (!IsCopied(m_aParas.GetAt(source))) continue;
    CParaItem* target = copy.m_aParas.GetAt(copied++);
    if (target == nullptr || target->m_bModified == 1 || target->m_nParaType != MML_TYPE_DECIMAL) continue;
    const CString& rule = target->m_AttributeItem.m_szDefault;
    if (rule.View().find(kEqualRule) == std::string_view::npos) continue;
    // Only a text-family object holds the values that the rule copies; a
    // host may have assigned a decimal record to another kind of object.
    CTextPara* targetText = dynamic_cast<CTextPara*>(target);
    if (targetText == nullptr) continue;
    const CString name(ReferencedName(rule.View()));

    // Values come from the source, so rules do not chain.
    for (int earlier = 0; earlier < source; ++earlier) {
      CParaItem* candidate = m_aParas.GetAt(earlier);
      if (candidate == nullptr || candidate->m_nParaType != MML_TYPE_DECIMAL) continue;
      if (candidate->m_AttributeItem.m_szDisplayName.CompareNoCase(name) != 0) continue;
      const CTextPara* candidateText = dynamic_cast<const CTextPara*>(candidate);
      if (candidateText == nullptr || candidate->Format(0).IsEmpty()) continue;
      targetText->m_szRealValue = candidateText->m_szRealValue;
      targetText->m_szOriginValue = candidateText->m_szOriginValue;
      break;
    }
  }
  return copy;
}

void CCmd::RegisterEvent() {
  if (m_aParas.GetSize() == 0) return;
  CWnd* child = GetActiveHostChild();
  if (child == nullptr) return;
  CArray<SEventStruct, SEventStruct> events;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || item->GetEventSubscribe().IsEmpty() || !item->m_szEventID.IsEmpty()) continue;
    SEventStruct event;
    event.m_pParaItem = item;
    if (item->ParseEventSubscribe(event)) events.Add(event);
  }
  // The array lives until the host has handled the message; the host copies
  // what it keeps.
  if (events.GetSize() > 0) child->SendMessage(WM_PARA_REGISTEREVENT, 0, reinterpret_cast<LPARAM>(&events));
}

void CCmd::UnRegisterEvent() {
  if (m_aParas.GetSize() == 0) return;
  CWnd* child = GetActiveHostChild();
  if (child == nullptr) return;
  CStringArray ids;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || item->m_szEventID.IsEmpty()) continue;
    ids.Add(item->m_szEventID);
    item->m_szEventID.Empty();
  }
  // The ids are already withdrawn from the parameters when the host sees them.
  if (ids.GetSize() > 0) child->SendMessage(WM_PARA_UNREGISTEREVENT, 0, reinterpret_cast<LPARAM>(&ids));
}
