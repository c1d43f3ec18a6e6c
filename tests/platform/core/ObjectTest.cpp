// CObject's run-time class information and the debug assertion hook.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx.h"

namespace {

// Checks the class records behind CObject's run-time type queries, then the hook that receives
// failed assertions. CShape, with CCircle and CSquare beneath it, gives the queries a chain that
// branches, so a sibling can be told from a base. Records are compared by address as well as by
// content. The assertion test reads what its handler left in g_record and puts back the handler it
// found, so that the death test after it meets the same one.
class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
// The second argument becomes the record's base link, which IsKindOf and IsDerivedFrom follow, so
// it must name the direct base.
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
  DECLARE_DYNAMIC(CCircle)
 public:
  // Makes CCircle larger than CShape, so a record that carried its base's size would fail the size
  // check.
  double m_radius = 1.0;
};
IMPLEMENT_DYNAMIC(CCircle, CShape)

class CSquare : public CShape {
  DECLARE_DYNAMIC(CSquare)
};
IMPLEMENT_DYNAMIC(CSquare, CShape)

// Derives without declaring its own class information: it reports its base's.
class CPlainCircle : public CCircle {};

TEST(CObjectTest, RuntimeClassRecordsNameSizeAndBase) {
  struct Case {
    const CRuntimeClass* runtimeClass;
    const char* name;
    int size;
    const CRuntimeClass* base;
  };
  // CObject's null base marks the end of every chain.
  const Case cases[] = {
      {RUNTIME_CLASS(CObject), "CObject", static_cast<int>(sizeof(CObject)), nullptr},
      {RUNTIME_CLASS(CShape), "CShape", static_cast<int>(sizeof(CShape)), RUNTIME_CLASS(CObject)},
      {RUNTIME_CLASS(CCircle), "CCircle", static_cast<int>(sizeof(CCircle)), RUNTIME_CLASS(CShape)},
      {RUNTIME_CLASS(CStringArray), "CStringArray", static_cast<int>(sizeof(CStringArray)), RUNTIME_CLASS(CObject)},
      {RUNTIME_CLASS(CMapStringToOb), "CMapStringToOb", static_cast<int>(sizeof(CMapStringToOb)),
       RUNTIME_CLASS(CObject)},
      {RUNTIME_CLASS(CDynLinkLibrary), "CDynLinkLibrary", static_cast<int>(sizeof(CDynLinkLibrary)),
       RUNTIME_CLASS(CObject)},
      {RUNTIME_CLASS(CException), "CException", static_cast<int>(sizeof(CException)), RUNTIME_CLASS(CObject)},
      {RUNTIME_CLASS(CResourceException), "CResourceException", static_cast<int>(sizeof(CResourceException)),
       RUNTIME_CLASS(CException)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.name, c.runtimeClass->m_lpszClassName);
    EXPECT_EQ(c.size, c.runtimeClass->m_nObjectSize);
    EXPECT_EQ(0xFFFFu, c.runtimeClass->m_wSchema);
    // Compares addresses: the base link must point at the very record that RUNTIME_CLASS yields,
    // not at an equal copy.
    EXPECT_EQ(c.base, c.runtimeClass->m_pBaseClass);
  }
}

