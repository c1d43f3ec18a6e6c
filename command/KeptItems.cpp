// What a command keeps between calls, and the texts and readiness answers
// that it gives from them. Each text is kept as a copy of the member it was
// read from: a copy shares the member's block, which then cannot be written
// in place, so a member whose characters are still at the copy's address
// still holds the text that was read.
#include "command/KeptItems.h"

#include <cstdint>
#include <new>
#include <typeinfo>
#include <vector>

#include "command/Cmd.h"
#include "command/CmdTextWriter.h"
#include "model/MmlValue.h"
#include "model/WriterKey.h"

namespace {

bool Holds(const CString& kept, const CString& member) {
  return static_cast<LPCTSTR>(kept) == static_cast<LPCTSTR>(member);
}

// Keeps member; a text that cannot be kept for lack of memory is just
// checked again next time.
void Remember(CString& kept, const CString& member) noexcept {
  try {
    kept = member;
  } catch (const std::bad_alloc&) {
    kept.Empty();
  }
}

// A parameter's item in the last text, with what it was written from: the
// inputs that its class's writer key names (the class is one of this
// library's own), where the item stands, and what readiness asks of it.
struct Piece {
  // Whether the item is still what the parameter writes.
  bool Matches(const CParaItem& item) const { return cls == &typeid(item) && key.Matches(item, inputs); }
  // Keeps the item written for the parameter at offset in the text about to
  // be kept, length 0 for none, with what readiness asks of it; hasValue
  // tells whether the parameter's own text, before the replace list and
  // the range check, was not empty, and definitionSafe whether its MML name
  // and constant value are the ones found safe. Without a class of this
  // library's own, with a text whose buffer is locked, or for lack of
  // memory, nothing is kept.
  void Keep(CParaItem& item, int itemOffset, int itemLength, bool hasValue, bool definitionSafe) noexcept;
  // Whether a command that writes the parameter can be ready, from what the
  // parameter wrote: HasUnsafeValue() gave 0 and, when mandatory, it wrote a
  // value of its own and the item was written (a replace list may write a
  // text for an empty value, which is still missing).
  bool IsReady(const CParaItem& item) const { return (facts & ReadyFact(item)) != 0; }
  // IsReady, with the MML name and constant value found safe.
  bool IsReadyAndSafe(const CParaItem& item) const {
    const unsigned char wanted = ReadyFact(item) | kDefinitionSafe;
    return (facts & wanted) == wanted;
  }

  enum Fact : unsigned char {
    kReadyOptional = 1,
    kReadyMandatory = 2,
    kDefinitionSafe = 4,
    kAllFacts = kReadyOptional | kReadyMandatory | kDefinitionSafe
  };
  static unsigned char ReadyFact(const CParaItem& item) { return item.IsMustGive() ? kReadyMandatory : kReadyOptional; }

  const std::type_info* cls = nullptr;  // null: nothing kept
  CWriterKey key;  // a copy, so that a comparison is one call away
  bool skipped = false;  // whether the last text left the parameter out
  SKeptInputs inputs;
  unsigned char facts = 0;
  int offset = 0;
  int length = 0;
};

void Piece::Keep(CParaItem& item, int itemOffset, int itemLength, bool hasValue, bool isDefinitionSafe) noexcept {
  cls = nullptr;
  const CWriterKey* itemKey = item.GetWriterKey();
  if (itemKey == nullptr) return;  // a host's class: its Format may write anything
  key = *itemKey;
  if (!key.Keep(item, inputs)) return;
  offset = itemOffset;
  length = itemLength;
  // What readiness asks, from what was just written: the class is this
  // library's own, so HasUnsafeValue() reads nothing that the key leaves out.
  facts = 0;
  if (item.HasUnsafeValue() == 0) {
    facts |= hasValue && itemLength != 0 ? kReadyOptional | kReadyMandatory : kReadyOptional;
  }
  if (isDefinitionSafe) facts |= kDefinitionSafe;
  cls = &typeid(item);
}

// What is known of the parameter at one position.
struct Para {
  CString name;
  CString constValue;
  CReplaceList replaceList;
  Piece piece;
};

// Whether the item's MML name and constant value are safe, checking each
// that known does not hold; known, when given, then holds them.
bool IsSafe(const CParaItem& item, Para* known) {
  if (known == nullptr || !Holds(known->name, item.m_szMMLName)) {
    if (!mmlvalue::IsSafeParameterName(item.m_szMMLName.View())) return false;
    if (known != nullptr) Remember(known->name, item.m_szMMLName);
  }
  if (item.IsConstant() && (known == nullptr || !Holds(known->constValue, item.m_szConstValue))) {
    if (!mmlvalue::IsSafeAsWritten(item.m_szConstValue.View())) return false;
    if (known != nullptr) Remember(known->constValue, item.m_szConstValue);
  }
  return true;
}

}  // namespace

