// Opening the hot-water dialog and a click on its calculate button, each beside a bare QDialog
// that holds the same widgets (kinds, texts, places, font) built the plain Qt way and whose
// click reads the same fields, runs the same calculation and writes the same results.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "dialogs/hot_water_dlg.h"
#include "hotwater/hot_water_run.h"
#include "platform/gui/ui_service.h"
#include "res/hot_water_template.h"

namespace {

// No box may appear while timing: one would mean the runs do something else than calculate.
class NoBoxUi : public UiService {
public:
  void ShowMessage(CWnd*, const std::string& text, const std::string&, unsigned) override {
    Fail(text);
  }
  void ShowFieldPrompt(CWnd*, const std::string& text) override { Fail(text); }
  std::optional<std::string> ShowSaveFile(CWnd*, const SaveFileRequest&) override {
    Fail("save dialog");
    // Not reached, as Fail ends the process; it only gives the function its return value.
    return std::nullopt;
  }

private:
  // Exits with status 1 rather than returning, so a run in which a box came up ends before its
  // remaining timings are made.
  [[noreturn]] static void Fail(const std::string& what) {
    std::fprintf(stderr, "unexpected box during the benchmark: %s\n", what.c_str());
    std::exit(1);
  }
};

enum class Kind { Label, Edit, Radio, GroupBox, Button, List };

// Holds values only, no pointer to the widget it was read from, so a plan outlives the dialog it
// describes.
struct WidgetPlan {
  Kind kind;
  QString text;
  QRect geometry;
  bool enabled;
  bool readOnly;
  bool checked;
  QStringList rows;
};

// The order of widgets matters: BareDialog creates its children in this order and finds its edits
// and first button by it.
struct DialogPlan {
  QString caption;
  QFont font;
  QSize size;
  std::vector<WidgetPlan> widgets;
};

// Tries each widget class in turn and keeps only the properties that BareDialog sets again for
// that kind.
WidgetPlan PlanOf(QWidget* w) {
  // Label is the fallback, so a widget of a kind not tested below becomes an empty label with the
  // same place and enabled state.
  WidgetPlan plan{Kind::Label, {}, w->geometry(), w->isEnabled(), false, false, {}};
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // The new plan is built in full before it is assigned, so the old geometry and enabled state
    // can still be read here.
    plan = {Kind::Edit, edit->text(), plan.geometry, plan.enabled, edit->isReadOnly(), false, {}};
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    plan = {Kind::Radio, radio->text(), plan.geometry, plan.enabled, false, radio->isChecked(), {}};
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    plan = {Kind::Button, button->text(), plan.geometry, plan.enabled, false, false, {}};
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    plan = {Kind::GroupBox, box->title(), plan.geometry, plan.enabled, false, false, {}};
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    plan.kind = Kind::List;
    for (int i = 0; i < list->count(); ++i) plan.rows << list->item(i)->text();
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    plan.text = label->text();
  }
  return plan;
}

// What the hot-water dialog shows when it opens, read from the dialog itself.
DialogPlan PlanHotWaterDialog(UiService& ui) {
  CHotWaterDlg dlg(ui);
  dlg.Create();
  QDialog* window = dlg.dialog();
  DialogPlan plan{window->windowTitle(), window->font(), window->size(), {}};
  // Direct children only: the inner widgets of a list, such as its viewport, come with the new
  // QListWidget and must not be planned as well.
  for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    plan.widgets.push_back(PlanOf(w));
  }
  return plan;
}

// The input fields a plain dialog would read, in the order its edits come.
constexpr float HotWaterDesign::*kInputs[] = {
    &HotWaterDesign::m_maxHourlyFlow,  &HotWaterDesign::m_hotTemp,
    &HotWaterDesign::m_coldTemp,       &HotWaterDesign::m_steamPressure,
    &HotWaterDesign::m_mediumInTemp,   &HotWaterDesign::m_mediumOutTemp,
    &HotWaterDesign::m_scaleFactor,    &HotWaterDesign::m_transferCoeff,
    &HotWaterDesign::m_lossFactor,     &HotWaterDesign::m_pipeLossPercent,
    &HotWaterDesign::m_pipeTempDrop,   &HotWaterDesign::m_extraFlowPercent,
    &HotWaterDesign::m_calorificValue, &HotWaterDesign::m_heaterEfficiency,
};
// In the order of the dialog's last edits, which Calculate fills from these by position.
constexpr float HotWaterDesign::*kResults[] = {
    &HotWaterDesign::m_hourlyHeat,      &HotWaterDesign::m_mediumConsumption,
    &HotWaterDesign::m_transferArea,    &HotWaterDesign::m_circulationFlow,
    &HotWaterDesign::m_fuelConsumption,
};

class BareDialog : public QDialog {
public:
  // The font is set before the children are made, and the size is fixed because they are placed by
  // stored geometry, not by a layout.
  explicit BareDialog(const DialogPlan& plan) {
    setWindowTitle(plan.caption);
    setFont(plan.font);
    setFixedSize(plan.size);
    for (const WidgetPlan& w : plan.widgets) Add(w);
  }

