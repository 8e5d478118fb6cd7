// The main window's commands: generate, save the shown text, the calculator, the file dialog.
#include "widgets/ZentrelForm.h"

#include "app/Generate.h"
#include "app/ModelFile.h"
#include "app/ModelFileName.h"
#include "app/ModelSummary.h"
#include "app/ModelText.h"
#include "forms/MainLists.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "widgets/RecentFiles.h"
#include "workflow/SaveTarget.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace zentrel::widgets {

namespace {

// Shows the progress in its place, or the switches again.
void ShowProgress(QWidget* progress, bool shown) {
  if (auto* stack = qobject_cast<QStackedWidget*>(progress->parentWidget())) {
    stack->setCurrentIndex(shown ? 1 : 0);
  } else {
    progress->setVisible(shown);
  }
}

} // namespace

void TZentrelForm::CalculateBtnClick(const std::string& button) {
  for (const forms::CalculateButton& b : forms::CalculateButtons()) {
    if (b.button != button) {
      continue;
    }
    QWidget* field = Control(std::string(b.field));
    calculatorDlg_->SetAssociate(field);
    if (calculatorDlg_->Execute() && field != nullptr) {
      field->setFocus(Qt::OtherFocusReason);
    }
    calculatorDlg_->SetAssociate(nullptr);
    model_.SetCalculatorState(S(calculatorDlg_->SavedState()));
    return;
  }
}

void TZentrelForm::GenerateBtnClick() {
  if (task_.Busy()) {
    return; // one generate at a time; the button is disabled meanwhile
  }
  model_.AutoCaptionUpdate();
  const std::string page(model_.ActivePageName());
  // Built from a copy of the values, so the window may change while a big model is built.
  auto values = std::make_shared<const design::TValues>(model_.Design().Values());
  const std::optional<std::uint64_t> wires = app::CountModelWires(page, *values);
  if (!wires) {
    // The model-text page saves the shown text unchanged.
    SaveShownText();
    return;
  }
  struct TBuilt {
    std::shared_ptr<const app::TModelText> text;
    app::TModelSummary summary;
    std::string error;
  };
  auto built = std::make_shared<TBuilt>();
  const bool background = *wires > BackgroundWires;
  RunStep(
      background, tr("Построение модели…"),
      [page, values, built](TBackgroundTask::TControl& control) {
        std::string error;
        auto model = app::GenerateModel(page, *values, error);
        if (!model) {
          built->error = std::move(error);
          return;
        }
        control.permille = 100;
        built->summary = app::SummariseModel(*model);
        std::optional<std::string> bytes = app::RenderModelFile(
            *model,
            [&control](std::size_t done, std::size_t total) {
              control.permille = 100 + static_cast<int>(850.0 * static_cast<double>(done) /
                                                        static_cast<double>(std::max<std::size_t>(total, 1)));
            },
            &control.cancel);
        // A big model is freed here rather than on the window's thread.
        model.reset();
        if (bytes) {
          built->text = std::make_shared<const app::TModelText>(std::move(*bytes));
          control.permille = 1000;
        }
      },
      [this, built](bool cancelled) {
        if (cancelled) {
          return; // the page keeps its text and no file is touched
        }
        if (!built->text) {
          ShowMessage(false, Q(built->error));
          return;
        }
        // A model that is not saved is not shown: the page keeps the text it had.
        const std::vector<app::TLimitExcess> excess = app::ExceededLimits(built->summary, app::BasicLimits());
        if (!excess.empty() && !ConfirmLimits(tr("Модель превышает ограничения %1: %2.\nСохранить её?")
                                                  .arg(Q(app::BasicLimits().edition),
                                                       Q(app::ExcessText(excess, GroupSeparator()))))) {
          return;
        }
        if (const std::string warning = app::ModelNameEncodingWarning(model_.Text("CaptionEdit"));
            !warning.empty()) {
          ShowMessage(false, Q(warning));
        }
        SaveText(built->text);
      });
}

void TZentrelForm::SaveShownText() {
  FinishLoading();
  if (partialText_) {
    // Saving the beginning of a long file would cut the file it came from.
    ShowMessage(false, tr("Невозможно сохранить файл!\nНа странице показано только начало файла."));
    return;
  }
  SaveText(nullptr);
}

