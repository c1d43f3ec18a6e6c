// The text forms of a command: the MML command text from the parameters'
// own values, from a caller's map or around a caller's parameter list, the
// key strings with display values, and the restriction texts.
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "command/Cmd.h"
#include "host/HostContract.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/MmlValue.h"
#include "model/TextPara.h"

namespace {

// Room reserved per parameter for its value, beyond its name and the
// delimiters: most MML values are shorter, and a longer text grows the
// buffer geometrically, so that writing a command allocates once or twice.
constexpr int kTypicalValueLength = 16;
// Room reserved beyond the length of the command's last text, for values
// that have grown since.
constexpr int kGrownValueRoom = 2 * kTypicalValueLength;

// Every command text is written into one buffer: each written parameter's
// name, "=" and value go in place, and the value replacement rewrites the
// value where it stands, so that no text is made per parameter.
class TextWriter {
 public:
  // With last, the command's last text, room for that text again.
  explicit TextWriter(const CCmd& cmd, const CString* last = nullptr) {
    int length = 0;
    if (last != nullptr) {
      length = last->GetLength() + kGrownValueRoom;
    } else {
      // Room for every parameter, written or not: counting is cheaper than
      // asking each one whether it is written.
      length = cmd.m_szCmdName.GetLength() + 2;
      for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
        const CParaItem* item = cmd.m_aParas.GetAt(i);
        if (item != nullptr) length += item->GetMMLName().GetLength() + 2 + kTypicalValueLength;
      }
    }
    m_text.Reserve(length);
    m_text.Append(cmd.m_szCmdName.View());
    m_text += ':';
  }

  // Starts the item of item; its value is appended to Text() next.
  void BeginItem(const CParaItem& item) {
    m_itemStart = m_text.GetLength();
    if (m_written) m_text += ',';
    m_nameStart = m_text.GetLength();
    m_text.Append(item.GetMMLName().View());
    m_text += '=';
    m_valueStart = m_text.GetLength();
  }
  CString& Text() { return m_text; }
  // The value of the item that EndItem kept last.
  std::string_view Value() const { return m_text.View().substr(static_cast<std::size_t>(m_valueStart)); }
  // Replaces the value, then keeps the item when its value is not empty;
  // returns whether it was kept.
  bool EndItem(CParaItem& item) {
    item.ReplaceTrailingValue(m_text, m_valueStart);
    return KeepItem();
  }
  // EndItem with the replace list that known last read for the item.
  bool EndItem(CParaItem& item, CReplaceList* known) {
    if (known == nullptr) return EndItem(item);
    item.ReplaceTrailingValue(m_text, m_valueStart, *known);
    return KeepItem();
  }
  // Where the item that EndItem kept last starts, and its length.
  int ItemOffset() const { return m_nameStart; }
  int ItemLength() const { return m_text.GetLength() - m_nameStart; }
  // Where the next item will start.
  int NextItemOffset() const { return m_text.GetLength() + (m_written ? 1 : 0); }
  // Appends items written before, which are one or more items joined.
  void AppendItems(std::string_view items) {
    if (m_written) m_text += ',';
    m_text.Append(items);
    m_written = true;
  }
  CString Finish() {
    m_text += ';';
    return std::move(m_text);
  }

 private:
  bool KeepItem() {
    if (m_text.GetLength() == m_valueStart) {
      m_text.Delete(m_itemStart, m_valueStart - m_itemStart);
      return false;
    }
    m_written = true;
    return true;
  }

  CString m_text;
  int m_itemStart = 0;
  int m_nameStart = 0;
  int m_valueStart = 0;
  bool m_written = false;
};

}  // namespace

