#include "widgets/ZentrelForm.h"

#include "app/Generate.h"
#include "app/ModelFile.h"
#include "app/ModelFileName.h"
#include "app/ModelSummary.h"
#include "app/ModelText.h"
#include "app/QtSettingsStore.h"
#include "app/WindowPlacement.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "generators/Generators.h"
#include "widgets/AboutDialog.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/FloatEdit.h"
#include "widgets/HelpWindow.h"
#include "widgets/IntEdit.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/Version.h"
#include "widgets/WirePreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace zentrel::widgets {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
  return text.toStdString();
}

// The label of a field: its name with "Label" for the last word "Edit" (one pair is irregular).
std::string LabelName(std::string_view field) {
  if (field == "TWALineResistanceEdit") {
    return "TWALineResistorLabel";
  }
  std::string name(field);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, "Edit") == 0) {
    name.replace(name.size() - 4, 4, "Label");
  }
  return name;
}

const forms::CalculateButton* CalculateButtonFor(std::string_view field) {
  for (const forms::CalculateButton& b : forms::CalculateButtons()) {
    if (b.field == field) {
      return &b;
    }
  }
  return nullptr;
}

bool IsValuePairField(std::string_view field) {
  for (const forms::ValuePair& p : forms::ValuePairs()) {
    if (p.field == field) {
      return true;
    }
  }
  return false;
}

// Fields entered beside an item of a radio group: the value pairs' last item, the matching loads.
struct ItemField {
  std::string_view group;
  int item; // -1: the last item
  std::string_view field;
};
std::vector<ItemField> ItemFields() {
  std::vector<ItemField> out;
  for (const forms::ValuePair& p : forms::ValuePairs()) {
    out.push_back({p.group, -1, p.field});
  }
  out.push_back({"TWALoadGroup", 0, "TWAMatchingResistanceEdit"});
  out.push_back({"TWALoadGroup", 1, "TWAMatchingCapacityEdit"});
  out.push_back({"TWALoadGroup", 2, "TWAMatchingInductanceEdit"});
  return out;
}

// The designed client area of the window, and the width the preview adds to it at first.
constexpr int kClientWidth = 659;
constexpr int kClientHeight = 435;
constexpr int kPreviewWidth = 400;
constexpr int kPreviewClientHeight = 600;
// The width of the pages beside the preview: the designed client area less its border.
constexpr int kPagesWidth = kClientWidth - 2 * 5;

int HelpContextOfPage(int index) {
  return index == 0 ? 201 : 300 + index;
}

char LocaleDecimalPoint() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

} // namespace

QString ApplicationTitle() {
  return QStringLiteral("Генератор моделей антенн для программы MMANA");
}

