// The analysis panel's tab "Оптимизация": what its search takes from the panel.
#include "widgets/AnalysisPanel.h"

#include "widgets/AnalysisTabs.h"
#include "widgets/AnalysisTabsGround.h"
#include "widgets/OptimiseTab.h"

#include <QTabWidget>

namespace zentrel::widgets {

void TAnalysisPanel::BuildOptimiseTab() {
  optimise_ = new TOptimiseTab;
  tabs_->addTab(optimise_, tr("Оптимизация"));
  // The window's values, and the band and ground of the panel's own analysis: the band the user set,
  // else the default band around the working frequency, as "Рассчитать" takes it.
  optimise_->ContextSource = [this](TOptimiseContext& context, std::string& error) {
    if (!SettingsSource || !SettingsSource(context.settings, error)) {
      return false;
    }
    const auto model = ModelSource ? ModelSource(error) : nullptr;
    if (!model) {
      return false;
    }
    context.analysis.band = results_->BandSet() ? Band() : analysis::DefaultBand(model->Frequency);
    if (context.analysis.band->from > context.analysis.band->to) {
      error = tr("Начало полосы выше её конца.").toStdString();
      return false;
    }
    ground_->Apply(context.analysis);
    context.separator = separator_;
    context.searchPath = searchPath_;
    context.jobs = jobs_;
    return true;
  };
}

} // namespace zentrel::widgets
