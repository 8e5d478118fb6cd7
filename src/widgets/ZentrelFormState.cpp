// The main window's state between runs: its settings, its placement and size, the preview's state.
#include "widgets/ZentrelForm.h"

#include "app/ModelFile.h"
#include "app/ScreenPlacement.h"
#include "app/WindowPlacement.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "widgets/WirePreview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>
#include <optional>

namespace zentrel::widgets {

namespace {

// The designed client area of the window, and the width the preview adds to it at first.
constexpr int kClientWidth = 659;
constexpr int kClientHeight = 435;
constexpr int kPreviewWidth = 400;
constexpr int kPreviewClientHeight = 600;
// The width of the pages beside the preview: the designed client area less its border.
constexpr int kPagesWidth = kClientWidth - 2 * 5;

} // namespace

// No bigger than the screen, in its middle (a window manager may still place the window otherwise).
void TZentrelForm::CentreOnScreen() {
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // The layouts set the least size the window can take only once they are active.
    if (layout() != nullptr) {
      layout()->activate();
    }
    resize(size().boundedTo(area.size()));
    // On a narrow screen the page names give up room first; once shown, the list takes what is left.
    if (const int over = width() - area.width(); over > 0 && pageList_ != nullptr) {
      pageList_->setFixedWidth(
          std::max(pageList_->fontMetrics().averageCharWidth() * 12, pageList_->width() - over));
      if (layout() != nullptr) {
        layout()->activate();
      }
      resize(size().boundedTo(area.size()));
    }
    const app::TScreenRect centred = app::CentreOnScreen(
        width(), height(), {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    move(centred.left, centred.top);
  }
}

QSize TZentrelForm::DesignedSize() const {
  // The designed client area, and room for the preview beside it when it is shown.
  const QSize client = preview_->isHidden() ? QSize(kClientWidth, kClientHeight)
                                            : QSize(kClientWidth + kPreviewWidth, kPreviewClientHeight);
  return sizeHint().expandedTo(client);
}
// ---- Settings and placement ----

void TZentrelForm::closeEvent(QCloseEvent* event) {
  bool ask = true;
  if (!settingsSaved_ && settings_ != nullptr && !model_.SettingsFound()) {
    const std::optional<bool> answer = AskSaveSettings();
    if (!answer) {
      // Cancel (or Esc): the window stays open and its work goes on.
      event->ignore();
      return;
    }
    settingsSaved_ = !*answer;
    ask = false;
  }
  // Work still running stops; a file being written is left as it was.
  task_.Cancel();
  SaveState(ask);
  event->accept();
}

void TZentrelForm::SaveState(bool ask) {
  if (settingsSaved_ || settings_ == nullptr) {
    return;
  }
  settingsSaved_ = true;
  if (ask && !model_.SettingsFound() && !AskSaveSettings().value_or(false)) {
    return;
  }
  model_.SetCalculatorState(S(calculatorDlg_->SavedState()));
  qtsettings::TQtSettingsStore store(*settings_);
  SavePlacement();
  SavePreviewState();
  SaveAnalysisState();
  model_.WriteSettings(store);
  settings_->sync();
  if (settings_->status() != QSettings::NoError) {
    // The settings stay as they were on the disk: say so, with the reason when one can be found.
    app::TSaveError error;
    if (app::CheckSaveTarget(S(settings_->fileName()), error)) {
      error.target = S(settings_->fileName());
      error.reason =
          S(settings_->status() == QSettings::AccessError ? tr("файл не записан") : tr("ошибка формата"));
    }
    ShowMessage(false, tr("Невозможно сохранить настройки программы!\n%1").arg(Q(error.Message())));
  }
}

void TZentrelForm::SavePlacement() {
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  qtsettings::TQtSettingsStore store(*settings_);
  app::WritePlacement(store,
                      {isMaximized() ? app::ssMaximized : (isMinimized() ? app::ssMinimized : app::ssNormal),
                       normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1});
}

void TZentrelForm::LoadPlacement() {
  const qtsettings::TQtSettingsStore store(*settings_);
  if (const std::optional<app::TWindowPlacement> placement = app::ReadPlacement(store)) {
    // A placement off every screen (one that is gone, or a hand-edited file) is brought onto one.
    std::vector<app::TScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QRect area = screen->availableGeometry();
      screens.push_back({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    }
    const app::TScreenRect placed =
        app::PlaceOnScreens({placement->left, placement->top, placement->right, placement->bottom}, screens);
    setGeometry(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
    if (placement->showState == app::ssMaximized) {
      setWindowState(windowState() | Qt::WindowMaximized);
    }
  }
}

// ---- The preview ----

namespace {

// Value names of the preview's state, beside the placement; none of them is a control's.
constexpr std::string_view kPreviewVisible = "PreviewVisible";
constexpr std::string_view kPreviewSplitter = "PreviewSplitter";
constexpr std::string_view kPreviewAzimuth = "PreviewAzimuth";
constexpr std::string_view kPreviewElevation = "PreviewElevation";

} // namespace

void TZentrelForm::ShowPreview(bool visible) {
  if (visible == !preview_->isHidden()) {
    return;
  }
  if (!visible && splitterPlaced_) {
    splitterPosition_ = splitter_->sizes().value(0);
  }
  preview_->setVisible(visible);
  if (visible) {
    // Room for the preview beside the pages, as far as the screen allows.
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
      int wanted = width() + std::max(0, splitterPosition_ + splitter_->handleWidth() + kPreviewWidth -
                                             splitter_->width());
      if (const QScreen* screen = this->screen()) {
        wanted = std::min(wanted, screen->availableGeometry().width() - (frameGeometry().width() - width()));
      }
      if (wanted > width()) {
        resize(wanted, height());
      }
    }
    PlaceSplitter();
  }
}

void TZentrelForm::LoadPreviewState() {
  bool visible = true;
  app::TViewAngles angles = preview_->View()->Angles();
  if (settings_ != nullptr) {
    const qtsettings::TQtSettingsStore store(*settings_);
    // A value of the wrong type is passed over: the preview keeps its default.
    auto integer = [&store](std::string_view name) { return app::ReadStoredInteger(store, name); };
    auto real = [&store](std::string_view name) { return app::ReadStoredDouble(store, name); };
    if (const auto v = integer(kPreviewVisible)) {
      visible = *v != 0;
    }
    if (const auto v = integer(kPreviewSplitter); v && *v > 0 && *v < QWIDGETSIZE_MAX) {
      splitterPosition_ = static_cast<int>(*v);
    }
    if (const auto v = real(kPreviewAzimuth)) {
      angles.azimuth = *v;
    }
    if (const auto v = real(kPreviewElevation)) {
      angles.elevation = *v;
    }
  }
  preview_->View()->SetAngles(angles);
  {
    const QSignalBlocker blocker(previewBox_);
    previewBox_->setChecked(visible);
  }
  preview_->setVisible(visible);
  if (splitterPosition_ <= 0) {
    splitterPosition_ = kPagesWidth;
  }
}

void TZentrelForm::PlaceSplitter() {
  if (splitter_->count() > 2 && !splitter_->widget(2)->isHidden()) {
    PlaceAnalysis(splitterPosition_, kPreviewWidth);
  } else if (!preview_->isHidden() && splitterPosition_ > 0) {
    const int rest = splitter_->width() - splitter_->handleWidth() - splitterPosition_;
    splitter_->setSizes({splitterPosition_, std::max(rest, 1)});
  }
}

void TZentrelForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The splitter has its real width only now.
  if (!event->spontaneous() && !splitterPlaced_) {
    splitterPlaced_ = true;
    PlaceSplitter();
  }
}

void TZentrelForm::SavePreviewState() {
  qtsettings::TQtSettingsStore store(*settings_);
  const bool visible = !preview_->isHidden();
  store.Write(kPreviewVisible, app::StoredInteger(visible ? 1 : 0));
  // Before the window was shown the splitter has no real width yet.
  const int position = visible && splitterPlaced_ ? splitter_->sizes().value(0) : splitterPosition_;
  if (position > 0) {
    store.Write(kPreviewSplitter, app::StoredInteger(position));
  }
  const app::TViewAngles angles = preview_->View()->Angles();
  store.Write(kPreviewAzimuth, app::StoredDouble(angles.azimuth));
  store.Write(kPreviewElevation, app::StoredDouble(angles.elevation));
}
} // namespace zentrel::widgets
