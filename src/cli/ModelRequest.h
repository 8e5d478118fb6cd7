#pragma once

#include "app/SettingsStore.h"
#include "design/Assignments.h"
#include "design/Values.h"
#include "model/MaaFile.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::cli {

// What the model-making commands (generate, analyse, sweep) share: a page, the values assigned with
// -s, a settings file and the locale of the numbers in the automatic name.
struct TModelRequest {
  std::string page;
  int pageIndex = 0; // the page's tab, from 1
  design::TAssignments assignments;
  std::string settingsFile;
  bool haveSettings = false; // the settings file is still to be read
  // The settings file once read (ReadRequestSettings): its values and the values it could not give.
  design::TAssignments settings;
  std::vector<app::TSettingProblem> settingProblems;
  char separator = '.';
};

// Takes the page (args[0]) of a command; false with a message on err for an unknown page, and with
// the command's usage when there is no page.
bool ParseModelPage(std::string_view command, std::span<const std::string> args, TModelRequest& request,
                    std::ostream& err);

// Takes -s NAME=VALUE: the value of the control into the request's assignments. False with a message on
// err for a text without NAME=, an unknown control or a value that does not parse.
bool TakeAssignment(std::string_view text, TModelRequest& request, std::ostream& err);

// Takes --locale NAME: the decimal separator of the numbers in the automatic name. False with a message
// on err for an unknown locale.
bool TakeLocale(std::string_view name, TModelRequest& request, std::ostream& err);

// Takes one -s assignment into values as its control's value; false with a message in error for an
// unknown control or a value that does not parse.
bool AssignSetting(design::TAssignments& values, std::string_view name, std::string_view value,
                   std::string& error);

// Reads the request's settings file into the request, so that the models built from it (the points of
// a sweep) read it once; false with a message on err when the file cannot be read.
bool ReadRequestSettings(TModelRequest& request, std::ostream& err);

// Restores a design from the settings file, the assignments and then extra (applied last, as later -s
// values), as the window restores its settings at start-up, and builds the page's model. nullptr with
// a message on err when refused. applied (when given) receives the values the model was built from,
// after every correction.
std::unique_ptr<TMAAFile> BuildRequestedModel(const TModelRequest& request, std::ostream& err,
                                              const design::TAssignments* extra = nullptr,
                                              design::TValues* applied = nullptr);

} // namespace zentrel::cli