// Inline, since readiness asks these of every parameter.
inline bool CCmd::KnownTexts::Piece::NumbersMatch(const CParaItem& item) const {
  if (cls != &typeid(item) || type != item.m_nParaType || valid != item.m_bValid || constant != item.m_bConstant) {
    return false;
  }
  // Only a decimal has its value checked against the limits.
  if (type == 0 && (minimum != item.m_AttributeItem.m_nMin || maximum != item.m_AttributeItem.m_nMax)) return false;
  if (kind == Kind::Text) {
    return detail == item.m_bNoQuote && Holds(value, static_cast<const CTextPara&>(item).m_szRealValue);
  }
  if (kind == Kind::Date) {
    const COleDateTime& date = static_cast<const CDTPara&>(item).m_dtValue;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &date.m_dt, sizeof(bits));
    return first == bits && detail == date.GetStatus();
  }
  const CListPara& list = static_cast<const CListPara&>(item);
  return first == list.m_arrRealValue.GetChangeStamp() &&
         second == list.m_AttributeItem.m_aEnumValue.GetChangeStamp() &&
         detail == (list.m_AttributeItem.m_szEventSubscribe.IsEmpty() ? 0 : 1);
}

inline bool CCmd::KnownTexts::Piece::EmptiesHeld(const CParaItem& item, const char* empty) const {
  // Most parameters have no remark, and only that is empty.
  if (emptyTexts == kRemark) return static_cast<LPCTSTR>(item.m_szRemark) == empty;
  return emptyTexts == 0 || (((emptyTexts & kName) == 0 || static_cast<LPCTSTR>(item.m_szMMLName) == empty) &&
                             ((emptyTexts & kRemark) == 0 || static_cast<LPCTSTR>(item.m_szRemark) == empty) &&
                             ((emptyTexts & kConstValue) == 0 || static_cast<LPCTSTR>(item.m_szConstValue) == empty));
}

inline bool CCmd::KnownTexts::Piece::Matches(const CParaItem& item, Held held) const {
  if (!NumbersMatch(item)) return false;
  if (held.watched) return EmptiesHeld(item, held.empty);
  // Only a constant writes its constant value.
  return IsHeld(name, item.m_szMMLName, (emptyTexts & kName) != 0, held.empty) &&
         IsHeld(remark, item.m_szRemark, (emptyTexts & kRemark) != 0, held.empty) &&
         (constant == 0 || IsHeld(constValue, item.m_szConstValue, (emptyTexts & kConstValue) != 0, held.empty));
}

