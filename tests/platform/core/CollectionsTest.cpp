// CArray, CMap and the typed arrays and maps: growth, insertion, removal,
// self-reference, copies, iteration, large counts and out-of-range access.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/afx.h"

namespace {

// Counts failed assertions instead of aborting, and restores the handler.
class CollectionsTest : public testing::Test {
 protected:
  // The counter goes back to zero before each test, so the totals a test expects count from its
  // own start. AfxSetAssertHandler returns the handler it replaces, which is kept for TearDown.
  void SetUp() override {
    s_failures = 0;
    m_previous = AfxSetAssertHandler([](const char*, int) { ++s_failures; });
  }
  // GoogleTest runs this even after a fatal ASSERT has ended the test body early, so the counting
  // handler does not stay installed for tests outside this fixture.
  void TearDown() override { AfxSetAssertHandler(m_previous); }

  // The number of failed assertions, in builds that check them.
  static void ExpectAssertions(int expected) {
#ifdef _DEBUG
    // The expected number is a running total since SetUp, not the number since the last check. A
    // test that expects 9 and provokes one more failure must expect 10 next.
    EXPECT_EQ(expected, s_failures);
#else
    (void)expected;
#endif
  }

  // Static because the handler is a plain function pointer: the lambda in SetUp can capture
  // nothing, so it has no fixture object to count in.
  static int s_failures;

