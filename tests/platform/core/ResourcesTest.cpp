// Host string resources, the extension-module chain and the resource
// exception.
#include <gtest/gtest.h>

#include "platform/afx.h"

namespace {

// Installs a host string table for one test and puts the previous one back.
class ResourcesTest : public testing::Test {
 protected:
  // Provides a plain string, a format and an empty string; the tests use 798 as the id that is
  // missing. The previous table must be read before it is replaced.
  void SetUp() override {
    m_previous = AfxGetHostStringTable();
    AfxSetHostStringTable({{797, "Value out of range"}, {3500, "Port %d of %s"}, {1, ""}});
    // Libraries may already be on the chain, so the tests count and index from this number instead
    // of from zero.
    m_libraries = AfxGetDynLinkLibraryCount();
  }
  // The count check fails any test that leaves its own library on the chain.
  void TearDown() override {
    AfxSetHostStringTable(m_previous);
    EXPECT_EQ(m_libraries, AfxGetDynLinkLibraryCount());
  }

  // The chain length expected at the end of the test. A test that empties the chain on purpose has
  // to set it to match.
  int m_libraries = 0;

 private:
  CStringTable m_previous;
};

// Makes distinct non-null handles, 0x10000 for 1 and 0x20000 for 2. They refer to no loaded module
// and serve only to be stored and compared.
HMODULE ModuleHandle(int n) { return reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(0x10000 * n)); }

TEST_F(ResourcesTest, LoadStringFindsHostStrings) {
  CString text("old");
  EXPECT_TRUE(text.LoadString(797));
  EXPECT_STREQ("Value out of range", text);
  EXPECT_TRUE(text.LoadString(1));  // present, though empty
  EXPECT_STREQ("", text);

  text = "old";
  // A failed LoadString empties the text, while AfxLoadStringResource leaves its output as it was.
  // Starting from "old" makes the difference visible.
  EXPECT_FALSE(text.LoadString(798));
  EXPECT_STREQ("", text);
  text = "old";
  EXPECT_FALSE(AfxLoadStringResource(798, text));
  EXPECT_STREQ("old", text);

  CString formatted;
  // The unsigned id selects the overload that looks the format up in the table; the arguments then
  // fill "Port %d of %s".
  formatted.Format(3500u, 7, "NE1");
  EXPECT_STREQ("Port 7 of NE1", formatted);
  // An unknown id gives an empty result and does not keep the earlier "Port 7 of NE1".
  formatted.Format(798u, 7);
  EXPECT_STREQ("", formatted);

  AfxSetHostStringTable(CStringTable());
  EXPECT_FALSE(text.LoadString(797));
  EXPECT_TRUE(AfxGetHostStringTable().empty());
}

TEST_F(ResourcesTest, ExtensionModuleJoinsAndLeavesTheChain) {
  AFX_EXTENSION_MODULE module;
  // Id 5000 exists only in the module, and 797 in both places, so the look-ups below show the
  // search order as well as the reach.
  module.strings[5000] = "module text";
  module.strings[797] = "module's 797";
  EXPECT_TRUE(AfxInitExtensionModule(module, ModuleHandle(1)));
  EXPECT_TRUE(module.bInitialized);
  EXPECT_EQ(ModuleHandle(1), module.hModule);
  EXPECT_EQ(ModuleHandle(1), module.hResource);
  EXPECT_TRUE(AfxInitExtensionModule(module, ModuleHandle(2)));  // already initialised: unchanged
  EXPECT_EQ(ModuleHandle(1), module.hModule);

  // The constructor puts the library on the chain. The test does not delete it:
  // AfxTermExtensionModule takes it off again.
  CDynLinkLibrary* library = new CDynLinkLibrary(module);
  // Stops the test if the count is wrong, since the index used next depends on it.
  ASSERT_EQ(m_libraries + 1, AfxGetDynLinkLibraryCount());
  // Indexes start at zero and new libraries go to the end. With none there before, this one is at
  // 0 and index 1 already yields null.
  EXPECT_EQ(library, AfxGetDynLinkLibrary(m_libraries));
  EXPECT_EQ(ModuleHandle(1), library->m_hModule);
  EXPECT_EQ(ModuleHandle(1), library->m_hResource);
  // The library points at the module itself, not at a copy, so the module has to outlive it.
  EXPECT_EQ(&module, library->m_pModule);
  EXPECT_TRUE(library->IsKindOf(RUNTIME_CLASS(CDynLinkLibrary)));
  EXPECT_EQ(nullptr, AfxGetDynLinkLibrary(-1));
  EXPECT_EQ(nullptr, AfxGetDynLinkLibrary(m_libraries + 1));

  CString text;
  EXPECT_TRUE(text.LoadString(5000));  // the host lacks it; the module has it
  EXPECT_STREQ("module text", text);
  EXPECT_TRUE(text.LoadString(797));  // the host's own string comes first
  EXPECT_STREQ("Value out of range", text);

  AfxTermExtensionModule(module);
  EXPECT_FALSE(module.bInitialized);
  EXPECT_EQ(m_libraries, AfxGetDynLinkLibraryCount());
  EXPECT_FALSE(text.LoadString(5000));
}

