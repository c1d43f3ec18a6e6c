// CArray copies share one block of elements until one of them changes:
// every change leaves the other copies as they were, a reference or pointer
// handed out for writing never reaches a copy, elements are destroyed
// exactly once, and a change that fails part way leaves the array whole.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx.h"

namespace {

std::vector<std::string> Texts(const CStringArray& array) {
  std::vector<std::string> texts;
  for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array.GetAt(i).View());
  return texts;
}

CStringArray MakeTexts(std::initializer_list<const char*> texts) {
  CStringArray array;
  for (const char* text : texts) array.Add(text);
  return array;
}

using Change = void (*)(CStringArray&);
struct ChangeCase {
  const char* name;
  Change change;
};

// Every operation that changes an array, each on the array {"a", "b", "c"}.
const ChangeCase kChanges[] = {
    {"SetAt", [](CStringArray& a) { a.SetAt(1, "x"); }},
    {"SetAtGrow inside", [](CStringArray& a) { a.SetAtGrow(0, "x"); }},
    {"SetAtGrow beyond the end", [](CStringArray& a) { a.SetAtGrow(5, "x"); }},
    {"Add", [](CStringArray& a) { a.Add("x"); }},
    {"InsertAt", [](CStringArray& a) { a.InsertAt(1, "x", 2); }},
    {"InsertAt beyond the end", [](CStringArray& a) { a.InsertAt(4, "x"); }},
    {"InsertAt an element of itself", [](CStringArray& a) { a.InsertAt(0, std::as_const(a).ElementAt(2)); }},
    {"InsertAt an array",
     [](CStringArray& a) {
       const CStringArray more = MakeTexts({"x", "y"});
       a.InsertAt(1, &more);
     }},
    {"InsertAt itself", [](CStringArray& a) { a.InsertAt(2, &a); }},
    {"RemoveAt", [](CStringArray& a) { a.RemoveAt(0, 2); }},
    {"RemoveAt every element", [](CStringArray& a) { a.RemoveAt(0, 3); }},
    {"RemoveAll", [](CStringArray& a) { a.RemoveAll(); }},
    {"SetSize larger", [](CStringArray& a) { a.SetSize(5); }},
    {"SetSize smaller", [](CStringArray& a) { a.SetSize(1); }},
    {"Append", [](CStringArray& a) { a.Append(MakeTexts({"x"})); }},
    {"Append itself", [](CStringArray& a) { a.Append(a); }},
    {"Copy", [](CStringArray& a) { a.Copy(MakeTexts({"x"})); }},
    {"assignment",
     [](CStringArray& a) {
       a = MakeTexts({"x", "y"});
     }},
    {"FreeExtra", [](CStringArray& a) { a.FreeExtra(); }},
    {"ElementAt", [](CStringArray& a) { a.ElementAt(2) = "x"; }},
    {"operator[]", [](CStringArray& a) { a[0] = "x"; }},
    {"GetData", [](CStringArray& a) { a.GetData()[1] = "x"; }},
};

// A change made to one of two copies gives it the same elements as the change
// made to an array of its own, and leaves the other copy as it was, whichever
// of the two is changed.
TEST(CArraySharingTest, EveryChangeToACopyLeavesTheOtherUntouched) {
  const std::vector<std::string> original{"a", "b", "c"};
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    CStringArray alone = MakeTexts({"a", "b", "c"});
    c.change(alone);
    for (const bool changeTheCopy : {true, false}) {
      SCOPED_TRACE(changeTheCopy ? "the copy changed" : "the original changed");
      CStringArray first = MakeTexts({"a", "b", "c"});
      CStringArray second(first);
      CStringArray assigned;
      assigned = first;
      c.change(changeTheCopy ? second : first);
      EXPECT_EQ(Texts(changeTheCopy ? second : first), Texts(alone));
      EXPECT_EQ(Texts(changeTheCopy ? first : second), original);
      EXPECT_EQ(Texts(assigned), original);
    }
  }
}

