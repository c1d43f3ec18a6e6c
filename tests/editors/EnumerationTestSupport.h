// What the tests of the drop-down list and check-list editors share:
// enumeration definitions, item-state arrays as vectors, and a fixture
// that puts the platform back to its starting state after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/AttributeItem.h"
#include "platform/afx.h"
#include "platform/testing/Testing.h"
#include "tests/support/TestHost.h"

namespace enumtest {

// A definition of type nType whose MML values are its display names.
inline CAttributeItem Enumeration(int nType, std::initializer_list<const char*> names,
                                  std::initializer_list<DWORD> defaults, const char* defaultText = "") {
  CAttributeItem definition;
  definition.m_nType = nType;
  definition.m_szDisplayName = "Mode";
  definition.m_szDefault = defaultText;
  for (const char* name : names) {
    definition.m_aEnumName.Add(name);
    definition.m_aEnumValue.Add(name);
  }
  for (DWORD state : defaults) definition.m_aEnumDefault.Add(state);
  return definition;
}

// n items named "Item 0", "Item 1", ...
inline CAttributeItem NumberedEnumeration(int nType, int nCount) {
  CAttributeItem definition = Enumeration(nType, {}, {});
  for (int i = 0; i < nCount; ++i) {
    CString name;
    name.Format("Item %d", i);
    definition.m_aEnumName.Add(name);
    definition.m_aEnumValue.Add(name);
    definition.m_aEnumDefault.Add(0);
  }
  return definition;
}

inline void SetStates(CDWordArray& array, const std::vector<DWORD>& states) {
  array.RemoveAll();
  for (DWORD state : states) array.Add(state);
}

inline std::vector<DWORD> States(const CDWordArray& array) {
  std::vector<DWORD> states;
  for (int i = 0; i < array.GetSize(); ++i) states.push_back(array.GetAt(i));
  return states;
}

// The host's strings for every test; the platform reset after each.
class EditorTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxResetPlatform(); }

  testhost::ScopedHostStrings strings;
};

}  // namespace enumtest
