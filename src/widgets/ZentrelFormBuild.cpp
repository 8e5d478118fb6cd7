// The building of the main window from the design tables; ZentrelForm.cpp holds its behaviour.
#include "widgets/ZentrelForm.h"

#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "widgets/AboutDialog.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/CorrectionNote.h"
#include "widgets/FloatEdit.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"
#include "widgets/IntEdit.h"
#include "widgets/LanguageChoice.h"
#include "widgets/MnemonicKeys.h"
#include "widgets/ModelTextView.h"
#include "widgets/PageArea.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "widgets/RecentFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zentrel::widgets {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// The label of a field: the table's label name, else its name with "Label" for the last word "Edit".
std::string LabelName(std::string_view field) {
  const ControlDesign* c = forms::FindControl(field);
  return c != nullptr ? forms::LabelName(*c) : std::string(field);
}

const forms::CalculateButton* CalculateButtonFor(std::string_view field) {
  for (const forms::CalculateButton& b : forms::CalculateButtons()) {
    if (b.field == field) {
      return &b;
    }
  }
  return nullptr;
}

// The progress of a big build or save takes the place of the view switches at the start of the
// button row while it runs. Both sit in one stack as wide as the wider of them, and the progress is
// made to need no more room than the switches, so the buttons never move or change size when it
// comes and goes.
void ShareRowWithProgress(std::initializer_list<QWidget*> switches, QWidget* progress, QLabel* label,
                          QProgressBar* bar) {
  auto* row = qobject_cast<QBoxLayout*>(progress->parentWidget()->layout());
  if (row == nullptr) {
    return;
  }
  auto* stack = new QStackedWidget(progress->parentWidget());
  stack->setObjectName("ProgressStack");
  auto* switchPanel = new QWidget(stack);
  auto* switchRow = new QHBoxLayout(switchPanel);
  switchRow->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : switches) {
    row->removeWidget(w);
    switchRow->addWidget(w);
  }
  switchRow->addStretch(1);
  row->removeWidget(progress);
  stack->addWidget(switchPanel);
  stack->addWidget(progress);
  row->insertWidget(0, stack, 1);
  // The text takes what room there is; the bar and the Cancel button stay whole.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(0);
  bar->setMinimumWidth(40);
  if (auto* layout = qobject_cast<QBoxLayout*>(progress->layout())) {
    layout->setStretchFactor(label, 1);
    layout->setStretchFactor(bar, 1);
  }
  stack->setCurrentWidget(switchPanel);
}

int HelpContextOfPage(int index) {
  return index == 0 ? kModelTextHelpContext
                    : forms::AntennaPages()[static_cast<std::size_t>(index) - 1].helpContext;
}

} // namespace

