// The drop-down list and check-list editors: one edit (opening, painting,
// ending and deleting itself) on enumerations of growing size, each beside
// its floor, the bare platform control filled with the same entries, and
// reported per item so that the growth shows; and the bytes left allocated
// after 100,000 edits with each editor.
//
// The program replaces the global allocation functions with its own, which
// count the allocations and the bytes still allocated.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "bench/ForgetDrawing.h"
#include "bench/HeapCounter.h"
#include "editors/InPlaceList.h"
#include "editors/InplaceCheck.h"
#include "model/BitPara.h"
#include "model/ListPara.h"
#include "platform/afx.h"

namespace {

// The windows a host puts around an editor: an owner with a font and a list.
struct BenchHost {
  BenchHost() {
    owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
    list.Create(nullptr, "List", WS_CHILD | WS_VISIBLE, CRect(10, 10, 510, 410), &owner, 100);
    font.CreatePointFont(80, "MS Sans Serif");
    owner.SetFont(&font, FALSE);
    list.SetFont(&font, FALSE);
    list.SetFocus();
    AfxPumpMessages();
  }
  ~BenchHost() {
    owner.DestroyWindow();
    AfxPumpMessages();
  }
  BenchHost(const BenchHost&) = delete;
  BenchHost& operator=(const BenchHost&) = delete;

  CWnd owner;
  CWnd list;
  CFont font;
};

const CRect kCell(150, 0, 500, 20);

CAttributeItem Enumeration(int nType, int nCount) {
  CAttributeItem definition;
  definition.m_nType = nType;
  definition.m_szDisplayName = "Mode";
  for (int i = 0; i < nCount; ++i) {
    CString name;
    name.Format("Mode number %d", i);
    definition.m_aEnumName.Add(name);
    definition.m_aEnumValue.Add(name);
    definition.m_aEnumDefault.Add(i == nCount / 2 ? 1 : 0);
  }
  return definition;
}

// Ends an edit: the focus goes to the list, the posted close is delivered.
// The platform records what the host's windows draw until the record is
// cleared, as a host's tests would between cases.
void EndEdit(BenchHost& host) {
  host.list.SetFocus();
  AfxPumpMessages();
  bench::ForgetDrawing();
}

// One whole edit: open, paint, lose the focus, close and delete.
void EditWithList(BenchHost& host, CListPara& para) {
  CRect rect = kCell;
  new CInPlaceList(&host.list, rect, 7, 0, 1, 1, &para, 0);
  AfxPumpMessages();
  EndEdit(host);
}

void EditWithCheck(BenchHost& host, CListPara& para) {
  CRect rect = kCell;
  new CInplaceCheck(&host.list, rect, 7, 0, 1, 1, &para, 0);
  AfxPumpMessages();
  EndEdit(host);
}

// Reports the time per item and the allocations per edit.
template <class Edit>
void Measure(benchmark::State& state, int nItems, Edit&& edit) {
  const std::size_t before = bench::HeapAllocations();
  for (auto _ : state) edit();
  state.counters["per_item"] =
      benchmark::Counter(nItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
}

void BM_ListEditor(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  BenchHost host;
  CListPara para(Enumeration(3, items));
  para.Init();
  Measure(state, items, [&] { EditWithList(host, para); });
}
BENCHMARK(BM_ListEditor)->Arg(10)->Arg(1000)->Arg(10000);

// The floor: a drop-down list filled with the blank and the names, one
// entry chosen, opened, painted, closed and destroyed.
void BM_ListFloor(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  BenchHost host;
  const CAttributeItem definition = Enumeration(3, items);
  Measure(state, items, [&] {
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, kCell, &host.list, 7);
    combo.AddString(" ");
    for (int i = 0; i < items; ++i) combo.AddString(definition.m_aEnumName.GetAt(i));
    combo.SetFont(&host.font, TRUE);
    combo.SetCurSel(items / 2 + 1);
    combo.SetFocus();
    combo.ShowDropDown(TRUE);
    AfxPumpMessages();
    combo.DestroyWindow();
    EndEdit(host);
  });
}
BENCHMARK(BM_ListFloor)->Arg(10)->Arg(1000)->Arg(10000);

void BM_CheckEditor(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  BenchHost host;
  CBitPara para(Enumeration(4, items));
  para.Init();
  Measure(state, items, [&] { EditWithCheck(host, para); });
}
BENCHMARK(BM_CheckEditor)->Arg(8)->Arg(100)->Arg(1000);

// The floor: a three-state check list filled with the names and states,
// painted, and destroyed.
void BM_CheckFloor(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  BenchHost host;
  const CAttributeItem definition = Enumeration(4, items);
  Measure(state, items, [&] {
    CCheckListBox boxes;
    boxes.Create(
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOSEL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED,
        CRect(150, 0, 500, 180), &host.list, 7);
    for (int i = 0; i < items; ++i) boxes.AddString(definition.m_aEnumName.GetAt(i));
    boxes.SetCheckStyle(BS_AUTO3STATE);
    boxes.SetFont(&host.font, TRUE);
    boxes.SetItemHeight(0, 20);
    for (int i = 0; i < items; ++i) boxes.SetCheck(i, 2);
    boxes.SetFocus();
    AfxPumpMessages();
    boxes.DestroyWindow();
    EndEdit(host);
  });
}
BENCHMARK(BM_CheckFloor)->Arg(8)->Arg(100)->Arg(1000);

// The bytes still allocated after 100,000 edits, counted from after a first
// edit, so that what the platform keeps once (its tables) is not counted.
template <class Edit>
void MeasureBytesLeft(benchmark::State& state, Edit&& edit) {
  constexpr int kEdits = 100000;
  for (auto _ : state) {
    edit();
    const long long before = bench::HeapBytesLive();
    for (int i = 0; i < kEdits; ++i) edit();
    state.counters["bytes_left"] = static_cast<double>(bench::HeapBytesLive()) - static_cast<double>(before);
  }
}

void BM_ListBytesLeftAfterEdits(benchmark::State& state) {
  BenchHost host;
  CListPara para(Enumeration(3, 10));
  para.Init();
  MeasureBytesLeft(state, [&] { EditWithList(host, para); });
}
BENCHMARK(BM_ListBytesLeftAfterEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CheckBytesLeftAfterEdits(benchmark::State& state) {
  BenchHost host;
  CBitPara para(Enumeration(4, 8));
  para.Init();
  MeasureBytesLeft(state, [&] { EditWithCheck(host, para); });
}
BENCHMARK(BM_CheckBytesLeftAfterEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