// A reference or pointer kept from a non-const access and written after a
// copy was taken reaches neither that copy nor the copies it shares with.
TEST(CArraySharingTest, AWriteThroughAHandedOutReferenceReachesNoCopy) {
  using HandOut = CString* (*)(CStringArray&);
  const struct {
    const char* name;
    HandOut handOut;
  } cases[] = {
      {"ElementAt", [](CStringArray& a) { return &a.ElementAt(1); }},
      {"operator[]", [](CStringArray& a) { return &a[1]; }},
      {"GetData", [](CStringArray& a) { return a.GetData() + 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CStringArray array = MakeTexts({"a", "b", "c"});
    const CStringArray sharedBefore(array);
    CString* kept = c.handOut(array);
    const CStringArray copied(array);
    CStringArray assigned;
    assigned = array;
    CStringArray viaCopy;
    viaCopy.Copy(array);
    const CStringArray copyOfCopy(copied);
    *kept = "x";
    EXPECT_EQ(Texts(array), (std::vector<std::string>{"a", "x", "c"}));
    for (const CStringArray* copy :
         std::initializer_list<const CStringArray*>{&sharedBefore, &copied, &assigned, &viaCopy, &copyOfCopy}) {
      EXPECT_EQ(Texts(*copy), (std::vector<std::string>{"a", "b", "c"}));
    }
    // The array stays its own for good; a copy of one of its copies shares.
    const CStringArray again(array);
    EXPECT_NE(again.GetData(), std::as_const(array).GetData());
    const CStringArray sharing(copied);
    EXPECT_EQ(sharing.GetData(), copied.GetData());
  }
}

// An element of the array itself given to a change that moves the elements
// to a larger block is read before it moves.
TEST(CArraySharingTest, AnElementOfItselfSurvivesTheMoveToALargerBlock) {
  const struct {
    const char* name;
    Change change;
    std::vector<std::string> expected;
  } cases[] = {
      {"Add", [](CStringArray& a) { a.Add(std::as_const(a).ElementAt(0)); }, {"a", "b", "c", "d", "a"}},
      {"SetAtGrow",
       [](CStringArray& a) { a.SetAtGrow(5, std::as_const(a).ElementAt(1)); },
       {"a", "b", "c", "d", "", "b"}},
      {"InsertAt",
       [](CStringArray& a) { a.InsertAt(1, std::as_const(a).ElementAt(3), 2); },
       {"a", "d", "d", "b", "c", "d"}},
      {"SetAt while shared", [](CStringArray& a) { a.SetAt(0, std::as_const(a).ElementAt(3)); }, {"d", "b", "c", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool shared : {false, true}) {
      SCOPED_TRACE(shared ? "shared" : "alone");
      CStringArray array = MakeTexts({"a", "b", "c", "d"});
      array.FreeExtra();  // full, so that growing moves the elements
      CStringArray other;
      if (shared) other = array;
      c.change(array);
      EXPECT_EQ(Texts(array), c.expected);
    }
  }
}

int g_live = 0;           // elements alive
int g_copyCountdown = 0;  // the copy that throws: the n-th from now; 0 for none

// An element that counts the live instances and whose copy can be made to
// throw. It has no move, so every shift of it copies.
class Copied {
 public:
  Copied() { ++g_live; }
  explicit Copied(int value) : m_value(value) { ++g_live; }
  Copied(const Copied& other) : m_value(other.m_value) {
    MayFail();
    ++g_live;
  }
  Copied& operator=(const Copied& other) {
    MayFail();
    m_value = other.m_value;
    return *this;
  }
  ~Copied() { --g_live; }

  int Value() const { return m_value; }

 protected:
  void SetValue(int value) { m_value = value; }

 private:
  static void MayFail() {
    if (g_copyCountdown > 0 && --g_copyCountdown == 0) throw std::runtime_error("copy failed");
  }

  int m_value = 0;
};

// The same, with moves that cannot throw.
class Movable : public Copied {
 public:
  using Copied::Copied;
  Movable(const Movable&) = default;
  Movable(Movable&& other) noexcept : Copied(other.Value()) {}
  Movable& operator=(const Movable&) = default;
  Movable& operator=(Movable&& other) noexcept {
    SetValue(other.Value());
    return *this;
  }
  ~Movable() = default;
};

template <class ELEMENT>
class CArrayFailureTest : public testing::Test {};
using ElementKinds = testing::Types<Movable, Copied>;
TYPED_TEST_SUITE(CArrayFailureTest, ElementKinds);

template <class ELEMENT>
std::vector<int> Values(const CArray<ELEMENT, const ELEMENT&>& array) {
  std::vector<int> values;
  for (int i = 0; i < array.GetSize(); ++i) values.push_back(std::as_const(array).ElementAt(i).Value());
  return values;
}

// A change whose k-th element copy throws, for k = 1, 2, ... until it
// completes, on an array of its own, a shared one and one whose elements
// were handed out: the array and its copy stay as they were and no element
// is lost or destroyed twice.
TYPED_TEST(CArrayFailureTest, AFailedChangeLeavesTheArrayAsItWas) {
  using Array = CArray<TypeParam, const TypeParam&>;
  using Edit = void (*)(Array&);
  const struct {
    const char* name;
    Edit edit;
  } cases[] = {
      {"SetAt", [](Array& a) { a.SetAt(1, TypeParam(9)); }},
      {"SetAtGrow", [](Array& a) { a.SetAtGrow(6, TypeParam(9)); }},
      {"Add", [](Array& a) { a.Add(TypeParam(9)); }},
      {"InsertAt", [](Array& a) { a.InsertAt(1, TypeParam(9), 3); }},
      {"InsertAt beyond the end", [](Array& a) { a.InsertAt(6, TypeParam(9), 2); }},
      {"InsertAt itself", [](Array& a) { a.InsertAt(1, &a); }},
      {"RemoveAt", [](Array& a) { a.RemoveAt(0, 2); }},
      {"SetSize", [](Array& a) { a.SetSize(7); }},
      {"Append itself", [](Array& a) { a.Append(a); }},
      {"assignment from an array handed out",
       [](Array& a) {
         Array other;
         other.SetSize(2);
         other.ElementAt(0) = TypeParam(9);
         a = other;
       }},
      {"ElementAt", [](Array& a) { a.ElementAt(2) = TypeParam(9); }},
      {"FreeExtra", [](Array& a) { a.FreeExtra(); }},
  };
  enum class Start { Alone, Shared, HandedOut };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Start start : {Start::Alone, Start::Shared, Start::HandedOut}) {
      SCOPED_TRACE(start == Start::Alone ? "alone" : start == Start::Shared ? "shared" : "handed out");
      std::vector<int> expected;
      for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "copy " << k << " fails");
        const int liveBefore = g_live;
        bool completed = false;
        {
          Array array;
          for (int value : {1, 2, 3, 4}) array.Add(TypeParam(value));
          if (start == Start::HandedOut) array.GetData();
          Array copy;
          if (start == Start::Shared) copy = array;
          const std::vector<int> before = Values(array);
          g_copyCountdown = k;
          try {
            c.edit(array);
            completed = true;
          } catch (const std::runtime_error&) {
          }
          g_copyCountdown = 0;
          if (completed) {
            expected = Values(array);
          } else {
            EXPECT_EQ(Values(array), before);
          }
          if (start == Start::Shared) {
            EXPECT_EQ(Values(copy), before);
          }
        }
        EXPECT_EQ(g_live, liveBefore);
        if (completed || testing::Test::HasFailure()) break;
      }
      EXPECT_FALSE(expected.empty());
    }
  }
}

// Elements of a class with a destructor are destroyed once each, whatever
// the copies and changes in between.
TEST(CArraySharingTest, ElementsAreDestroyedExactlyOnce) {
  const int liveBefore = g_live;
  {
    CArray<Movable, const Movable&> array;
    for (int i = 0; i < 20; ++i) array.Add(Movable(i));
    CArray<Movable, const Movable&> copy(array);
    EXPECT_EQ(g_live, liveBefore + 20);  // shared, not copied
    copy.RemoveAt(3, 5);
    array.InsertAt(2, &copy);
    CArray<Movable, const Movable&> third;
    third = array;
    third.GetData();
    CArray<Movable, const Movable&> fourth(third);
    fourth.SetSize(2);
    array.Swap(fourth);
    copy.RemoveAll();
    EXPECT_EQ(g_live, liveBefore + array.GetSize() + third.GetSize() + fourth.GetSize());
  }
  EXPECT_EQ(g_live, liveBefore);
}

}  // namespace