void TZentrelForm::BuildWindow() {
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
  BuildAnalysis();
  AddPageArea(layout);
  BuildButtons(layout);
  SetHelpContext(this, kWindowHelpContext);
  InstallHelpKey(this);
  // Alt+letter: whatever in sight marks the letter, the page names in the list among them.
  TMnemonicKeys::TPages pageKeys;
  pageKeys.captions = [this] {
    QStringList captions;
    for (int i = 0; i < pages_->count(); ++i) {
      captions.push_back(pages_->tabText(i));
    }
    return captions;
  };
  pageKeys.select = [this](int index) { pages_->setCurrentIndex(index); };
  pageKeys.current = [this] { return pages_->currentIndex(); };
  pageKeys.list = pageList_;
  new TMnemonicKeys(this, std::move(pageKeys));
  // The file-name rule runs whenever the focus leaves the field, edited or not, and on Enter.
  fileNameEdit_->installEventFilter(this);
  captionEdit_->installEventFilter(this); // a name typed by hand is an undo step once left
  connect(fileNameEdit_, &QLineEdit::returnPressed, this, [this] { model_.FileNameEditExit(); });
  ShareRowWithProgress({previewBox_, analysisBox_}, progressPanel_, progressLabel_, progressBar_);

  correctionNote_ = new TCorrectionNote(this);
  connect(pages_, &QTabWidget::currentChanged, correctionNote_, &TCorrectionNote::Dismiss);

  calculatorDlg_ = new TCalculatorDialog(this);
  calculatorDlg_->setObjectName("CalculatorDlg");
  calculatorDlg_->SetCalculatorStyle(cvsEngineer);
  calculatorDlg_->SetUseEditValue(true);
  calculatorDlg_->SetValue(1.0L);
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
    auto* l = new QLabel(Q(forms::CaptionText(*c)), header);
    Register(name, l);
    return l;
  };
  auto tip = [](QWidget* w, std::string_view field) {
    w->setToolTip(Q(forms::ToolTipText(*forms::FindControl(field))));
  };

  // Row 1: the file name.
  QLabel* fileLabel = label("FileNameLabel", "FileNameEdit");
  fileNameEdit_ = new QLineEdit(header);
  Register("FileNameEdit", fileNameEdit_);
  tip(fileNameEdit_, "FileNameEdit");
  fileLabel->setBuddy(fileNameEdit_);
  auto* browse = new QPushButton(tr("Вы&брать"), header);
  Register("BrowseBtn", browse);
  browse->setToolTip(tr("Выбрать файл модели"));
  // The model files used last, in a menu beside "Выбрать"; Alt+Down in the field opens it as well.
  auto* recent = new QToolButton(header);
  Register("RecentBtn", recent);
  recent->setArrowType(Qt::DownArrow);
  recent->setPopupMode(QToolButton::InstantPopup);
  recent->setFocusPolicy(Qt::StrongFocus);
  recent->setToolTip(tr("Недавние файлы моделей (Alt+Вниз в поле имени файла)"));
  recent->setAccessibleName(tr("Недавние файлы моделей"));
  auto* recentMenu = new QMenu(recent);
  recentMenu->setObjectName("RecentMenu");
  recent->setMenu(recentMenu);
  connect(recentMenu, &QMenu::aboutToShow, this, [this, recentMenu] {
    recentFiles_->Fill(recentMenu, [this](const QString& file) { OpenRecent(file); });
  });
  auto* fileButtons = new QHBoxLayout();
  fileButtons->setSpacing(0);
  fileButtons->addWidget(browse);
  fileButtons->addWidget(recent);
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(fileNameEdit_, 0, 1, 1, 3);
  grid->addLayout(fileButtons, 0, 4);
  connect(fileNameEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetText("FileNameEdit", S(text)); });
  connect(browse, &QPushButton::clicked, this, [this] { BrowseBtnClick(); });

  // Row 2: frequency and wire radius.
  int column = 0;
  for (std::string_view field : {std::string_view("FrequencyEdit"), std::string_view("RadiusEdit")}) {
    QLabel* l = label(LabelName(field), field);
    auto* edit = new TFloatEdit(*model_.FloatField(field), header);
    Register(std::string(field), edit);
    tip(edit, field);
    edit->installEventFilter(this); // the tooltip with the field's limits
    WatchCorrections(edit);
    l->setBuddy(edit);
    grid->addWidget(l, 1, column);
    grid->addWidget(edit, 1, column + 1);
    column += 2;
  }

  // Row 3: the two switches; the second reaches the right edge, so the long captions do not widen
  // the window beyond its designed size.
  column = 0;
  for (std::string_view box : {std::string_view("InLambdaBox"), std::string_view("AutoCaptionBox")}) {
    auto* check = new QCheckBox(Q(forms::CaptionText(*forms::FindControl(box))), header);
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
  SetHelpContext(modelPage, kModelTextHelpContext);
  pages_->addTab(modelPage, tr("Файл &модели"));
  const auto designs = forms::AntennaPages();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    pages_->addTab(BuildPage(static_cast<int>(i) + 1), Q(forms::PageCaptionText(designs[i])));
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    model_.PagesChange(index);
    if (preview_ != nullptr) {
      preview_->ScheduleUpdate(true);
    }
  });

  // The pages are chosen from a list of their names in full beside them; a row of tabs could show only
  // a few of them. The tabs stay behind it, hidden, and keep Ctrl+Tab; each page keeps its accelerator.
  pages_->tabBar()->hide();
  pageList_ = new QListWidget(this);
  pageList_->setObjectName("PageList");
  pageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pageList_->setTextElideMode(Qt::ElideRight);
  pageList_->setItemDelegate(new TPageItemDelegate(pageList_));
  for (int i = 0; i < pages_->count(); ++i) {
    auto* item = new QListWidgetItem(WithoutMnemonic(pages_->tabText(i)), pageList_);
    // The whole name, for when the list is too narrow for it.
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, pages_->tabText(i));
    // The page's accelerator, as its tab had it.
    const QKeySequence key = QKeySequence::mnemonic(pages_->tabText(i));
    if (!key.isEmpty()) {
      auto* shortcut = new QShortcut(key, this);
      shortcut->setObjectName(QStringLiteral("PageShortcut%1").arg(i));
      connect(shortcut, &QShortcut::activated, this, [this, i] { pages_->setCurrentIndex(i); });
    }
  }
  // The hidden tab bar reports every change of page, also the ones the window makes with the pages'
  // signals blocked.
  connect(pages_->tabBar(), &QTabBar::currentChanged, pageList_, [this](int index) {
    const QSignalBlocker blocker(pageList_);
    pageList_->setCurrentRow(index);
  });
  connect(pageList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      pages_->setCurrentIndex(row);
    }
  });
  pageList_->setCurrentRow(pages_->currentIndex());
}