 private:
  AFX_ASSERT_HANDLER m_previous = nullptr;
};

int CollectionsTest::s_failures = 0;

// Takes the array by const reference, so GetData is the reading overload and taking this snapshot
// hands out no writable pointer. An empty array gives an empty range.
template <class TYPE, class ARG_TYPE>
std::vector<TYPE> Elements(const CArray<TYPE, ARG_TYPE>& array) {
  return std::vector<TYPE>(array.GetData(), array.GetData() + array.GetSize());
}

CArray<int, int> MakeArray(std::initializer_list<int> values) {
  CArray<int, int> array;
  for (int value : values) array.Add(value);
  return array;
}

// Growing fills the new places with zero. SetAtGrow(2, 7) on the emptied array does the same for
// the gap it opens: indexes 0 and 1 become 0, and 7 lands at index 2.
TEST_F(CollectionsTest, SetSizeGrowsWithDefaultsAndShrinks) {
  CArray<int, int> array = MakeArray({1, 2});
  array.SetSize(4);
  EXPECT_EQ((std::vector<int>{1, 2, 0, 0}), Elements(array));
  EXPECT_EQ(3, array.GetUpperBound());
  array.SetSize(1);
  EXPECT_EQ((std::vector<int>{1}), Elements(array));
  array.SetSize(0);
  EXPECT_TRUE(array.IsEmpty());
  EXPECT_EQ(-1, array.GetUpperBound());
  array.SetAtGrow(2, 7);
  EXPECT_EQ((std::vector<int>{0, 0, 7}), Elements(array));
  ExpectAssertions(0);
}

TEST_F(CollectionsTest, InsertAtShiftsAndGrowsBeyondTheEnd) {
  struct Case {
    const char* name;
    void (*edit)(CArray<int, int>&);
    std::vector<int> expected;
  };
  // An insertion past the end first fills the gap with defaults: InsertAt(5, 9, 2) on three
  // elements puts 0 at indexes 3 and 4 and the two nines at 5 and 6. The element taken from the
  // array itself is passed as an int by value here, so the harder case of a reference into the
  // moving block is covered with strings in AppendAndCopyIncludingItself.
  const Case cases[] = {
      {"at the front", [](CArray<int, int>& a) { a.InsertAt(0, 9); }, {9, 1, 2, 3}},
      {"in the middle, three times", [](CArray<int, int>& a) { a.InsertAt(1, 7, 3); }, {1, 7, 7, 7, 2, 3}},
      {"at the end", [](CArray<int, int>& a) { a.InsertAt(3, 4); }, {1, 2, 3, 4}},
      {"beyond the end", [](CArray<int, int>& a) { a.InsertAt(5, 9, 2); }, {1, 2, 3, 0, 0, 9, 9}},
      {"an element of itself", [](CArray<int, int>& a) { a.InsertAt(0, a.ElementAt(2), 2); }, {3, 3, 1, 2, 3}},
      {"itself in the middle", [](CArray<int, int>& a) { a.InsertAt(1, &a); }, {1, 1, 2, 3, 2, 3}},
      {"another beyond the end",
       [](CArray<int, int>& a) {
         const CArray<int, int> other = MakeArray({8, 9});
         a.InsertAt(4, &other);
       },
       {1, 2, 3, 0, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new {1, 2, 3}, so the expected lists do not depend on the order of
    // the cases.
    CArray<int, int> array = MakeArray({1, 2, 3});
    c.edit(array);
    EXPECT_EQ(c.expected, Elements(array));
  }
  ExpectAssertions(0);
}

TEST_F(CollectionsTest, InsertingNothingChangesNothing) {
  CArray<int, int> array = MakeArray({1, 2, 3});
  const CArray<int, int> empty;
  array.InsertAt(6, &empty);  // an empty array inserted past the end adds no elements
  array.InsertAt(1, &empty);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Elements(array));
  ExpectAssertions(0);
  // A count of zero, a negative index and a null array are each refused with one assertion, three
  // in all, and leave the elements alone. The empty arrays inserted above are valid calls and
  // report nothing.
  array.InsertAt(1, 5, 0);
  array.InsertAt(-1, 5);
  array.InsertAt(0, static_cast<const CArray<int, int>*>(nullptr));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Elements(array));
  ExpectAssertions(3);
}

TEST_F(CollectionsTest, RemoveAtTakesOnlyWhatExists) {
  CArray<int, int> array = MakeArray({1, 2, 3, 4, 5});
  array.RemoveAt(1, 2);
  EXPECT_EQ((std::vector<int>{1, 4, 5}), Elements(array));
  array.RemoveAt(2);
  EXPECT_EQ((std::vector<int>{1, 4}), Elements(array));
  // Index 2 equals the size here. Removing zero elements at that place is allowed and reports
  // nothing, whereas removing one there, as the next call does, is refused.
  array.RemoveAt(2, 0);
  ExpectAssertions(0);
  array.RemoveAt(2);
  // Only one element exists from index 1 on, and two are asked for. The whole call is refused
  // rather than cut down to what exists, so the 4 at index 1 stays.
  array.RemoveAt(1, 2);
  array.RemoveAt(-1);
  array.RemoveAt(0, -1);
  EXPECT_EQ((std::vector<int>{1, 4}), Elements(array));
  ExpectAssertions(4);
}

TEST_F(CollectionsTest, AppendAndCopyIncludingItself) {
  CArray<CString, const CString&> array;
  array.Add("a");
  array.Add("b");
  // Append returns the index of the first element it added, which is the old size: 2 here, and 1
  // for the other array below. With the array as its own source, the number of elements to add has
  // to be the size before growing.
  EXPECT_EQ(2, array.Append(array));
  EXPECT_EQ((std::vector<CString>{"a", "b", "a", "b"}), Elements(array));
  array.Copy(array);
  EXPECT_EQ(4, array.GetSize());
  CArray<CString, const CString&> other;
  other.Add("x");
  EXPECT_EQ(1, other.Append(array));
  EXPECT_EQ(5, other.GetSize());
  array.Copy(other);
  EXPECT_EQ((std::vector<CString>{"x", "a", "b", "a", "b"}), Elements(array));
  // Changing the source after Copy must not show in the copy, which still reads "x" at index 0.
  other.SetAt(0, "changed");
  EXPECT_STREQ("x", array[0]);
  // The array is {"x", "a", "b", "a", "b"}, so index 4 holds "b". The argument is a reference into
  // the block being shifted. If it were read after the shift, the two new elements could hold
  // another text.
  array.InsertAt(0, array.ElementAt(4), 2);  // an element of the array itself, which moves
  EXPECT_EQ((std::vector<CString>{"b", "b", "x", "a", "b", "a", "b"}), Elements(array));
  CArray<CString, const CString&> copied(array);
  copied.RemoveAll();
  EXPECT_EQ(7, array.GetSize());
}

// A cache built from an array keeps the stamp it saw; every change must move
// the stamp, and once a writable reference is out nothing may be trusted.
TEST(ArrayChangeStampTest, EveryChangeMovesTheStampAndAHandedOutReferenceEndsIt) {
  using Change = void (*)(CDWordArray&);
  const struct {
    const char* name;
    Change change;
    // True for the calls that return a writable reference or pointer. After those the stamp must
    // be 0 and stay 0, while after the others it must be a new value other than 0.
    bool handsOutReference;
  } cases[] = {
      {"SetAt", [](CDWordArray& a) { a.SetAt(0, 9); }, false},
      {"SetAtGrow", [](CDWordArray& a) { a.SetAtGrow(5, 9); }, false},
      {"Add", [](CDWordArray& a) { a.Add(9); }, false},
      {"InsertAt", [](CDWordArray& a) { a.InsertAt(1, 9); }, false},
      {"InsertAt array",
       [](CDWordArray& a) {
         CDWordArray more;
         more.Add(9);
         a.InsertAt(0, &more);
       },
       false},
      {"RemoveAt", [](CDWordArray& a) { a.RemoveAt(0); }, false},
      {"RemoveAll", [](CDWordArray& a) { a.RemoveAll(); }, false},
      {"SetSize", [](CDWordArray& a) { a.SetSize(1); }, false},
      {"Append", [](CDWordArray& a) { a.Append(a); }, false},
      {"Copy",
       [](CDWordArray& a) {
         CDWordArray other;
         a.Copy(other);
       },
       false},
      {"assignment",
       [](CDWordArray& a) {
         CDWordArray other;
         a = other;
       },
       false},
      {"Swap",
       [](CDWordArray& a) {
         CDWordArray other;
         a.Swap(other);
       },
       false},
      {"ElementAt", [](CDWordArray& a) { a.ElementAt(0) = 9; }, true},
      {"operator[]", [](CDWordArray& a) { a[0] = 9; }, true},
      {"GetData", [](CDWordArray& a) { a.GetData()[0] = 9; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two elements are enough for every case to use indexes that exist, apart from SetAtGrow,
    // which is meant to go past the end.
    CDWordArray array;
    array.Add(1);
    array.Add(2);
    const std::uint64_t before = array.GetChangeStamp();
    // A stamp of 0 stands for an array that can no longer be tracked, so an untouched array must
    // not start with it. The checks below would prove nothing if it did, hence the fatal form.
    ASSERT_NE(before, 0u);
    c.change(array);
    if (c.handsOutReference) {
      EXPECT_EQ(array.GetChangeStamp(), 0u);
      array.Add(3);
      EXPECT_EQ(array.GetChangeStamp(), 0u) << "a reference may still be written";
    } else {
      EXPECT_NE(array.GetChangeStamp(), before);
      EXPECT_NE(array.GetChangeStamp(), 0u);
    }
  }
  // Reading changes nothing.
  CDWordArray array;
  array.Add(1);
  const std::uint64_t stamp = array.GetChangeStamp();
  // The reads go through a const reference because operator[], ElementAt and GetData on the
  // non-const array would hand out writable access and set the stamp to 0. Four reads of the value
  // 1 add up to 4.
  const CDWordArray& constant = array;
  EXPECT_EQ(constant.GetAt(0) + constant[0] + constant.ElementAt(0) + constant.GetData()[0], 4u);
  EXPECT_EQ(array.GetChangeStamp(), stamp);
}

TEST_F(CollectionsTest, OutOfRangeAccessTouchesNoMemoryOutside) {
  CArray<CString, const CString&> array;
  array.Add("only");
  const CArray<CString, const CString&>& constant = array;
  EXPECT_STREQ("", array.GetAt(1));
  EXPECT_STREQ("", array.GetAt(-1));
  EXPECT_STREQ("", constant[5]);
  array.SetAt(1, "lost");
  array.SetAt(-1, "lost");
  // The write has to land somewhere, since ElementAt returns a reference even for a bad index. It
  // must neither touch the array nor be visible through the next bad index, which is read two
  // lines below.
  array.ElementAt(1) = "lost";
  array[-7] = "lost";
  EXPECT_STREQ("", array.ElementAt(1));  // nothing kept from an earlier write
  EXPECT_STREQ("", constant.ElementAt(3));
  EXPECT_EQ(1, array.GetSize());
  EXPECT_STREQ("only", array[0]);
  // One for each access outside the single element: two GetAt, constant[5], two SetAt,
  // array.ElementAt(1) twice, array[-7] and constant.ElementAt(3).
  ExpectAssertions(9);
  array.SetAtGrow(-1, "lost");
  EXPECT_EQ(1, array.GetSize());
  ExpectAssertions(10);
  CArray<int, int> empty;
  EXPECT_EQ(0, empty.GetAt(0));
  empty.ElementAt(0) = 5;
  EXPECT_TRUE(empty.IsEmpty());
}

// Pointer keys and keys passed as strings hash as MFC's do, so that a
// host's maps of them find what they hold.
TEST_F(CollectionsTest, MapsOfPointerAndStringKeysFindWhatTheyHold) {
  // With four-byte ints, neighbouring addresses differ by 4 while the hash drops the low four
  // bits, so up to four keys in a row share a hash. The map has to tell them apart by comparing
  // the keys themselves.
  int objects[40] = {};
  CMap<void*, void*, int, int> byAddress;
  for (int i = 0; i < 40; ++i) byAddress[&objects[i]] = i;
  EXPECT_EQ(40, byAddress.GetCount());
  for (int i = 0; i < 40; ++i) {
    int value = -1;
    EXPECT_TRUE(byAddress.Lookup(&objects[i], value));
    EXPECT_EQ(i, value);
  }
  EXPECT_TRUE(byAddress.RemoveKey(&objects[3]));
  int value = -1;
  EXPECT_FALSE(byAddress.Lookup(&objects[3], value));
  EXPECT_EQ(HashKey(static_cast<const void*>(&objects[0])),
            static_cast<UINT>(reinterpret_cast<UINT_PTR>(objects) >> 4));

  CMap<CString, const CString&, int, int> byName;
  byName[CString("port")] = 1;
  byName[CString("Port")] = 2;
  EXPECT_EQ(2, byName.GetCount());
  EXPECT_TRUE(byName.Lookup(CString("Port"), value));
  EXPECT_EQ(2, value);
  // A CString and a plain string with the same text must hash alike, or a key stored in one form
  // would be looked for in the wrong bucket when given in the other.
  EXPECT_EQ(HashKey(CString("port")), HashKey("port"));
}

TEST_F(CollectionsTest, MapLookupInsertAndRemove) {
  CMap<int, int, CString, const CString&> map;
  CString value("unchanged");
  EXPECT_FALSE(map.Lookup(1, value));
  // A failed Lookup leaves the caller's variable as it was, so a default put there beforehand
  // survives.
  EXPECT_STREQ("unchanged", value);
  EXPECT_FALSE(map.RemoveKey(1));
  EXPECT_EQ(nullptr, map.GetStartPosition());

  // Because reading through operator[] adds an entry, code that only asks whether a key exists has
  // to use Lookup.
  EXPECT_STREQ("", map[1]);  // operator[] inserts a default value
  EXPECT_EQ(1, map.GetCount());
  map[1] = "one";
  map.SetAt(-2, "minus two");
  map.SetAt(1, "uno");
  // Two entries, 1 and -2: SetAt on a key that is already there replaces its value instead of
  // adding a second entry.
  EXPECT_EQ(2, map.GetCount());
  EXPECT_TRUE(map.Lookup(1, value));
  EXPECT_STREQ("uno", value);
  EXPECT_TRUE(map.Lookup(-2, value));
  EXPECT_STREQ("minus two", value);

  EXPECT_TRUE(map.RemoveKey(1));
  EXPECT_FALSE(map.RemoveKey(1));
  EXPECT_FALSE(map.Lookup(1, value));
  EXPECT_EQ(1, map.GetCount());
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(nullptr, map.GetStartPosition());
}

// Collects the keys in a multiset, so that an entry visited twice shows up as an extra key instead
// of vanishing. GetNextAssoc moves the position on and sets it to null after the last entry, which
// ends the loop. KEY and VALUE cannot be deduced from the map argument, so callers name all three
// types.
template <class MAP, class KEY, class VALUE>
std::multiset<KEY> VisitedKeys(const MAP& map) {
  std::multiset<KEY> keys;
  KEY key{};
  VALUE value{};
  for (POSITION position = map.GetStartPosition(); position != nullptr;) {
    map.GetNextAssoc(position, key, value);
    keys.insert(key);
  }
  return keys;
}

TEST_F(CollectionsTest, IterationVisitsEachEntryOnce) {
  CMap<int, int, int, int> map;
  std::multiset<int> expected;
  // Keys that share buckets as well as keys spread over them.
  for (int key = 0; key < 200; ++key) {
    // 16 * 17 is a multiple of the default 17 buckets and remains one when divided by 16, so these
    // keys crowd together. They start at 272, above the plain keys, which stop at 199. Only key 0
    // belongs to both series, which is why it enters the expected set once and the total is 399.
    map[key * 16 * 17] = key;
    map[key] = key;
    expected.insert(key * 16 * 17);
    if (key != 0) expected.insert(key);
  }
  EXPECT_EQ(static_cast<int>(expected.size()), map.GetCount());
  EXPECT_EQ(expected, (VisitedKeys<CMap<int, int, int, int>, int, int>(map)));
  // Takes out 67 keys, 0 among them, and leaves 332, so the second walk passes through buckets
  // that have lost some of their entries.
  for (int key = 0; key < 200; key += 3) {
    map.RemoveKey(key * 16 * 17);
    expected.erase(key * 16 * 17);
  }
  EXPECT_EQ(expected, (VisitedKeys<CMap<int, int, int, int>, int, int>(map)));

  int key = 0, value = 0;
  POSITION position = map.GetStartPosition();
  while (position != nullptr) {
    map.GetNextAssoc(position, key, value);
    // Keys from the crowded series hold their multiplier and the others hold themselves: 544 gives
    // 2, and 5 gives 5.
    EXPECT_EQ(key % (16 * 17) == 0 && key != 0 ? key / (16 * 17) : key, value);
  }
  ExpectAssertions(0);
  map.GetNextAssoc(position, key, value);  // past the end: reported, nothing read
  ExpectAssertions(1);
}

TEST_F(CollectionsTest, MapCopiesAreIndependent) {
  CMapStringToString original;
  original["a"] = "1";
  original["b"] = "2";
  CMapStringToString copy(original);
  copy["a"] = "changed";
  copy.RemoveKey("b");
  CString value;
  ASSERT_TRUE(original.Lookup("a", value));
  EXPECT_STREQ("1", value);
  EXPECT_TRUE(original.Lookup("b", value));
  CMapStringToString assigned;
  assigned["z"] = "26";
  // Assignment replaces the whole content: the entry "z" is gone afterwards and is not merged with
  // the two new ones.
  assigned = original;
  EXPECT_EQ(2, assigned.GetCount());
  EXPECT_FALSE(assigned.Lookup("z", value));
  const CMapStringToString& same = assigned;
  // Assigns the map to itself through a reference. Clearing the target before reading the source
  // would lose both entries.
  assigned = same;
  EXPECT_EQ(2, assigned.GetCount());
  EXPECT_TRUE(assigned.Lookup("b", value));
  EXPECT_STREQ("2", value);
}

TEST_F(CollectionsTest, LargeCounts) {
  // Some three hundred entries to a bucket of the default table, or one.
  constexpr int kCount = 5000;
  for (UINT hashSize : {17u, 5003u}) {
    SCOPED_TRACE(testing::Message() << "hash table size " << hashSize);
    CMapStringToString map;
    // The table size can be set only while the map is empty, so this comes before the first
    // insertion.
    map.InitHashTable(hashSize);
    EXPECT_EQ(hashSize, map.GetHashTableSize());
    for (int i = 0; i < kCount; ++i) map[std::to_string(i).c_str()] = std::to_string(i * 2).c_str();
    EXPECT_EQ(kCount, map.GetCount());
    // Mismatches are counted and checked once, so a broken map gives one failure instead of
    // thousands.
    int mismatches = 0;
    CString value;
    for (int i = 0; i < kCount; ++i) {
      if (!map.Lookup(std::to_string(i).c_str(), value) || value != std::to_string(i * 2).c_str()) ++mismatches;
    }
    EXPECT_EQ(0, mismatches);
    // Removes the even numbers, leaving 2500 odd ones for the count, the walk and the copy.
    for (int i = 0; i < kCount; i += 2) map.RemoveKey(std::to_string(i).c_str());
    EXPECT_EQ(kCount / 2, map.GetCount());
    EXPECT_EQ(static_cast<std::size_t>(kCount / 2), (VisitedKeys<CMapStringToString, CString, CString>(map)).size());
    const CMapStringToString copy(map);
    EXPECT_EQ(kCount / 2, copy.GetCount());
  }
  CDWordArray array;
  for (DWORD i = 0; i < 100000; ++i) array.Add(i * 3);
  // Leaves the first ten and the last ten elements. Index 19 is then the old index 99999, whose
  // value is 99999 * 3 = 299997.
  array.RemoveAt(10, 99980);
  EXPECT_EQ(20, array.GetSize());
  EXPECT_EQ(299997u, array[19]);
}

TEST_F(CollectionsTest, HashTableSizeIsSetOnlyWhileEmpty) {
  CMap<int, int, int, int> map;
  EXPECT_EQ(17u, map.GetHashTableSize());
  map[1] = 1;
  map.InitHashTable(101);
  // The call is refused with one assertion, because the entry already present is filed under the
  // old size.
  EXPECT_EQ(17u, map.GetHashTableSize());
  ExpectAssertions(1);
  map.RemoveKey(1);
  map.InitHashTable(101);  // emptied by removal: the new size applies
  EXPECT_EQ(101u, map.GetHashTableSize());
  map[1] = 1;
  EXPECT_EQ(101u, map.GetHashTableSize());
  int value = 0;
  EXPECT_TRUE(map.Lookup(1, value));
}

TEST_F(CollectionsTest, StringArray) {
  CStringArray array;
  EXPECT_EQ(0, array.Add("Port"));
  EXPECT_EQ(1, array.Add(CString("Slot")));
  array.InsertAt(1, "Frame");
  EXPECT_EQ((std::vector<CString>{"Port", "Frame", "Slot"}), Elements(array));
  array.RemoveAt(0);
  EXPECT_STREQ("Frame", array.GetAt(0));
  EXPECT_TRUE(array.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_STREQ("CStringArray", array.GetRuntimeClass()->m_lpszClassName);
}

TEST_F(CollectionsTest, DWordArrayHoldsUnsigned32BitElements) {
  static_assert(sizeof(DWORD) == 4, "32-bit elements");
  CDWordArray array;
  // The last two values have the top bit set, so a signed or narrower element type would show up
  // in the comparisons.
  const DWORD values[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  for (DWORD value : values) array.Add(value);
  ASSERT_EQ(5, array.GetSize());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(values[i], array[i]);
  // Contiguous, four bytes apart, as a host reading the data expects.
  EXPECT_EQ(reinterpret_cast<const char*>(array.GetData()) + 4 * 4, reinterpret_cast<const char*>(&array.ElementAt(4)));
  array.SetAt(2, 2);
  array[3] = 3;
  EXPECT_EQ((std::vector<DWORD>{0, 1, 2, 3, 0xFFFFFFFFu}), Elements(array));
  EXPECT_STREQ("CDWordArray", RUNTIME_CLASS(CDWordArray)->m_lpszClassName);
}

TEST_F(CollectionsTest, MapStringToStringIsCaseSensitive) {
  CMapStringToString map;
  map["Port"] = "1";
  map["port"] = "2";
  map.SetAt("", "empty");
  EXPECT_EQ(3, map.GetCount());
  CString value;
  EXPECT_TRUE(map.Lookup("port", value));
  EXPECT_STREQ("2", value);
  EXPECT_FALSE(map.Lookup("PORT", value));
  EXPECT_TRUE(map.Lookup("", value));
  EXPECT_STREQ("empty", value);
  EXPECT_TRUE(map.RemoveKey(CString("Port")));
  EXPECT_FALSE(map.Lookup("Port", value));
  EXPECT_EQ((std::multiset<CString>{"", "port"}), (VisitedKeys<CMapStringToString, CString, CString>(map)));
  EXPECT_TRUE(map.IsKindOf(RUNTIME_CLASS(CMapStringToString)));
}

// Counts its destructions in a variable owned by the test, which has to outlive the object because
// only a reference to it is kept.
class CountedObject : public CObject {
 public:
  explicit CountedObject(int& destroyed) : m_destroyed(destroyed) {}
  ~CountedObject() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

TEST_F(CollectionsTest, MapStringToObHoldsPointersItDoesNotOwn) {
  int destroyed = 0;
  CountedObject first(destroyed), second(destroyed);
  {
    CMapStringToOb map;
    map["first"] = &first;
    map.SetAt("second", &second);
    CObject* found = nullptr;
    EXPECT_TRUE(map.Lookup("second", found));
    EXPECT_EQ(&second, found);
    EXPECT_EQ(nullptr, map["missing"]);
    map.RemoveKey("first");
    // Looking up "missing" through operator[] added an entry with a null pointer, so removing
    // "first" leaves two entries, not one.
    EXPECT_EQ(2, map.GetCount());
    EXPECT_STREQ("CMapStringToOb", map.GetRuntimeClass()->m_lpszClassName);
  }
  // The map is gone by now, while both objects live until the test ends. Neither the removal of
  // "first" nor the map's destructor may have deleted them.
  EXPECT_EQ(0, destroyed);
}

}  // namespace
