// The main window's NEC-2 analysis: the panel beside the preview, fed from the window's model.
#include "widgets/ZentrelForm.h"

#include "app/Generate.h"
#include "app/SettingsCodec.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/OptimiseTab.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "workflow/Band.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// Room the panel asks for beside the pages and the preview.
constexpr int kAnalysisWidth = 520;
// The least width the preview keeps beside the panel while the panel can do with less.
constexpr int kUsablePreview = 320;

} // namespace

void TZentrelForm::BuildAnalysis() {
  analysis_ = new TAnalysisPanel(splitter_);
  analysis_->setObjectName("AnalysisPanel");
  splitter_->addWidget(analysis_);
  splitter_->setStretchFactor(2, 1);
  analysis_->hide();

  analysis_->ModelSource = [this](std::string& error) -> std::unique_ptr<TMAAFile> {
    if (model_.ActivePage() < 1) {
      error = S(tr("Выберите страницу антенны: рассчитывается модель активной страницы"));
      return nullptr;
    }
    model_.AutoCaptionUpdate();
    return app::GenerateModel(model_.Design(), error);
  };
  analysis_->SettingsSource = [this](design::TAssignments& settings, std::string&) {
    settings = model_.Design().Assignments();
    return true;
  };
  // A point of the parameter plot, and the best values of a search: each one step to undo.
  analysis_->SetFieldValue = [this](const std::string& name, double value) {
    ApplyValues({{name, value}}, tr("Значение с графика"));
  };
  analysis_->OptimiseTab()->ApplyValues = [this](const TFieldValues& values) {
    ApplyValues(values, tr("Значения оптимизации"));
  };
  analysis_->ConfirmSegments = [this](const QString& text) {
    return QMessageBox::question(this, MessageTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
  // The one question of every save of the window.
  analysis_->ConfirmOverwrite = [this](const QString& fileName) {
    return ConfirmOverwrite(fileName, MessageTitle());
  };
  analysis_->ShowMessage = [this](const QString& text) { QMessageBox::warning(this, MessageTitle(), text); };
  analysis_->SetDecimalSeparator(model_.DecimalSeparator());
  AnalysisFrequencyChanged();
}

void TZentrelForm::AnalysisFrequencyChanged() {
  if (const auto* frequency = model_.FloatField("FrequencyEdit")) {
    analysis_->SetWorkingFrequency(frequency->Value());
  }
}

void TZentrelForm::AnalysisModelChanged() {
  if (analysis_ == nullptr) {
    return;
  }
  analysis_->ModelChanged();
  AnalysisFrequencyChanged();
  if (!analysis_->isHidden()) {
    analysis_->SetFields(PageParameterFields(model_));
  }
}

QRect WidenedFrame(const QRect& frame, const QRect& area, int room) {
  // No wider than the screen's work area; kept on it by moving left only as far as needed.
  const int width = std::max(frame.width(), std::min(frame.width() + room, area.width()));
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - width));
  return {left, frame.top(), width, frame.height()};
}

void TZentrelForm::ShowAnalysis(bool visible) {
  if (visible == !analysis_->isHidden()) {
    return;
  }
  const bool free = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
  if (!visible) {
    analysis_->setVisible(false);
    splitter_->setStretchFactor(1, 1);
    // The pages and the preview get their widths back first: a preview squeezed by a hidden panel
    // wraps its summary and would hold the window taller than it was.
    if (analysisSizes_.size() == 2) {
      splitter_->setSizes({analysisSizes_[0], analysisSizes_[1], 0});
    }
    // The room the panel took goes back, and the window to where it stood.
    if (free && analysisRoom_ > 0) {
      // The least size the window keeps is the layouts' of the moment: let them forget the panel.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      if (layout() != nullptr) {
        layout()->activate();
      }
      const int height = analysisHeight_ > 0 ? std::min(this->height(), analysisHeight_) : this->height();
      resize(std::max(width() - analysisRoom_, minimumSizeHint().width()), height);
      move(x() + analysisShift_, y());
    }
    analysisRoom_ = 0;
    analysisShift_ = 0;
    analysisHeight_ = 0;
    return;
  }
  analysis_->SetFields(PageParameterFields(model_));
  const QList<int> before = splitter_->sizes();
  analysisSizes_ = {before.value(0), before.value(1)};
  analysisHeight_ = height();
  analysis_->setVisible(true);
  // The preview keeps its width; what the window gains, also after the window manager has its say,
  // goes to the panel.
  splitter_->setStretchFactor(1, 0);
  if (free) {
    const QRect frame = frameGeometry();
    const int before = width();
    const QScreen* screen = this->screen();
    const QRect area =
        screen != nullptr ? screen->availableGeometry() : QRect(frame.topLeft(), QSize(1 << 20, 1 << 20));
    resize(width() + WidenedFrame(frame, area, kAnalysisWidth).width() - frame.width(), height());
    // The layouts may hold the window wider still: at its least width with the panel.
    if (layout() != nullptr) {
      layout()->activate();
    }
    const QRect placed = WidenedFrame(QRect(frame.topLeft(), frameGeometry().size()), area, 0);
    analysisRoom_ = width() - before;
    analysisShift_ = frame.left() - placed.left();
    move(placed.topLeft());
  }
  PlaceAnalysis(before.value(0), before.value(1));
}

