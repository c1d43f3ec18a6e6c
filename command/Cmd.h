// One MML command: the host's record SCmd and the command object CCmd built
// from it, which owns typed parameters, sets and reads them by name, checks
// readiness, writes its MML text forms, copies by semantics and registers
// its parameters' event subscriptions with the host.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "command/ParaIndex.h"
#include "model/ParaItemArray.h"
#include "model/ReplaceList.h"
#include "platform/afx.h"

// Filled by the host; both sides compile this declaration, so the field
// order and initial values are binding. Copies are deep: the parameter
// records are copied with the array. A copy that runs out of memory leaves
// the target as it was.
struct AFX_EXT_CLASS SCmd {
  SCmd() = default;
  SCmd(const SCmd& src) = default;
  SCmd& operator=(const SCmd& src);
  // Exchanges every field without allocating.
  void Swap(SCmd& other) noexcept;

  int m_bNotReady = 0;
  int m_nCmdData1 = 0;
  CString m_szCmdName;
  CString m_szCmdDisplayName;
  CString m_szCmdText1;
  int m_nCmdData2 = 0;
  CString m_szCmdText2;
  int m_nCmdData3 = 0;
  SParaItemArray m_aParas;
  int m_bNoDefault = 0;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SCmd) == 56, "SCmd keeps its 32-bit layout");

// Copies and assignments, from a command or from a record, give the strong
// guarantee: one that runs out of memory leaves the target as it was.
class AFX_EXT_CLASS CCmd {
 public:
  CCmd() = default;
  explicit CCmd(const SCmd& rec);
  CCmd(const CCmd& other) = default;
  virtual ~CCmd() = default;

  CCmd& operator=(const SCmd& rec);
  CCmd& operator=(const CCmd& other);

  CString GetCmdName() const { return m_szCmdName; }
  CString GetCmdDisplayName() const { return m_szCmdDisplayName; }
  int GetParaCount() const { return m_aParas.GetSize(); }
  const CParaItemArray& GetParaArray() const { return m_aParas; }

  // Parameter access by name: the first parameter whose display name matches
  // the given one, both trimmed; constant parameters match no name.
  int SetParaValue(const char* name, const CStringArray& values);
  int SetParaValue(const char* name, const char* value);
  int GetParaValue(const char* name, CStringArray& values) const;
  int GetParaValue(const char* name, CString& value) const;
  // The MML values of the selected items of an enumerated or bit-field
  // parameter; 0 and an empty array for any other parameter.
  int GetParaEnumVal(const char* name, CStringArray& values);
  void SetValuesFromParaArray(const CParaItemArray& source);

  int IsAllParaReady();
  int IsMustGiveParaReady();

  // MML text forms; none changes the command.
  CString Format();
  CString Format(CMapStringToString* values);
  CString Format1(CString& szParas);
  CString FormatKeyString();
  CString FormatMandatoryKeyString();
  CString GetRestrictDisplayValue() const;
  void CreateRestrictInfo(CStringArray& names);

  // Semantic copy and event registration with the host.
  CCmd CopyBySemantics();
  void RegisterEvent();
  void UnRegisterEvent();

  int m_bNotReady = 0;
  int m_nCmdData1 = -1;
  CString m_szCmdName;
  CString m_szCmdDisplayName;
  CString m_szCmdText2;
  CString m_szCmdText1;
  int m_nCmdData2 = -1;
  int m_nCmdData3 = 0;
  CParaItemArray m_aParas;
  int m_bNoDefault = 0;

 private:
  void Build(const SCmd& rec);
  // Exchanges every member without allocating.
  void Swap(CCmd& other) noexcept;
  // The first parameter that matches name, or null.
  CParaItem* FindPara(const char* name) const;
  // The parameters by name, for FindPara; a copy starts without it.
  mutable CParaIndex m_paraIndex;
  // Whether the command writes the parameter when it has a value.
  static bool IsSelected(const CParaItem& item) {
    return item.m_bModified == 1 || item.IsMustGive() || item.IsConstant() || item.IsLocateKey();
  }
  // Whether a definition text that the command text carries as it stands
  // would end an item or the command early: the command's name (also with
  // an '='), a selected parameter's MML name (also with an '=' or a blank),
  // or a constant's value. Such a command writes no MML text and is never
  // ready.
  bool HasUnsafeDefinition() const;

  // What the command has read of its texts, so that it reads a text again
  // only once it has changed: the definition texts that HasUnsafeDefinition
  // found safe, each position's replace list, and the text that Format wrote
  // last with where each parameter's item stands in it. Each text is held as a
  // copy of the member it was read from: a held copy shares the member's
  // block, which then can be neither freed nor written in place, so a member
  // whose characters are still at the held copy's address still holds the
  // text that was read. A copied command starts with nothing known, which
  // costs no allocation; what a command knows stays true whatever is
  // assigned to it.
  class KnownTexts {
   public:
    KnownTexts() = default;
    KnownTexts(const KnownTexts& /*other*/) noexcept {}
    KnownTexts& operator=(const KnownTexts& /*other*/) noexcept { return *this; }

    // Whether the command's name, and every selected parameter's MML name
    // and constant value, are safe.
    bool AreSafe(const CCmd& cmd);
    // Whether a command that passed m_bNotReady is ready: each selected
    // parameter answered from its piece while the piece still matches it,
    // and asked as it stands otherwise. The definition texts are all
    // checked before any parameter is asked, so that a host's Format is
    // never called for a command whose definition texts are unsafe.
    bool IsReady(CCmd& cmd);
    // The replace list known at a position that AreSafe passed, or null.
    CReplaceList* ReplaceListAt(int index) {
      return static_cast<std::size_t>(index) < m_paras.size() ? &m_paras[static_cast<std::size_t>(index)].replaceList
                                                              : nullptr;
    }
    // The MML text of a command that AreSafe passed: each parameter's item
    // as the last text holds it while everything it was written from is as
    // it was then, and written afresh otherwise.
    CString Write(CCmd& cmd);