// Everything a command keeps once it has written its second text.
class CKeptItems::CStore {
 public:
  bool AreSafe(const CCmd& cmd);
  bool IsReady(CCmd& cmd);
  CString Write(CCmd& cmd);

  // The last text, while it is what the command writes now, or an empty
  // text: a text is never empty.
  CString CurrentText(const CCmd& cmd) const;

  // The same answers and text from a command that keeps nothing.
  static bool AreSafeAsTheyStand(const CCmd& cmd);
  static bool IsReadyAsItStands(CCmd& cmd);
  static CString WrittenAfresh(CCmd& cmd);

 private:
  // The replace list known at a position that AreSafe passed, or null.
  CReplaceList* ReplaceListAt(int index) {
    return static_cast<std::size_t>(index) < m_paras.size() ? &m_paras[static_cast<std::size_t>(index)].replaceList
                                                            : nullptr;
  }
  // What is known of count positions, or null without room for them.
  Para* KnownParas(std::size_t count) noexcept {
    return m_paras.size() >= count ? m_paras.data() : MakeKnownParas(count);
  }
  Para* MakeKnownParas(std::size_t count) noexcept;
  // Groups the pieces of the first count positions into runs.
  void MakeRuns(int count) noexcept;
  // Whether the runs answer for the command, whose count items are the
  // objects the pieces were kept from: each run's items still hold what
  // their pieces were kept from, and no item outside a run is written.
  bool DoRunsMatch(const CParaItem* const* items, int count) const;
  // Whether the pieces were kept for the parameter array and host strings
  // as they stand.
  bool ArePiecesCurrent(const CCmd& cmd) const {
    const std::uint64_t stamp = cmd.m_aParas.GetChangeStamp();
    return stamp != 0 && m_textStamp == stamp && m_textRevision == AfxGetStringResourceRevision();
  }

  CString m_cmdName;
  // The command's name in the text that Format wrote last.
  CString m_textName;
  std::vector<Para> m_paras;
  // The text that Format wrote last, kept while the parameter array's
  // change stamp and the host strings' revision are what they were then; a
  // stamp of 0 keeps nothing.
  CString m_text;
  std::uint64_t m_textStamp = 0;
  UINT m_textRevision = 0;
  bool m_writing = false;  // while Write runs
  // Neighbouring pieces with one writer key that each let the command be
  // ready however their parameter is selected: readiness compares a run in
  // one call. Made from the pieces of the last text, on the first readiness
  // after it.
  struct Run {
    int first;
    int count;
    CWriterKey key;  // a copy, so that a comparison is one call away
    const SKeptInputs* inputs;  // the first piece's
  };
  std::vector<Run> m_runs;
  bool m_runsMade = false;
};

inline bool CKeptItems::CStore::DoRunsMatch(const CParaItem* const* items, int count) const {
  // A parameter that is not written lets the command be ready.
  const auto isLeftOut = [items](int i) { return items[i] != nullptr && !CCmd::IsSelected(*items[i]); };
  int i = 0;
  for (const Run& run : m_runs) {
    for (; i < run.first; ++i) {
      if (!isLeftOut(i)) return false;
    }
    if (run.key.CountMatching(items + i, *run.inputs, sizeof(Para), run.count) != run.count) return false;
    i += run.count;
  }
  for (; i < count; ++i) {
    if (!isLeftOut(i)) return false;
  }
  return true;
}