TZentrelForm::TZentrelForm(QSettings* settings, QWidget* parent)
    : QWidget(parent), model_(LocaleDecimalPoint()), settings_(settings) {
  setObjectName("ZentrelForm");
  setWindowTitle(ApplicationTitle() + " " + FileVersionText());
  model_.SetView(this);
  connect(&loader_, &QFutureWatcher<TLoadedText>::finished, this, &TZentrelForm::ShowLoadedText);

  ConfirmOverwrite = [this](const QString& fileName, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption,
                    "Файл с именем " + fileName + " уже существует!\nПереписать его?",
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  ShowMessage = [this](bool success, const QString& text) {
    if (success) {
      QMessageBox::information(this, ApplicationTitle(), text);
    } else {
      QMessageBox::critical(this, ApplicationTitle(), text);
    }
  };
  ConfirmLimits = [this](const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  };
  AskSaveSettings = [this] {
#ifdef Q_OS_WIN
    const QString question = QStringLiteral("Сохранить настройки программы в реестре Windows?");
#else
    const QString question = QStringLiteral("Сохранить настройки программы?");
#endif
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  BuildHeader(layout);
  BuildPages();
  // The preview sits beside the pages; the pages themselves stay as they are.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("PreviewSplitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(pages_);
  preview_ = new TPreviewPanel(model_, splitter_);
  splitter_->addWidget(preview_);
  // A wider window widens the picture, not the pages.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  layout->addWidget(splitter_, 1);
  BuildButtons(layout);
  SetHelpContext(this, 100);
  InstallHelpKey(this);

  calculatorDlg_ = new TCalculatorDialog(this);
  calculatorDlg_->setObjectName("CalculatorDlg");
  calculatorDlg_->SetCalculatorStyle(cvsEngineer);
  calculatorDlg_->SetUseEditValue(true);
  calculatorDlg_->SetValue(1.0L);

  // Start-up: the stored settings, then the dependent controls and the first automatic name.
  std::unique_ptr<app::TQtSettingsStore> store;
  if (settings_ != nullptr) {
    store = std::make_unique<app::TQtSettingsStore>(*settings_);
  }
  LoadPreviewState();
  if (store && store->Exists()) {
    LoadPlacement();
  } else {
    // The designed client area, and room for the preview beside it when it is shown.
    const QSize client = preview_->isHidden() ? QSize(kClientWidth, kClientHeight)
                                              : QSize(kClientWidth + kPreviewWidth, kPreviewClientHeight);
    resize(sizeHint().expandedTo(client));
  }
  model_.StartUp(store.get());
  calculatorDlg_->SetSavedState(Q(model_.CalculatorState()));
  for (const auto& [name, widget] : controls_) {
    widget->setVisible(model_.Visible(name));
  }
  pages_->setCurrentIndex(model_.ActivePage());
  CaptionEditStateChanged(model_.CaptionReadOnly());
  ControlChanged("FileNameEdit");
  ControlChanged("CaptionEdit");
  preview_->ScheduleUpdate(true);
}

TZentrelForm::~TZentrelForm() {
  SaveState();
  model_.SetView(nullptr);
  // The fields show values the model owns: they go before the model does.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(children);
}

void TZentrelForm::Register(const std::string& name, QWidget* widget) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
}

QWidget* TZentrelForm::Control(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void TZentrelForm::BuildHeader(QVBoxLayout* layout) {
  auto* header = new QWidget(this);
  header->setObjectName("HeaderPanel");
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);

  auto label = [&](const std::string& name, std::string_view field) {
    const ControlDesign* c = forms::FindControl(field);
    auto* l = new QLabel(Q(c->caption), header);
    Register(name, l);
    return l;
  };
  auto tip = [](QWidget* w, std::string_view field) {
    w->setToolTip(Q(forms::HintToolTip(forms::FindControl(field)->hint)));
  };

  // Row 1: the file name.
  QLabel* fileLabel = label("FileNameLabel", "FileNameEdit");
  fileNameEdit_ = new QLineEdit(header);
  Register("FileNameEdit", fileNameEdit_);
  tip(fileNameEdit_, "FileNameEdit");
  fileLabel->setBuddy(fileNameEdit_);
  auto* browse = new QPushButton("Вы&брать", header);
  Register("BrowseBtn", browse);
  browse->setToolTip("Выбрать файл модели");
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(fileNameEdit_, 0, 1, 1, 3);
  grid->addWidget(browse, 0, 4);
  connect(fileNameEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetText("FileNameEdit", S(text)); });
  connect(fileNameEdit_, &QLineEdit::editingFinished, this, [this] { model_.FileNameEditExit(); });
  connect(browse, &QPushButton::clicked, this, [this] { BrowseBtnClick(); });

  // Row 2: frequency and wire radius.
  int column = 0;
  for (std::string_view field : {std::string_view("FrequencyEdit"), std::string_view("RadiusEdit")}) {
    QLabel* l = label(LabelName(field), field);
    auto* edit = new TFloatEdit(*model_.FloatField(field), header);
    Register(std::string(field), edit);
    tip(edit, field);
    l->setBuddy(edit);
    grid->addWidget(l, 1, column);
    grid->addWidget(edit, 1, column + 1);
    column += 2;
  }

  // Row 3: the two switches; the second reaches the right edge, so the long captions do not widen
  // the window beyond its designed size.
  column = 0;
  for (std::string_view box : {std::string_view("InLambdaBox"), std::string_view("AutoCaptionBox")}) {
    auto* check = new QCheckBox(Q(forms::FindControl(box)->caption), header);
    Register(std::string(box), check);
    tip(check, box);
    check->setChecked(model_.Checked(box));
    grid->addWidget(check, 2, column, 1, column == 0 ? 2 : 3);
    const std::string name(box);
    connect(check, &QCheckBox::toggled, this, [this, name](bool on) { model_.SetChecked(name, on); });
    column += 2;
  }

  // Row 4: the model name.
  QLabel* captionLabel = label("CaptionLabel", "CaptionEdit");
  captionEdit_ = new QLineEdit(header);
  Register("CaptionEdit", captionEdit_);
  tip(captionEdit_, "CaptionEdit");
  captionLabel->setBuddy(captionEdit_);
  grid->addWidget(captionLabel, 3, 0);
  grid->addWidget(captionEdit_, 3, 1, 1, 4);
  connect(captionEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetText("CaptionEdit", S(text)); });
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addWidget(header);
}