bool CCmd::KnownTexts::IsReady(CCmd& cmd) {
  if (!Holds(m_cmdName, cmd.m_szCmdName)) {
    if (!mmlvalue::IsSafeCommandName(cmd.m_szCmdName.View())) return false;
    Remember(m_cmdName, cmd.m_szCmdName);
  }
  const CParaItemArray& paras = cmd.m_aParas;  // read only, so that its change stamp stands
  const int count = paras.GetSize();
  const CParaItem* const* items = paras.GetData();
  Para* known = KnownParas(static_cast<std::size_t>(count));
  int firstAsked = 0;  // the first parameter that no piece answers for
  if (known == nullptr || !ArePiecesCurrent(cmd)) {
    if (!AreSafe(cmd)) return false;
  } else {
    // First the definition texts of every selected parameter and the
    // answers of the pieces that still match; nothing here runs a host's
    // code, so the pieces that match are all found held at once.
    const Piece::Held held = HeldNow();
    bool allHeld = true;
    firstAsked = count;
    int i = 0;
    if (held.watched) {
      // The usual case in a loop of its own: each parameter lets the
      // command be ready however it is selected, and only its numbers and
      // empty texts need a look, or it is not written.
      const char* const empty = held.empty;
      for (; i < count; ++i) {
        const CParaItem* item = items[i];
        if (item == nullptr) break;
        const Piece& piece = known[i].piece;
        if (piece.facts == Piece::kAllFacts && piece.NumbersMatch(*item) && piece.EmptiesHeld(*item, empty)) continue;
        if (IsSelected(*item)) break;
      }
    }
    for (; i < count; ++i) {
      const CParaItem* item = items[i];
      if (item == nullptr) return false;
      Para& para = known[i];
      // A piece that lets the command be ready however the parameter is
      // selected answers without the selection.
      if (para.piece.facts == Piece::kAllFacts && para.piece.Matches(*item, held)) continue;
      if (!IsSelected(*item)) {
        allHeld = allHeld && para.piece.cls == nullptr;
        continue;
      }
      if (para.piece.Matches(*item, held)) {
        if (para.piece.IsReadyAndSafe(*item)) continue;
        if (!para.piece.IsReady(*item)) return false;
      } else {
        allHeld = allHeld && para.piece.cls == nullptr;
        if (firstAsked == count) firstAsked = i;
      }
      if (!IsSafe(*item, &para)) return false;
    }
    if (!held.watched && allHeld) {
      m_held = true;
      m_heldLetGo = CStringWatch::GetLetGoCount();
    }
  }
  CString scratch;  // one buffer for the values that may be blanked
  // A host's class may change the command while it is asked, so each
  // position is read as it stands.
  for (int i = firstAsked; i < cmd.m_aParas.GetSize(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item == nullptr) return false;
    // Only what the command writes counts: a mandatory value, always
    // written, must not be empty, and a value that Format(0) refused would
    // silently be missing from the command text.
    if (!IsSelected(*item)) continue;
    if (static_cast<std::size_t>(i) < m_paras.size() && ArePiecesCurrent(cmd)) {
      const Piece& piece = m_paras[static_cast<std::size_t>(i)].piece;
      if (piece.Matches(*item, HeldNow())) {
        if (!piece.IsReady(*item)) return false;
        continue;
      }
    }
    const CParaItem::Requirement requirement =
        item->IsMustGive() ? CParaItem::Requirement::Mandatory : CParaItem::Requirement::Optional;
    if (!item->IsReadyToWrite(requirement)) return false;
    // Nor may a mandatory value be missing because the replace list or the
    // range check blanks it, as a number outside the limits is.
    if (item->IsMustGive() && item->IsBlankedInText(scratch, ReplaceListAt(i))) return false;
  }
  return true;
}

CString CCmd::Format() {
  if (HasUnsafeDefinition()) return CString();
  return m_knownTexts.Write(*this);
}