void CKeptItems::CStore::MakeRuns(int count) noexcept {
  m_runsMade = true;
  m_runs.clear();
  try {
    for (int i = 0; i < count; ++i) {
      const Piece& piece = m_paras[static_cast<std::size_t>(i)].piece;
      if (piece.cls == nullptr || piece.facts != Piece::kAllFacts) continue;
      if (!m_runs.empty() && m_runs.back().first + m_runs.back().count == i && m_runs.back().key == piece.key) {
        ++m_runs.back().count;
      } else {
        m_runs.push_back(Run{i, 1, piece.key, &piece.inputs});
      }
    }
  } catch (const std::bad_alloc&) {
    m_runs.clear();  // without room each piece answers alone
  }
}

Para* CKeptItems::CStore::MakeKnownParas(std::size_t count) noexcept {
  m_runsMade = false;  // the runs point into the pieces
  try {
    m_paras.resize(count);
  } catch (const std::bad_alloc&) {
    return nullptr;  // without room every text is checked as it stands
  }
  return m_paras.data();
}

CString CKeptItems::CStore::CurrentText(const CCmd& cmd) const {
  if (!ArePiecesCurrent(cmd) || !Holds(m_textName, cmd.m_szCmdName)) return CString();
  const std::size_t count = static_cast<std::size_t>(cmd.m_aParas.GetSize());
  if (m_paras.size() < count) return CString();
  const CParaItem* const* items = cmd.m_aParas.GetData();
  for (std::size_t i = 0; i < count; ++i) {
    const CParaItem* item = items[i];
    const Piece& piece = m_paras[i].piece;
    // What the last text left out, it leaves out still; what it wrote is
    // written again from the same inputs, with its definition texts found
    // safe.
    if (item == nullptr || !CCmd::IsSelected(*item)) {
      if (!piece.skipped) return CString();
    } else if (!piece.Matches(*item) || (piece.facts & Piece::kDefinitionSafe) == 0) {
      return CString();
    }
  }
  return m_text;
}

bool CKeptItems::CStore::AreSafe(const CCmd& cmd) {
  if (!Holds(m_cmdName, cmd.m_szCmdName)) {
    if (!mmlvalue::IsSafeCommandName(cmd.m_szCmdName.View())) return false;
    Remember(m_cmdName, cmd.m_szCmdName);
  }
  const std::size_t count = static_cast<std::size_t>(cmd.m_aParas.GetSize());
  // The items and what is known of them side by side: a look at two
  // addresses for a text known safe.
  const CParaItem* const* items = cmd.m_aParas.GetData();
  Para* known = KnownParas(count);
  for (std::size_t i = 0; i < count; ++i) {
    const CParaItem* item = items[i];
    if (item == nullptr || !CCmd::IsSelected(*item)) continue;
    Para* para = known != nullptr ? known + i : nullptr;
    if (para != nullptr && Holds(para->name, item->m_szMMLName) &&
        (!item->IsConstant() || Holds(para->constValue, item->m_szConstValue))) {
      continue;
    }
    if (!IsSafe(*item, para)) return false;
  }
  return true;
}