void TZentrelForm::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("Pages");
  auto* modelPage = new QWidget(pages_);
  modelPage->setObjectName("MAAFile");
  auto* modelLayout = new QVBoxLayout(modelPage);
  fileContent_ = new TModelTextView(modelPage);
  fileContent_->setObjectName("FileContent");
  modelLayout->addWidget(fileContent_);
  SetHelpContext(modelPage, 201);
  pages_->addTab(modelPage, "&Файл модели");
  const auto designs = forms::AntennaPages();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    pages_->addTab(BuildPage(static_cast<int>(i) + 1), Q(designs[i].caption));
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    model_.PagesChange(index);
    if (preview_ != nullptr) {
      preview_->ScheduleUpdate(true);
    }
  });
}

QWidget* TZentrelForm::BuildPage(int index) {
  const forms::PageDesign& design = forms::AntennaPages()[static_cast<std::size_t>(index) - 1];
  auto* scroll = new QScrollArea(pages_);
  scroll->setObjectName(Q(design.scrollName));
  scroll->setWidgetResizable(true);
  auto* page = new QWidget(scroll);
  page->setObjectName(Q(design.name));
  SetHelpContext(scroll, HelpContextOfPage(index));
  auto* grid = new QGridLayout(page);
  int row = 0;
  const std::vector<ItemField> itemFields = ItemFields();
  auto placedBesideItem = [&](std::string_view field) {
    for (const ItemField& f : itemFields) {
      if (f.field == field) {
        return true;
      }
    }
    return false;
  };
  auto makeEdit = [&](const ControlDesign& c, QWidget* parent) -> TNumberEdit* {
    const std::string name(c.name);
    TNumberEdit* edit = nullptr;
    if (c.kind == ControlKind::Float) {
      edit = new TFloatEdit(*model_.FloatField(name), parent);
    } else {
      edit = new TIntEdit(*model_.IntField(name), parent);
      edit->SetButtonEnabled(true);
    }
    Register(name, edit);
    edit->setToolTip(Q(forms::HintToolTip(c.hint)));
    if (IsValuePairField(name)) {
      edit->installEventFilter(this);
    }
    return edit;
  };
  auto addCalculateButton = [&](std::string_view field, QWidget* parent, QGridLayout* layout, int r,
                                int col) {
    if (const forms::CalculateButton* b = CalculateButtonFor(field)) {
      auto* button = new QToolButton(parent);
      button->setText(QStringLiteral("…"));
      button->setToolTip(Q(b->hint));
      const std::string buttonName(b->button);
      Register(buttonName, button);
      connect(button, &QToolButton::clicked, this, [this, buttonName] { CalculateBtnClick(buttonName); });
      layout->addWidget(button, r, col);
    }
  };
  for (const ControlDesign& c : design.controls) {
    const std::string name(c.name);
    if ((c.kind == ControlKind::Float || c.kind == ControlKind::Int) && placedBesideItem(name)) {
      continue; // built with its radio group
    }
    switch (c.kind) {
    case ControlKind::Float:
    case ControlKind::Int: {
      TNumberEdit* edit = makeEdit(c, page);
      if (!c.caption.empty()) {
        auto* l = new QLabel(Q(c.caption), page);
        Register(LabelName(name), l);
        l->setBuddy(edit);
        grid->addWidget(l, row, 0);
      }
      grid->addWidget(edit, row, 1);
      addCalculateButton(name, page, grid, row, 2);
      ++row;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(Q(c.caption), page);
      Register(name, check);
      check->setToolTip(Q(forms::HintToolTip(c.hint)));
      check->setChecked(model_.Checked(name));
      connect(check, &QCheckBox::toggled, this, [this, name](bool on) { model_.SetChecked(name, on); });
      grid->addWidget(check, row++, 0, 1, 3);
      break;
    }
    case ControlKind::RadioGroup: {
      auto* box = new QGroupBox(Q(c.caption), page);
      Register(name, box);
      box->setToolTip(Q(forms::HintToolTip(c.hint)));
      auto* boxGrid = new QGridLayout(box);
      auto* group = new QButtonGroup(box);
      const int columns = c.columns < 1 ? 1 : c.columns;
      const int perColumn = (static_cast<int>(c.items.size()) + columns - 1) / columns;
      for (std::size_t i = 0; i < c.items.size(); ++i) {
        auto* radio = new QRadioButton(Q(c.items[i]), box);
        group->addButton(radio, static_cast<int>(i));
        const int r = static_cast<int>(i) % perColumn;
        const int col = 3 * (static_cast<int>(i) / perColumn);
        boxGrid->addWidget(radio, r, col);
        for (const ItemField& f : itemFields) {
          const int item = f.item < 0 ? static_cast<int>(c.items.size()) - 1 : f.item;
          if (f.group == c.name && item == static_cast<int>(i)) {
            boxGrid->addWidget(makeEdit(*forms::FindControl(f.field), box), r, col + 1);
            addCalculateButton(f.field, box, boxGrid, r, col + 2);
          }
        }
      }
      if (QAbstractButton* selected = group->button(model_.ItemIndex(name))) {
        selected->setChecked(true);
      }
      groups_[name] = group;
      connect(group, &QButtonGroup::idClicked, this, [this, name](int id) { model_.SetItemIndex(name, id); });
      grid->addWidget(box, row++, 0, 1, 3);
      break;
    }
    case ControlKind::Text:
      break;
    }
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  scroll->setWidget(page);
  return scroll;
}

void TZentrelForm::BuildButtons(QVBoxLayout* layout) {
  auto* panel = new QWidget(this);
  panel->setObjectName("ButtonsPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  previewBox_ = new QCheckBox("Рисунок", panel);
  previewBox_->setObjectName("PreviewBox");
  previewBox_->setToolTip("Показать или скрыть рисунок модели и ее сводку");
  previewBox_->setChecked(true);
  connect(previewBox_, &QCheckBox::toggled, this, [this](bool on) { ShowPreview(on); });
  row->addWidget(previewBox_);
  BuildProgress(row);
  row->addStretch(1);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {{"AboutBtn", "&О программе", "О программе"},
                            {"HelpBtn", "Помо&щь", "Вызвать файл справки"},
                            {"GenerateBtn", "Со&здать модель", "Сгенерировать файл модели"},
                            {"ExitBtn", "В&ыход", "Выйти из программы"}};
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), panel);
    Register(b.name, button);
    button->setToolTip(QString::fromUtf8(b.hint));
    row->addWidget(button);
  }
  generateBtn_ = static_cast<QPushButton*>(Control("GenerateBtn"));
  connect(static_cast<QPushButton*>(Control("AboutBtn")), &QPushButton::clicked, this, [this] {
    TAboutDialog about;
    ConfigureAboutDlg(about);
    if (about.ProductName().isEmpty()) {
      about.SetProductName(ApplicationTitle());
    }
    about.Execute(this);
  });
  connect(static_cast<QPushButton*>(Control("HelpBtn")), &QPushButton::clicked, this,
          [this] { ShowHelp(this, HelpContextOfPage(model_.ActivePage())); });
  connect(generateBtn_, &QPushButton::clicked, this, [this] { GenerateBtnClick(); });
  connect(static_cast<QPushButton*>(Control("ExitBtn")), &QPushButton::clicked, this, [this] { close(); });
  layout->addWidget(panel);
}

