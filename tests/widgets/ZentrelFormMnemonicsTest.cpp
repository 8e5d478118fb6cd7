#include "widgets/LanguageChoice.h"
#include "widgets/MnemonicKeys.h"
#include "widgets/QtTranslations.h"
#include "widgets/ZentrelForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Every underlined letter shown at one time does what it shows: on every page, in both languages, each
// letter of a caption in sight (the page names in the list, the header, the page's fields, switches
// and groups, the buttons) reaches its widget by Alt+letter.

namespace zentrel::widgets {
namespace {

using text::Language;

// One underlined letter in sight and what it is to reach.
struct TMark {
  QChar letter;
  QString caption;
  QWidget* target = nullptr; // a widget that takes the focus or is clicked; nullptr for a page
  int page = -1;             // the page a page name selects
  bool command = false;      // a command button: the letter clicks it
};

bool IsCommand(const QWidget* w) {
  return qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QToolButton*>(w) != nullptr;
}

std::vector<TMark> MarksInSight(TZentrelForm& window) {
  std::vector<TMark> marks;
  for (int i = 0; i < window.Pages()->count(); ++i) {
    const QString caption = window.PageCaption(i);
    marks.push_back({MnemonicLetter(caption), caption, nullptr, i});
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != &window) {
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
      marks.push_back({MnemonicLetter(label->text()), label->text(), label->buddy()});
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      marks.push_back({MnemonicLetter(button->text()), button->text(), button, -1, IsCommand(button)});
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      marks.push_back({MnemonicLetter(box->title()), box->title(), box});
    }
  }
  // A disabled control shows its letter greyed: it is not to be reached now.
  std::erase_if(marks, [](const TMark& m) {
    return m.letter.isNull() || (m.target != nullptr && (!m.target->isEnabled() || !m.target->isVisible()));
  });
  return marks;
}

class WindowMnemonicsTest : public ::testing::TestWithParam<Language> {
protected:
  void SetUp() override {
    ASSERT_TRUE(InstallWindowLanguage(GetParam()));
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The commands only count their clicks here: the test is about the letters, not what they run.
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (IsCommand(button)) {
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, [this, button] { ++clicks_[button]; });
      }
    }
  }
  void TearDown() override {
    window_.reset();
    InstallWindowLanguage(Language::Russian);
    InstallQtTranslations(QStringLiteral("en"));
  }

  void AltKey(QChar letter) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
  }

  // Whether Alt+letter, pressed as often as the letter is shown, reaches the mark without leaving the
  // page on the way; what happened when not.
  std::string Reach(const TMark& mark, int page, int shared) {
    window_->Pages()->setCurrentIndex(page);
    window_->PageList()->setFocus(Qt::OtherFocusReason);
    const auto* box = qobject_cast<QCheckBox*>(mark.target);
    const auto* radio = qobject_cast<QRadioButton*>(mark.target);
    const bool checked = (box != nullptr && box->isChecked()) || (radio != nullptr && radio->isChecked());
    const int clicks = clicks_[mark.target];
    const TState state = Kept();
    std::string trail;
    bool reached = false;
    for (int press = 0; press < shared && !reached; ++press) {
      AltKey(mark.letter);
      QWidget* focus = QApplication::focusWidget();
      trail += (focus != nullptr ? focus->objectName().toStdString() : "-") + "@" +
               std::to_string(window_->Pages()->currentIndex()) + " ";
      // A letter of its own runs a command and toggles a switch (which may send the focus on, to
      // the field a radio item enables); a shared one moves the focus there.
      const auto* button = qobject_cast<const QAbstractButton*>(mark.target);
      if (mark.target == nullptr) {
        reached = window_->Pages()->currentIndex() == mark.page;
      } else if (shared == 1 && mark.command) {
        reached = clicks_[mark.target] > clicks;
      } else if (shared == 1 && button != nullptr && button->isCheckable()) {
        reached = radio != nullptr ? button->isChecked() : button->isChecked() != checked;
      } else {
        reached = focus != nullptr && (focus == mark.target || mark.target->isAncestorOf(focus));
      }
      if (!reached && window_->Pages()->currentIndex() != page) {
        break;
      }
    }
    Restore(state);
    return reached ? std::string() : trail;
  }

  // The switches and radio items, so a letter that toggles one leaves the next letter the same page.
  struct TState {
    std::map<QCheckBox*, bool> boxes;
    std::map<std::string, int> items;
  };
  TState Kept() const {
    TState state;
    for (QCheckBox* box : window_->findChildren<QCheckBox*>()) {
      state.boxes[box] = box->isChecked();
    }
    for (const QGroupBox* group : window_->findChildren<QGroupBox*>()) {
      const std::string name = group->objectName().toStdString();
      if (window_->Control(name) == group) {
        state.items[name] = window_->Model().ItemIndex(name);
      }
    }
    return state;
  }
  void Restore(const TState& state) {
    for (const auto& [box, checked] : state.boxes) {
      box->setChecked(checked);
    }
    for (const auto& [name, index] : state.items) {
      window_->Model().SetItemIndex(name, index);
    }
  }

  std::unique_ptr<TZentrelForm> window_;
  std::map<QWidget*, int> clicks_;
};

TEST_P(WindowMnemonicsTest, EveryLetterInSightReachesWhatItMarks) {
  for (int page = 0; page < window_->Pages()->count(); ++page) {
    window_->Pages()->setCurrentIndex(page);
    const std::vector<TMark> marks = MarksInSight(*window_);
    std::map<QChar, int> shared;
    for (const TMark& m : marks) {
      ++shared[m.letter];
    }
    for (const TMark& mark : marks) {
      const std::string trail = Reach(mark, page, shared[mark.letter]);
      EXPECT_EQ(trail, "") << "page " << page << " \"" << mark.caption.toStdString() << "\" Alt+"
                           << QString(mark.letter).toStdString() << " shared by " << shared[mark.letter]
                           << " "
                           << (mark.target != nullptr ? mark.target->objectName().toStdString() : "page");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowMnemonicsTest, ::testing::Values(Language::Russian, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "English" : "Russian";
                         });

} // namespace
} // namespace zentrel::widgets