QString TZentrelForm::PageCaption(int index) const {
  return pages_->tabText(index);
}

void TZentrelForm::AddPageArea(QVBoxLayout* layout) {
  // When the window narrows, the picture gives way first, down to its least width, while the pages keep
  // theirs; then the list narrows (TPageListFitter), and only then a page scrolls.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  auto* row = new QHBoxLayout();
  row->addWidget(pageList_);
  row->addWidget(splitter_, 1);
  layout->addLayout(row, 1);
  new TPageListFitter(this, row, pageList_, pages_, splitter_);
  // The hidden tab bar is the pages' focus proxy: Tab would stop on the pages, hand the focus to a
  // widget that cannot take it and stay where it was. Ctrl+Tab still reaches the pages from a field.
  pages_->setFocusPolicy(Qt::NoFocus);
  pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
  // Reading order: the header, the list of pages, the page beside it, then the buttons.
  setTabOrder(captionEdit_, pageList_);
}

QWidget* TZentrelForm::BuildPage(int index) {
  const forms::PageDesign& design = forms::AntennaPages()[static_cast<std::size_t>(index) - 1];
  auto* scroll = new TPageScroll(pages_);
  scroll->setObjectName(Q(design.scrollName));
  scroll->setWidgetResizable(true);
  auto* page = new QWidget(scroll);
  page->setObjectName(Q(design.name));
  SetHelpContext(scroll, HelpContextOfPage(index));
  auto* grid = new QGridLayout(page);
  int row = 0;
  for (const ControlDesign& c : design.controls) {
    switch (c.kind) {
    case ControlKind::Float:
    case ControlKind::Int:
      if (c.besideGroup.empty()) { // else built with its radio group
        AddNumberRow(c, page, grid, row++);
      }
      break;
    case ControlKind::CheckBox:
      AddCheckBox(c, page, grid, row++);
      break;
    case ControlKind::RadioGroup:
      AddRadioGroup(design, c, page, grid, row++);
      break;
    case ControlKind::Text:
      break;
    }
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  page->setMaximumWidth(kPageWidth);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setWidget(page);
  return scroll;
}

TNumberEdit* TZentrelForm::MakeNumberEdit(const ControlDesign& c, QWidget* parent) {
  const std::string name(c.name);
  TNumberEdit* edit = nullptr;
  if (c.kind == ControlKind::Float) {
    edit = new TFloatEdit(*model_.FloatField(name), parent);
  } else {
    edit = new TIntEdit(*model_.IntField(name), parent);
    edit->SetButtonEnabled(true);
  }
  Register(name, edit);
  edit->setToolTip(Q(forms::ToolTipText(c)));
  // The tooltip with the field's limits; a value pair's hand-entered field: a click into it or an edit
  // of it picks the hand-entry item.
  edit->installEventFilter(this);
  WatchCorrections(edit);
  return edit;
}

void TZentrelForm::AddCalculateButton(const ControlDesign& field, QWidget* parent, QGridLayout* layout,
                                      int row, int column) {
  if (const forms::CalculateButton* b = CalculateButtonFor(field.name)) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("…"));
    button->setToolTip(Q(forms::CalculateHintText(*b)));
    const std::string buttonName(b->button);
    Register(buttonName, button);
    connect(button, &QToolButton::clicked, this, [this, buttonName] { CalculateBtnClick(buttonName); });
    layout->addWidget(button, row, column);
  }
}

void TZentrelForm::AddNumberRow(const ControlDesign& c, QWidget* page, QGridLayout* grid, int row) {
  TNumberEdit* edit = MakeNumberEdit(c, page);
  if (!c.caption.empty()) {
    auto* l = new QLabel(Q(forms::CaptionText(c)), page);
    Register(forms::LabelName(c), l);
    l->setBuddy(edit);
    grid->addWidget(l, row, 0);
  }
  grid->addWidget(edit, row, 1);
  AddCalculateButton(c, page, grid, row, 2);
}

