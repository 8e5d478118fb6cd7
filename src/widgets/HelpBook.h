#pragma once

#include "forms/Design.h"

#include <QString>
#include <QUrl>

#include <span>
#include <string_view>
#include <vector>

namespace zentrel::widgets {

// Help contexts of the main window and its pages (the antenna pages carry theirs in their designs).
inline constexpr int kWindowHelpContext = 100;
inline constexpr int kModelTextHelpContext = 201;
// The analysis panel's tab "Оптимизация".
inline constexpr int kOptimiseHelpContext = 202;

// One topic of the help book.
struct HelpTopic {
  int context;
  std::string_view file; // file of the book, e.g. "rhombic.html"
  std::string_view page; // tab sheet whose parameters the topic lists; empty for none
  bool headerControls;   // the topic lists the header's controls
};

// Every topic that a help context opens.
std::span<const HelpTopic> HelpTopics();
// The topic of a context, nullptr when there is none.
const HelpTopic* FindHelpTopic(int context);
// Address of a topic in the book, and of the contents page.
QUrl HelpTopicUrl(const HelpTopic& topic);
QUrl HelpContentsUrl();
// The topic's address for a context; the contents page for a context without a topic.
QUrl HelpUrlForContext(int context);

// A control as the help book describes it.
struct ParameterHelp {
  QString name;        // caption without accelerator marks
  QString shortName;   // symbol on the drawings and in the automatic model name
  QString description; // tool tip
  QString unit;
  QString limits;
  QString value; // designed value
};
ParameterHelp DescribeControl(const forms::ControlDesign& control);
// A caption as it reads on the screen: without accelerator marks and a final colon.
QString ScreenCaption(std::string_view caption);
// A number as the book writes it: the user's decimal separator, no needless zeros.
QString HelpNumber(double value);

// The HTML of a document of the book with its generated parts (the parameter table of its page)
// filled in; empty when the book has no such document.
QString HelpDocumentHtml(const QUrl& url);

} // namespace zentrel::widgets