TEST(CObjectTest, IsKindOfFollowsTheBaseChain) {
  const CCircle circle;
  const CSquare square;
  const CPlainCircle plain;
  // Held as CObject pointers, so GetRuntimeClass has to answer by virtual call rather than by
  // static type.
  const CObject* objects[] = {&circle, &square, &plain};
  struct Case {
    const CObject* object;
    const CRuntimeClass* runtimeClass;
    BOOL expected;
  };
  // For circle the walk goes CCircle, CShape, CObject and then null. The null row makes sure that
  // reaching this end does not count as a match.
  const Case cases[] = {
      {&circle, RUNTIME_CLASS(CCircle), TRUE},
      {&circle, RUNTIME_CLASS(CShape), TRUE},
      {&circle, RUNTIME_CLASS(CObject), TRUE},
      {&circle, RUNTIME_CLASS(CSquare), FALSE},
      {&square, RUNTIME_CLASS(CCircle), FALSE},
      {&plain, RUNTIME_CLASS(CCircle), TRUE},
      {&circle, nullptr, FALSE},
      {&circle, RUNTIME_CLASS(CStringArray), FALSE},
  };
  for (const Case& c : cases) {
    // The class may be null in one row, so its name is read only after a check. The row for plain
    // prints as "CCircle kind of CCircle".
    SCOPED_TRACE(testing::Message() << c.object->GetRuntimeClass()->m_lpszClassName << " kind of "
                                    << (c.runtimeClass != nullptr ? c.runtimeClass->m_lpszClassName : "null"));
    EXPECT_EQ(c.expected, c.object->IsKindOf(c.runtimeClass));
  }
  // Through a base pointer the most derived declaration answers.
  EXPECT_STREQ("CCircle", objects[0]->GetRuntimeClass()->m_lpszClassName);
  EXPECT_STREQ("CSquare", objects[1]->GetRuntimeClass()->m_lpszClassName);
  EXPECT_STREQ("CCircle", objects[2]->GetRuntimeClass()->m_lpszClassName);
  // The same walk started from a record, with no object needed; it goes from derived to base only.
  EXPECT_TRUE(RUNTIME_CLASS(CCircle)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
  EXPECT_FALSE(RUNTIME_CLASS(CCircle)->IsDerivedFrom(nullptr));
}

// Holds the place of the latest failure, while count adds up all failures since the last reset.
struct AssertRecord {
  int count = 0;
  std::string file;
  int line = 0;
};
AssertRecord g_record;

TEST(AssertTest, HandlerIsReplaceableAndRestorable) {
  g_record = AssertRecord();
  // A lambda without captures converts to the plain function pointer the hook takes, which is why
  // it writes to a global. It returns, so the test carries on after each failed assertion.
  const AFX_ASSERT_HANDLER original = AfxSetAssertHandler([](const char* file, int line) {
    ++g_record.count;
    g_record.file = file;
    g_record.line = line;
  });
  int evaluated = 0;
  // The number of the ASSERT line just below. The two must stay adjacent, with VERIFY directly
  // after, or the line check fails.
  [[maybe_unused]] const int line = __LINE__ + 1;
  // With _DEBUG, evaluated becomes 1 here and 2 in VERIFY; neither equals 0, so the handler runs
  // twice. Without it, this expression is never run and only VERIFY's increment happens.
  ASSERT(++evaluated == 0);
  VERIFY(++evaluated == 0);
  ASSERT(true);
#ifdef _DEBUG
  EXPECT_EQ(2, g_record.count);
  EXPECT_EQ(2, evaluated);
  EXPECT_NE(std::string::npos, g_record.file.find("ObjectTest.cpp"));
  // VERIFY failed last, so its line, one after the ASSERT, is the one left in the record.
  EXPECT_EQ(line + 1, g_record.line);
#else
  EXPECT_EQ(0, g_record.count);
  EXPECT_EQ(1, evaluated);  // VERIFY still evaluates its expression
#endif
  // Called directly, the report reaches the handler in either build, whatever the macros expand
  // to.
  AfxAssertFailedLine("here.cpp", 7);
  EXPECT_EQ("here.cpp", g_record.file);
  EXPECT_EQ(7, g_record.line);

  // Setting no handler restores the default one and hands back ours.
  const AFX_ASSERT_HANDLER ours = AfxSetAssertHandler(nullptr);
  EXPECT_NE(nullptr, ours);
  EXPECT_NE(ours, original);
  // Each call returns the handler it replaces, so this one shows that null had brought original
  // back, and it leaves original installed. It holds only if the default handler was in place when
  // the test began.
  EXPECT_EQ(original, AfxSetAssertHandler(original));
}

TEST(AssertTest, DefaultHandlerAborts) {
  // The statement runs in a child process, so the abort does not end the test run. The text is a
  // regular expression matched against the child's error output, hence the escaped parentheses.
  EXPECT_DEATH(AfxAssertFailedLine("file.cpp", 12), "assertion failed: file.cpp\\(12\\)");
}

}  // namespace