// Shown while a big model is built or saved on its own thread.
void TZentrelForm::BuildProgress(QHBoxLayout* row) {
  progressPanel_ = new QWidget(this);
  progressPanel_->setObjectName("ProgressPanel");
  auto* layout = new QHBoxLayout(progressPanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  progressLabel_ = new QLabel(progressPanel_);
  progressBar_ = new QProgressBar(progressPanel_);
  progressBar_->setObjectName("ProgressBar");
  progressBar_->setRange(0, 1000);
  progressBar_->setTextVisible(false);
  progressBar_->setMinimumWidth(160);
  auto* cancel = new QPushButton("Отмена", progressPanel_);
  cancel->setObjectName("CancelBtn");
  cancel->setToolTip("Прервать построение или запись модели; прежний файл останется как был");
  layout->addWidget(progressLabel_);
  layout->addWidget(progressBar_, 1);
  layout->addWidget(cancel);
  progressPanel_->hide();
  row->addWidget(progressPanel_, 1);
  connect(cancel, &QPushButton::clicked, this, [this] { CancelGenerate(); });
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(50);
  connect(progressTimer_, &QTimer::timeout, this, [this] { progressBar_->setValue(task_.Permille()); });
}

// ---- What the model tells the window ----

void TZentrelForm::ControlChanged(std::string_view name) {
  // The names do not change the wires.
  if (preview_ != nullptr && name != "FileNameEdit" && name != "CaptionEdit" && name != "AutoCaptionBox") {
    preview_->ScheduleUpdate(false);
  }
  QWidget* widget = Control(std::string(name));
  if (widget == nullptr) {
    return;
  }
  const QSignalBlocker blocker(widget);
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setChecked(model_.Checked(name));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
             edit != nullptr && !qobject_cast<TNumberEdit*>(widget)) {
    const QString text = Q(model_.Text(name));
    if (edit->text() != text) {
      edit->setText(text);
    }
  } else if (auto group = groups_.find(name); group != groups_.end()) {
    if (QAbstractButton* button = group->second->button(model_.ItemIndex(name))) {
      const QSignalBlocker groupBlocker(group->second);
      button->setChecked(true);
    }
  }
}

