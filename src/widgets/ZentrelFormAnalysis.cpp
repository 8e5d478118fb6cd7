// The main window's NEC-2 analysis: the panel beside the preview, fed from the window's model.
#include "widgets/ZentrelForm.h"

#include "app/Generate.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/QtText.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// Room the panel asks for beside the pages and the preview.
constexpr int kAnalysisWidth = 520;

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
  analysis_->SetFieldValue = [this](const std::string& name, double value) {
    if (auto* field = model_.FloatField(name)) {
      field->SetValue(value);
    } else if (auto* field = model_.IntField(name)) {
      field->SetValue(static_cast<int>(std::lround(value)));
    }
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

void TZentrelForm::ShowAnalysis(bool visible) {
  if (visible == !analysis_->isHidden()) {
    return;
  }
  if (visible) {
    analysis_->SetFields(PageParameterFields(model_));
  }
  analysis_->setVisible(visible);
  if (visible && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
    // Room for the panel, as far as the screen allows.
    int wanted = width() + kAnalysisWidth;
    if (const QScreen* screen = this->screen()) {
      wanted = std::min(wanted, screen->availableGeometry().width() - (frameGeometry().width() - width()));
    }
    if (wanted > width()) {
      resize(wanted, height());
    }
  }
}

} // namespace zentrel::widgets
