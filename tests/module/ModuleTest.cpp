// The library registers itself as an extension module when it is loaded, so
// that string look-ups made by library code are answered from the host.
#include <gtest/gtest.h>

#include "model/TextPara.h"
#include "module.h"
#include "tests/support/TestHost.h"

namespace {

// The entries of the resource chain that belong to the library.
int LibraryEntries() {
  int count = 0;
  for (int i = 0; i < AfxGetDynLinkLibraryCount(); ++i) {
    if (AfxGetDynLinkLibrary(i)->m_pModule == &MmlkitGetExtensionModule()) ++count;
  }
  return count;
}

TEST(ModuleTest, LoadedLibraryIsOnTheResourceChain) {
  const AFX_EXTENSION_MODULE& module = MmlkitGetExtensionModule();
  EXPECT_TRUE(module.bInitialized);
  ASSERT_NE(nullptr, module.hModule);
  EXPECT_EQ(module.hModule, module.hResource);
  ASSERT_EQ(1, LibraryEntries());

  for (int i = 0; i < AfxGetDynLinkLibraryCount(); ++i) {
    const CDynLinkLibrary* library = AfxGetDynLinkLibrary(i);
    if (library->m_pModule != &module) continue;
    EXPECT_TRUE(library->IsKindOf(RUNTIME_CLASS(CDynLinkLibrary)));
    EXPECT_EQ(module.hModule, library->m_hModule);
    EXPECT_EQ(module.hResource, library->m_hResource);
  }
  EXPECT_EQ(nullptr, AfxGetDynLinkLibrary(-1));
  EXPECT_EQ(nullptr, AfxGetDynLinkLibrary(AfxGetDynLinkLibraryCount()));
}

TEST(ModuleTest, LibraryStringsComeFromTheHost) {
  {
    testhost::ScopedHostStrings strings;
    CTextPara item;
    EXPECT_EQ(testhost::kRowName, item.m_szDisplayMMLName);
    item.m_nParaType = 0;
    item.m_AttributeItem.m_nMin = 1;
    item.m_AttributeItem.m_nMax = 9;
    EXPECT_EQ("Range: 1 to 9", item.GetLimitText());

    CStringTable table = testhost::HostStrings();
    table[IDS_PROPITEM_NAME] = "Another row name";
    testhost::ScopedHostStrings other(table);
    EXPECT_EQ("Another row name", CTextPara().m_szDisplayMMLName);
  }
  // The library has no strings of its own: without the host's table a
  // look-up finds nothing.
  EXPECT_TRUE(AfxGetHostStringTable().empty());
  EXPECT_EQ("", CTextPara().m_szDisplayMMLName);
  CString text = "unchanged";
  EXPECT_FALSE(AfxLoadStringResource(IDS_PROPITEM_NAME, text));
  EXPECT_EQ("unchanged", text);
}

// Unloading ends the registration; loading again registers once more.
TEST(ModuleTest, EntryPointEndsAndRenewsTheRegistration) {
  HINSTANCE instance = MmlkitGetExtensionModule().hModule;
  ASSERT_EQ(1, DllMain(instance, DLL_PROCESS_DETACH, nullptr));
  EXPECT_FALSE(MmlkitGetExtensionModule().bInitialized);
  EXPECT_EQ(0, LibraryEntries());

  ASSERT_EQ(1, DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
  EXPECT_TRUE(MmlkitGetExtensionModule().bInitialized);
  EXPECT_EQ(instance, MmlkitGetExtensionModule().hModule);
  EXPECT_EQ(1, LibraryEntries());

  testhost::ScopedHostStrings strings;
  EXPECT_EQ(testhost::kRowName, CTextPara().m_szDisplayMMLName);
}

}  // namespace