void TZentrelForm::VisibilityChanged(std::string_view name, bool visible) {
  if (QWidget* widget = Control(std::string(name))) {
    widget->setVisible(visible);
  }
}

void TZentrelForm::FocusRequested(std::string_view name) {
  if (QWidget* widget = Control(std::string(name))) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void TZentrelForm::CaptionEditStateChanged(bool readOnly) {
  if (captionEdit_ == nullptr) {
    return;
  }
  captionEdit_->setReadOnly(readOnly);
  QPalette palette = captionEdit_->palette();
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(readOnly ? QPalette::Button : QPalette::Base));
  captionEdit_->setPalette(palette);
}

void TZentrelForm::ActivePageChanged(int index) {
  if (pages_ != nullptr && pages_->currentIndex() != index) {
    const QSignalBlocker blocker(pages_);
    pages_->setCurrentIndex(index);
  }
  if (preview_ != nullptr) {
    preview_->ScheduleUpdate(true);
  }
}

void TZentrelForm::GenerateEnabledChanged(bool enabled) {
  if (generateBtn_ != nullptr) {
    generateBtn_->setEnabled(enabled && !task_.Busy());
  }
}

void TZentrelForm::LoadModelFile(const std::filesystem::path& path) {
  // Read off the window's thread: a big file does not stop the window meanwhile.
  const std::uint64_t sequence = ++textSequence_;
  loader_.setFuture(QtConcurrent::run([path, sequence] {
    TLoadedText loaded{sequence, path, app::LoadModelFile(path)};
    return loaded;
  }));
}

