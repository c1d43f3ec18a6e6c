// Benchmarks of the text editor: whole edits (open, type, end) on texts of
// 20 and 80 characters with 0 or 20 characters typed, beside the same
// keystrokes in a plain edit control (the floor: the same driver, queue and
// control without the filter, widening and range correction), so that the
// cost per keystroke shows whether it grows with the text; and the heap
// left after 100,000 edits.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/ForgetDrawing.h"
#include "bench/HeapCounter.h"
#include "editors/InPlaceEdit.h"
#include "host/HostContract.h"
#include "model/TextPara.h"
#include "platform/testing/Testing.h"

namespace {

// The least host around an editor: an owner window with a font and the list
// window inside it, both plain windows.
struct SmallHost {
  SmallHost() {
    AfxSetHostStringTable({{IDS_REPLACE_KEYWORD, "Replace"}, {IDS_PROPITEM_NAME, "Parameter"}});
    owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
    list.Create(nullptr, "List", WS_CHILD | WS_VISIBLE, CRect(10, 10, 510, 410), &owner, 100);
    font.CreatePointFont(80, "MS Sans Serif");
    owner.SetFont(&font, FALSE);
    list.SetFont(&font, FALSE);
    list.SetFocus();
    definition.m_nType = 1;
    definition.m_szDisplayName = "Value";
    item = CTextPara(definition);
    item.m_nParaType = 1;
    item.Init();
  }
  ~SmallHost() {
    owner.DestroyWindow();
    AfxPumpMessages();
  }

  CWnd* OpenEditor() {
    CRect cell(150, 0, 500, 20);
    return new CInPlaceEdit(&list, cell, 7, 0, 1, 1, &item, 0);
  }
  // The focus going back to the list ends the edit; the pump then closes
  // and deletes the editor. The platform's record of drawing, kept for
  // tests, is emptied so that it does not grow with the edits.
  void EndEdit() {
    list.SetFocus();
    AfxPumpMessages();
    bench::ForgetDrawing();
  }

  CWnd owner;
  CWnd list;
  CFont font;
  CAttributeItem definition;
  CTextPara item;
  CInputDriver driver;
};

SmallHost& Host() {
  static SmallHost host;
  return host;
}

CString TextOfLength(int nLength) {
  CString text;
  for (int i = 0; i < nLength; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// One edit in the editor: opened on a text of state.range(0) characters,
// the caret moved to its end, state.range(1) characters typed, ended. The
// cost of a keystroke is the difference between 20 and 0 characters typed,
// divided by 20.
void BM_EditCycle(benchmark::State& state) {
  SmallHost& host = Host();
  const CString initial = TextOfLength(static_cast<int>(state.range(0)));
  const CString typed = TextOfLength(static_cast<int>(state.range(1)));
  std::size_t allocations = 0;
  for (auto _ : state) {
    host.item.m_szRealValue = initial;
    const std::size_t before = bench::HeapAllocations();
    host.OpenEditor();
    host.driver.TapKey(VK_END);
    host.driver.TypeText(typed);
    host.EndEdit();
    allocations += bench::HeapAllocations() - before;
  }
  if (host.item.m_szRealValue != initial + typed) state.SkipWithError("the editor stored another text");
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EditCycle)->ArgsProduct({{20, 80}, {0, 20}});

// The floor: the same keystrokes into a plain edit control over the cell,
// made and destroyed around them.
void BM_PlainEditCycle(benchmark::State& state) {
  SmallHost& host = Host();
  const CString initial = TextOfLength(static_cast<int>(state.range(0)));
  const CString typed = TextOfLength(static_cast<int>(state.range(1)));
  const std::size_t before = bench::HeapAllocations();
  for (auto _ : state) {
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(150, 0, 500, 20), &host.list, 7);
    edit.SetFont(&host.font, FALSE);
    edit.LimitText(100);
    edit.SetWindowText(initial);
    edit.SetFocus();
    host.driver.TapKey(VK_END);
    host.driver.TypeText(typed);
    edit.DestroyWindow();
    host.list.SetFocus();
    bench::ForgetDrawing();
  }
  state.counters["allocs"] = static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainEditCycle)->ArgsProduct({{20, 80}, {0, 20}});

// 100,000 edits of 20 characters; the counter is the heap that they left
// allocated, which must be 0.
void BM_HundredThousandEdits(benchmark::State& state) {
  SmallHost& host = Host();
  const CString text = TextOfLength(20);
  const int kEdits = static_cast<int>(state.range(0));
  // One edit first, so that what the platform keeps for good (the tip's
  // class, the queue's storage) is not counted.
  host.OpenEditor();
  host.driver.TypeText(text);
  host.EndEdit();
  long long left = 0;
  for (auto _ : state) {
    const long long before = bench::HeapBytesLive();
    for (int i = 0; i < kEdits; ++i) {
      host.OpenEditor();
      host.driver.TypeText(text);
      host.EndEdit();
    }
    left = bench::HeapBytesLive() - before;
  }
  state.counters["bytes_left"] = static_cast<double>(left);
  state.SetItemsProcessed(state.iterations() * kEdits);
}
BENCHMARK(BM_HundredThousandEdits)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