void TZentrelForm::AddCheckBox(const ControlDesign& c, QWidget* page, QGridLayout* grid, int row) {
  const std::string name(c.name);
  auto* check = new QCheckBox(Q(forms::CaptionText(c)), page);
  Register(name, check);
  check->setToolTip(Q(forms::ToolTipText(c)));
  check->setChecked(model_.Checked(name));
  connect(check, &QCheckBox::toggled, this, [this, name](bool on) { model_.SetChecked(name, on); });
  grid->addWidget(check, row, 0, 1, 3);
}

void TZentrelForm::AddRadioGroup(const forms::PageDesign& design, const ControlDesign& c, QWidget* page,
                                 QGridLayout* grid, int row) {
  const std::string name(c.name);
  auto* box = new QGroupBox(Q(forms::CaptionText(c)), page);
  Register(name, box);
  box->setToolTip(Q(forms::ToolTipText(c)));
  auto* boxGrid = new QGridLayout(box);
  auto* group = new QButtonGroup(box);
  const int columns = c.columns < 1 ? 1 : c.columns;
  const int perColumn = (static_cast<int>(c.items.size()) + columns - 1) / columns;
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    auto* radio = new QRadioButton(Q(forms::ItemText(c, i)), box);
    group->addButton(radio, static_cast<int>(i));
    const int r = static_cast<int>(i) % perColumn;
    const int col = 3 * (static_cast<int>(i) / perColumn);
    boxGrid->addWidget(radio, r, col);
    // The fields that stand beside this item.
    for (const ControlDesign& f : design.controls) {
      const int item = f.besideItem < 0 ? static_cast<int>(c.items.size()) - 1 : f.besideItem;
      if (f.besideGroup == c.name && item == static_cast<int>(i)) {
        boxGrid->addWidget(MakeNumberEdit(f, box), r, col + 1);
        AddCalculateButton(f, box, boxGrid, r, col + 2);
      }
    }
  }
  if (QAbstractButton* selected = group->button(model_.ItemIndex(name))) {
    selected->setChecked(true);
  }
  groups_[name] = group;
  connect(group, &QButtonGroup::idClicked, this, [this, name](int id) { model_.SetItemIndex(name, id); });
  grid->addWidget(box, row, 0, 1, 3);
}

void TZentrelForm::BuildButtons(QVBoxLayout* layout) {
  auto* panel = new QWidget(this);
  panel->setObjectName("ButtonsPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  previewBox_ = new QCheckBox(tr("Рисунок"), panel);
  previewBox_->setObjectName("PreviewBox");
  previewBox_->setToolTip(tr("Показать или скрыть рисунок модели и ее сводку"));
  previewBox_->setChecked(true);
  connect(previewBox_, &QCheckBox::toggled, this, [this](bool on) { ShowPreview(on); });
  row->addWidget(previewBox_);
  analysisBox_ = new QCheckBox(tr("Расчёт"), panel);
  analysisBox_->setObjectName("AnalysisBox");
  analysisBox_->setToolTip(tr("Показать или скрыть расчёт модели программой nec2c (NEC-2)"));
  connect(analysisBox_, &QCheckBox::toggled, this, [this](bool on) { ShowAnalysis(on); });
  row->addWidget(analysisBox_);
  languageBox_ = new TLanguageBox(settings_, panel);
  connect(languageBox_, &TLanguageBox::Told, this,
          [this](bool success, const QString& text) { ShowMessage(success, text); });
  row->addWidget(languageBox_);
  BuildProgress(row);
  row->addStretch(1);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {
      {"AboutBtn", QT_TR_NOOP("&О программе"), QT_TR_NOOP("О программе")},
      {"HelpBtn", QT_TR_NOOP("Помо&щь"), QT_TR_NOOP("Вызвать файл справки")},
      {"GenerateBtn", QT_TR_NOOP("Со&здать модель"), QT_TR_NOOP("Сгенерировать файл модели")},
      {"ExitBtn", QT_TR_NOOP("В&ыход"), QT_TR_NOOP("Выйти из программы")}};
  for (const Button& b : buttons) {
    auto* button = new QPushButton(tr(b.caption), panel);
    Register(b.name, button);
    button->setToolTip(tr(b.hint));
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
  auto* cancel = new QPushButton(tr("Отмена"), progressPanel_);
  cancel->setObjectName("CancelBtn");
  cancel->setToolTip(tr("Прервать построение или запись модели; прежний файл останется как был"));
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

} // namespace zentrel::widgets