   private:
    // A parameter's item in the last text, with what it was written from:
    // its class, which is one of this library's own, the texts and numbers
    // that the class's writer and the value replacement read, and the
    // value, which is a text, a date or the states of an enumeration's
    // items. An array is known by its change stamp. The definition texts
    // are watched, except the empty text, whose block is static and is
    // looked at every time; while no watched block has been let go since the
    // pieces were last found held, their watched texts are known to be held
    // still. A text's value, which hosts write all the time, is held as a
    // copy and compared every time, so that writing a value moves no let-go
    // count that the parameter index waits on.
    struct Piece {
      // What Matches is told: whether every watched text is known to be
      // held still, and where the empty text's characters are.
      struct Held {
        bool watched;
        const char* empty;
      };
      // Whether the item is still what the parameter writes.
      bool Matches(const CParaItem& item, Held held) const;
      // Matches without the texts, and the texts that were empty.
      bool NumbersMatch(const CParaItem& item) const;
      bool EmptiesHeld(const CParaItem& item, const char* empty) const;
      // Keeps the item written for the parameter at offset in the text
      // about to be kept, length 0 for none, with what readiness asks of
      // it; definitionSafe tells whether its MML name and constant value
      // are the ones AreSafe found safe. Without a class of this library's
      // own, with a definition text whose buffer is locked, or for lack of
      // memory, nothing is kept.
      void Keep(CParaItem& item, int itemOffset, int itemLength, bool definitionSafe) noexcept;
      // Whether a command that writes the parameter can be ready, from
      // what the parameter wrote: HasUnsafeValue() gave 0 and, when
      // mandatory, the item was written.
      bool IsReady(const CParaItem& item) const { return (facts & ReadyFact(item)) != 0; }
      // IsReady, with the MML name and constant value found safe.
      bool IsReadyAndSafe(const CParaItem& item) const {
        const unsigned char wanted = ReadyFact(item) | kDefinitionSafe;
        return (facts & wanted) == wanted;
      }

      enum class Kind : unsigned char { Text, Date, Items };
      // The watched texts, in the order of the bits of emptyTexts.
      enum TextBit : unsigned char { kName = 1, kRemark = 2, kConstValue = 4 };
      enum Fact : unsigned char {
        kReadyOptional = 1,
        kReadyMandatory = 2,
        kDefinitionSafe = 4,
        kAllFacts = kReadyOptional | kReadyMandatory | kDefinitionSafe
      };
      static unsigned char ReadyFact(const CParaItem& item) {
        return item.IsMustGive() ? kReadyMandatory : kReadyOptional;
      }
      static bool IsHeld(const CStringWatch& watch, const CString& member, bool empty, const char* emptyText) {
        return empty ? static_cast<LPCTSTR>(member) == emptyText : watch.IsHeldBy(member);
      }

      const std::type_info* cls = nullptr;  // null: nothing kept
      Kind kind = Kind::Text;
      // The watched texts that were empty; a constant value is kept only
      // for a constant.
      unsigned char emptyTexts = 0;
      unsigned char facts = 0;
      CStringWatch name;
      CStringWatch remark;
      CStringWatch constValue;
      CString value;  // a text's value
      // A date's bits, or the stamps of the item states and of the items'
      // MML values.
      std::uint64_t first = 0;
      std::uint64_t second = 0;
      int type = 0;
      int minimum = 0;
      int maximum = 0;
      int valid = 0;
      int constant = 0;
      // A text's bare-value flag, a date's status, or whether an
      // enumeration takes its items from the host.
      int detail = 0;
      int offset = 0;
      int length = 0;
    };
    // What is known of the parameter at one position.
    struct Para {
      CString name;
      CString constValue;
      CReplaceList replaceList;
      Piece piece;
    };
    static bool Holds(const CString& held, const CString& member) {
      return static_cast<LPCTSTR>(held) == static_cast<LPCTSTR>(member);
    }
    // Whether the item's MML name and constant value are safe, checking
    // each that known does not hold; known, when given, then holds them.
    static bool IsSafe(const CParaItem& item, Para* known);
    // Keeps member as held; a text that cannot be kept for lack of memory
    // is just checked again next time.
    static void Remember(CString& held, const CString& member) noexcept;
    // What is known of count positions, or null without room for them.
    Para* KnownParas(std::size_t count) noexcept;
    // Whether the pieces were kept for the parameter array and host
    // strings as they stand.
    bool ArePiecesCurrent(const CCmd& cmd) const {
      const std::uint64_t stamp = cmd.m_aParas.GetChangeStamp();
      return stamp != 0 && m_textStamp == stamp && m_textRevision == AfxGetStringResourceRevision();
    }
    // What Matches is told now.
    Piece::Held HeldNow() const {
      return {m_held && m_heldLetGo == CStringWatch::GetLetGoCount(), static_cast<LPCTSTR>(CString())};
    }

    CString m_cmdName;
    std::vector<Para> m_paras;
    // The text that Format wrote last, kept while the parameter array's
    // change stamp and the host strings' revision are what they were then;
    // a stamp of 0 keeps nothing.
    CString m_text;
    std::uint64_t m_textStamp = 0;
    UINT m_textRevision = 0;
    bool m_writing = false;  // while Write runs
    // Whether every kept piece's watched texts were held by the parameter
    // at its position when the let-go count was m_heldLetGo, the parameter
    // array being as m_textStamp says.
    bool m_held = false;
    std::uint64_t m_heldLetGo = 0;
  };
  mutable KnownTexts m_knownTexts;
};