void TZentrelForm::FinishLoading() {
  if (loader_.isRunning()) {
    loader_.waitForFinished();
    ShowLoadedText();
  }
}

void TZentrelForm::ShowLoadedText() {
  if (!loader_.future().isValid() || loader_.future().resultCount() == 0) {
    return;
  }
  TLoadedText loaded = loader_.result();
  // Shown once, and only when no newer text (another file, a generated model) came meanwhile.
  loader_.setFuture(QFuture<TLoadedText>());
  if (loaded.sequence != textSequence_) {
    return;
  }
  if (!loaded.text) {
    ShowMessage(false, "Невозможно прочитать файл " + QString::fromStdString(loaded.path.string()));
    return;
  }
  fileContent_->SetText(std::move(loaded.text));
  emit ModelFileLoaded();
}

void TZentrelForm::SettingError(std::string_view name, std::string_view message) {
  ShowMessage(false, "Значение настроек " + Q(name) + " не прочитано: " + Q(message));
}

bool TZentrelForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    model_.ValueEditEnter(S(watched->objectName()));
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Commands ----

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
  const GeneratorEntry* generator = FindGenerator(page);
  if (generator == nullptr) {
    // The model-text page saves the shown text unchanged.
    SaveShownText();
    return;
  }

  // Built from a copy of the values, so the window may change while a big model is built.
  auto values = std::make_shared<const forms::TValueSnapshot>(model_.Snapshot());
  struct TBuilt {
    std::shared_ptr<const app::TModelText> text;
    app::TModelSummary summary;
    std::string error;
  };
  auto built = std::make_shared<TBuilt>();
  const bool background = generator->wireCount(*values) > BackgroundWires;
  RunStep(
      background, "Построение модели…",
      [page, values, built](TBackgroundTask::TControl& control) {
        std::string error;
        auto model = GenerateModel(page, *values, error);
        if (!model) {
          built->error = std::move(error);
          return;
        }
        control.permille = 100;
        built->summary = app::SummariseModel(*model);
        std::optional<std::string> bytes = RenderModelFile(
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
        // The page shows the very bytes that are saved.
        ++textSequence_;
        fileContent_->SetText(built->text);
        const std::vector<app::TLimitExcess> excess = app::ExceededLimits(built->summary, app::BasicLimits());
        if (!excess.empty() &&
            !ConfirmLimits("Модель превышает ограничения " + Q(app::BasicLimits().edition) + ": " +
                           Q(app::ExcessText(excess)) + ".\nСохранить её?")) {
          return;
        }
        SaveShownText();
      });
}

