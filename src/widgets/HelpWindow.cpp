#include "widgets/HelpWindow.h"

#include "app/ScreenPlacement.h"
#include "widgets/HelpBook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentrel::widgets {

namespace {

constexpr char kHelpContextProperty[] = "zentrelHelpContext";
// The help window is made no narrower than this to fit beside the window it was opened from.
constexpr int kMinBesideWidth = 420;

QPointer<THelpWindow>& TheHelpWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

QToolButton* MakeButton(QWidget* parent, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

app::TScreenRect ScreenRect(const QRect& r) {
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Places the help window beside the window of owner, on its screen.
void PlaceBesideOwner(QWidget* help, const QWidget* owner) {
  const QWidget* main = owner->window();
  const QScreen* screen = main->screen();
  if (screen == nullptr) {
    return;
  }
  // The window manager's frame, as the owner has it, counts on both windows.
  const QRect frame = main->frameGeometry();
  const QSize decoration = (frame.size() - main->size()).expandedTo(QSize(0, 0));
  const QSize size = help->size() + decoration;
  const app::TScreenRect placed = app::PlaceBeside(ScreenRect(frame), size.width(), size.height(),
                                                   ScreenRect(screen->availableGeometry()), kMinBesideWidth);
  help->resize(QSize(placed.right - placed.left, placed.bottom - placed.top) - decoration);
  help->move(placed.left, placed.top);
}

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::HtmlResource) {
    const QString html = HelpDocumentHtml(name);
    if (!html.isEmpty()) {
      return html;
    }
  }
  return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 620);

  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  QToolButton* contents = MakeButton(this, tr("&Содержание"));
  QToolButton* back = MakeButton(this, tr("&Назад"));
  QToolButton* forward = MakeButton(this, tr("&Вперед"));
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  layout->addLayout(buttons);

  browser_ = new THelpBrowser(this);
  layout->addWidget(browser_);

  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QToolButton::clicked, this, [this] { browser_->setSource(HelpContentsUrl()); });
  connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(tr("Справка — %1").arg(browser_->documentTitle())); });

  // Esc closes the help, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowTopic(int context) {
  browser_->setSource(HelpUrlForContext(context));
}

THelpWindow* ShowHelp(QWidget* parent, int context) {
  QPointer<THelpWindow>& window = TheHelpWindow();
  if (window.isNull()) {
    window = new THelpWindow(parent);
    if (parent != nullptr) {
      PlaceBesideOwner(window, parent);
    }
  }
  window->ShowTopic(context);
  window->show();
  window->raise();
  window->activateWindow();
  return window.data();
}

THelpWindow* CurrentHelpWindow() {
  return TheHelpWindow().data();
}

void SetHelpContext(QWidget* widget, int context) {
  widget->setProperty(kHelpContextProperty, context);
}

int HelpContext(const QWidget* widget) {
  return widget->property(kHelpContextProperty).toInt();
}

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (const int context = HelpContext(w); context != 0) {
      return context;
    }
    if (w->isWindow()) {
      break;
    }
  }
  return 0;
}

void InstallHelpKey(QWidget* window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, [window] {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window) {
      focus = window;
    }
    ShowHelp(window, HelpContextOf(focus));
  });
}

} // namespace zentrel::widgets