bool CKeptItems::CStore::IsReady(CCmd& cmd) {
  const CParaItemArray& paras = cmd.m_aParas;  // read only, so that its change stamp stands
  // The common answer first, from the runs alone.
  if (m_runsMade && ArePiecesCurrent(cmd) && Holds(m_cmdName, cmd.m_szCmdName) &&
      DoRunsMatch(paras.GetData(), paras.GetSize())) {
    return true;
  }
  if (!Holds(m_cmdName, cmd.m_szCmdName)) {
    if (!mmlvalue::IsSafeCommandName(cmd.m_szCmdName.View())) return false;
    Remember(m_cmdName, cmd.m_szCmdName);
  }
  const int count = paras.GetSize();
  const CParaItem* const* items = paras.GetData();
  Para* known = KnownParas(static_cast<std::size_t>(count));
  int firstAsked = 0;  // the first parameter that no piece answers for
  if (known == nullptr || !ArePiecesCurrent(cmd)) {
    if (!AreSafe(cmd)) return false;
  } else {
    // First the definition texts of every selected parameter and the
    // answers of the pieces that still match; nothing here runs a host's
    // code.
    firstAsked = count;
    const auto answer = [&](int i) {
      const CParaItem* item = items[i];
      if (item == nullptr) return false;
      Para& para = known[i];
      const bool matches = para.piece.Matches(*item);
      // A piece that lets the command be ready however the parameter is
      // selected answers without the selection.
      if (matches && para.piece.facts == Piece::kAllFacts) return true;
      if (!CCmd::IsSelected(*item)) return true;
      if (matches) {
        if (para.piece.IsReadyAndSafe(*item)) return true;
        if (!para.piece.IsReady(*item)) return false;
      } else if (firstAsked == count) {
        firstAsked = i;
      }
      return IsSafe(*item, &para);
    };
    if (!m_runsMade) MakeRuns(count);
    int i = 0;
    for (const Run& run : m_runs) {
      for (; i < run.first; ++i) {
        if (!answer(i)) return false;
      }
      // The array is as it was when the pieces were kept, so each item is
      // the object it was then, of the same class.
      const int end = run.first + run.count;
      while (i < end) {
        i += run.key.CountMatching(items + i, known[i].piece.inputs, sizeof(Para), end - i);
        if (i == end) break;
        if (!answer(i)) return false;
        ++i;
      }
    }
    for (; i < count; ++i) {
      if (!answer(i)) return false;
    }
  }
  if (firstAsked == count) return true;  // every piece answered
  CString scratch;  // one buffer for the values that may be blanked
  // A host's class may change the command while it is asked, so each
  // position is read as it stands.
  for (int i = firstAsked; i < cmd.m_aParas.GetSize(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item == nullptr) return false;
    // Only what the command writes counts: a mandatory value, always
    // written, must not be empty, and a value that Format(0) refused would
    // silently be missing from the command text.
    if (!CCmd::IsSelected(*item)) continue;
    if (static_cast<std::size_t>(i) < m_paras.size() && ArePiecesCurrent(cmd)) {
      const Piece& piece = m_paras[static_cast<std::size_t>(i)].piece;
      if (piece.Matches(*item)) {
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

CString CKeptItems::CStore::Write(CCmd& cmd) {
  const std::uint64_t stamp = cmd.m_aParas.GetChangeStamp();
  const UINT revision = AfxGetStringResourceRevision();
  const int count = cmd.m_aParas.GetSize();
  // A host's Format that writes the same command again gets a text written
  // afresh, which leaves what is kept alone.
  const bool nested = m_writing;
  const bool keeps = stamp != 0 && !nested && KnownParas(static_cast<std::size_t>(count)) != nullptr;
  const bool reuses = keeps && m_textStamp == stamp && m_textRevision == revision;
  // Nothing is kept of a text until it is whole, also when writing it fails.
  m_textStamp = 0;
  m_runsMade = false;
  struct Writing {
    explicit Writing(bool& flag, bool was) : m_flag(flag), m_was(was) { m_flag = true; }
    ~Writing() { m_flag = m_was; }
    bool& m_flag;
    bool m_was;
  } writing(m_writing, nested);
  CCmdTextWriter writer(cmd, reuses ? &m_text : nullptr);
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
    if (item == nullptr || !CCmd::IsSelected(*item)) {
      if (piece != nullptr) {
        piece->cls = nullptr;
        piece->skipped = true;
      }
      continue;
    }
    if (reuses && piece->Matches(*item) &&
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
    const bool hasValue = !writer.Value().empty();
    const bool written = writer.EndItem(*item, ReplaceListAt(i));
    if (keeps) {
      Para& para = m_paras[static_cast<std::size_t>(i)];
      const bool definitionSafe =
          Holds(para.name, item->m_szMMLName) && (!item->IsConstant() || Holds(para.constValue, item->m_szConstValue));
      para.piece.Keep(*item, written ? writer.ItemOffset() : 0, written ? writer.ItemLength() : 0, hasValue,
                      definitionSafe);
      para.piece.skipped = false;
    }
  }
  endRun();
  CString text = writer.Finish();
  if (keeps) {
    Remember(m_text, text);
    if (!Holds(m_textName, cmd.m_szCmdName)) Remember(m_textName, cmd.m_szCmdName);
    if (Holds(m_text, text) && Holds(m_textName, cmd.m_szCmdName)) {
      m_textStamp = stamp;
      m_textRevision = revision;
    }
  } else if (!nested) {
    m_text.Empty();
  }
  return text;
}

bool CKeptItems::CStore::AreSafeAsTheyStand(const CCmd& cmd) {
  if (!mmlvalue::IsSafeCommandName(cmd.m_szCmdName.View())) return false;
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    const CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item != nullptr && CCmd::IsSelected(*item) && !IsSafe(*item, nullptr)) return false;
  }
  return true;
}

bool CKeptItems::CStore::IsReadyAsItStands(CCmd& cmd) {
  if (!AreSafeAsTheyStand(cmd)) return false;
  CString scratch;  // one buffer for the values that may be blanked
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item == nullptr) return false;
    if (!CCmd::IsSelected(*item)) continue;
    const CParaItem::Requirement requirement =
        item->IsMustGive() ? CParaItem::Requirement::Mandatory : CParaItem::Requirement::Optional;
    if (!item->IsReadyToWrite(requirement)) return false;
    if (item->IsMustGive() && item->IsBlankedInText(scratch, nullptr)) return false;
  }
  return true;
}