void TZentrelForm::SaveShownText() {
  FinishLoading();
  const std::shared_ptr<const app::TModelText> text = fileContent_->Text();
  const std::string fileName = app::ReplaceModelExtension(model_.Text("FileNameEdit"));
  model_.SetText("FileNameEdit", fileName);
  const bool permitted = app::PermitModelSave(fileName, [this](std::string_view namePart) {
    return ConfirmOverwrite(Q(namePart), ApplicationTitle());
  });
  if (!permitted) {
    ShowMessage(false, "Невозможно сохранить файл!");
    return;
  }
  struct TSaved {
    WriteResult result = WriteResult::Failed;
    std::string error;
  };
  auto saved = std::make_shared<TSaved>();
  const std::string_view bytes = text ? std::string_view(text->Bytes()) : std::string_view();
  RunStep(
      bytes.size() > BackgroundBytes, "Запись файла…",
      [text, bytes, fileName, saved](TBackgroundTask::TControl& control) {
        saved->result = SaveBytesFile(
            fileName, bytes,
            [&control](std::size_t done, std::size_t total) {
              control.permille = static_cast<int>(1000.0 * static_cast<double>(done) /
                                                  static_cast<double>(std::max<std::size_t>(total, 1)));
            },
            &control.cancel, saved->error);
      },
      [this, saved](bool) {
        switch (saved->result) {
        case WriteResult::Done:
          ShowMessage(true, "Модель успешно создана!");
          break;
        case WriteResult::Cancelled:
          break; // the earlier file, if any, is as it was
        case WriteResult::Failed:
          ShowMessage(false, "Невозможно сохранить файл!");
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
  progressPanel_->show();
  generateBtn_->setEnabled(false);
  progressTimer_->start();
  task_.Start(std::move(work), [this, done = std::move(done)](bool cancelled) {
    progressTimer_->stop();
    progressPanel_->hide();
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

void TZentrelForm::BrowseBtnClick() {
  const std::string current = app::ReplaceModelExtension(model_.Text("FileNameEdit"));
  QFileDialog dialog(this, "Выбрать файл модели антенны", Q(app::DirectoryPart(current)),
                     "Файл моделей MMANA (*.maa)");
  dialog.setDefaultSuffix("maa");
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.selectFile(Q(app::FileNamePart(current)));
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string chosen = app::ReplaceModelExtension(S(dialog.selectedFiles().front()));
    std::error_code ec;
    if (!std::filesystem::exists(chosen, ec) ||
        ConfirmOverwrite(Q(app::FileNamePart(chosen)), dialog.windowTitle())) {
      model_.SetText("FileNameEdit", chosen);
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

// ---- Settings and placement ----

void TZentrelForm::closeEvent(QCloseEvent* event) {
  // Work still running stops; a file being written is left as it was.
  task_.Cancel();
  SaveState();
  event->accept();
}

void TZentrelForm::SaveState() {
  if (settingsSaved_ || settings_ == nullptr) {
    return;
  }
  settingsSaved_ = true;
  if (!model_.SettingsFound() && !AskSaveSettings()) {
    return;
  }
  model_.SetCalculatorState(S(calculatorDlg_->SavedState()));
  app::TQtSettingsStore store(*settings_);
  SavePlacement();
  SavePreviewState();
  model_.WriteSettings(store);
  settings_->sync();
}

void TZentrelForm::SavePlacement() {
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  app::TQtSettingsStore store(*settings_);
  app::WritePlacement(store,
                      {isMaximized() ? app::ssMaximized : (isMinimized() ? app::ssMinimized : app::ssNormal),
                       normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1});
}

void TZentrelForm::LoadPlacement() {
  const app::TQtSettingsStore store(*settings_);
  if (const std::optional<app::TWindowPlacement> placement = app::ReadPlacement(store)) {
    setGeometry(placement->left, placement->top, placement->right - placement->left,
                placement->bottom - placement->top);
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
    const app::TQtSettingsStore store(*settings_);
    // A value of the wrong type is passed over: the preview keeps its default.
    auto integer = [&store](std::string_view name) -> std::optional<std::int64_t> {
      const auto v = store.Read(name, forms::SettingType::Integer);
      return v && v->type == app::TStoredValue::Type::Integer ? std::optional(v->integer) : std::nullopt;
    };
    auto real = [&store](std::string_view name) -> std::optional<double> {
      const auto v = store.Read(name, forms::SettingType::Double);
      return v ? app::StoredToDouble(*v) : std::nullopt;
    };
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
  if (!preview_->isHidden() && splitterPosition_ > 0) {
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
  app::TQtSettingsStore store(*settings_);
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