CString CCmd::KnownTexts::Write(CCmd& cmd) {
  const std::uint64_t stamp = cmd.m_aParas.GetChangeStamp();
  const UINT revision = AfxGetStringResourceRevision();
  const int count = cmd.m_aParas.GetSize();
  // A host's Format that writes the same command again gets a text written
  // afresh, which leaves what is kept alone.
  const bool nested = m_writing;
  const bool keeps = stamp != 0 && !nested && m_paras.size() >= static_cast<std::size_t>(count);
  const bool reuses = keeps && m_textStamp == stamp && m_textRevision == revision;
  // Nothing is kept of a text until it is whole, also when writing it fails.
  m_textStamp = 0;
  // Pieces are matched through their watches only while nothing has been
  // let go since they were last found held; a host's Format may let go of
  // anything.
  Piece::Held held = HeldNow();
  const std::uint64_t letGo = CStringWatch::GetLetGoCount();
  m_held = false;
  struct Writing {
    explicit Writing(bool& flag, bool was) : m_flag(flag), m_was(was) { m_flag = true; }
    ~Writing() { m_flag = m_was; }
    bool& m_flag;
    bool m_was;
  } writing(m_writing, nested);
  TextWriter writer(cmd, reuses ? &m_text : nullptr);
  const std::string_view last = m_text.View();
  // Kept items that stand side by side in the last text are copied as one
  // run: from runStart to runEnd of the last text, shift characters further
  // on in the new one.
  bool inRun = false;
  std::size_t runStart = 0;
  std::size_t runEnd = 0;
  int shift = 0;
  const auto endRun = [&] {
    if (inRun) writer.AppendItems(last.substr(runStart, runEnd - runStart));
    inRun = false;
  };
  for (int i = 0; i < count; ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    Piece* piece = keeps ? &m_paras[static_cast<std::size_t>(i)].piece : nullptr;
    // Formatting changes nothing, so a parameter that is not written is not
    // formatted at all.
    if (item == nullptr || !IsSelected(*item)) {
      if (piece != nullptr) piece->cls = nullptr;
      continue;
    }
    if (reuses && piece->Matches(*item, held) &&
        static_cast<std::size_t>(piece->offset) + static_cast<std::size_t>(piece->length) <= last.size()) {
      if (piece->length == 0) continue;
      const std::size_t start = static_cast<std::size_t>(piece->offset);
      if (!inRun || start != runEnd + 1) {
        endRun();
        inRun = true;
        runStart = start;
        shift = writer.NextItemOffset() - piece->offset;
      }
      runEnd = start + static_cast<std::size_t>(piece->length);
      piece->offset += shift;
      continue;
    }
    endRun();
    writer.BeginItem(*item);
    item->AppendFormat(writer.Text(), 0);
    const bool written = writer.EndItem(*item, ReplaceListAt(i));
    if (keeps) {
      const Para& para = m_paras[static_cast<std::size_t>(i)];
      const bool definitionSafe =
          Holds(para.name, item->m_szMMLName) && (!item->IsConstant() || Holds(para.constValue, item->m_szConstValue));
      m_paras[static_cast<std::size_t>(i)].piece.Keep(*item, written ? writer.ItemOffset() : 0,
                                                      written ? writer.ItemLength() : 0, definitionSafe);
    }
    held.watched = held.watched && CStringWatch::GetLetGoCount() == letGo;
  }
  endRun();
  CString text = writer.Finish();
  if (keeps) {
    Remember(m_text, text);
    if (Holds(m_text, text)) {
      m_textStamp = stamp;
      m_textRevision = revision;
      // Every piece was kept or found held here, unless something was let
      // go meanwhile.
      m_held = CStringWatch::GetLetGoCount() == letGo && cmd.m_aParas.GetChangeStamp() == stamp;
      m_heldLetGo = letGo;
    }
  } else if (!nested) {
    m_text.Empty();
  }
  return text;
}

void CCmd::KnownTexts::Piece::Keep(CParaItem& item, int itemOffset, int itemLength, bool isDefinitionSafe) noexcept {
  cls = nullptr;
  const std::type_info& itemClass = typeid(item);
  if (itemClass == typeid(CTextPara) || itemClass == typeid(CDigitPara) || itemClass == typeid(CIPPara) ||
      itemClass == typeid(CPnPara) || itemClass == typeid(CHexPara)) {
    kind = Kind::Text;
  } else if (itemClass == typeid(CDTPara)) {
    kind = Kind::Date;
  } else if (itemClass == typeid(CListPara) || itemClass == typeid(CBitPara)) {
    kind = Kind::Items;
  } else {
    return;  // a host's class: its Format may write anything
  }
  // Each definition text is watched, or known as the empty text; a text
  // whose buffer is locked may be written through it, so with one nothing
  // is kept.
  // The empty text's characters are static, so their address outlives the
  // temporary.
  const char* const emptyText = static_cast<LPCTSTR>(CString());
  emptyTexts = 0;
  const auto hold = [&](CStringWatch& watch, const CString& member, unsigned char bit) {
    if (watch.Watch(member)) return true;
    if (static_cast<LPCTSTR>(member) != emptyText) return false;
    emptyTexts |= bit;
    return true;
  };
  constValue = CStringWatch();
  if (!hold(name, item.m_szMMLName, kName) || !hold(remark, item.m_szRemark, kRemark) ||
      (item.m_bConstant != 0 && !hold(constValue, item.m_szConstValue, kConstValue))) {
    return;
  }
  try {
    value = kind == Kind::Text ? static_cast<const CTextPara&>(item).m_szRealValue : CString();
  } catch (const std::bad_alloc&) {
    return;
  }
  switch (kind) {
    case Kind::Text:
      detail = item.m_bNoQuote;
      break;
    case Kind::Date: {
      const COleDateTime& date = static_cast<const CDTPara&>(item).m_dtValue;
      std::memcpy(&first, &date.m_dt, sizeof(first));
      detail = date.GetStatus();
      break;
    }
    case Kind::Items: {
      const CListPara& list = static_cast<const CListPara&>(item);
      first = list.m_arrRealValue.GetChangeStamp();
      second = list.m_AttributeItem.m_aEnumValue.GetChangeStamp();
      if (first == 0 || second == 0) return;
      detail = list.m_AttributeItem.m_szEventSubscribe.IsEmpty() ? 0 : 1;
      break;
    }
  }
  type = item.m_nParaType;
  minimum = item.m_AttributeItem.m_nMin;
  maximum = item.m_AttributeItem.m_nMax;
  valid = item.m_bValid;
  constant = item.m_bConstant;
  offset = itemOffset;
  length = itemLength;
  // What readiness asks, from what was just written: the class is this
  // library's own, so HasUnsafeValue() reads nothing that the key leaves out.
  facts = 0;
  if (item.HasUnsafeValue() == 0) facts |= itemLength != 0 ? kReadyOptional | kReadyMandatory : kReadyOptional;
  if (isDefinitionSafe) facts |= kDefinitionSafe;
  cls = &itemClass;
}

