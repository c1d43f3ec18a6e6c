// Benchmarks of the title tip's Show: measuring, placing and wrapping a text
// of 1,000 characters beside the scaling run over 100 and 10,000, each next
// to its floor, the measurement and wrapped height of the same text taken
// straight from a device context.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "platform/testing/Testing.h"
#include "widgets/TitleTip.h"

namespace {

using bench::MeasureAllocations;

// Words of five characters, blanks included, cut to the length asked for.
CString HintText(int nLength) {
  CString text;
  while (text.GetLength() < nLength) text += "word ";
  return text.Left(nLength);
}

// A focused parent window with a font, and a tip created over it.
struct TipWindows {
  TipWindows() {
    LOGFONT logFont{};
    logFont.lfHeight = -11;
    font.CreateFontIndirect(&logFont);
    parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 300), nullptr, 0);
    parent.SetFont(&font, FALSE);
    parent.SetFocus();
    tip = std::make_unique<CTitleTip>();
    tip->Create(&parent);
  }
  ~TipWindows() {
    tip.reset();
    parent.DestroyWindow();
    font.DeleteObject();
    AfxResetPlatform();
  }
  TipWindows(const TipWindows&) = delete;
  TipWindows& operator=(const TipWindows&) = delete;

  CFont font;
  CWnd parent;
  std::unique_ptr<CTitleTip> tip;
};

// The editor's hint tip: a one-pixel title rectangle, 35 characters wide.
const CRect kTitle(10, 30, 11, 50);
constexpr int kMaxChars = 35;

// Hide, then Show: a tip that shows is not replaced.
void BM_Show(benchmark::State& state) {
  TipWindows windows;
  const CString text = HintText(static_cast<int>(state.range(0)));
  MeasureAllocations(
      state,
      [&] {
        windows.tip->Hide();
        windows.tip->Show(kTitle, text, 0, kMaxChars);
      },
      text.GetLength());
  if (!windows.tip->IsWindowVisible()) state.SkipWithError("the tip did not show");
}

// The least work with the same result: the text's extent and its height
// wrapped in the tip's width, in the parent's font.
void BM_ShowFloor(benchmark::State& state) {
  TipWindows windows;
  const CString text = HintText(static_cast<int>(state.range(0)));
  CClientDC dc(windows.tip.get());
  dc.SelectObject(&windows.font);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  const CRect width(0, 0, metrics.tmAveCharWidth * kMaxChars, 0);
  MeasureAllocations(
      state,
      [&] {
        benchmark::DoNotOptimize(dc.GetTextExtent(text));
        CRect layout = width;
        benchmark::DoNotOptimize(
            dc.DrawText(text, &layout, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_NOCLIP | DT_CALCRECT));
      },
      text.GetLength());
}

// The argument is the text's length: 1,000 is the reference, 100 and
// 10,000 the scaling run.
BENCHMARK(BM_Show)->Arg(1000)->Arg(100)->Arg(10000)->ArgName("chars");
BENCHMARK(BM_ShowFloor)->Arg(1000)->Arg(100)->Arg(10000)->ArgName("chars");

}  // namespace

BENCHMARK_MAIN();