void TZentrelForm::PlaceAnalysis(int pages, int preview) {
  if (analysis_->isHidden() || pages <= 0) {
    return;
  }
  if (layout() != nullptr) {
    layout()->activate();
  }
  // The panel gets its room, the preview a usable width (the pages give way down to their least width
  // for it), and the pages keep theirs as far as these leave it.
  const int total = splitter_->width() - 2 * splitter_->handleWidth();
  const int pagesLeast = splitter_->widget(0)->minimumSizeHint().width();
  const int panelLeast = analysis_->minimumSizeHint().width();
  if (preview_->isHidden()) {
    const int pagesWidth = std::max(std::min(pages, total - kAnalysisWidth), pagesLeast);
    splitter_->setSizes({pagesWidth, 0, std::max(total - pagesWidth, 1)});
    return;
  }
  const int panel = std::max(panelLeast, std::min(kAnalysisWidth, total - pagesLeast - kUsablePreview));
  int previewWidth = std::min(preview, total - pages - panel);
  previewWidth = std::max(previewWidth, std::min(kUsablePreview, total - pagesLeast - panel));
  const int pagesWidth = std::max(std::min(pages, total - previewWidth - panel), pagesLeast);
  splitter_->setSizes(
      {pagesWidth, std::max(previewWidth, 1), std::max(total - pagesWidth - previewWidth, 1)});
}

// ---- The panel's state between runs ----

namespace {

constexpr std::string_view kAnalysisVisible = "AnalysisVisible";
constexpr std::string_view kAnalysisTab = "AnalysisTab";
constexpr std::string_view kAnalysisRoom = "AnalysisRoom";
constexpr std::string_view kAnalysisBandSet = "AnalysisBandSet";
constexpr std::string_view kAnalysisBandFrom = "AnalysisBandFrom";
constexpr std::string_view kAnalysisBandTo = "AnalysisBandTo";
constexpr std::string_view kAnalysisBandPoints = "AnalysisBandPoints";

} // namespace

void TZentrelForm::SaveAnalysisState() {
  qtsettings::TQtSettingsStore store(*settings_);
  store.Write(kAnalysisVisible, app::StoredInteger(analysis_->isHidden() ? 0 : 1));
  store.Write(kAnalysisTab, app::StoredInteger(analysis_->Tabs()->currentIndex()));
  store.Write(kAnalysisRoom, app::StoredInteger(analysisRoom_));
  // A band the user set; the one that follows the frequency is no setting.
  const analysis::TBand band = analysis_->Band();
  store.Write(kAnalysisBandSet, app::StoredInteger(analysis_->BandSet() ? 1 : 0));
  store.Write(kAnalysisBandFrom, app::StoredDouble(band.from));
  store.Write(kAnalysisBandTo, app::StoredDouble(band.to));
  store.Write(kAnalysisBandPoints, app::StoredInteger(band.points));
}

void TZentrelForm::LoadAnalysisState() {
  AnalysisFrequencyChanged();
  if (settings_ == nullptr) {
    return;
  }
  const qtsettings::TQtSettingsStore store(*settings_);
  // A value of the wrong type, or out of its range, is passed over: the panel keeps its default.
  auto integer = [&store](std::string_view name) { return app::ReadStoredInteger(store, name); };
  auto real = [&store](std::string_view name) { return app::ReadStoredDouble(store, name); };
  const auto points = integer(kAnalysisBandPoints);
  if (points && *points >= 1 && *points <= workflow::kMaxBandPoints) {
    const auto from = real(kAnalysisBandFrom);
    const auto to = real(kAnalysisBandTo);
    const bool set = integer(kAnalysisBandSet).value_or(0) != 0 && from && to && *from > 0 && *to >= *from &&
                     *to <= workflow::kMaxBandFrequency && (*points == 1 || *to > *from);
    analysis_->RestoreBand({set ? *from : 1.0, set ? *to : 1.0, static_cast<int>(*points)}, set);
  }
  if (const auto tab = integer(kAnalysisTab); tab && *tab >= 0 && *tab < analysis_->Tabs()->count()) {
    analysis_->Tabs()->setCurrentIndex(static_cast<int>(*tab));
  }
  if (integer(kAnalysisVisible).value_or(0) != 0) {
    // The kept placement holds the panel's room already.
    const QSignalBlocker blocker(analysisBox_);
    analysisBox_->setChecked(true);
    analysis_->SetFields(PageParameterFields(model_));
    analysis_->setVisible(true);
    splitter_->setStretchFactor(1, 0);
    analysisRoom_ =
        static_cast<int>(std::clamp<std::int64_t>(integer(kAnalysisRoom).value_or(0), 0, kAnalysisWidth));
  }
}

} // namespace zentrel::widgets