// What is computed from a string is kept with the revision; every change of
// what a look-up can find moves it.
TEST_F(ResourcesTest, RevisionMovesWithEveryChangeOfTheStrings) {
  // Only inequality is tested below; nothing relies on the revision's size or on how far it moves.
  UINT revision = AfxGetStringResourceRevision();
  CString text;
  text.LoadString(797);
  EXPECT_EQ(revision, AfxGetStringResourceRevision());  // looking up changes nothing

  AfxSetHostStringTable(AfxGetHostStringTable());  // even the same table again
  EXPECT_NE(revision, AfxGetStringResourceRevision());
  revision = AfxGetStringResourceRevision();

  AFX_EXTENSION_MODULE module;
  AfxInitExtensionModule(module, ModuleHandle(1));
  EXPECT_EQ(revision, AfxGetStringResourceRevision());  // not on the chain yet
  CDynLinkLibrary* library = new CDynLinkLibrary(module);
  EXPECT_NE(revision, AfxGetStringResourceRevision());
  revision = AfxGetStringResourceRevision();
  delete library;
  EXPECT_NE(revision, AfxGetStringResourceRevision());
  // The library is already gone, so this call only has to end a module that has none left.
  AfxTermExtensionModule(module);
}

TEST_F(ResourcesTest, EndingOneModuleLeavesTheOthers) {
  AFX_EXTENSION_MODULE first, second;
  AfxInitExtensionModule(first, ModuleHandle(1));
  AfxInitExtensionModule(second, ModuleHandle(2));
  CDynLinkLibrary* firstLibrary = new CDynLinkLibrary(first);
  CDynLinkLibrary* secondLibrary = new CDynLinkLibrary(second);
  // The chain now runs first, second, first, with the ending of one module having to remove
  // entries on both sides of another's.
  new CDynLinkLibrary(first);  // a module may hold more than one
  ASSERT_EQ(m_libraries + 3, AfxGetDynLinkLibraryCount());
  EXPECT_EQ(firstLibrary, AfxGetDynLinkLibrary(m_libraries));

  AfxTermExtensionModule(first);
  ASSERT_EQ(m_libraries + 1, AfxGetDynLinkLibraryCount());
  // With the entry before it removed, second's library has moved down to the first index.
  EXPECT_EQ(secondLibrary, AfxGetDynLinkLibrary(m_libraries));
  EXPECT_TRUE(second.bInitialized);

  delete secondLibrary;  // a library deleted directly leaves the chain too
  EXPECT_EQ(m_libraries, AfxGetDynLinkLibraryCount());
  // A module whose library was deleted by hand still needs this call to clear bInitialized.
  AfxTermExtensionModule(second);
  EXPECT_FALSE(second.bInitialized);
}

TEST_F(ResourcesTest, EndingWithAllRemovesEveryModule) {
  AFX_EXTENSION_MODULE first, second;
  AfxInitExtensionModule(first, ModuleHandle(1));
  AfxInitExtensionModule(second, ModuleHandle(2));
  new CDynLinkLibrary(first);
  new CDynLinkLibrary(second);
  ASSERT_EQ(m_libraries + 2, AfxGetDynLinkLibraryCount());
  // TRUE widens the removal to every library on the chain, including those there before the test,
  // so the count expected is 0 and not m_libraries.
  AfxTermExtensionModule(first, TRUE);
  EXPECT_EQ(0, AfxGetDynLinkLibraryCount());
  // Keeps TearDown's check true after the chain was emptied below its starting length.
  m_libraries = 0;
  EXPECT_FALSE(first.bInitialized);
}

TEST_F(ResourcesTest, ResourceExceptionIsThrownAsAPointer) {
  bool caught = false;
  try {
    AfxThrowResourceException();
  } catch (CException* exception) {
    caught = true;
    EXPECT_TRUE(exception->IsKindOf(RUNTIME_CLASS(CResourceException)));
    EXPECT_STREQ("CResourceException", exception->GetRuntimeClass()->m_lpszClassName);
    // The exception arrives as a pointer, so the handler has to dispose of it, and only after its
    // last use.
    exception->Delete();
  }
  // Without this the test would pass if the call simply returned.
  EXPECT_TRUE(caught);
}

}  // namespace