CString CCmd::Format(CMapStringToString* values) {
  if (values == nullptr || values->GetCount() != m_aParas.GetSize() || HasUnsafeDefinition()) return CString();
  TextWriter writer(*this);
  CString value;  // one buffer for every looked-up value
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || !IsSelected(*item)) continue;
    if (!values->Lookup(item->GetMMLName(), value)) continue;
    writer.BeginItem(*item);
    writer.Text().Append(value.View());
    // A command that would not say what the caller meant is not written.
    if (writer.EndItem(*item) && !mmlvalue::IsSafeAsWritten(writer.Value())) return CString();
  }
  return writer.Finish();
}

CString CCmd::Format1(CString& szParas) {
  if (HasUnsafeDefinition()) return CString();
  CString text;
  text.Reserve(m_szCmdName.GetLength() + szParas.GetLength() + 2);
  text.Append(m_szCmdName.View()).Append(":").Append(szParas.View()).Append(";");
  return text;
}

CString CCmd::FormatKeyString() {
  CString text;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr) continue;
    if (!text.IsEmpty()) text.Append(",");
    text += item->FormatKeyString();
  }
  text.Append(";");
  return text;
}

CString CCmd::FormatMandatoryKeyString() {
  CString text;
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr || !item->IsMustGive()) continue;
    if (!text.IsEmpty()) text.Append(",");
    text += item->FormatKeyString();
  }
  text.Append(";");
  return text;
}

CString CCmd::GetRestrictDisplayValue() const {
  CString text;
  CString separator;
  separator.LoadString(IDS_RESTRICT_SEPARATOR);
  const int count = m_aParas.GetSize();
  for (int i = 0; i < count; ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item == nullptr) continue;
    const CString shown = item->GetDisplayValue();
    CString value = shown;
    item->GetReplaceValue(value, value);
    const CString& name = item->GetDisplayMMLName();
    if (value.IsEmpty()) {
      CString message;
      message.Format(IDS_RESTRICT_PATTERN, name, shown);
      return message;
    }
    // A name already in the text, even inside a longer name or a value, is
    // not written again.
    if (text.View().find(name.View()) != std::string_view::npos) continue;
    text.Append("\"").Append(name.View()).Append("=").Append(value.View()).Append("\"");
    // The separator follows every position but the last, also when the
    // parameters after it are skipped.
    if (i < count - 1) text += separator;
  }
  return text;
}

void CCmd::CreateRestrictInfo(CStringArray& names) {
  names.RemoveAll();
  for (int i = 0; i < m_aParas.GetSize(); ++i) {
    CParaItem* item = m_aParas.GetAt(i);
    if (item != nullptr) names.Add(item->GetDisplayMMLName());
  }
}