void TZentrelForm::SaveText(std::shared_ptr<const app::TModelText> generated) {
  FinishLoading();
  // The save rule of every save of the window: the name, a target that cannot take the file (a folder
  // of that name, a read-only file) refused with its reason before the overwrite question.
  const workflow::TSaveDecision decision = workflow::DecideSave(
      model_.Text("FileNameEdit"), workflow::SaveKind::Model,
      [this](std::string_view namePart) { return ConfirmOverwrite(Q(namePart), MessageTitle()); });
  const std::string fileName = decision.file;
  model_.SetText("FileNameEdit", fileName);
  switch (decision.verdict) {
  case workflow::SaveVerdict::Write:
    break;
  case workflow::SaveVerdict::Refused:
    ShowMessage(false, decision.refusal.empty()
                           ? tr("Невозможно сохранить файл!\n%1").arg(Q(decision.error.Message()))
                           : Q(decision.refusal));
    return;
  case workflow::SaveVerdict::NoFolder:
    ShowMessage(false, tr("Невозможно сохранить файл!"));
    return;
  case workflow::SaveVerdict::Declined:
    return; // the user's own choice: the page keeps the file's text and the file is as it was
  }
  if (generated) {
    // The page shows the very bytes that are saved, once it is settled that they are.
    ++textSequence_;
    fileContent_->SetText(std::move(generated));
    partialText_ = false;
  }
  const std::shared_ptr<const app::TModelText> text = fileContent_->Text();
  struct TSaved {
    app::WriteResult result = app::WriteResult::Failed;
    app::TSaveError error;
  };
  auto saved = std::make_shared<TSaved>();
  const std::string_view bytes = text ? std::string_view(text->Bytes()) : std::string_view();
  RunStep(
      bytes.size() > BackgroundBytes, tr("Запись файла…"),
      [text, bytes, fileName, saved](TBackgroundTask::TControl& control) {
        saved->result = app::SaveBytesFile(
            fileName, bytes,
            [&control](std::size_t done, std::size_t total) {
              control.permille = static_cast<int>(1000.0 * static_cast<double>(done) /
                                                  static_cast<double>(std::max<std::size_t>(total, 1)));
            },
            &control.cancel, saved->error);
      },
      [this, saved, fileName](bool) {
        switch (saved->result) {
        case app::WriteResult::Done:
          recentFiles_->Add(Q(fileName));
          ShowMessage(true, Q(app::ModelSavedMessage(fileName)));
          break;
        case app::WriteResult::Cancelled:
          break; // the earlier file, if any, is as it was
        case app::WriteResult::Failed:
          ShowMessage(false, tr("Невозможно сохранить файл!\n%1").arg(Q(saved->error.Message())));
          break;
        }
      });
}

void TZentrelForm::RunStep(bool background, const QString& what, TBackgroundTask::TWork work,
                           TBackgroundTask::TDone done) {
  if (!background) {
    TBackgroundTask::TControl control;
    work(control);
    done(false);
    return;
  }
  progressLabel_->setText(what);
  progressBar_->setValue(0);
  ShowProgress(progressPanel_, true);
  generateBtn_->setEnabled(false);
  progressTimer_->start();
  task_.Start(std::move(work), [this, done = std::move(done)](bool cancelled) {
    progressTimer_->stop();
    ShowProgress(progressPanel_, false);
    generateBtn_->setEnabled(model_.GenerateEnabled());
    done(cancelled);
    if (!task_.Busy()) {
      emit GenerateFinished();
    }
  });
}

void TZentrelForm::CancelGenerate() {
  task_.Cancel();
}

void TZentrelForm::Terminate() {
  task_.Cancel();
  if (!model_.SettingsFound()) {
    settingsSaved_ = true; // the question would have nobody to answer it
  }
  SaveState();
}

void TZentrelForm::BrowseBtnClick() {
  const std::string current = app::ReplaceModelExtension(model_.Text("FileNameEdit"));
  QFileDialog dialog(this, tr("Выбрать файл модели антенны"), Q(app::DirectoryPart(current)),
                     tr("Файл моделей MMANA (*.maa)"));
  dialog.setDefaultSuffix("maa");
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.selectFile(Q(app::FileNamePart(current)));
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string chosen = app::ReplaceModelExtension(S(dialog.selectedFiles().front()));
    if (app::PermitOverwrite(chosen, [&](std::string_view namePart) {
          return ConfirmOverwrite(Q(namePart), dialog.windowTitle());
        })) {
      model_.SetText("FileNameEdit", chosen);
      // As leaving the field after typing the name would: an existing file is shown.
      model_.FileNameEditExit();
      return;
    }
  }
}

void TZentrelForm::BringToFront() {
  if (isMinimized()) {
    showNormal();
  }
  show();
  raise();
  activateWindow();
}
} // namespace zentrel::widgets
