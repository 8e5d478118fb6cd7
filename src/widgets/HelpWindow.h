#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace zentrel::widgets {

// Shows the book's documents with their generated parts filled in.
class THelpBrowser : public QTextBrowser {
  Q_OBJECT

public:
  explicit THelpBrowser(QWidget* parent = nullptr);

protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// The help window: the book with contents, back and forward buttons. It does not block the window it
// was opened from.
class THelpWindow : public QWidget {
  Q_OBJECT

public:
  explicit THelpWindow(QWidget* parent = nullptr);

  THelpBrowser* Browser() const { return browser_; }
  // Opens the topic of a help context (the contents for a context without a topic).
  void ShowTopic(int context);

private:
  THelpBrowser* browser_;
};

// Opens the help window at the topic of a help context and brings it to the front. There is one help
// window; the first call creates it beside the window of parent. Esc closes it.
THelpWindow* ShowHelp(QWidget* parent, int context);
// The help window while it is open, nullptr otherwise.
THelpWindow* CurrentHelpWindow();

// The help context of a widget itself (0 for none).
void SetHelpContext(QWidget* widget, int context);
int HelpContext(const QWidget* widget);
// The context of the widget or of its nearest parent within its window that has one; 0 for none.
int HelpContextOf(const QWidget* widget);
// F1 in the window opens the topic of the focused control, as HelpContextOf finds it.
void InstallHelpKey(QWidget* window);

} // namespace zentrel::widgets