CString CKeptItems::CStore::WrittenAfresh(CCmd& cmd) {
  CCmdTextWriter writer(cmd);
  for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    if (item == nullptr || !CCmd::IsSelected(*item)) continue;
    writer.BeginItem(*item);
    item->AppendFormat(writer.Text(), 0);
    writer.EndItem(*item);
  }
  return writer.Finish();
}

CKeptItems::CKeptItems() noexcept = default;
CKeptItems::CKeptItems(const CKeptItems& /*other*/) noexcept {}
// What is kept is checked before it is used, so the target's may stay; its
// index belongs to the array it was made for.
CKeptItems& CKeptItems::operator=(const CKeptItems& /*other*/) noexcept {
  m_index.Reset();
  return *this;
}
CKeptItems::~CKeptItems() = default;

bool CKeptItems::AreSafe(const CCmd& cmd) {
  return m_store != nullptr ? m_store->AreSafe(cmd) : CStore::AreSafeAsTheyStand(cmd);
}

bool CKeptItems::IsReady(CCmd& cmd) {
  return m_store != nullptr ? m_store->IsReady(cmd) : CStore::IsReadyAsItStands(cmd);
}

CString CKeptItems::Format(CCmd& cmd) {
  if (m_store != nullptr) {
    CString current = m_store->CurrentText(cmd);
    if (!current.IsEmpty()) return current;
  }
  if (!AreSafe(cmd)) return CString();
  if (m_store == nullptr) {
    // A command written once, as a one-shot host does, pays for nothing
    // that only a second text would use.
    if (!m_bWrittenOnce) {
      m_bWrittenOnce = true;
      return CStore::WrittenAfresh(cmd);
    }
    m_store.reset(new (std::nothrow) CStore());
    if (m_store == nullptr) return CStore::WrittenAfresh(cmd);
    // The caller found the definition texts safe; the store keeps them as
    // such, so that the items it keeps answer readiness with them.
    m_store->AreSafe(cmd);
  }
  return m_store->Write(cmd);
}