  // Works by position: the first 14 edits are read through kInputs and the last five written
  // through kResults, so the plan must hold at least five edits and keep both orders.
  void Calculate() {
    HotWaterDesign d;
    ApplyOpeningValues(d);
    std::size_t field = 0;
    for (QLineEdit* edit : m_edits) {
      // Text that is no number gives 0. Edits beyond the inputs are converted too, but their
      // values are dropped by the test below.
      const float value = edit->text().toFloat();
      if (field < std::size(kInputs)) d.*kInputs[field++] = value;
    }
    d.m_mediumKind = m_radios[0]->isChecked() ? 0 : 1;
    d.m_heaterKind = m_radios[2]->isChecked() ? 0 : 1;
    RunHotWaterCalculation(d, 0);
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
      // Counts back from the end: with 19 edits and five results, i = 0 writes edit 14 and i = 4
      // writes edit 18.
      m_edits[m_edits.size() - std::size(kResults) + i]->setText(
          QString::number(d.*kResults[i], 'g', 6));
    }
  }

  QPushButton* FirstButton() const { return m_firstButton; }

private:
  // Each widget gets this dialog as its parent, which deletes it; the members only point to it.
  void Add(const WidgetPlan& plan) {
    QWidget* w = nullptr;
    switch (plan.kind) {
      case Kind::Label:
        w = new QLabel(plan.text, this);
        static_cast<QLabel*>(w)->setWordWrap(true);
        break;
      case Kind::Edit: {
        auto* edit = new QLineEdit(plan.text, this);
        edit->setReadOnly(plan.readOnly);
        m_edits.push_back(edit);
        w = edit;
        break;
      }
      case Kind::Radio: {
        auto* radio = new QRadioButton(plan.text, this);
        radio->setChecked(plan.checked);
        m_radios.push_back(radio);
        w = radio;
        break;
      }
      case Kind::GroupBox:
        w = new QGroupBox(plan.text, this);
        break;
      case Kind::Button: {
        auto* button = new QPushButton(plan.text, this);
        // Only the first button in plan order runs the calculation; later ones are there to be
        // built and painted.
        if (m_firstButton == nullptr) {
          m_firstButton = button;
          connect(button, &QPushButton::clicked, this, &BareDialog::Calculate);
        }
        w = button;
        break;
      }
      case Kind::List:
        m_list = new QListWidget(this);
        m_list->addItems(plan.rows);
        m_list->setCurrentRow(0);
        w = m_list;
        break;
    }
    // Common to all kinds, so every case above must have set w.
    w->setGeometry(plan.geometry);
    w->setEnabled(plan.enabled);
  }

  std::vector<QLineEdit*> m_edits;
  std::vector<QRadioButton*> m_radios;
  QListWidget* m_list = nullptr;
  // Stays null when the plan has no button, so a click through FirstButton needs a plan with one.
  QPushButton* m_firstButton = nullptr;
};

NoBoxUi g_ui;

// Built on the first call, which must come after main has made the QApplication, since it creates
// a real dialog.
const DialogPlan& Plan() {
  static const DialogPlan plan = PlanHotWaterDialog(g_ui);
  return plan;
}

// Shown and painted as the user first sees it.
void Paint(QWidget* window) {
  // Delivers the pending show and layout events first; repaint then paints at once instead of
  // queueing, and the second pass handles what the painting posted.
  QCoreApplication::processEvents();
  window->repaint();
  QCoreApplication::processEvents();
}

// Relies on the button's object name being its control ID in decimal; without such a name the
// result is null.
QPushButton* CalculateButton(const CHotWaterDlg& dlg) {
  return dlg.dialog()->findChild<QPushButton*>(QString::number(IDC_HOTWATER_CALCULATE));
}

// Construction, first paint and destruction all fall inside the timed loop, as in the bare
// counterpart.
void BM_HotWaterDialogOpen(benchmark::State& state) {
  for (auto _ : state) {
    CHotWaterDlg dlg(g_ui);
    dlg.Create();
    Paint(dlg.dialog());
  }
}

void BM_BareDialogOpen(benchmark::State& state) {
  // Fetched before the loop so that opening the real dialog to read its plan is not timed.
  const DialogPlan& plan = Plan();
  for (auto _ : state) {
    BareDialog dlg(plan);
    dlg.show();
    Paint(&dlg);
  }
}

// One dialog serves all iterations, so only the click and the repaint are timed, and each click
// starts from the fields the last one left.
void BM_HotWaterCalculateClick(benchmark::State& state) {
  CHotWaterDlg dlg(g_ui);
  dlg.Create();
  Paint(dlg.dialog());
  QPushButton* calculate = CalculateButton(dlg);
  for (auto _ : state) {
    // click() runs the connected slots before it returns, so the results are in place when Paint
    // is called.
    calculate->click();
    Paint(dlg.dialog());
  }
}

void BM_BareCalculateClick(benchmark::State& state) {
  BareDialog dlg(Plan());
  dlg.show();
  Paint(&dlg);
  for (auto _ : state) {
    dlg.FirstButton()->click();
    Paint(&dlg);
  }
}

// Registered in pairs, so each dialog timing is printed beside its yardstick.
BENCHMARK(BM_HotWaterDialogOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDialogOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HotWaterCalculateClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCalculateClick)->Unit(benchmark::kMicrosecond);

}  // namespace

// The QApplication must exist before any benchmark makes a widget. Initialize removes the flags it
// knows, and whatever is left over stops the run with status 1.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
